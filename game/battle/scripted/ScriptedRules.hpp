#pragma once
// The scripted battle's own small rules: its spread, its two enemies, the item classes, the
// acting order and the enemies' choice of target. Plain code over the random source.
#include <array>
#include <string>
#include <vector>

namespace ril::scripted {

constexpr int kSlots = 8;  // 1-4 party, 5-7 enemies; entry 0 unused
constexpr int kFirstEnemy = 5;
constexpr int kLastEnemy = 7;

// v varies by up to a tenth (at least by 0): 45 gives 42..48, 275 gives 249..301, 1..19 stay.
int Random_damage_Plus(int v);

// What a member's attack does before the spread: attack minus defence, at least 1.
int attack_base(int at, int e_df);

struct EnemyRow {
    int id;
    const char* name_jp;
    const char* name_en;
    int hp, df, sp;
};
// The scene's own enemy table (ids 1 and 55); null for any other id.
const EnemyRow* enemy_row(int id);

struct ItemClass {
    int syurui;  // use class: 1 member item, 2 attack item, 3 not in battle, 4 never
    int kind;    // target class
    int effect;  // effect code, 0 none
};
ItemClass Dougu_Syurui(int item);

// Slots in acting order: fastest first, equal speeds in slot order (the party before the
// enemies). Only the slots marked present take part.
std::vector<int> acting_order(const std::array<int, kSlots>& speed, const std::array<bool, kSlots>& present);

// The member an enemy attacks: 1 for a party of one, otherwise drawn until the drawn member's HP
// is not 0. 0 when no member of the party has HP left (the enemy then does nothing).
int enemy_target(int party_size, const std::array<int, 5>& now_hp);

}  // namespace ril::scripted
