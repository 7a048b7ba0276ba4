/*
 * Casts field spells and completes warps and escapes, whether paid for by a spell or an item.
 * Spell_Cast checks the caster and the MP, then either finishes a party-wide spell itself or
 * returns an outcome telling the caller what comes next. A spell with a target continues in
 * Spell_Target, a warp or escape in Move_Finish. MP is taken only in the step that applies the
 * effect, so a refused or abandoned cast costs nothing.
 */
#include "game/services/rules/MenuSpells.hpp"

#include <algorithm>

#include "engine/random.hpp"
#include "game/core/Common.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/rules/MenuAbilities.hpp"
#include "game/services/rules/MenuItems.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril::menu_rules {

using rules_text::fmt;
using rules_text::pc_name;
using rules_text::Text2;
using rules_text::tr;

namespace {

constexpr Text2 kCannotOnDown{"戦闘不能中のキャラには使えません", "Unusable to knocked out\ncharacters."};
constexpr Text2 kOnlyOnDown{"戦闘不能中のキャラにしか使えません", "Usable only to knocked out\ncharacters."};
constexpr Text2 kHealed{"%sのHPが%d回復した", "%s HP has healed %d"};
constexpr Text2 kHealedAll{"%sのHPが全回復した", "%s HP has healed All"};
constexpr Text2 kRevived{"%sが生き返った", "%s is revived"};

// Both ends are inclusive, so a single place is written with lo equal to hi.
struct Range {
    int lo, hi;
};

constexpr Range kDungeonPlaces[] = {
    {9, 10},    {13, 14},   {16, 16},   {19, 23},   {25, 25},   {27, 30},   {35, 37},   {39, 39},
    {46, 48},   {56, 77},   {81, 88},   {108, 122}, {125, 132}, {136, 144}, {146, 151}, {158, 161},
    {163, 163}, {165, 170}, {173, 176}, {180, 185}, {188, 199}, {203, 217}, {225, 228}, {232, 237},
    {240, 243}, {247, 252}, {256, 270}, {501, 533},
};

int hp(int c) { return hp_now(c); }
int max_hp(int c) { return hp_bound(c); }
int now_mp(int c) { return mp_now(c); }

void set_hp(int c, int v) { set_int(keys::now_hp(c), v); }

// Capped at the maximum, which lets callers pass 9999 for a full heal.
void heal(int c, int amount) { set_hp(c, std::min(hp(c) + amount, max_hp(c))); }

// Scans the character's spell entries, which count from 1.
bool learned(int character, int spell) {
    const int cnt = spell_count(character);
    for (int i = 1; i <= cnt; ++i)
        if (get_int(keys::pc_mahou(character, i)) == spell) return true;
    return false;
}

// Does not test for enough MP; Spell_Cast has done so with the same Spell_Cost, so the price
// checked and the price paid follow one rule.
void pay_mp(int caster, int spell) {
    set_int(keys::now_mp(caster), now_mp(caster) - Spell_Cost(caster, spell));
    flush();
}

}  // namespace

// The fixed spell order per character, learned or not; an unlisted character gets an empty list.
std::vector<int> Spell_Layout(int character) {
    switch (character) {
        case 1: case 6: return {1, 2, 3, 6, 7, 9, 10};
        case 2: return {1, 2, 3, 4, 5, 9, 10, 11};
        case 3: case 5: return {1, 2, 3, 4, 9, 10};
        case 7: return {1, 2, 3, 4, 5, 9, 10};
        case 12: return {1, 2, 3, 4, 9};
        case 13: return {1, 2};
        default: return {};
    }
}

// An unlearned spell keeps its row as 0, so rows do not shift as spells are learned, and spell_cnt
// counts those rows too. If character 13 knows only spell 2, the list is 0, 2.
SpellList Mahou_Set(int character) {
    SpellList list;
    const std::vector<int> layout = Spell_Layout(character);
    for (int spell : layout) {
        if (list.spell_cnt >= kSpellListMax) break;
        list.spell_list[static_cast<size_t>(list.spell_cnt++)] = learned(character, spell) ? spell : 0;
    }
    return list;
}

std::string Spell_Row_Label(int spell) {
    return spell == 0 ? std::string("？？？") : get_string(keys::mahou(spell));
}

