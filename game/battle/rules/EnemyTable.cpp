#include "game/battle/rules/EnemyTable.hpp"

#include <array>

#include "game/core/Keys.hpp"

namespace ril::battle {

namespace {

struct Index {
    std::array<const EnemyRecord*, kMaxEnemyId + 1> by_id{};
    Index() {
        for (const auto& r : given_enemies()) by_id[static_cast<size_t>(r.id)] = &r;
        for (const auto& r : designed_enemies()) by_id[static_cast<size_t>(r.id)] = &r;
    }
};

const Index& index() {
    static const Index i;
    return i;
}

bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

const EnemyRecord* enemy_record(int id) {
    if (id < 1 || id > kMaxEnemyId) return nullptr;
    return index().by_id[static_cast<size_t>(id)];
}

const char* enemy_english_name(int id) {
    if (const EnemyRecord* r = enemy_record(id)) return r->en;
    return enemy_name_only(id);
}

int resistance_code(const char* codes, int k) {
    if (!codes || k < 0 || k >= 14) return 0;
    switch (codes[k]) {
        case 'w': return 1;
        case 'r': return 2;
        case 'i': return 3;
        default: return 0;
    }
}

int enemy_size_class(int id) {
    if (between(id, 13, 16) || between(id, 19, 28) || id == 32 || id == 33 || id == 45 || id == 46 ||
        between(id, 49, 96) || between(id, 101, 106) || between(id, 110, 116) || between(id, 138, 140) ||
        id == 169 || between(id, 201, 205) || id == 212 || id == 214)
        return 1;
    if (between(id, 97, 100) || between(id, 121, 137) || between(id, 141, 168) || id == 170 ||
        between(id, 206, 211) || id == 213 || between(id, 215, 225))
        return 2;
    return 0;
}

int enemy_picture(int id) {
    switch (id) {
        case 200: return 59;
        case 201: return 66;
        case 202: return 56;
        case 203: return 77;
        case 204: return 46;
        case 205: return 63;
        case 206: return 128;
        case 212: return 75;
        case 213: return 99;
        case 214: return 112;
        case 215: return 123;
        case 216: return 131;
        case 217: return 134;
        case 218: return 144;
        case 219: return 151;
        case 220: return 153;
        case 221: return 162;
        case 226: return 222;
        default: return id;
    }
}

void Enemy_Posision_Set(BattleState& b, int code) {
    switch (code) {
        case 0:
        case 1:
        case 2: {
            static const int left[] = {267, 240, 213};
            static const int right[] = {373, 400, 427};
            b.enemy_x[5] = 320;
            b.enemy_x_left = left[code];
            b.enemy_x_right = right[code];
            break;
        }
        case 3:
        case 4:
        case 5: b.enemy_x[6] = b.enemy_x_left - 100; break;
        case 6:
        case 7:
        case 8: b.enemy_x[7] = b.enemy_x_right + 100; break;
        default: break;
    }
}

void Enemy_Data_Set(BattleState& b) {
    for (int s = kFirstEnemy; s <= kLastEnemy; ++s) {
        int id = b.enemy_no[s];
        if (id == 0) continue;
        if (const EnemyRecord* r = enemy_record(id)) {
            b.name[s] = r->ja;
            b.e_hp[s] = r->hp;
            b.e_at[s] = r->at;
            b.e_df[s] = r->df;
            b.e_sp[s] = r->sp;
            b.e_exp[s] = r->exp;
            b.e_gold[s] = r->gold;
            b.e_drop[s] = r->drop;
            b.e_drop_rate[s] = r->drop_rate;
            for (int k = 0; k < 14; ++k) b.taisei[s][k] = resistance_code(r->codes, k);
        }
        const char* en = enemy_english_name(id);
        if (ril::english_enemy_names() && en) b.name[s] = en;
        b.size_class[s] = enemy_size_class(id);
        Enemy_Posision_Set(b, b.size_class[s] + 3 * (s - kFirstEnemy));
        b.enemy_img[s] = enemy_picture(id);
    }
}

}  // namespace ril::battle
