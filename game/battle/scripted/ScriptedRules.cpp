/*
 * Supplies the scripted battle's calculations: damage, item classes, turn order and the enemy's
 * choice of target. The functions keep no state between calls, but Random_damage_Plus and
 * enemy_target draw from the engine's random numbers, so the order of calls affects the results.
 */
#include "game/battle/scripted/ScriptedRules.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/random.hpp"

namespace ril::scripted {

namespace {

constexpr EnemyRow kEnemies[] = {
    {1, "パルピー", "Palpy", 18, 9, 9},
    {55, "ブルネイズ", "Dranaxella", 145, 89, 61},
};

}  // namespace

// Varies v by less than a tenth. For 145, w is 14 and r runs from 0 to 13, giving 132 to 158.
// Below 20, w is 1 and r is 0, so v comes back unchanged, though two numbers are still drawn.
int Random_damage_Plus(int v) {
    int w = static_cast<int>(static_cast<double>(v) * 0.1);
    if (w <= 0) w = 1;
    // The sign is drawn before the amount; swapping the two draws would change the results for a
    // given random sequence.
    bool plus = (engine::random_u32() & 1u) != 0;
    int r = static_cast<int>(engine::random_u32() % static_cast<std::uint32_t>(w));
    return plus ? v + r : v - r;
}

// At least 1, so an attack equal to or below the defence still counts: 9 against 9 gives 1.
int attack_base(int at, int e_df) {
    int d = at - e_df;
    return d > 0 ? d : 1;
}

const EnemyRow* enemy_row(int id) {
    for (const EnemyRow& r : kEnemies)
        if (r.id == id) return &r;
    return nullptr;
}

ItemClass Dougu_Syurui(int item) {
    switch (item) {
        case 1: return {1, 8, 1};
        case 2: return {1, 8, 3};
        case 3: return {1, 8, 8};
        case 4:
        case 5: return {1, 8, 0};
        case 8: return {1, 8, 14};
        case 9: return {1, 8, 15};
        case 10: return {1, 8, 9};
        case 18: return {1, 8, 12};
        case 126: return {1, 8, 2};
        case 130: return {1, 8, 10};
        case 145: return {1, 7, 4};
        case 107: return {2, 3, 30};
        case 109: return {2, 5, 70};
        case 111: return {2, 2, 33};
        case 118: return {2, 2, 40};
        case 122: return {2, 3, 31};
        case 129: return {2, 1, 37};
        case 131: return {2, 5, 67};
        case 136: return {2, 2, 34};
        case 144: return {2, 1, 38};
        default: break;
    }
    // Item 18 has its own case above, so this range stops at 17. Any number not matched here, 0
    // included, ends in class 4.
    if (item == 6 || item == 7 || (item >= 11 && item <= 17)) return {3, 8, 0};
    return {4, 8, 0};
}

// Fastest first: with speeds 9, 12 and 9 in slots 1, 2 and 5, the order is 2, 1, 5.
std::vector<int> acting_order(const std::array<int, kSlots>& speed, const std::array<bool, kSlots>& present) {
    std::vector<int> order;
    for (int s = 1; s < kSlots; ++s)
        if (present[s]) order.push_back(s);
    // Stable: equal speeds keep slot order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return speed[a] > speed[b]; });
    return order;
}

int enemy_target(int party_size, const std::array<int, 5>& now_hp) {
    party_size = std::clamp(party_size, 0, 4);
    bool anyone = false;
    for (int s = 1; s <= party_size; ++s) anyone = anyone || now_hp[s] != 0;
    // Without this return the loop below would never end, as it draws until it hits a member whose
    // HP is not 0.
    if (!anyone) return 0;
    if (party_size == 1) return 1;
    // A fallen member's number is thrown away and drawn again, which keeps the chances equal among
    // those standing. With three members and slot 2 down, a remainder of 1 picks slot 2 and causes
    // another draw.
    for (;;) {
        std::uint32_t r = engine::random_u32();
        int t = party_size == 2 ? static_cast<int>(r & 1u) + 1
              : party_size == 3 ? static_cast<int>(r % 3u) + 1
                                : static_cast<int>(r & 3u) + 1;
        if (now_hp[t] != 0) return t;
    }
}

}  // namespace ril::scripted
