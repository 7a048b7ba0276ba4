#pragma once
// Battle set-up apart from the screen: the party copy with the story variants, the working copy
// of the bags, the background picture, the music, and the enemy line-up with its names.
#include <functional>
#include <string>

#include "game/battle/rules/BattleState.hpp"

namespace ril::battle {

// Party slots and their characters, with the reduced or changed parties of some story battles;
// then every member's values, weapon class and working copy of its bag ("_bk" keys).
void Battle_Party_Read(BattleState& b);
// Working copy of character c's bag and equipped positions.
void battle_copy(int c);

// Background picture by "lastmap" (and "topography" on world maps).
std::string Battle_Area_Select();
// Battle music by the story battle keys.
std::string Battle_Music();

// Decides the line-up (Battle_sub::Enemy_Select), reads it back and fills the enemy slots, with
// the name suffixes and the HP maxima.
void Battle_Enemy_Read(BattleState& b);

// Everything above in the order of the battle's set-up; returns the music to play. `play`, when
// given, starts the music after the party is read and before the line-up is decided.
std::string Battle_Setup(BattleState& b, const std::function<void(const std::string&)>& play = {});

}  // namespace ril::battle
