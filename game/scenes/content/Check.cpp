// The content check: its walk over a file, the names it looks up (keys, places, speakers, hooks),
// the hooks classes register, and every embedded file checked in turn.
#include "game/scenes/content/Check.hpp"

#include <map>

#include "game/core/KeyCatalogue.hpp"
#include "game/core/compiled/Embedded.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/scenes/content/Checker.hpp"
#include "game/scenes/content/Form.hpp"

namespace ril::content {

namespace {

// Walks one parsed content file and collects its faults as text, looking hooks up in a table,
// shared by the whole program, of the names declared for each class. check_all_content reads each
// embedded file outside the shared folder and passes it to check_content, which runs one Checker
// over it with a fresh list. The walk goes section by section, and its small lookups report
// through error, which appends and returns, so one run can gather many faults. Hooks must be
// declared before a check runs, or content that calls them is reported.
std::map<std::string, std::vector<std::string>, std::less<>>& hooks() {
    static std::map<std::string, std::vector<std::string>, std::less<>> h;
    return h;
}

}  // namespace

void Checker::run() {
    // Faults found while reading come first, so the list holds them ahead of what the cross-checks
    // add.
    for (const std::string& e : c_.errors) out_.push_back(e);
    if (!c_.class_name.empty()) {
        std::string path = c_.file;
        std::string tail = "/" + c_.class_name + ".yaml";
        // The leading slash makes the whole file name count: class "Inn" accepts "places/Inn.yaml"
        // but not "places/OldInn.yaml". The length test comes first because the subtraction is
        // unsigned and would wrap on a shorter path.
        if (path.size() < tail.size() || path.compare(path.size() - tail.size(), tail.size(), tail) != 0)
            error(1, "class \"" + c_.class_name + "\" should live in a file named " + c_.class_name + ".yaml");
        if (!find_place(c_.class_name)) error(1, "class \"" + c_.class_name + "\" is not in the place catalogue");
    }
    check_form(c_.form, c_.class_name, Faults{c_.file, out_});
    rows();
    effects(c_.build);
    // A class's folder is its region: one file a class, or the region is whichever comes first.
    if (const std::string_view first = place_file(c_.class_name);
        !c_.class_name.empty() && c_.file.rfind(kPlacesFolder, 0) == 0 && !first.empty() && first != c_.file)
        error(1, "class \"" + c_.class_name + "\" has another file, " + std::string(first));
    for (const TriggerDef& t : c_.triggers) {
        condition(t.line, t.when);
        effects(t.effects);
    }
    for (const auto& [name, t] : c_.talks) talk(name, t);
    for (const auto& [name, ch] : c_.chains)
        for (const Effects& s : ch.steps) effects(s);
    for (const RecordDef& r : c_.records) {
        for (const KeyValue& k : r.keys) key(r.line, k.key);
        // The blessing key is built from the character's number, so character 3 needs "jobchange3"
        // in the catalogue.
        if (r.blessing) key(r.line, "jobchange" + std::to_string(r.chara));
    }
    exit_entries();
    battle_return_entries();
    pictures();
}

void Checker::error(int line, const std::string& what) { Faults{c_.file, out_}(line, what); }

// An empty key passes in silence, so callers may hand over optional names without testing them.
void Checker::key(int line, const std::string& k) {
    if (!k.empty() && !keys::known_key(k)) error(line, "unknown key \"" + k + "\" (not in the key catalogue)");
}

void Checker::condition(int line, const Expr& e) {
    for (const std::string& k : e.keys()) key(line, k);
}

// Only the first pair of braces is looked at. In "pc{event36_pc2}_%d.png" they stand at 2 and 14,
// so the 11 characters between them go to the key lookup.
void Checker::sheet(int line, const std::string& picture) {
    std::size_t open = picture.find('{');
    if (open == std::string::npos) return;
    std::size_t close = picture.find('}', open);
    if (close == std::string::npos) error(line, "picture \"" + picture + "\" opens a key with { and never closes it");
    else key(line, picture.substr(open + 1, close - open - 1));
}

void Checker::target(int line, const std::string& cls) {
    if (!find_place(cls)) error(line, "\"" + cls + "\" is not in the place catalogue");
}

void Checker::speaker(int line, const std::string& who) {
    if (who.empty()) return;
    std::string name = who, face;
    // Splits at the first space: "Anna 3" is name "Anna" with face "3", while "Anna 3 4" leaves "3
    // 4", which the digit test rejects because of its space.
    if (auto sp = who.find(' '); sp != std::string::npos) {
        name = who.substr(0, sp);
        face = who.substr(sp + 1);
    }
    if (!face.empty() && face.find_first_not_of("0123456789") != std::string::npos)
        error(line, "speaker \"" + who + "\": the face is a number");
    if (!party_character(name) && !c_.speakers.count(name))
        error(line, "unknown speaker \"" + name + "\" (not a party character nor in speakers:)");
}

void Checker::hook(int line, const std::string& name) {
    // Null when the class has declared nothing; ok then stays false and any hook the file names is
    // a fault.
    const std::vector<std::string>* h = declared_hooks(c_.class_name);
    bool ok = false;
    if (h)
        for (const std::string& n : *h) ok = ok || n == name;
    if (!ok) error(line, "hook \"" + name + "\" is not registered by " + c_.class_name);
}

void declare_hooks(std::string_view class_name, std::vector<std::string> names) {
    // A second declaration for the same class replaces the first list; the two are not merged.
    hooks()[std::string(class_name)] = std::move(names);
}

const std::vector<std::string>* declared_hooks(std::string_view class_name) {
    auto it = hooks().find(class_name);
    // The pointer leads into the table itself. Map entries do not move when others are added, but
    // declaring the same class again changes the list it shows.
    return it == hooks().end() ? nullptr : &it->second;
}

std::vector<std::string> check_content(const PlaceContent& c) {
    std::vector<std::string> out;
    Checker(c, out).run();
    return out;
}

std::vector<std::string> check_all_content() {
    std::vector<std::string> out;
    for (const EmbeddedFile& f : embedded_files()) {
        // Shared files are read (and checked) as part of each file that uses them.
        if (std::string_view(f.path).rfind(kSharedFolder, 0) == 0) continue;
        PlaceContent c = read_content(f.path, f.tree);
        for (std::string& e : check_content(c)) out.push_back(std::move(e));
    }
    return out;
}

}  // namespace ril::content
