#pragma once
// Plays the route's goals on a Game: walks with the pad, talks, taps, answers and fights as a
// player does, and keeps the trip's record.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/menu.hpp"
#include "tools/route/Game.hpp"
#include "game/scenes/place/PlaceData.hpp"
#include "tools/route/Goals.hpp"
#include "tools/route/PathFinder.hpp"
#include "tools/route/SceneWay.hpp"

namespace ril {
class MenuLayer;
}
namespace ril::place {
class PlaceLayer;
}
namespace ril::balance {
struct Choice;
}

namespace ril::route {

struct Event {
    double time = 0;  // game seconds
    std::string kind;  // "scene", "stage", "battle", "rest", "check", "grind" (its start and end)
    std::string text;
    int story = 0;
    std::string place;
    std::vector<int> levels;
    std::vector<int> members;  // the characters in the slots of `levels`
    int gold = 0;
};

struct Options {
    std::string shots;  // where `shot NAME` writes NAME.png ("": nowhere)
    bool trace = false;  // each goal on stderr as it starts
    bool memory = false;  // a MemorySample at each story stage
};

// The process's memory when a story stage begins: resident now and at its peak so far, and the
// picture cache's decoded bytes, held by nodes and kept idle.
struct MemorySample {
    int story = 0;
    int line = 0;  // the route line under way
    double time = 0;
    std::size_t resident = 0, peak = 0, held = 0, idle = 0;  // bytes
};
// Resident and peak resident bytes of this process (0 where the system does not say).
void resident_memory(std::size_t& now, std::size_t& peak);

// A node on screen: it and every parent visible.
bool shown(const engine::Node* n);
// How many of `item` a character's bag holds.
int held(int chara, int item);

class Runner {
public:
    Runner(Game& g, Options o) : g_(g), o_(std::move(o)) {}

    // Plays the goals in order; false, with error() saying what and where, at the first that fails.
    // A wiped-out party starts again from the revival town, as the game has it, and the goals
    // from the one that led to the lost fight; the route fails when one fight is lost three
    // times in a row.
    bool run(const std::vector<Goal>& goals);
    const std::string& error() const { return error_; }
    const std::vector<Event>& record() const { return record_; }
    const std::vector<MemorySample>& memory() const { return memory_; }
    // A sample now (run takes one at each stage and one at the end, with Options::memory).
    void sample_memory();
    // "route: story_flg N at CLASS, game time T s, levels A/B/C/D"
    std::string summary() const;

    // The levels of the party in its slots.
    static std::vector<int> levels();

private:
    Game& g_;
    Options o_;
    std::string error_;
    std::vector<Event> record_;
    std::vector<MemorySample> memory_;
    const Goal* goal_ = nullptr;
    std::string last_place_;
    const void* last_scene_ = nullptr;
    int last_stage_ = 0;
    int battles_won_ = 0;
    int fights_ = 0;  // battles ended, won or not
    // A wipe-out: the party is back at the revival town and the goal that met it is over; the
    // goals are played again from the one that walked there (`run`).
    bool wiped_ = false;
    std::string wipe_text_;       // where, the enemies and the levels
    std::string wipe_lineup_;
    std::vector<int> wipe_levels_;
    bool wipe_in_story_ = false;  // a story fight, not a random one
    bool fled_ = false;           // the last battle was run from
    bool replaying_ = false;      // a goal played again after a wipe-out
    std::string last_field_;      // the world map walked last
    // The route's last grind: where (the class it began in) and its inn, for the levels of a retry.
    std::string grind_field_, grind_inn_;
    int grind_inn_entry_ = -1, grind_leader_ = 0;  // the leader then: the chapter's party
    struct Hall {
        std::string cls;
        int entry = -1, item = 0, count = 0;
    } hall_;  // the last prize taken at a game hall, fetched again after a wipe-out
    std::map<std::string, int> springs_;  // where the party last rested at a spring, by place: the entry
    bool to_church_ = false;      // on the way to the revival town's church
    // Back at the revival town: the church, a night, potions, and levels to a margin over the
    // last try on the world map walked last. False on a failure (or another wipe-out).
    bool recover(const std::vector<int>& target);
    // Every member standing again: a cure from the menu, else the place's church, else the
    // revival town's church.
    bool revive_fallen();
    // What the party has seen of a part's sides (a part split by walls): the entries whose
    // arrival points lie on a side, and the exits (class, entry) in reach from it.
    struct Side {
        std::set<int> entries;
        std::set<std::pair<std::string, int>> exits;
    };
    std::map<std::string, std::vector<Side>> sides_;  // by "class#part"
    int start_side_ = -1;  // -2 - the index of the side the party stands on
    void learn_side(place::PlaceLayer* p, const std::vector<WayEdge>& edges);
    // The side known for an arrival at `entry` (-2 - index: a side by its index); nullptr: unknown.
    const Side* side_of(const WayNode& at, int entry) const;

    bool fail(const std::string& what);
    void note(const std::string& kind, const std::string& text);
    // A frame, with the scene changes noted in the record.
    void frame(int n = 1);

