/*
 * Advances the battle's effect pictures by one frame per timer tick and decides when the running
 * animation is over. The ef_ counters drive pictures over the enemies, the ef2_ counters those
 * over the members, and damage_anime makes hit enemies blink. A channel draws until its frame
 * number reaches its count; its end routine then starts the rising damage numbers or clears
 * b.anime_flg itself. Damage_Anime_End does the final clean-up, hiding the numbers and clearing
 * the flag.
 */
#include "game/battle/engine/BattleEngine.hpp"

#include "game/battle/engine/EngineParts.hpp"
#include "game/battle/rules/Rules.hpp"

namespace ril::battle {

using namespace parts;

// ------------------------------------------------------------------------------------------
// The animation tick

void BattleEngine::rise(int slot, bool& rose) {
    auto i = static_cast<size_t>(slot);
    screen.num_visible[i] = true;
    // Tells the end routine that a number is on its way, so its last fallback does not clear
    // b.anime_flg.
    rose = true;
    v().rise_number(slot);
}

// One tick of the effect timer: the critical picture holds the tick alone; otherwise the
// effect over the enemies' slots, the blink of the hit enemies, and the effect over the members.
void BattleEngine::effect_anime() {
    if (critical_tick()) return;
    int a = b.now_pc;
    // The actor's slot indexes the state arrays in all the calls below, so a value outside them
    // ends the tick here.
    if (a < 0 || a >= kSlots) return;
    if (ef_no != 0) enemy_effect_tick(a);
    if (damage_anime > 0) damage_blink(a);
    if (ef2_no != 0) member_effect_tick(a);
}

bool BattleEngine::critical_tick() {
    if (critical_pc == 0) return false;
    // The closing tick only hides the picture and still returns true, so the other effects resume
    // one tick later. With a frame of 1 and a count of 5, four ticks show the picture and the
    // fifth hides it. The test is for equality, so the frame must not start above the count.
    if (critical_frame == critical_cnt) {
        critical_pc = 0;
        screen.critical_visible = false;
        return true;
    }
    if (critical_frame == 1) se("battle_critical1.mp3");
    int c = b.pc_no[static_cast<size_t>(critical_pc)];
    screen.critical_pic = (common_.crack_check() == 1 && c == 3) ? "critical10.png" : format("critical%d.png", c);
    screen.critical_visible = true;
    critical_frame += 1;
    return true;
}

// True for the actions that may aim at a member with no HP: spells 9 to 11, or item 10. ktype
// decides which number counts, mahou_no for 2 and dougu_no for 3. Callers pass the result to
// member_target as its any argument.
bool BattleEngine::revive_spell(int a) const {
    auto ai = static_cast<size_t>(a);
    int s = b.mahou_no[ai];
    return (b.ktype[ai] == 2 && s >= 9 && s <= 11) || (b.ktype[ai] == 3 && b.dougu_no[ai] == 10);
}

// Targets of an enemy's support spell.
bool BattleEngine::enemy_support_target(int a, int e) const {
    auto ai = static_cast<size_t>(a);
    int s = b.mahou_no[ai];
    // Spells 9 to 11 also reach enemies at zero HP, so for them an occupied slot is enough; other
    // spells need a living target.
    bool any = s >= 9 && s <= 11;
    if (!any && b.e_hp[static_cast<size_t>(e)] == 0) return false;
    if (any && b.enemy_no[static_cast<size_t>(e)] == 0) return false;
    if (b.khani[ai] == 8 && b.ktaisyou[ai] != e) return false;
    // With a single enemy in the line-up, spell 11 is shown on the first slot alone.
    if (s == 11 && b.enemy_cnt <= 1 && e != kFirstEnemy) return false;
    return true;
}

bool BattleEngine::member_target(int a, int m, bool any) const {
    // pc_max is one past the last member: a party of two has pc_max 3, which rules out slots 3 and
    // 4.
    if (m >= b.pc_max) return false;
    if (!any && b.now_hp[static_cast<size_t>(m)] == 0) return false;
    return member_in_range(a, m);
}

void BattleEngine::enemy_effect_tick(int a) {
    auto ai = static_cast<size_t>(a);
    int kind = b.dougu_kind[ai];
    // Starts the blink once, for plain attacks and for spells or items of kind 1 to 3. One enemy
    // with entry 22 set is enough to keep a spell from blinking anyone. effect_anime calls
    // damage_blink right after this, which turns the 1 into 2, so the first blink tick hides the
    // enemies.
    if (damage_anime == 0 && a >= 1 && a <= 4) {
        bool reflecting = false;
        for (int e = kFirstEnemy; e <= kLastEnemy; ++e) reflecting |= b.taisei[static_cast<size_t>(e)][22] != 0;
        if (b.ktype[ai] == 1 || (b.ktype[ai] == 3 && kind >= 1 && kind <= 3) ||
            (b.ktype[ai] == 2 && kind >= 1 && kind <= 3 && !reflecting))
            damage_anime = 1;
    }
    if (ef_frame >= ef_cnt)
        enemy_effect_end(a);
    else
        enemy_effect_frame(a);
}

void BattleEngine::enemy_effect_end(int a) {
    int kind = b.dougu_kind[static_cast<size_t>(a)];
    // Zero switches the channel off, so this end routine runs once per effect.
    ef_no = 0;
    bool rose = false, cleared = false;
    if (a >= 1 && a <= 4) {
        for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
            auto i = static_cast<size_t>(e);
            if (b.e_hp[i] == 0 || !enemy_in_range(a, e)) continue;
            screen.ef_visible[i] = false;
            screen.critical_visible = false;
            // Kinds 4 to 6 and reflected hits raise no number here, so nothing later would end the
            // animation for them; the flag is cleared at once.
            if ((kind >= 4 && kind <= 6) || b.hansya_mahou[i] != 0) {
                b.anime_flg = false;
                cleared = true;
            } else {
                rise(e, rose);
            }
        }
    } else {
        for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
            if (!enemy_support_target(a, e)) continue;
            auto i = static_cast<size_t>(e);
            screen.ef_visible[i] = false;
            // A target with no amount to show gets no number.
            if (b.damage[i] < 1)
                b.anime_flg = false, cleared = true;
            else
                rise(e, rose);
        }
        Enemy_kaihuku_End(b);
    }
    // Nothing left to rise: the animation is over all the same.
    if (!rose && !cleared) b.anime_flg = false;
}

