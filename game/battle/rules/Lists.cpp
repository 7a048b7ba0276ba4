/*
 * Turns ids of characters, spells, items and weapons into the small class numbers that the battle
 * rules branch on. The lookups without a BattleState hold the tables, and their counterparts that
 * take one write the result into the arrays of a slot. Player_event_set and Enemy_event_set4 later
 * branch on `dougu_kind` to choose between damage, status effects and support. Mahou_Set also
 * reads the character's stored spells and lays them out on the fixed list.
 */
#include "game/battle/rules/Lists.hpp"

#include <algorithm>
#include <map>

#include "game/battle/rules/Rules.hpp"
#include "game/core/Keys.hpp"

namespace ril::battle {

namespace {

std::vector<int> range(std::vector<int> v, int from, int to) {
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

bool in(int v, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), v) != set.end();
}

}  // namespace

// Order matters here: Mahou_Set places a spell at its index in this list plus one, so moving an id
// moves its place in the menu. The references point at function statics and stay valid after the
// call.
const std::vector<int>& battle_spells(int character) {
    static const std::vector<int> c1 = {1, 2, 3, 9, 10, 30, 33, 46, 45, 69, 70};
    static const std::vector<int> c2 = {1,  2,  3,  4,  5,  8,  9,  10, 11, 12, 13, 14,
                                        15, 40, 41, 42, 60, 61, 62, 64, 69, 70, 71};
    static const std::vector<int> c3 = {1,  2,  3,  4,  9,  10, 30, 31, 32, 33, 34, 35,
                                        36, 37, 38, 39, 43, 44, 65, 66, 67, 68, 72};
    static const std::vector<int> c6 = {1, 2, 3, 9, 10, 30, 33, 46, 69, 70};
    // Built once on first use: twelve ids, then 30 to 44, then 60 to 62, then 64 to 72, which
    // gives 39 entries in rising order.
    static const std::vector<int> c7 = [] {
        auto v = range({1, 2, 3, 4, 5, 8, 9, 10, 12, 13, 14, 15}, 30, 44);
        v.insert(v.end(), {60, 61, 62});
        return range(v, 64, 72);
    }();
    static const std::vector<int> c12 = {1, 2, 3, 4, 8, 9, 12, 14, 15, 40, 41, 60, 61, 64, 69, 70, 71};
    static const std::vector<int> c13 = {1, 2, 30, 31, 33, 34, 35, 36, 37, 67};
    static const std::vector<int> none;
    switch (character) {
        case 1: return c1;
        case 2: return c2;
        case 3:
        case 5: return c3;
        case 6: return c6;
        case 7: return c7;
        case 12: return c12;
        case 13: return c13;
        default: return none;
    }
}

// Pages count from 0, so a full last page must not open another one: 10 rows give 2 - 1 = 1, while
// 11 rows give 2.
int list_page_max_of(int n) {
    int m = n / 5;
    if (n % 5 == 0) m -= 1;
    return m;
}

void Mahou_Set(BattleState& b) {
    b.mahou_list.fill(0);
    int c = b.pc_no[std::clamp(b.now_pc, 0, kSlots - 1)];
    const auto& list = battle_spells(c);
    int known = spell_count(c);
    // A known spell goes to its fixed position and an unknown one leaves a 0 there, so the list
    // can have gaps. That is why `mahou_cnt` below is the length of the whole list, not the number
    // of spells learned.
    for (int k = 1; k <= known; ++k) {
        int spell = get_int(keys::pc_mahou(c, k));
        auto it = std::find(list.begin(), list.end(), spell);
        if (it != list.end()) b.mahou_list[static_cast<size_t>(it - list.begin()) + 1] = spell;
    }
    b.mahou_cnt = static_cast<int>(list.size());
    b.list_page_max = list_page_max_of(b.mahou_cnt);
}

