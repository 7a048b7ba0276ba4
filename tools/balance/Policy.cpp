/*
 * Ranks what a party member could do on its turn, in order of preference. The list gathers
 * revives, then heals and a potion, then at most one attack spell, and ends with the plain attack,
 * so it is never empty. Damage is estimated from the battle state with fixed formulas and no dice,
 * and the spell list is read from a copy, so ranking leaves the battle as it was.
 */
#include "tools/balance/Policy.hpp"

#include <algorithm>

#include "game/battle/rules/Lists.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/core/Keys.hpp"

namespace ril::balance {

using namespace ril::battle;

namespace {

bool is_attack_spell(int s) { return (s >= 30 && s <= 42) || s == 45 || s == 46; }
// Single heals strongest first, then the group heals.
constexpr int kSingleHeals[] = {3, 2, 1};
constexpr int kGroupHeals[] = {5, 4};
constexpr int kRevives[] = {10, 9};

// Damage factor for a resistance code: a spell of base 100 counts as 120 for code 1, 60 for code 2
// and nothing for code 3.
double resist_factor(int code) {
    switch (code) {
        case 1: return 1.2;
        case 2: return 0.6;
        case 3: return 0.0;
        default: return 1.0;
    }
}

// Living enemy slots in ascending order; a slot with enemy number 0 is empty, whatever its HP
// says.
std::vector<int> living_enemies(const BattleState& b) {
    std::vector<int> out;
    for (int s = kFirstEnemy; s <= kLastEnemy; ++s)
        if (b.enemy_no[static_cast<size_t>(s)] != 0 && b.e_hp[static_cast<size_t>(s)] > 0) out.push_back(s);
    return out;
}

// Estimated blow: attack 100 against defence 40 gives 50 - 10 = 40, never below 1. Capping at the
// target's HP keeps overkill from making an action look better than it is.
int physical(const BattleState& b, int m, int t) {
    auto ti = static_cast<size_t>(t);
    int a = b.at[static_cast<size_t>(m)] / 2 - b.e_df[ti] / 4;
    return std::min(b.e_hp[ti], std::max(1, a));
}

// A negative element means the spell has none and no resistance applies. Capped at the target's HP
// like a blow.
int spell_on(const BattleState& b, int s, int t) {
    auto ti = static_cast<size_t>(t);
    int el = spell_element(s);
    double f = el >= 0 ? resist_factor(b.taisei[ti][static_cast<size_t>(el)]) : 1.0;
    return std::min(b.e_hp[ti], static_cast<int>(spell_base(s) * f));
}

// Position of the first potion in the member's bag, counted from 1; 0 means there is none.
int potion_pos(const BattleState& b, int m) {
    int c = b.pc_no[static_cast<size_t>(m)];
    int n = get_int(keys::pc_item_cnt_bk(c));
    for (int p = 1; p <= n; ++p)
        if (get_int(keys::pc_item_bk(c, p)) == kPotionItem) return p;
    return 0;
}

}  // namespace

// Mahou_Set fills the spell list inside the state for the member in now_pc, so it runs on a copy
// with the hooks removed and the live battle keeps its own list and current member.
std::vector<int> known_spells(const BattleState& b, int m) {
    BattleState copy = b;
    copy.hooks = nullptr;
    copy.now_pc = m;
    Mahou_Set(copy);
    std::vector<int> out;
    for (int p = 1; p <= copy.mahou_cnt && p < kMahouList; ++p)
        if (copy.mahou_list[static_cast<size_t>(p)] != 0) out.push_back(copy.mahou_list[static_cast<size_t>(p)]);
    return out;
}

// Lowest HP wins and ties go to the lower slot. With nobody alive it still returns the first enemy
// slot.
int weakest_enemy(const BattleState& b) {
    auto alive = living_enemies(b);
    int t = alive.empty() ? kFirstEnemy : alive.front();
    for (int s : alive)
        if (b.e_hp[static_cast<size_t>(s)] < b.e_hp[static_cast<size_t>(t)]) t = s;
    return t;
}

std::vector<Choice> choices(const BattleState& b, int m, bool story) {
    auto i = static_cast<size_t>(m);
    std::vector<Choice> out;
    std::vector<int> spells = known_spells(b, m);
    auto knows = [&](int s) { return std::find(spells.begin(), spells.end(), s) != spells.end(); };
    auto cost = [&](int s) { return Syouhi_Mp_Check(b, s, m); };
    // True when the spell is known and at least reserve MP would remain after casting; revives and
    // heals pass 0 and may spend everything.
    auto affordable = [&](int s, int reserve) { return knows(s) && b.now_mp[i] - cost(s) >= reserve; };
    auto spell = [&](int s, int target, bool on_member) {
        out.push_back({Choice::Kind::Spell, s, 0, target, on_member});
    };

    // Revive a fallen member.
    for (int d = 1; d < b.pc_max; ++d) {
        if (b.now_hp[static_cast<size_t>(d)] > 0) continue;
        for (int s : kRevives)
            if (affordable(s, 0)) spell(s, d, true);
    }
    // Heal: the group heal when two are low, else the lowest member.
    int low = 0, lows = 0;
    // Finds the living member with the lowest share of HP below kLowHp. Shares are compared, not
    // points: 30 of 200 is worse off than 20 of 50.
    for (int t = 1; t < b.pc_max; ++t) {
        auto ti = static_cast<size_t>(t);
        if (b.now_hp[ti] <= 0 || b.max_hp[ti] <= 0) continue;
        double r = static_cast<double>(b.now_hp[ti]) / b.max_hp[ti];
        if (r < kLowHp) {
            ++lows;
            auto li = static_cast<size_t>(low);
            if (low == 0 || r < static_cast<double>(b.now_hp[li]) / b.max_hp[li]) low = t;
        }
    }
    if (low != 0) {
        if (lows >= 2)
            for (int s : kGroupHeals)
                if (affordable(s, 0)) spell(s, low, true);
        for (int s : kSingleHeals)
            if (affordable(s, 0)) spell(s, low, true);
        if (int pos = potion_pos(b, m)) out.push_back({Choice::Kind::Potion, 0, pos, low, true});
    }

    // Attack spells, with MP kept for healing (and, in random battles, a third in hand).
    int reserve = 0;
    for (int s : kSingleHeals)
        if (knows(s)) {
            // Enough for two casts of the strongest single heal the member knows; one who knows
            // none keeps nothing back here.
            reserve = 2 * cost(s);
            break;
        }
    // With 90 maximum MP and a heal costing 8, a story fight keeps 16 and a random battle 30.
    if (!story) reserve = std::max(reserve, b.max_mp[i] / 3);
    auto alive = living_enemies(b);
    Choice attack{Choice::Kind::Attack, 0, 0, weakest_enemy(b), false};
    if (alive.empty()) {
        out.push_back(attack);
        return out;
    }
    int phys = 0;
    // Weapon kind 1 is valued as striking every living enemy, so its blows add up; other kinds
    // count their best single target.
    if (b.buki_syurui[i] == 1)
        for (int t : alive) phys += physical(b, m, t);
    else
        for (int t : alive) phys = std::max(phys, physical(b, m, t));
    int best = 0, best_target = 0, best_value = 0;
    for (int s : spells) {
        if (!is_attack_spell(s) || !affordable(s, reserve)) continue;
        int value = 0, target = alive.front();
        if (Mahou_Syurui_Of(s) == 1) {
            for (int t : alive) value += spell_on(b, s, t);
        } else {
            for (int t : alive) {
                int v = spell_on(b, s, t);
                if (v > value) value = v, target = t;
            }
        }
        // Strictly greater, so the first listed spell wins a tie and one that would do no damage
        // is never picked.
        if (value > best_value) best = s, best_value = value, best_target = target;
    }
    // MP is spent only for a gain of about a third: if the plain attack is worth 50, the spell has
    // to exceed 65.
    if (best != 0 && best_value > phys * 13 / 10) spell(best, best_target, false);
    out.push_back(attack);
    return out;
}

}  // namespace ril::balance
