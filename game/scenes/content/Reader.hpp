#pragma once
// The content reader: one function per section, per row kind and per effect part. Every fault
// found goes into the content's errors as "file:line: what is wrong"; a faulty value reads as
// its fallback so the rest of the file is still read (and checked).
#include <yaml-cpp/yaml.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "game/scenes/content/Content.hpp"

namespace ril::content {

class Reader {
public:
    explicit Reader(PlaceContent& c) : c_(c) {}

    // A shared file (`shared`) has no class and uses no other file.
    void read(const YAML::Node& root, bool shared = false);

    void error(const YAML::Node& n, const std::string& what) { error(line_of(n), what); }
    void error(int line, const std::string& what);
    static int line_of(const YAML::Node& n) { return n.Mark().line + 1; }

    struct Use {
        int line = 0;
        std::string file;
        std::map<std::string, std::string> with;
    };
    std::vector<Use> uses_;

private:
    friend struct EffectReader;

    // Scalars: each reports a wrong type once and gives the fallback.
    int number(const YAML::Node& n, const char* what, int fallback = 0);
    bool whole(const YAML::Node& n, const char* what, int& out);
    double seconds(const YAML::Node& n, const char* what);
    std::string text(const YAML::Node& n, const char* what);
    bool flag(const YAML::Node& n, const char* what, bool fallback = false);
    Point2 point(const YAML::Node& n, const char* what);
    Expr condition(const YAML::Node& n);
    std::vector<KeyValue> keys(const YAML::Node& n, const char* what);
    // Only the listed fields may appear in a row, each once; false when one did not.
    bool only(const YAML::Node& row, std::initializer_list<const char*> fields, const char* table);
    // A map whose keys name things (talks, chains ...): a name given twice is a fault.
    void unique_names(const YAML::Node& map, const char* what);
    int entry(const YAML::Node& n);
    AreaDef area(const YAML::Node& n, AreaDef::Kind kind);
    void read_points(const YAML::Node& r, std::vector<AreaDef>& where);

    // Sections.
    void read_top(const YAML::Node& root, bool shared);
    void read_use(const YAML::Node& root);
    void read_speakers(const YAML::Node& n);
    void read_part(const YAML::Node& r);
    void read_spawn(const YAML::Node& r);
    void read_view(const YAML::Node& r);
    void read_exit(const YAML::Node& r);
    void read_gate(const YAML::Node& r);
    void read_person(const YAML::Node& r);
    void read_spot(const YAML::Node& r);
    void read_spot_sides(const YAML::Node& r, SpotDef& s);
    void read_chest(const YAML::Node& r);
    void read_chest_monsters(const YAML::Node& r, ChestDef& ch);
    void read_figure(const YAML::Node& r);
    void read_door(const YAML::Node& r);
    void read_wall(const YAML::Node& r);
    void read_slot(const YAML::Node& r);
    void read_inn(const YAML::Node& r);
    void read_build(const YAML::Node& n);
    void read_trigger(const YAML::Node& r);
    void read_texts(const YAML::Node& n);
    void read_tables(const YAML::Node& n);
    void read_chains(const YAML::Node& n);
    void read_record(const YAML::Node& r);

    // Talks.
    void read_talks(const YAML::Node& n);
    void read_talk(const std::string& name, const YAML::Node& at, const YAML::Node& body);
    LineRow read_line(const YAML::Node& r);
    void read_alts(const YAML::Node& n, LineRow& l);
    Answers read_answers(const YAML::Node& n);
    AnswerDef answer(const YAML::Node& n);
    void answer_cases(const YAML::Node& n, AnswerDef& a);
    void answer_hook(const YAML::Node& n, AnswerDef& a);
    void answer_toll(const YAML::Node& n, AnswerDef& a);
    std::string row_id(const YAML::Node& n, const char* what);

    // Effects.
    Effects effects(const YAML::Node& n);

    PlaceContent& c_;
};

// The line where the construct a YAML syntax fault broke begins (an unclosed quote, a flow map
// or list left open), given where the parser noticed it.
int syntax_fault_line(const std::string& text, int noticed_line, int noticed_pos);

}  // namespace ril::content
