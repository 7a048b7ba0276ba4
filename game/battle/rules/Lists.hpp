#pragma once
// Classifications behind the battle commands: each member's battle spell list, the effect class
// of a spell, the kind and effect of an item, and the reach and effect of a weapon.
#include <vector>

#include "game/battle/rules/BattleState.hpp"

namespace ril::battle {

// The fixed battle spell list of a character (position 1 first); empty for characters without.
const std::vector<int>& battle_spells(int character);
// Last list page for n rows, five a page (-1 for none).
int list_page_max_of(int n);

// Fills `mahou_list`, `mahou_cnt` and `list_page_max` for `now_pc`.
void Mahou_Set(BattleState& b);

// Effect class 1-8 of a spell or enemy skill.
int Mahou_Syurui_Of(int spell);
// Stores it in `dougu_kind` of the acting slot.
void Mahou_Syurui(BattleState& b, int spell);

struct ItemClass {
    int kind;    // 1 healing, 2 attack item, 3 not in battle, 4 not usable
    int effect;  // effect class 1-8
    int spell;   // the spell whose rules the item follows, 0 none
};
ItemClass Dougu_Syurui_Of(int item);
// `dougu_no`, `dougu_syurui`, `dougu_kind` and (when the item follows a spell) `mahou_no` of the
// acting slot.
void Dougu_Syurui(BattleState& b, int item);
// Refusal text of an item kind that cannot be used in battle (empty for usable kinds).
const char* item_refusal(int kind);

// `buki_syurui` and `buki_ef` of a member slot from its weapon `buki`.
void Buki_Syurui(BattleState& b, int slot);

}  // namespace ril::battle
