#pragma once
// The content check's walk over one parsed file, in five units: Check.cpp (the walk and the names
// it looks up), CheckRows.cpp (a place's rows), CheckTalks.cpp (conversations), CheckEffects.cpp
// (effect lists) and CheckEntries.cpp (the entries exits, returns and openings build at).
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/content/Content.hpp"

namespace ril::place {
struct PlaceDef;
}

namespace ril::content {

class Checker {
public:
    Checker(const PlaceContent& c, std::vector<std::string>& out);
    ~Checker();
    void run();

private:
    // The rows of the place, in the file's order of sections up to `build:`.
    void rows();
    // A place is drawn from a tile map its part rows (or a shell's table) name; without one every
    // build is a generated map with no walls of the layout. A file with no form is no place yet.
    void tile_map_named();

    // This file's own place, as its rows define it (not the built one: the file may be a copy).
    const place::PlaceDef& own_def();
    // A build at `entry` of `cls` ("self": this place) that its rows do not define. A class that
    // is not built yet opens its placeholder page at any entry.
    void entry_of(int line, const std::string& cls, int entry, const char* what);
    // The entry an exit builds its target at: its own "start_pos" write, else the exit's entry
    // where this place writes it (a world map writes only the keys a row lists).
    void exit_entries();
    // A story battle's return builds its place from the "start_pos" it writes.
    void battle_return_entries();

    // A stock number the shop's kind has no table for opens a shop with nothing in it.
    void shop_stock(const Effect& e);
    // A picture is a file the engine draws: a .png or a .jpg ("party N" names a member's sheet).
    void picture(int line, const std::string& name);
    void pictures();

    void talk(const std::string& name, const TalkDef& t);
    void answer(const std::string& name, const TalkDef& t, const AnswerDef& a);
    static std::vector<std::string> answer_targets(const AnswerDef& a);
    // A row no tap reaches: it follows one that leaves the conversation (closes it, reloads,
    // opens a scene, starts a battle) and no answer leads to it.
    void unreachable(const std::string& name, const TalkDef& t);
    // A list that leaves the talk for good: it closes, reloads, opens a scene or a battle; or it
    // puts the window on hold and hands the scene to a chain that leaves without giving it back.
    bool leaves(const Effects& list, bool follow_chains = true) const;
    // A chain that never gives the window back and leaves in one of its steps.
    bool chain_leaves(const std::string& name) const;

    void error(int line, const std::string& what);
    void key(int line, const std::string& k);
    void condition(int line, const Expr& e);
    // A sheet naming its character by a stored key ("pc{event36_pc2}_%d.png").
    void sheet(int line, const std::string& picture);
    // A figure that cycles its frames is drawn from a numbered sheet; one plain picture never turns.
    void numbered_sheet(int line, const std::string& figure);
    void target(int line, const std::string& cls);
    void speaker(int line, const std::string& who);
    // A loop goes round only while each step's end starts the next.
    void loop(int line, const std::string& name);
    void hook(int line, const std::string& name);
    void effects(const Effects& list);

    const PlaceContent& c_;
    std::vector<std::string>& out_;
    std::unique_ptr<place::PlaceDef> own_;
};

}  // namespace ril::content
