#pragma once
// The content reader: one function per section, per row kind and per effect part. Every fault
// found goes into the content's errors as "file:line: what is wrong"; a faulty value reads as
// its fallback so the rest of the file is still read (and checked).
#include "game/core/compiled/Node.hpp"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/scenes/content/Content.hpp"

namespace ril::content {

class Reader {
public:
    // `defaults`: rows and fields left out read as what they are derived from (a view centred on
    // its spawn, a spot on its person); off, they read as the file wrote them (the sweep's proof).
    explicit Reader(PlaceContent& c, bool defaults = true) : c_(c), defaults_(defaults) {}

    // A shared file (`shared`) has no class and uses no other file.
    void read(const Node& root, bool shared = false);

    void error(const Node& n, const std::string& what) { error(line_of(n), what); }
    void error(int line, const std::string& what);
    static int line_of(const Node& n) { return n.line(); }

    struct Use {
        int line = 0;
        std::string file;
        std::map<std::string, std::string> with;
    };
    std::vector<Use> uses_;

private:
    friend struct EffectReader;

    // Scalars: each reports a wrong type once and gives the fallback.
    int number(const Node& n, const char* what, int fallback = 0);
    bool whole(const Node& n, const char* what, int& out);
    double seconds(const Node& n, const char* what);
    std::string text(const Node& n, const char* what);
    bool flag(const Node& n, const char* what, bool fallback = false);
    Point2 point(const Node& n, const char* what);
    Expr condition(const Node& n);
    std::vector<KeyValue> keys(const Node& n, const char* what);
    // Only the listed fields may appear in a row, each once; false when one did not.
    bool only(const Node& row, std::initializer_list<const char*> fields, const char* table);
    // A map whose keys name things (talks, chains ...): a name given twice is a fault.
    void unique_names(const Node& map, const char* what);
    int entry(const Node& n);
    // A facing: a word (up, down, left, right) or a walk code (1-16); absent: down.
    int facing(const Node& n);
    AreaDef area(const Node& n, AreaDef::Kind kind);
    void read_points(const Node& r, std::vector<AreaDef>& where);

    // Sections.
    void read_top(const Node& root, bool shared);
    void read_use(const Node& root);
    void read_speakers(const Node& n);
    void read_part(const Node& r);
    void read_spawn(const Node& r);
    void read_view(const Node& r);
    void read_exit(const Node& r);
    void read_gate(const Node& r);
    void read_person(const Node& r);
    void read_spot(const Node& r);
    void read_spot_sides(const Node& r, SpotDef& s);
    void read_chest(const Node& r);
    void read_chest_monsters(const Node& r, ChestDef& ch);
    void read_figure(const Node& r);
    void read_door(const Node& r);
    void read_wall(const Node& r);
    void read_slot(const Node& r);
    void read_inn(const Node& r);
    void read_build(const Node& n);
    void read_trigger(const Node& r);
    void read_texts(const Node& n);
    void read_tables(const Node& n);
    void read_chains(const Node& n);
    void read_record(const Node& r);

    // Talks.
    void read_talks(const Node& n);
    void read_talk(const std::string& name, const Node& at, const Node& body);
    LineRow read_line(const Node& r);
    void read_alts(const Node& n, LineRow& l);
    Answers read_answers(const Node& n);
    AnswerDef answer(const Node& n);
    void answer_cases(const Node& n, AnswerDef& a);
    void answer_hook(const Node& n, AnswerDef& a);
    void top_up(const Node& n, AnswerDef& a);
    void answer_toll(const Node& n, AnswerDef& a);
    std::string row_id(const Node& n, const char* what);

    // Effects.
    Effects effects(const Node& n);

    // What rows and fields left out default to, once the file's sections are read.
    void derive_defaults();
    void derive_views();
    void derive_spot_points();
    void derive_talk_numbers();
    // An `open` writes "start_pos" := its entry into `list` before it, unless told to keep it.
    void open_writes_start(const Node& e, const Effect& open, Effects& list);
    // A `move` with a facing turns its figure that way first (a turn before it in `list`).
    void move_turns_first(const Node& e, const Effect& move, Effects& list);
    // `entries:` names groups of entries; `$start in NAME` in a condition reads as the group.
    void read_entry_groups(const Node& n);
    std::string with_entry_groups(const std::string& condition, const Node& at);
    std::map<std::string, std::string> entry_groups_;  // name → "V in 0..1 || V == 6 ..." (V: the value)

    PlaceContent& c_;
    bool defaults_ = true;
    std::vector<std::size_t> spots_at_person_;  // spots that name no point: their person's
    std::vector<std::string> talk_order_;       // the file's talks as written
};

// The walk code a facing word names (down 1, left 5, up 9, right 13); 0 for another word.
int facing_word(std::string_view word);

// A shared file's sections join the user's `c`: named things must not clash, lists go after its
// own.
void merge_shared(PlaceContent& c, PlaceContent& f);

}  // namespace ril::content