// Halving rounds down: a cost of 5 becomes 2. Mode 1 charges 1 whatever the stored cost.
int Spell_Cost(int character, int spell) {
    const int cost = get_int(keys::mahou_mp(spell));
    switch (Mp_Abi_Check(character)) {
        case 1: return 1;
        case 2: return cost / 2;
        default: return cost;
    }
}

// For an unlearned row (0) only the message is set; the other fields keep their defaults.
SpellPoint Spell_Point(int character, int spell) {
    static constexpr Text2 kNotLearned{"未習得", "Not yet learned"};
    static constexpr Text2 kCost{"%s\n消費MP%i", "%s\nConsumed MP%i"};
    SpellPoint p;
    if (spell == 0) {
        p.message = tr(kNotLearned);
        return p;
    }
    p.spell = spell;
    p.cost = Spell_Cost(character, spell);
    p.mp_now = now_mp(character);
    p.message = fmt(tr(kCost), get_string(keys::mahou_data(spell)).c_str(), p.cost);
    return p;
}

// Spells 4, 5 and 11 take effect here and are paid for at the end. The other known spells return
// early with no MP taken, because a target or destination is still to be chosen.
CastResult Spell_Cast(const MenuParty& party, int caster_slot, int spell) {
    static constexpr Text2 kNoMp{"MPが足りません", "Not enough MP."};
    static constexpr Text2 kHealAll{"全員のHPが回復した", "HP Recovery All"};
    static constexpr Text2 kReviveAll{"全員が生き返った", "revived All"};
    static constexpr Text2 kExide{"%sはイグジドを唱えた", "%s chanted Exide"};

    const int caster = party.character(caster_slot);
    // Starts as CasterDown, so each path past the first check must set its own outcome.
    CastResult r{CastOutcome::CasterDown, {}, {}};
    if (caster == 0 || hp(caster) == 0) {
        r.message = tr(kCannotOnDown);
        return r;
    }
    if (now_mp(caster) < Spell_Cost(caster, spell)) {
        r.outcome = CastOutcome::NotEnoughMp;
        r.message = tr(kNoMp);
        return r;
    }
    switch (spell) {
        case 1: case 2: case 3: case 9: case 10:
            r.outcome = CastOutcome::ChooseTarget;
            return r;
        case 6:
            r.outcome = CastOutcome::Warp;
            return r;
        case 7:
            r.outcome = CastOutcome::Escape;
            r.message = fmt(tr(kExide), pc_name(caster).c_str());
            return r;
        case 4:
        case 5:
            r.message = tr(kHealAll);
            for (int s = 1; s < party.pc_end; ++s) {
                const int c = party.character(s);
                // Members who are down are skipped; healing does not revive.
                if (c == 0 || hp(c) <= 0) continue;
                // Each living member rolls its own amount.
                heal(c, spell == 4 ? 110 + static_cast<int>(engine::random_u32() % 20u) : 9999);
                flush();
                r.changed_slots.push_back(s);
            }
            break;
        case 11:
            r.message = tr(kReviveAll);
            for (int s = 1; s < party.pc_end; ++s) {
                const int c = party.character(s);
                // The reverse of the heal above: only members at exactly 0 HP are raised, to half
                // their maximum rounded down, so 75 gives 37.
                if (c == 0 || hp(c) != 0) continue;
                set_hp(c, max_hp(c) / 2);
                flush();
                r.changed_slots.push_back(s);
            }
            break;
        default:
            r.outcome = CastOutcome::Nothing;
            return r;
    }
    // Reached by the party-wide spells alone, and paid even if no member needed the effect.
    pay_mp(caster, spell);
    r.outcome = CastOutcome::Done;
    // The caster's MP changed even if their HP did not. After a party heal their slot may already
    // be listed, so it can appear twice.
    r.changed_slots.push_back(caster_slot);
    return r;
}

