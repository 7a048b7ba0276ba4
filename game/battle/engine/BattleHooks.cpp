/*
 * Changes battle screen flags and effect counters in answer to events such as a member falling, an
 * enemy returning or a spell starting. Two sets of counters exist side by side: ef_ carries weapon
 * and spell pictures, ef2_ carries the support and hit pictures, so starting one leaves the other
 * alone. A starter picks a picture number and a count, then sets the frame to 1. Where a spell has
 * no pictures, b.anime_flg is cleared instead, because Player_Attack does nothing while that flag
 * is set.
 */
#include "game/battle/engine/BattleEngine.hpp"

#include <algorithm>

#include "game/battle/engine/EngineParts.hpp"
#include "game/battle/rules/Rules.hpp"

namespace ril::battle {

using namespace parts;

// ------------------------------------------------------------------------------------------
// Hooks from the rules

void BattleEngine::member_down(int slot) {
    // Party members hold slots 1 to 4, and these numbers index the screen arrays directly. Another
    // slot is ignored, so an enemy's number changes nothing here.
    if (slot < 1 || slot > 4) return;
    auto i = static_cast<size_t>(slot);
    screen.ef_pic[i] = "ef303_1.png";
    screen.ef_visible[i] = true;
    screen.koudou_visible[i] = false;
}

void BattleEngine::member_revived(int slot) {
    if (slot < 1 || slot > 4) return;
    screen.ef_visible[static_cast<size_t>(slot)] = false;
}

void BattleEngine::enemy_fade_out(int slot) { v().enemy_fade_out(slot); }

void BattleEngine::enemy_hide(int slot) {
    if (b.is_enemy(slot)) screen.enemy_visible[static_cast<size_t>(slot)] = false;
}

void BattleEngine::enemy_revived(int slot) {
    if (!b.is_enemy(slot)) return;
    auto i = static_cast<size_t>(slot);
    screen.ef_visible[i] = false;
    screen.enemy_visible[i] = true;
    v().enemy_show(slot);
}

void BattleEngine::poison_shown() {
    screen.com_menu = false;
    screen.mes_window = screen.mes_label = true;
}

void BattleEngine::critical_picture(int slot) {
    critical_pc = slot;
    critical_cnt = 20;
    critical_frame = 1;
}

void BattleEngine::weapon_animation(int slot) {
    struct W {
        int no, cnt, kind;
    };
    static const W table[] = {{91, 10, 1}, {91, 10, 1}, {92, 11, 1}, {93, 10, 2}, {94, 10, 2}, {95, 10, 1}};
    // The clamp keeps the index inside the table: 0 becomes 1 and picks 91, while 9 becomes 5 and
    // picks 95.
    int ef = std::clamp(b.buki_ef[static_cast<size_t>(slot)], 1, 5);
    ef_no = table[ef].no;
    ef_cnt = table[ef].cnt;
    ef_kind = table[ef].kind;
    ef_frame = 1;
}

void BattleEngine::spell_animation(int slot) {
    int s = b.mahou_no[static_cast<size_t>(slot)];
    int no = 0, cnt = 0, kind = 1;
    if (in(s, {30, 33, 34, 36, 37, 40, 43, 44, 68})) {
        no = s;
        cnt = 9;
    } else if (in(s, {65, 69, 70, 72})) {
        no = s;
        cnt = 11;
    } else {
        switch (s) {
            case 31: no = 31, cnt = 8; break;
            case 32: no = 32, cnt = 10, kind = 2; break;
            case 35: no = 35, cnt = 9, kind = 2; break;
            case 38: no = 38, cnt = 6, kind = 2; break;
            case 39: no = 39, cnt = 7, kind = 2; break;
            case 41: no = 41, cnt = 11; break;
            case 42: no = 42, cnt = 10, kind = 2; break;
            // Spells 45 and 46 share the pictures numbered 45, just as 66 and 67 share 66.
            case 45:
            case 46: no = 45, cnt = 11, kind = 2; break;
            case 66:
            case 67: no = 66, cnt = 11; break;
            case 71: no = 71, cnt = 9, kind = 2; break;
            default: break;
        }
    }
    if (no == 0) {
        // No pictures for this number: nothing would ever end the animation.
        b.anime_flg = false;
        return;
    }
    ef_no = no;
    ef_cnt = cnt;
    ef_kind = kind;
    ef_frame = 1;
}

void BattleEngine::support_animation(int) {
    ef2_no = 99;
    ef2_cnt = 3;
    ef2_frame = 1;
}

void BattleEngine::enemy_hit_animation(int) {
    ef2_no = 100;
    ef2_cnt = 4;
    ef2_frame = 1;
}

// Several spells share one set of pictures: 13 starts number 12, for instance, and 11 starts
// number 10. The count is 11 for all of them, so just the number is chosen here.
void BattleEngine::enemy_support_animation(int spell) {
    int no = 0;
    switch (spell) {
        case 1: no = 1; break;
        case 2:
        case 4: no = 2; break;
        case 3:
        case 5: no = 3; break;
        case 9: no = 9; break;
        case 10:
        case 11: no = 10; break;
        case 12:
        case 13:
        case 14:
        case 15: no = 12; break;
        case 60:
        case 61: no = 60; break;
        case 63: no = 63; break;
        case 64: no = 64; break;
        default: break;
    }
    if (no == 0) {
        // Without pictures the effect is applied at once.
        Enemy_kaihuku_End(b);
        // Cleared after the effect has been applied, so that the next touch finds the turn ready
        // to go on.
        b.anime_flg = false;
        return;
    }
    ef_no = no;
    ef_cnt = 11;
    ef_kind = 1;
    ef_frame = 1;
}

}  // namespace ril::battle
