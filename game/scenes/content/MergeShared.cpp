// A shared file's content joined to the content of the file that uses it.
#include "game/scenes/content/Reader.hpp"

namespace ril::content {

namespace {

// A name the shared file gives that the user's file gives too.
void clash(const std::string& file, const char* what, const std::string& name, std::vector<std::string>& errors) {
    errors.push_back(file + ": " + what + " \"" + name + "\" is given both here and by the file that uses it");
}

template <class Map>
void merge_named(Map& into, Map& from, const char* what, const std::string& file, std::vector<std::string>& errors) {
    for (auto& [name, v] : from)
        if (!into.try_emplace(name, std::move(v)).second) clash(file, what, name, errors);
}

}  // namespace

void merge_shared(PlaceContent& c, PlaceContent& f) {
    // A fault met as a shared row runs is told at the shared file's line.
    each_list(f, [&f](Effects& list) {
        for (Effect& e : list) e.file = f.file;
    });
    for (std::string& e : f.errors) c.errors.push_back(std::move(e));
    merge_named(c.talks, f.talks, "talk", f.file, c.errors);
    merge_named(c.chains, f.chains, "chain", f.file, c.errors);
    merge_named(c.texts, f.texts, "text", f.file, c.errors);
    merge_named(c.speakers, f.speakers, "speaker", f.file, c.errors);
    if (f.inn.present) {
        if (c.inn.present) c.errors.push_back(f.file + ": the inn is given both here and by the file that uses it");
        else c.inn = std::move(f.inn);
    }
    auto append = [](auto& to, auto& from) { for (auto& x : from) to.push_back(std::move(x)); };
    append(c.spots, f.spots);
    append(c.people, f.people);
    append(c.build, f.build);
    append(c.triggers, f.triggers);
}

}  // namespace ril::content