// Classes 1 to 3 are damage and 4 to 6 are status effects. Enemy_event_set4 relies on this
// spacing, since it subtracts 3 from the latter to get the range.
int Mahou_Syurui_Of(int s) {
    if ((s >= 36 && s <= 39) || s == 45 || s == 46 || (s >= 201 && s <= 207)) return 1;
    if ((s >= 33 && s <= 35) || (s >= 40 && s <= 42)) return 2;
    if (s >= 30 && s <= 32) return 3;
    if (s == 72 || (s >= 208 && s <= 210)) return 4;
    if (s == 44 || (s >= 67 && s <= 71)) return 5;
    if (s == 43 || s == 65 || s == 66) return 6;
    if (in(s, {4, 5, 11, 13, 14, 15, 61, 62, 64})) return 7;
    return 8;
}

void Mahou_Syurui(BattleState& b, int spell) {
    if (b.now_pc >= 0 && b.now_pc < kSlots) b.dougu_kind[b.now_pc] = Mahou_Syurui_Of(spell);
}

ItemClass Dougu_Syurui_Of(int id) {
    // In the attack rows (kind 2) the effect equals Mahou_Syurui_Of of the spell beside it, such
    // as 107 with spell 30 and class 3. Keep the two in step when changing either.
    static const std::map<int, ItemClass> table = {
        {1, {1, 8, 1}},     {2, {1, 8, 3}},     {3, {1, 8, 8}},     {4, {1, 8, 0}},
        {5, {1, 8, 0}},     {19, {1, 8, 0}},    {8, {1, 8, 14}},    {9, {1, 8, 15}},
        {10, {1, 8, 9}},    {18, {1, 8, 12}},   {21, {1, 7, 4}},    {126, {1, 8, 2}},
        {130, {1, 8, 10}},  {145, {1, 7, 4}},   {107, {2, 3, 30}},  {109, {2, 5, 70}},
        {111, {2, 2, 33}},  {118, {2, 2, 40}},  {122, {2, 3, 31}},  {129, {2, 1, 37}},
        {131, {2, 5, 67}},  {136, {2, 2, 34}},  {144, {2, 1, 38}},
    };
    auto it = table.find(id);
    if (it != table.end()) return it->second;
    if (in(id, {6, 7, 12, 13, 14, 15, 16})) return {3, 8, 0};
    return {4, 8, 0};
}

void Dougu_Syurui(BattleState& b, int id) {
    if (b.now_pc < 0 || b.now_pc >= kSlots) return;
    ItemClass c = Dougu_Syurui_Of(id);
    int s = b.now_pc;
    b.dougu_no[s] = id;
    b.dougu_syurui[s] = c.kind;
    b.dougu_kind[s] = c.effect;
    // An item without a spell leaves `mahou_no` as it was. Healing amounts of items are looked up
    // by `dougu_no` instead.
    if (c.spell != 0) b.mahou_no[s] = c.spell;
}

const char* item_refusal(int kind) {
    bool en = english();
    if (kind == 3) return en ? "You can't use this while in battle." : "戦闘中は使えません";
    if (kind == 4) return en ? "can't use" : "使えません";
    return "";
}

void Buki_Syurui(BattleState& b, int slot) {
    if (slot < 0 || slot >= kSlots) return;
    int w = b.buki[slot];
    // These defaults serve weapons found in no group. The last two groups change only the effect
    // and keep the reach of 3.
    int reach = 3, ef = 1;
    if (in(w, {146, 148, 149, 150, 151, 153})) {
        reach = 1;
        ef = 4;
    } else if (in(w, {108, 113, 121, 128, 135})) {
        reach = 2;
        ef = 3;
    } else if (in(w, {0, 101, 104, 107, 109, 111, 114, 116, 118, 119, 122, 126, 129, 130, 132, 144, 145})) {
        ef = 2;
    } else if (in(w, {120, 127, 134, 137, 140, 142, 143, 147})) {
        ef = 5;
    }
    b.buki_syurui[slot] = reach;
    b.buki_ef[slot] = ef;
}

}  // namespace ril::battle
