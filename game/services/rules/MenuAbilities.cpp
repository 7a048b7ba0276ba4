/*
 * Keeps the ability slots and what depends on them in step when an ability is changed.
 * Abi_Slot_Set stores the choice first, because the checks read the abilities back from the store.
 * Abi_Cnt_Check then empties closed slots, takes off swords that are no longer allowed and sets
 * the encounter flag, and the changed character's values are recomputed last.
 */
#include "game/services/rules/MenuAbilities.hpp"

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/rules/Equipment.hpp"

namespace ril::menu_rules {

namespace {

int slot_key_value(int character, int slot) { return get_int(keys::pc_abi(character, slot)); }

bool holy_sword(int weapon) {
    return weapon == 108 || weapon == 113 || weapon == 121 || weapon == 128 || weapon == 135;
}

// Characters who may hold the holy swords without ability 26.
bool holds_holy_sword_anyway(int character) {
    // For characters 1 and 6 this is the flag that Church_Bless sets.
    return character == 7 || (character == 1 && get_bool("jobchange1")) ||
           (character == 6 && get_bool("jobchange6"));
}

// Empties the slots that are not open. Repeated until nothing changes, so clearing an
// ability 4 that sat in slot 6 also closes slots 4 and 5 at once.
void close_slots(int character) {
    // Another pass follows only when a slot was emptied, so the loop ends. Ability 11 opens all
    // six slots from wherever it sits and stops it at once.
    for (;;) {
        bool changed = false;
        auto clear = [&](int slot) {
            const std::string k = keys::pc_abi(character, slot);
            if (get_int(k) != 0) {
                set_int(k, 0);
                changed = true;
            }
        };
        if (Abi_Worn(character, 11)) return;
        if (Abi_Worn(character, 4)) {
            clear(6);
        } else {
            clear(4);
            clear(5);
            clear(6);
        }
        flush();
        if (!changed) return;
    }
}

}  // namespace

// Pass a real ability number: 0 would match an empty slot.
bool Abi_Worn(int character, int ability) {
    for (int s = 1; s <= kAbilitySlots; ++s)
        if (slot_key_value(character, s) == ability) return true;
    return false;
}

// Ability 18 wins when both are worn.
int Mp_Abi_Check(int character) {
    if (Abi_Worn(character, 18)) return 2;
    if (Abi_Worn(character, 23)) return 1;
    return 0;
}

// These counts must match the slots that close_slots leaves open.
int Abi_Slot_Rows(int character) {
    if (Abi_Worn(character, 11)) return 6;
    if (Abi_Worn(character, 4)) return 5;
    return 3;
}

// The leading 0 is the choice that empties a slot; the others are the ability number plus 600.
// Only this character's slots are tested, so an ability worn by another member is still listed.
std::vector<int> Abi_Set(int character) {
    std::vector<int> out{0};
    for (int n = 1; n <= 26; ++n)
        if (!Abi_Worn(character, n) && get_bool(keys::abi_get(n))) out.push_back(600 + n);
    return out;
}

std::vector<int> Abi_Cnt_Check(const MenuParty& party) {
    // Slots are closed for the whole party first, so an ability 24 or 26 in a slot that just
    // closed no longer counts below.
    for (int s = 1; s < party.pc_end; ++s)
        if (party.character(s) != 0) close_slots(party.character(s));

    std::vector<int> unequipped;
    int no_encounters = 0;
    for (int s = 1; s < party.pc_end; ++s) {
        const int c = party.character(s);
        if (c == 0) continue;
        if (Abi_Worn(c, 24)) no_encounters = 1;
        if (holy_sword(get_int(keys::worn(keys::Equip::Buki, c))) && !Abi_Worn(c, 26) && !holds_holy_sword_anyway(c)) {
            set_int(keys::worn(keys::Equip::Buki, c), 0);
            set_int(keys::worn_pos(keys::Equip::Buki, c), 0);
            flush();
            Soubi_St_Set3(c);
            unequipped.push_back(c);
        }
    }
    // One wearer of ability 24 is enough for the party. The 0 is written too, so taking off the
    // last one clears the flag.
    set_int(stored::encount_cancel, no_encounters);
    flush();
    return unequipped;
}

std::vector<int> Abi_Slot_Set(const MenuParty& party, int pc_sel, int abi_slot, int item_sel) {
    const int c = party.character(pc_sel);
    if (c == 0 || abi_slot < 0 || abi_slot >= kAbilitySlots) return {};
    // 626 becomes ability 26; 0 and numbers outside 601 to 626 empty the slot.
    const int ability = item_sel > 600 && item_sel <= 626 ? item_sel - 600 : 0;
    set_int(keys::pc_abi(c, abi_slot + 1), ability);
    flush();
    std::vector<int> unequipped = Abi_Cnt_Check(party);
    // Has to follow Abi_Cnt_Check, which may empty more slots and recomputes only characters who
    // lost a sword.
    Soubi_St_Set3(c);
    return unequipped;
}

}  // namespace ril::menu_rules
