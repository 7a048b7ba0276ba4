#pragma once
// The player's battle policy, one piece of code for the balance tool (which fights on the bare
// turn engine) and the route player (which taps the battle screen): revive the fallen, heal
// below 35 %, the strongest attack or group spell while keeping MP for two cures, else attack
// the weakest; potions when no cure is left.
#include <vector>

#include "game/battle/rules/BattleState.hpp"

namespace ril::balance {

// One command for a member. Spells and items name their target: an enemy slot (5-7) or, with
// `on_member`, a party slot (1-4).
struct Choice {
    enum class Kind { Attack, Spell, Potion } kind = Kind::Attack;
    int spell = 0;
    int bag_pos = 0;  // Potion: the item's place in the member's battle bag, counted from 1
    int target = 0;
    bool on_member = false;
    bool operator==(const Choice&) const = default;
};

inline constexpr int kPotionItem = 1;
inline constexpr double kLowHp = 0.35;

// The commands member `m` would give, best first; the last one is always an attack, which the
// screen never refuses. A caller tries them in order until the screen takes one. `story`: a story
// fight (no MP held back beyond the cures).
std::vector<Choice> choices(const battle::BattleState& b, int m, bool story);

// The spells member `m`'s spell list shows, as the spell command would list them.
std::vector<int> known_spells(const battle::BattleState& b, int m);

// The living enemy slot with the least HP (5 when none lives).
int weakest_enemy(const battle::BattleState& b);

}  // namespace ril::balance
