#pragma once
// Level-up growth and spell learning: the growth and spell tables of each character, and the
// stat steps of a level-up that the battle's end runs one message at a time.
#include <string>

#include "game/battle/rules/BattleState.hpp"

namespace ril::battle {

struct Growth {
    int hp, mp, at, df, sp;
    bool operator==(const Growth&) const = default;
};

// Table increases (without the random bonus) of a character reaching `level`.
Growth growth_values(int character, int level, bool job_changed);

struct LearnedSpells {
    int first = 0, second = 0;
    bool operator==(const LearnedSpells&) const = default;
};
// Spells learned on reaching `level` (before the story rule of character 3).
LearnedSpells spell_values(int character, int level, bool job_changed);

// The job-change boolean a character's tables test ("jobchange3" for character 5).
bool job_changed(int character);

// Crack's magic wakes (the temple, and the balance tool's journey): his record names his new job
// in the game's language, holds the spells and the MP of his level, then his equipment's values.
void awaken_crack();

// Level-up steps of one party slot (`lvup_pc`). Each returns the message it shows.
// Step 1: when the slot's experience has reached its threshold and it is below level 99, gains
// a level ("lv%i"), draws the growth and the spells, adds them to the base values and the spell
// list, recomputes the derived values and stores it all in one commit; returns true.
bool Lvup_Gain(BattleState& b, std::string& message);
// Step 1 for the whole party at once, slot by slot, as often as each slot's experience reaches
// (the battle's end stores every level with the rewards): the levels in order, `b` untouched.
std::vector<LevelUp> Lvup_Gain_All(const BattleState& b);
// Puts one of those levels into the record as step 1 left it, for the steps that tell it.
void Lvup_Take(BattleState& b, const LevelUp& u);
// Step 2: the HP and MP line; the slot's maximums now show the new values.
std::string Lvup_Apply(BattleState& b);
// Step 3: the strength, speed and vitality line.
std::string Lvup_Stats_Message(const BattleState& b);
// Step 4: the learned spells' line; empty when nothing was learned.
std::string Lvup_Learn(const BattleState& b);

}  // namespace ril::battle