// Second step after Spell_Cast returned ChooseTarget; the MP check is made there and not repeated.
// Empty or hidden slots give an untouched result, and a refused target leaves the MP alone.
TargetResult Spell_Target(const MenuParty& party, int caster_slot, int spell, int target_slot) {
    TargetResult r;
    const int caster = party.character(caster_slot);
    const int target = party.character(target_slot);
    if (caster == 0 || target == 0) return r;
    const bool revive = spell == 9 || spell == 10;
    if (!revive && hp(target) == 0) {
        r.message = tr(kCannotOnDown);
        return r;
    }
    if (revive && hp(target) != 0) {
        r.message = tr(kOnlyOnDown);
        return r;
    }
    const std::string name = pc_name(target);
    switch (spell) {
        case 1:
        case 2:
            // Spell 1 rolls 45 to 59 and spell 2 rolls 125 to 149. The message shows the roll even
            // when the maximum cuts the heal short.
            r.amount = spell == 1 ? 45 + static_cast<int>(engine::random_u32() % 15u)
                                  : 125 + static_cast<int>(engine::random_u32() % 25u);
            heal(target, r.amount);
            r.message = fmt(tr(kHealed), name.c_str(), r.amount);
            break;
        case 3:
            heal(target, 9999);
            r.message = fmt(tr(kHealedAll), name.c_str());
            break;
        case 9:
        case 10:
            // Spell 9 revives with half the maximum HP, spell 10 with all of it.
            set_hp(target, spell == 9 ? max_hp(target) / 2 : max_hp(target));
            flush();
            r.message = fmt(tr(kRevived), name.c_str());
            break;
        default:
            return r;  // not a target spell
    }
    flush();
    pay_mp(caster, spell);
    r.done = true;
    return r;
}

// Lists the destinations whose check key is 1, in ascending order, from 101-110 when
// story_flg_check gives 1 and from 1-37 otherwise.
std::vector<int> Ruura_Set() {
    Common common;
    const bool second_party = common.story_flg_check() == 1;
    const int first = second_party ? 101 : 1;
    const int last = second_party ? 110 : 37;
    std::vector<int> out;
    for (int d = first; d <= last; ++d)
        if (get_int(keys::ruura_check(d)) == 1) out.push_back(d);
    return out;
}

std::string Warp_Chosen_Text(bool by_spell, int character) {
    static constexpr Text2 kGem{"%sは移動の宝珠を使った", "%s used the Gemstone of Rapido"};
    static constexpr Text2 kSpell{"%sはラピードを唱えた", "%s chanted Rapido"};
    return fmt(tr(by_spell ? kSpell : kGem), pc_name(character).c_str());
}

std::string Escape_Gem_Text(int character) {
    static constexpr Text2 kText{"%sは脱出の宝珠を使った", "%s used the Gemstone of Exide"};
    return fmt(tr(kText), pc_name(character).c_str());
}

bool is_dungeon_place(int lastmap) {
    for (const Range& r : kDungeonPlaces)
        if (lastmap >= r.lo && lastmap <= r.hi) return true;
    return false;
}

// Returns 2 inside a dungeon, 1 where the story forbids warping, else 0. The dungeon test comes
// first and wins over the story. For example, lastmap 16 gives 2, while lastmap 17 with id 7 gives
// 0.
int dungeon_check(int selected_id) {
    if (is_dungeon_place(get_int(stored::lastmap))) return 2;
    if (selected_id != 6) return 0;
    const int s = get_int(stored::story_flg);
    if ((s == 37 && get_int(stored::map24flg) > 0) || (s >= 30 && s <= 33) || s == 43 || s == 47 ||
        (s == 101 && get_int(stored::map72flg) > 1) || (s >= 116 && s <= 120))
        return 1;
    return 0;
}

// Ids 6 and 7 mean warp and escape both as spells and as items, so one id serves either payer. The
// two need opposite places: warp wants a check of 0, escape wants 2.
MoveResult Move_Finish(int selected_id, int destination, const MovePayer& payer) {
    static constexpr Text2 kNotHere{"しかしここでは使えない", "But you cannot use it here."};
    static constexpr Text2 kNotNow{"しかし今は使えない", "But you cannot use it now."};
    static constexpr Text2 kNoEffect{"しかし効果がなかった", "But there was no effect."};
    MoveResult r;
    const int check = dungeon_check(selected_id);
    if (selected_id == 6) {
        if (check == 2) r.message = tr(kNotHere);
        if (check == 1) r.message = tr(kNotNow);
        if (check != 0) return r;
        // Stores the request in a key; the move itself is not made here.
        set_int(stored::ruura, destination);
    } else if (selected_id == 7) {
        if (check != 2) {
            r.message = tr(kNoEffect);
            return r;
        }
        set_int(stored::riremito, 1);
    } else {
        return r;
    }
    flush();
    // Payment follows the refusals, so a failed attempt uses up neither MP nor the item.
    if (payer.by_spell) {
        pay_mp(payer.character, selected_id);
    } else {
        item_delete(payer.character, payer.position, selected_id);
    }
    r.moved = true;
    return r;
}

}  // namespace ril::menu_rules
