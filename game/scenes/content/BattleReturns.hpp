#pragma once
// Story returns of battles: a place's `battle_returns:` rows, each the way back from one story
// fight (its stage, the place it was fought at, a condition), the scene it opens at which entry,
// and the keys it writes first. Read with the rest of a content file for the check; the battle
// reads the rows of every file once, from their sections alone, the first time it asks.
#include <string>
#include <string_view>
#include <vector>

#include "game/scenes/content/Expr.hpp"
#include "game/scenes/content/Members.hpp"

namespace ril::content {
class Node;
}

namespace ril::content {

struct PlaceContent;

// One key a return writes: `set` (a number, or the value of a stored key: "start_pos: map10flg")
// or `add` (the stored value plus that).
struct ReturnWrite {
    std::string key;
    Expr value;
    bool add = false;
    bool operator==(const ReturnWrite&) const = default;
};

struct BattleReturnRow {
    std::string file;
    int line = 0;
    bool has_stage = false;
    int stage_lo = 0, stage_hi = 0;  // the story stage the fight began at, inclusive
    int from = 0;                    // the battle's "lastmap" (0: anywhere)
    Expr when;
    std::string to;                  // the scene opened: a place class, or "Battle" (the next fight)
    int entry = 0;
    double fade = 3;
    std::vector<ReturnWrite> writes;  // in order, then one flush

    bool holds(int stage, int lastmap) const;
    bool operator==(const BattleReturnRow&) const = default;
    RIL_OUT_OF_LINE_MEMBERS(BattleReturnRow);
};

// Reads a `battle_returns:` section into `c.battle_returns`; faults (unknown fields, bad
// conditions, unknown scene targets and keys) go to `c.errors` as "file:line: what".
void read_battle_returns(const Node& section, PlaceContent& c);

// The row a won story battle of `stage` takes, "lastmap" read from the store: the first that
// holds of the rows that name the battle's place (`from:`), then of the rows of its stage alone,
// each in file and row order. Null: the ordinary return.
const BattleReturnRow* battle_return_for(int stage);
// The rows of every built-in content file, read from their sections alone (once).
const std::vector<BattleReturnRow>& built_in_battle_returns();
// The same, read again (what the first story fight's return costs).
std::vector<BattleReturnRow> read_built_in_battle_returns();
// Adds the rows of content given to a made-up class (put_content).
void add_battle_returns(const PlaceContent& c);

// The scene a return row opens for the next fight of a chain.
inline constexpr std::string_view kNextFight = "Battle";

}  // namespace ril::content
