#pragma once
// Spell page and warp list of the party menu: the field spells each character lists, their MP
// costs, what casting does outside battle, the unlocked warp destinations, the dungeon test, and
// the hand-over of a warp or escape to the place scene ("ruura", "riremito").
#include <array>
#include <string>
#include <vector>

#include "game/services/rules/MenuParty.hpp"

namespace ril::menu_rules {

inline constexpr int kSpellListMax = 11;

// The character's fixed field-spell layout (spell ids in list order).
std::vector<int> Spell_Layout(int character);

struct SpellList {
    std::array<int, kSpellListMax> spell_list{};  // 0: that position's spell is not learned yet
    int spell_cnt = 0;
};

// The character's list: every layout position, showing its spell only once it is learned.
SpellList Mahou_Set(int character);

// Row label of a list position: the spell's name, or "？？？" when it is not learned.
std::string Spell_Row_Label(int spell);

// MP cost of a spell for a caster: "mahou_mp%i", 1 in MP mode 1, halved in MP mode 2.
int Spell_Cost(int character, int spell);

// Pointing at a list position: the description with the cost, or "not learned".
struct SpellPoint {
    int spell = 0;  // 0: not learned
    int cost = 0;
    int mp_now = 0;
    std::string message;
};
SpellPoint Spell_Point(int character, int spell);

enum class CastOutcome {
    CasterDown,    // the caster is knocked out; nothing happens
    NotEnoughMp,   // reported before any target is chosen
    ChooseTarget,  // spells 1, 2, 3, 9, 10
    Warp,          // spell 6: open the warp list
    Escape,        // spell 7: waits for a touch; nothing is spent yet
    Done,          // spells 4, 5, 11 carried out and paid for
    Nothing,       // not a field spell: nothing cast, nothing paid
};

struct CastResult {
    CastOutcome outcome;
    std::string message;
    std::vector<int> changed_slots;  // party slots whose HP changed, then the caster's slot
};

// Second press on a pointed spell: the caster is the character of the party slot.
CastResult Spell_Cast(const MenuParty& party, int caster_slot, int spell);

struct TargetResult {
    bool done = false;  // false: refused, nothing changed
    std::string message;
    int amount = 0;     // the rolled amount of spells 1 and 2
};

// A target spell (1, 2, 3, 9, 10) on the member of target_slot; the caster pays on success.
TargetResult Spell_Target(const MenuParty& party, int caster_slot, int spell, int target_slot);

// Unlocked warp destinations ("ruura_check%i" 1) in ascending order: 1-37, or 101-110 during
// the second party's chapter.
std::vector<int> Ruura_Set();

// The lines shown when a destination is chosen or the escape gem is used.
std::string Warp_Chosen_Text(bool by_spell, int character);
std::string Escape_Gem_Text(int character);

// "lastmap" is a dungeon place.
bool is_dungeon_place(int lastmap);

// 2 in a dungeon place; otherwise 1 when the selected id is 6 (warp) and the story forbids
// warping now; otherwise 0.
int dungeon_check(int selected_id);

// Who pays for a warp or escape once it goes ahead: a caster's MP or a gem in a bag.
struct MovePayer {
    bool by_spell = false;
    int character = 0;  // caster or gem holder
    int position = 0;   // gem's bag position (items only)
};

struct MoveResult {
    bool moved = false;  // true: "ruura" or "riremito" stored, the place scene takes over
    std::string message;
};

// The touch after a warp (selected 6, destination from the warp list) or escape (selected 7):
// refused with the line to show (nothing spent), or stored, flushed and paid for.
MoveResult Move_Finish(int selected_id, int destination, const MovePayer& payer);

}  // namespace ril::menu_rules