    // What is on screen.
    bool window_open() const;
    bool question_open() const;
    engine::Menu* choice_menu() const;  // a question of several picture buttons, when shown
    bool busy() const;  // a conversation, a cut-scene or a fade holds the place
    bool in_battle() const;

    // Lets the game come to rest: fades, cut-scenes and talk windows tapped through (questions
    // are left open), battles fought (with `to_story_fight`, up to a story fight, left open).
    // False on a failure.
    bool settle(double max_seconds = 600, bool to_story_fight = false);
    bool wait_place(double max_seconds);

    std::vector<place::Pos> people_points(place::PlaceLayer* p) const;
    // The points of the exits in force to `to_cls` at `entry` ("": every exit).
    std::vector<place::Pos> exit_points(place::PlaceLayer* p, const std::string& to_cls, int entry) const;
    bool go(const std::string& cls, int entry);
    // The walk's path to the nearest of `goals`, round people and other exits.
    // What a walk to the goals may not step on: the people and the other exits.
    std::vector<Pos> in_the_way(place::PlaceLayer* p, const std::vector<Pos>& goals) const;
    std::optional<Path> plan(place::PlaceLayer* p, const std::vector<Pos>& goals) const;
    int side_entry(place::PlaceLayer* p, const std::vector<Pos>& goals) const;
    enum class Walked { Arrived, Left, Interrupted, Failed };
    Walked walk(const std::vector<place::Pos>& goals, const std::string& what);
    bool walk_goal(int x, int y);
    bool face(int dir);
    // service: stop once the spot's shop or church opens.
    bool talk(int spot, bool service = false);
    bool talk_to_the_mark(int spot, Pos target, Pos at, bool service);
    bool read();
    bool answer(int tag);
    bool until(const std::string& expr, bool grind, const std::string& inn, int inn_entry = -1);
    bool party_low();
    bool party_fallen();
    bool fight();
    struct Fight;
    void run_away(Fight& f);
    bool time_to_run(Fight& f);
    void fight_step(Fight& f);
    void command_round(Fight& f);
    void enter_choice(Fight& f, int m, const std::vector<balance::Choice>& picks);
    bool fight_ended(Fight& f);
    bool play(const Goal& g);
    bool fight_scripted();
    bool rest();
    bool expect(const Goal& g);

    // The shop, the church and the menu's equipment page (Services.cpp).
    bool press(engine::Node* n);  // a visible button, then a few frames
    void tap_on();                // a touch away from the buttons
    bool service_open() const;
    // The spot of the part in force whose talk opens the church, or a shop (not of abilities)
    // whose stock holds `item` (0: any such shop); 0 when none.
    int service_spot(bool church, int item) const;
    // The spot of the part in force whose talk restores the party for nothing (a spring, a healing
    // stone); 0 when none.
    int spring_spot() const;
    bool open_service(int spot);
    bool leave_shop();
    bool leave_service();
    bool buy(int item, int count);
    // A game hall's counters: coins for Ril, then prizes for coins.
    bool prize(int item, int count);
    int counter_spot(const char* which) const;
    bool open_counter(const char* which);
    bool leave_counter();
    bool buy_coins(int coins);
    bool sell(int item);  // 0: junk (gear no one wears, potions past a bag's few)
    bool revive();
    bool equip_best();
    // Pieces a member carries and gains nothing by, given to the member they help most (a full
    // bag sends a consumable back first), on the menu's items page.
    bool hand_over();
    // With every bag full, one consumable thrown away from the menu's items page: of the kind the
    // party holds most of, potions last. Nothing while a bag has room.
    // `for_chest` false: a talk that may hand over an item; nothing to throw away is no failure.
    bool make_room(bool for_chest = true, int chara = 0);
    // On the menu's top: the item at bag place `pos` (from 1) of slot `from` given to slot `to`.
    bool give(int from, int pos, int to);
    // The party menu, opened at its top (nullptr, failed, when it does not open) and closed.
    MenuLayer* open_menu();
    void close_menu();
    // On the menu's top: Spells or Items, the member of `user`'s slot, the row at `pos` (from 0)
    // twice, and for an item Use (or `action`): the menu then asks for the member it is for, or
    // says what it did.
    void menu_pick(bool spell, int user, int pos, engine::Node* action = nullptr);
    // The party menu's cures (spells of those who know them, else the bags' potions) on whoever
    // is hurt, until no one is below the mark or nothing is left to cure with. `on_the_way`: a
    // question left open, or a place with no menu, is left as it is.
    bool heal(bool on_the_way = false);
    bool cure_on_the_way_ = true;
    // Out of the dungeon in force to its world map by the party menu's escape spell, else its gem;
    // with neither, nothing (the way out is walked).
    bool escape();  // off while a grind goes back to an inn for its nights
    // Where no walk leads to `cls` (a warp circle or a story crossing lies between), the party
    // menu's warp (spell, else gem) to the place it offers nearest the way there; `warped` says
    // whether it went.
    bool warp_toward(const std::string& cls, int entry, bool& warped);
};

}  // namespace ril::route
