// The sections of a content file and the order they are read in; the file's own (class, form,
// use), its speakers and its chains. The other sections are read in ReadMapRows.cpp,
// ReadStanding.cpp, ReadStory.cpp and ReadTexts.cpp.
#include "game/scenes/content/Reader.hpp"

#include "game/scenes/content/Form.hpp"

namespace ril::content {

namespace {

// A section of rows is read row by row; the others whole.
struct Section {
    // Each row of the table sets exactly one of the two pointers. read() tests whole and otherwise
    // calls row without a test, so a row with neither would crash.
    const char* name;
    void (Reader::*whole)(const Node&);
    void (Reader::*row)(const Node&);
};

}  // namespace

// A root that is not a map ends the reading after one fault, with no defaults derived. For a
// shared file the sections that belong to the using file are refused and battle_returns is not
// read.
void Reader::read(const Node& root, bool shared) {
    if (!root.IsMap()) {
        error(root, "a content file is a map (class:, parts:, talks: ...)");
        return;
    }
    // Sections are read in this order, whatever order the file has them in, so their faults come
    // out in this order too. A new section needs a row here and its name in the list in read_top;
    // with only the row, it would be read and also reported as unknown.
    static const Section sections[] = {
        {"speakers", &Reader::read_speakers, nullptr}, {"parts", nullptr, &Reader::read_part},
        {"spawns", nullptr, &Reader::read_spawn},      {"views", nullptr, &Reader::read_view},
        {"exits", nullptr, &Reader::read_exit},        {"gates", nullptr, &Reader::read_gate},
        {"people", nullptr, &Reader::read_person},     {"spots", nullptr, &Reader::read_spot},
        {"chests", nullptr, &Reader::read_chest},      {"figures", nullptr, &Reader::read_figure},
        {"doors", nullptr, &Reader::read_door},        {"walls", nullptr, &Reader::read_wall},
        {"party", nullptr, &Reader::read_slot},        {"inn", &Reader::read_inn, nullptr},
        {"build", &Reader::read_build, nullptr},       {"triggers", nullptr, &Reader::read_trigger},  {"talks", &Reader::read_talks, nullptr},
        {"texts", &Reader::read_texts, nullptr},       {"tables", &Reader::read_tables, nullptr},
        {"chains", &Reader::read_chains, nullptr},     {"records", nullptr, &Reader::read_record},
    };
    // Comes before the table, so the class, form, entries and uses are taken in before any row is
    // read.
    read_top(root, shared);
    for (const Section& s : sections) {
        const Node n = root[s.name];
        if (!n) continue;
        if (s.whole) (this->*s.whole)(n);
        else for (const Node& r : n) (this->*s.row)(r);
    }
    if (!shared) read_battle_returns(root["battle_returns"], c_);
    // Has to come last: a default is derived from rows of other sections, such as a spot's point
    // from the people and a view from the spawns, and a written row must be in place to win over
    // it.
    if (defaults_) derive_defaults();
}

void Reader::read_build(const Node& n) { c_.build = effects(n); }

void Reader::read_top(const Node& root, bool shared) {
    static const char* const top[] = {"class", "form", "entries", "speakers", "parts", "spawns", "views", "exits", "gates", "people",
                                      "spots", "chests", "figures", "doors", "walls", "party", "inn",
                                      "build", "triggers", "talks", "chains", "texts", "tables", "use", "records",
                                      "battle_returns"};
    unique_names(root, "section");
    for (const auto& kv : root) {
        bool ok = false;
        for (const char* t : top) ok = ok || kv.first.Scalar() == t;
        const std::string& k = kv.first.Scalar();
        const bool own = k == "class" || k == "form" || k == "entries" || k == "use" || k == "battle_returns";
        // These sections are known, but a shared file may not have them, so there they are
        // reported as unknown. As "use" is among them, a shared file cannot use another.
        if (shared && own) ok = false;
        if (!ok) error(kv.first, "unknown section \"" + kv.first.Scalar() + "\"");
    }
    // A shared file is done here; the lines below would report it for naming no class.
    if (shared) return;
    c_.class_name = text(root["class"], "class");
    if (c_.class_name.empty()) error(root, "the file names no class");
    if (root["form"]) read_form(root["form"], c_.form, Faults{c_.file, c_.errors});
    if (root["entries"]) read_entry_groups(root["entries"]);
    read_use(root);
}

// Only notes what is to be used. read_content looks up the files after the whole of this one has
// been read, which is why the line is kept for its fault.
void Reader::read_use(const Node& root) {
    for (const Node& u : root["use"]) {
        only(u, {"file", "with"}, "use");
        Use use{line_of(u), text(u["file"], "file"), {}};
        if (use.file.empty()) error(u, "use names no file");
        // Values are kept as text, since fill_in puts them into the shared file's scalars: 25 is
        // held as "25" and can be written wide.
        for (const auto& kv : u["with"]) use.with[kv.first.Scalar()] = text(kv.second, "with");
        uses_.push_back(std::move(use));
    }
}

void Reader::read_speakers(const Node& n) {
    unique_names(n, "speaker");
    for (const auto& kv : n) {
        only(kv.second, {"ja", "en", "pc"}, "speakers");
        // Keyed by name, so a speaker written twice is reported and the later one read replaces
        // the earlier.
        c_.speakers[kv.first.Scalar()] = {text(kv.second["ja"], "ja"), text(kv.second["en"], "en"),
                                         number(kv.second["pc"], "pc")};
    }
}

void Reader::read_chains(const Node& n) {
    unique_names(n, "chain");
    for (const auto& kv : n) {
        ChainDef ch;
        ch.name = kv.first.Scalar();
        ch.line = line_of(kv.first);
        if (!kv.second.IsSequence()) error(kv.second, "a chain is a list of steps");
        // Each step is itself a list of effects, so a chain is a list of lists, and a step with
        // one effect still needs its own list.
        for (const Node& step : kv.second) ch.steps.push_back(effects(step));
        // The move is only a cast until the assignment runs, and by then the key has been looked
        // up, so ch.name is still whole when it is used.
        c_.chains[ch.name] = std::move(ch);
    }
}

}  // namespace ril::content