void BattleEngine::enemy_effect_frame(int a) {
    bool member = a >= 1 && a <= 4;
    // The sound belongs to the first frame; later frames would restart it on every tick.
    if (ef_frame == 1) se(member ? format("efse%d.mp3", ef_no) : std::string("efse99.mp3"));
    std::string pic = format("ef%d_%d.png", ef_no, ef_frame);
    if (member) {
        // Must come before the loop, which reads hansya_mahou to leave reflecting enemies without
        // a picture.
        if (b.ktype[static_cast<size_t>(a)] == 2) Reflect_Scan(b);
        for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
            auto i = static_cast<size_t>(e);
            if (b.e_hp[i] == 0 || !enemy_in_range(a, e) || b.hansya_mahou[i] != 0) continue;
            // Kind 2 uses the single large picture instead of one per slot, which is why
            // enemy_effect_end also hides critical_visible.
            if (ef_kind == 2) {
                screen.critical_pic = pic;
                screen.critical_visible = true;
            } else {
                screen.ef_pic[i] = pic;
                screen.ef_visible[i] = true;
            }
        }
    } else {
        for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
            if (!enemy_support_target(a, e)) continue;
            screen.ef_pic[static_cast<size_t>(e)] = pic;
            screen.ef_visible[static_cast<size_t>(e)] = true;
        }
    }
    ef_frame += 1;
}

void BattleEngine::damage_blink(int a) {
    // Alternates between 1, enemies shown, and 2, enemies hidden. Zero means no blink, and the
    // caller has already ruled it out.
    damage_anime = damage_anime == 1 ? 2 : 1;
    for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
        auto i = static_cast<size_t>(e);
        if (b.e_hp[i] != 0 && enemy_in_range(a, e)) screen.enemy_visible[i] = damage_anime == 1;
    }
}

void BattleEngine::member_effect_tick(int a) {
    if (ef2_frame >= ef2_cnt)
        member_effect_end(a);
    else
        member_effect_frame(a);
}

void BattleEngine::member_effect_end(int a) {
    auto ai = static_cast<size_t>(a);
    ef2_no = 0;
    bool rose = false, cleared = false;
    if (a < 1 || a > 4) {
        for (int m = 1; m <= 4; ++m) {
            if (!member_target(a, m, false)) continue;
            auto i = static_cast<size_t>(m);
            screen.ef_visible[i] = false;
            // An enemy's spell of a kind above 3, or a member who reflected it, has no number to
            // raise.
            if ((b.ktype[ai] == 2 && b.dougu_kind[ai] > 3) || b.hansya_mahou[i] != 0) {
                b.anime_flg = false;
                cleared = true;
            } else {
                rise(m, rose);
            }
        }
    } else {
        bool any = revive_spell(a);
        for (int m = 1; m <= 4; ++m) {
            if (!member_target(a, m, any)) continue;
            auto i = static_cast<size_t>(m);
            // A knocked-out member gets its mark back until the revival hides it.
            if (b.now_hp[i] > 0) {
                screen.ef_visible[i] = false;
            } else {
                screen.ef_pic[i] = "ef303_1.png";
                screen.ef_visible[i] = true;
            }
            if (b.damage[i] >= 1) rise(m, rose);
        }
        if (!rose) b.anime_flg = false;
        Player_kaihuku_End(b);
    }
    if (!rose && !cleared) b.anime_flg = false;
}

void BattleEngine::member_effect_frame(int a) {
    bool member = a >= 1 && a <= 4;
    std::string pic = format("ef%d_%d.png", ef2_no, ef2_frame);
    bool any = member && revive_spell(a);
    if (!member && b.ktype[static_cast<size_t>(a)] == 2) Reflect_Scan(b);
    for (int m = 1; m <= 4; ++m) {
        if (!member_target(a, m, any)) continue;
        auto i = static_cast<size_t>(m);
        // Reflection is looked at only when an enemy acts; a member's own support is drawn on
        // every valid target.
        if (!member && b.hansya_mahou[i] != 0) continue;
        screen.ef_pic[i] = pic;
        screen.ef_visible[i] = true;
    }
    ef2_frame += 1;
}

void BattleEngine::Damage_Anime_End() {
    int a = b.now_pc;
    if (a >= 0 && a < kSlots) {
        for (int s = 1; s <= kLastEnemy; ++s) screen.num_visible[static_cast<size_t>(s)] = false;
        // The blink may stop on a hidden tick, so the living enemies are made visible again. Those
        // at zero HP are left as they are.
        if (damage_anime != 0)
            for (int e = kFirstEnemy; e <= kLastEnemy; ++e)
                if (b.e_hp[static_cast<size_t>(e)] != 0) screen.enemy_visible[static_cast<size_t>(e)] = true;
    }
    damage_anime = 0;
    b.anime_flg = false;
}

}  // namespace ril::battle
