#pragma once
// Equipment page of the party menu: the preview of a piece before it is put on, the candidate
// list of one kind, and putting a piece on. The derived values themselves come from
// Soubi_St_Set3 (Equipment.hpp).
#include <string>
#include <vector>

#include "game/services/rules/MenuParty.hpp"

namespace ril::menu_rules {

// Equipment kinds of the six rows: 0 weapon, 1 armour, 2 shield, 3 helmet, 4 accessory, 5 ability.
enum SoubiKind { kWeapon = 0, kArmour = 1, kShield = 2, kHelmet = 3, kAccessory = 4, kAbilityRow = 5 };

// Stat an accessory preview talks about.
enum StKind { kStAttack = 0, kStDefence = 1, kStSpeed = 2, kStHp = 3, kStMp = 4, kStNone = 5 };

struct SoubiPreview {
    int st_old = 0;  // the current value
    int st_new = 0;  // the value with the piece in place
    int st_kind = kStAttack;
};

// The value the character would have with id (0: removing) in the slot of the kind 0-4:
// attack for weapons, defence for armour, shields and helmets, the accessory's own stat.
SoubiPreview Soubi_St_Set(int id, int character, int kind);

// The line shown for a preview ("Attack : 40 → 52"; empty for an accessory without a stat).
std::string Soubi_Preview_Text(int kind, const SoubiPreview& p);

// Characters 5, 12 and 13 keep the gear they have.
bool Soubi_Change_Allowed(int character);

// Candidates for a kind: 0 (remove) first, then every bag id of that kind the character may
// wear, once each, ascending.
std::vector<int> Soubi_Set(int kind, int character);

// Row label of a candidate ("はずす" / "Remove equipment" for 0).
std::string Soubi_Candidate_Label(int id);

// Labels of the six equipment rows: the five pieces worn ("ー" for none) and "Ability".
std::vector<std::string> Soubi_Row_Labels(int character);

// Puts id (0: remove) into the slot of the kind, records the first bag position holding it and
// recomputes the derived values. Returns false when the character may not change gear, the kind
// is not 0-4, or the id is neither 0 nor a wearable piece of that kind in the bag.
bool Soubi_Equip(int kind, int character, int id);

// The shop's line under each member for a previewed item: attack or defence change.
struct ShopDiff {
    bool shown = false;
    bool attack = true;  // which label: attack (weapons) or defence
    int diff = 0;
};
// Indexed by party slot (entry 0 empty).
std::vector<ShopDiff> Shop_Preview(const MenuParty& party, int item);

}  // namespace ril::menu_rules
