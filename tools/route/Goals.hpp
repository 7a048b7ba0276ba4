#pragma once
// The route's goals: scripts/story/route, one goal a line in story order, `#` comments.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ril::route {

enum class GoalKind {
    Go,         // go CLASS [ENTRY]
    Walk,       // walk X Y: to a point of the scene in force
    Talk,       // talk N
    Tap,        // tap PICTURE
    See,        // see PICTURE: waits until a visible node shows it
    Answer,     // answer yes|no|N
    Read,       // read
    Until,      // until EXPR
    Wait,       // wait SECONDS
    Rest,       // rest
    Buy,        // buy ITEM [COUNT]
    Sell,       // sell ITEM | sell junk (number 0)
    Prize,      // prize ITEM COUNT: a game hall's prize, COUNT carried by each member with room
    EquipBest,  // equip best
    Revive,     // revive
    Heal,       // heal: the party menu's cures on whoever is hurt
    Escape,     // escape: the escape spell (or its gem) out of a dungeon
    Grind,      // grind until EXPR [rest CLASS]
    Fight,      // fight
    Expect,     // expect KEY=VALUE...
    Shot,       // shot NAME
};

struct Goal {
    int line = 0;
    GoalKind kind = GoalKind::Read;
    std::string text;  // the line as written (for messages)
    std::string name;  // class, picture, shot name, condition
    int number = 0;    // entry (-1: any), spot, answer (1 yes, 2 no, or the button), item, x
    int count = 1;     // buy count, y
    double seconds = 0;
    std::string inn;  // grind: the place whose inn the party goes back to when it runs low
    int inn_entry = -1;  // and the entry to take into it (-1: any), for an inn off the place's first part
    // expect: KEY=VALUE, or KEY=@OTHER (the value OTHER holds)
    struct Expectation {
        std::string key;
        int value = 0;
        std::string other;
        bool operator==(const Expectation&) const = default;
    };
    std::vector<Expectation> expect;
};

struct ParseResult {
    std::vector<Goal> goals;
    std::string error;  // "route line N: ..." for the first bad line; empty when all are good
};

ParseResult parse_route(std::string_view text);

// "go Map1 0" etc. as the goal was read (for the trip's record).
const char* goal_word(GoalKind k);

}  // namespace ril::route
