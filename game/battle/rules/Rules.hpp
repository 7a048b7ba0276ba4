#pragma once
// Combat rules: damage, healing, MP costs, status effects, reflection, the end-of-turn status
// step and the battle copy of the bags. Every random number is a fresh engine::random_u32()
// reduced with an unsigned modulo, drawn in the order the rules below name them.
#include <string>

#include "game/battle/rules/BattleState.hpp"

namespace ril::battle {

// printf-style text for messages.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
// Battle messages are English while "english" is not 0.
bool english();
// Removes one trailing line break.
void strip_last_break(std::string& s);

// Base damage of a spell or enemy skill (0 for numbers without one).
int spell_base(int spell);
// The enemy entry that resists a damage spell, -1 none.
int spell_element(int spell);
// The enemy entry a status spell rolls against, -1 none.
int jammer_entry(int spell);

int Random_damage_Plus(int v);

// Target fix, group list and critical roll for the acting member (`now_pc`).
void Player_Attack_Sub(BattleState& b);
// Damage the member in slot m does to the enemy in slot a.
void Enemy_Damage_Calculation(BattleState& b, int a, int m);
// Damage the enemy in slot e does to the member in slot t.
void Player_Damage_Calculation(BattleState& b, int e, int t);
// Healing amount of the acting slot's spell or item on slot t.
void Player_kaihuku_Calculation(BattleState& b, int t);

int Syouhi_Mp_Check(const BattleState& b, int spell, int slot);
void Mp_Consumption(BattleState& b);

// The effect step of a member's action (after its message).
void Player_event_set(BattleState& b);
// Hit steps of an enemy's single attack, each hit of a double or triple attack, and its spell.
void Enemy_event_set(BattleState& b);
void Enemy_event_set2(BattleState& b);
void Enemy_event_set3(BattleState& b);
void Enemy_event_set4(BattleState& b);

void Player_kaihuku_End(BattleState& b);
void Enemy_kaihuku_End(BattleState& b);

void Enemy_Jammer_Check(BattleState& b);
int Enemy_Jammer_Check_Sub(BattleState& b, int slot, int entry);
void Player_Jammer_Check(BattleState& b);
// Added status of an enemy's poison, paralyzing or hypnotic attack on member t.
void Enemy_Attack_Status(BattleState& b, int t);

// Reflection: while a spell's effect runs, the targets whose entry 22 is set pass their damage
// back to the caster. Recomputes `hansya_damage` of the caster and marks the reflectors.
void Reflect_Scan(BattleState& b);
// A member's status spell reflected by an enemy: the caster suffers it without a roll.
void Player_Reflected_Status(BattleState& b);
// An enemy's status spell reflected by a member: the caster suffers it.
void Enemy_Reflected_Status(BattleState& b);

// A member falls: HP 0, no command, statuses cleared.
void Death_St_Reset(BattleState& b, int slot);
// End of a turn for slots 1-7: commands reset, counters, poison, renewed status commands.
void Turn_End_Status(BattleState& b);

// Gear and ability entries of the party slots (once per battle).
void Player_Taisei_Check(BattleState& b);
// The kinds of enemy spell that worn armour, shield, helmet and accessory halve: bit 0 the
// common spells, bit 1 the enemies' own.
int Spell_Halving(int yoroi, int tate, int kabuto, int akuse);

// Removes bag position p (of n) from the battle copy of character c's bag.
void item_delete(int p, int n, int c);
// Uses up the acting slot's item after its action; finds the item again when earlier actions
// of the turn moved it in the bag.
void Use_Up_Item(BattleState& b, int slot);

}  // namespace ril::battle
