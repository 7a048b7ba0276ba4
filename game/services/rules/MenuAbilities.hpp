#pragma once
// Ability slots of the party menu: which slots are open, the candidates for a slot, setting a
// slot, and what the menu itself applies when abilities change (closed slots emptied, the
// holy-sword weapon lock, "encount_cancel", the field-spell MP mode).
#include <vector>

#include "game/services/rules/MenuParty.hpp"

namespace ril::menu_rules {

inline constexpr int kAbilitySlots = 6;

// The character wears ability n in one of its six slots.
bool Abi_Worn(int character, int ability);

// MP mode for field spells: 2 with ability 18 (cost halved), else 1 with 23 (cost 1), else 0.
int Mp_Abi_Check(int character);

// Slot rows open for the character: 6 with ability 11, 5 with ability 4, else 3.
int Abi_Slot_Rows(int character);

// Candidates for a slot: 0 (remove) first, then 600 + n for every owned ability ("abi_get%i")
// the character does not wear yet, in ascending order.
std::vector<int> Abi_Set(int character);

// Applies the slot rule to every shown member (closed slots are emptied), the weapon lock
// (weapons 108, 113, 121, 128 and 135 need ability 26 unless the wearer may hold them anyway)
// and "encount_cancel" (1 while any member wears ability 24). Returns the characters whose
// weapon was taken off, so the screen can relabel their weapon row.
std::vector<int> Abi_Cnt_Check(const MenuParty& party);

// Puts candidate item_sel (600 + n, or 0 to remove) into slot abi_slot (0-5) of the member in
// party slot pc_sel, then runs the checks above and recomputes the member's derived values.
// Returns the characters whose weapon was taken off.
std::vector<int> Abi_Slot_Set(const MenuParty& party, int pc_sel, int abi_slot, int item_sel);

}  // namespace ril::menu_rules
