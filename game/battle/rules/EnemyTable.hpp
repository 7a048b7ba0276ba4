#pragma once
// The enemy table: every enemy id 1-227 with its names, fighting values, rewards, resistance
// codes, size class and picture. Compiled in; nothing of it lives in the store.
#include <span>

#include "game/battle/rules/BattleState.hpp"

namespace ril::battle {

struct EnemyRecord {
    int id;
    const char* ja;  // Japanese name
    const char* en;  // English name
    int hp, at, df, sp, exp, gold, drop, drop_rate;
    // Fourteen resistance codes, entry 0 first: n normal, w weak, r resistant, i immune.
    const char* codes;
};

constexpr int kMaxEnemyId = 227;

// The rows whose values are fixed by the game's story and first areas.
std::span<const EnemyRecord> given_enemies();
// The rows we designed to fit the places and levels where the enemies appear.
std::span<const EnemyRecord> designed_enemies();

// The record of an id, or null for ids without values (171-199, the name-only ids, out of range).
const EnemyRecord* enemy_record(int id);
// The ids known only by an English name, with no values; they stand in no line-up.
const char* enemy_name_only(int id);
// English name of an id that has one (records and the name-only ids), else null.
const char* enemy_english_name(int id);
// Resistance code 0-3 of entry k of a code string.
int resistance_code(const char* codes, int k);

int enemy_size_class(int id);
int enemy_picture(int id);

// Fills the enemy members of slots 5-7 from `enemy_no` and places each enemy
// (`enemy_x_left`, `enemy_x_right`, `enemy_x`).
void Enemy_Data_Set(BattleState& b);
// Placement of one enemy slot: code = size class + 0 (slot 5), 3 (slot 6) or 6 (slot 7).
void Enemy_Posision_Set(BattleState& b, int code);

}  // namespace ril::battle
