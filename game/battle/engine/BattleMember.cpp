/*
 * Plays one party member's action touch by touch and then takes the damage from the HP of those
 * hit. b.mes_step counts the touches: step 0 shows the message and may start the effect, step 2
 * settles the result, and later steps move on through Next_Koudou. The death checks read damage
 * already held in b.damage. When somebody falls they leave a message standing for the next touch;
 * otherwise they call Next_Koudou themselves, except where a reflected spell still has to be
 * settled.
 */
#include "game/battle/engine/BattleEngine.hpp"

#include <algorithm>

#include "game/battle/engine/EngineParts.hpp"
#include "game/battle/rules/Lists.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/core/Keys.hpp"

namespace ril::battle {

using namespace parts;

// ------------------------------------------------------------------------------------------
// A member's action

void BattleEngine::Player_Attack() {
    // Returning before the counter is raised means a touch during an animation does not use up a
    // step.
    if (b.anime_flg) return;
    int a = b.now_pc;
    if (!b.is_member(a)) {
        Next_Koudou();
        return;
    }
    auto i = static_cast<size_t>(a);
    // s is the step handled by this call; the stored counter already points to the next one.
    int s = b.mes_step++;
    const char* n = b.name[i].c_str();
    auto hide_and_next = [&] {
        screen.koudou_visible[i] = false;
        Next_Koudou();
    };
    switch (b.ktype[i]) {
        case -1: Next_Koudou(); return;
        case 1:
            if (s == 0) {
                // An attack has no spell or item kind, so the value from an earlier command is
                // cleared.
                b.dougu_kind[i] = 0;
                Set_Mes_Pos(format(tr("%sの攻撃", "%s attack!"), n));
                fade_in_then(&BattleEngine::member_effect);
            } else if (s == 2) {
                b.critical = 0;
                screen.koudou_visible[i] = false;
                // Range 3 means a single target; other ranges go through all the enemies.
                if (b.khani[i] == 3)
                    Enemy_Death_Check();
                else
                    Enemy_Death_Check_All();
            } else if (s >= 3) {
                Next_Koudou();
            }
            return;
        case 4:
            if (s == 0) {
                MesWait();
                Set_Mes_Pos(format(tr("%sは身を守っている！", "%s is defensing!"), n));
            } else {
                hide_and_next();
            }
            return;
        case 5:
        case 6:
        case 7:
            if (s == 0) {
                MesWait();
                const char* ja[] = {"%sは混乱している！", "%sは眠っている！", "%sは麻痺している！"};
                const char* en[] = {"%s is confused!", "%s is asleep!", "%s is paralyzed!"};
                // Types 5, 6 and 7 become 0, 1 and 2: a type of 6 picks the message for sleep.
                int k = b.ktype[i] - 5;
                Set_Mes_Pos(format(tr(ja[k], en[k]), n));
            } else {
                hide_and_next();
            }
            return;
        case 2:
            if (s == 0) {
                // PushComa2 already refuses a sealed member, but the seal may come after the
                // command was given or the command may come from Repeat, so it is tested again at
                // casting.
                if (b.taisei[i][27] >= 1) {
                    MesWait();
                    Set_Mes_Pos(format(tr("%sは魔法を封じられている！", "%s's magic has been sealed!"), n));
                    return;
                }
                int cost = Syouhi_Mp_Check(b, b.mahou_no[i], a);
                std::string spell = get_string(keys::mahou(b.mahou_no[i]));
                // The cost is worked out again now, since MP may have changed after the command
                // was chosen. If it falls short, no effect starts and the next touch, step 1, ends
                // the action.
                if (b.now_mp[i] >= cost) {
                    Mahou_Syurui(b, b.mahou_no[i]);
                    Set_Mes_Pos(format(tr("%sは%sを唱えた", "%s chanted %s."), n, spell.c_str()));
                    fade_in_then(&BattleEngine::member_effect);
                } else {
                    MesWait();
                    Set_Mes_Pos(format(tr("%sは%sを唱えた\nしかしMPが足りなかった！",
                                          "%s chanted %s.\nBut there was not enough MP!"),
                                       n, spell.c_str()));
                }
                return;
            }
            if (s == 1) {
                hide_and_next();
                return;
            }
            break;
        case 3:
            if (s == 0) {
                Dougu_Syurui(b, b.dougu_no[i]);
                Set_Mes_Pos(format(tr("%sは%sを使った", "%s used %s!"), n,
                                   get_string(keys::item(b.dougu_no[i])).c_str()));
                fade_in_then(&BattleEngine::member_effect);
                return;
            }
            if (s == 1) {
                hide_and_next();
                return;
            }
            break;
        default: Next_Koudou(); return;
    }
    // Spells and items after their effect started.
    if (s >= 3) {
        Next_Koudou();
        return;
    }
    if (s != 2) return;
    int kind = b.dougu_kind[i];
    // Kinds 1 to 3 do damage, kinds 4 to 6 go to Enemy_Jammer_Check, and the rest finish here.
    if (kind >= 1 && kind <= 3) {
        b.critical = 0;
        screen.koudou_visible[i] = false;
        member_damage_result();
    } else if (kind >= 4 && kind <= 6) {
        screen.koudou_visible[i] = false;
        // Only spells can be reflected; an item of the same kind skips this. The marks are cleared
        // so that they do not carry over into a later action.
        if (b.ktype[i] == 2 && enemy_reflected()) {
            for (int e = kFirstEnemy; e <= kLastEnemy; ++e) b.hansya_mahou[static_cast<size_t>(e)] = 0;
            Player_Reflected_Status(b);
        }
        Enemy_Jammer_Check(b);
    } else {
        screen.koudou_visible[i] = false;
        // Items below 100, other than 21, are used up: 50 leaves the bag, while 21 and 120 stay.
        if (b.ktype[i] == 3 && b.dougu_no[i] < 100 && b.dougu_no[i] != 21) Use_Up_Item(b, a);
        Next_Koudou();
    }
}

void BattleEngine::member_effect() {
    Player_event_set(b);
}

// Settles a damaging spell or item. If it was reflected, the enemies are settled first and the
// caster then takes hansya_damage, so both sides can lose somebody in one action.
void BattleEngine::member_damage_result() {
    int a = b.now_pc;
    auto i = static_cast<size_t>(a);
    if (!enemy_reflected()) {
        if (b.khani[i] == 3)
            Enemy_Death_Check();
        else
            Enemy_Death_Check_All();
        return;
    }
    Enemy_Death_Check_All();
    // Cleared only after the check above, which itself asks enemy_reflected whether it should
    // leave the next step to this method.
    for (int e = kFirstEnemy; e <= kLastEnemy; ++e) b.hansya_mahou[static_cast<size_t>(e)] = 0;
    b.damage[i] = b.hansya_damage[i];
    b.num_color[i] = NumColor::Red;
    b.now_hp[i] = std::max(0, b.now_hp[i] - b.damage[i]);
    if (b.now_hp[i] > 0) {
        // If an enemy fell, its message is still on screen, so the turn waits for a touch, which
        // arrives as step 3 and moves on.
        if (b.enemy_safe_flg) Next_Koudou();
        return;
    }
    Death_St_Reset(b, a);
    const char* n = b.name[i].c_str();
    // When enemies fell as well, the caster's line is added below theirs instead of replacing it.
    if (b.enemy_safe_flg)
        Set_Mes_Pos(format(tr("%sは戦闘不能になった！", "%s got knocked out!"), n));
    else
        Set_Mes_Pos(format(tr("%s\n%sは戦闘不能になった！", "%s\n%s got knocked out!"), b.mes.c_str(), n));
    // Cleared so that the next touch is not swallowed as if an animation were still running.
    b.anime_flg = false;
    Battle_End_Check();
}

void BattleEngine::Enemy_Death_Check() {
    int a = b.now_pc;
    int t = b.ktaisyou[static_cast<size_t>(a)];
    if (!b.is_enemy(t)) {
        Next_Koudou();
        return;
    }
    auto ti = static_cast<size_t>(t);
    // With 50 HP and 30 damage the enemy keeps 20 and the turn goes on. With 30 HP the result is
    // 0, which counts as defeated.
    int hp = b.e_hp[ti] - b.damage[ti];
    if (hp > 0) {
        b.e_hp[ti] = hp;
        Next_Koudou();
        return;
    }
    b.e_hp[ti] = 0;
    Set_Mes_Pos(format(tr("%sを倒した！", "defeated %s!"), b.name[ti].c_str()));
    v().enemy_fade_out(t);
    Battle_End_Check();
}

// Applies b.damage to each living enemy in range and gathers the defeats into one message.
// enemy_safe_flg stays true when nobody fell, and member_damage_result reads it afterwards.
void BattleEngine::Enemy_Death_Check_All() {
    int a = b.now_pc;
    auto ai = static_cast<size_t>(a);
    b.enemy_safe_flg = true;
    b.mes.clear();
    bool spell = b.ktype[ai] == 2 && b.dougu_kind[ai] >= 1 && b.dougu_kind[ai] <= 3;
    for (int e = kFirstEnemy; e <= kLastEnemy; ++e) {
        auto i = static_cast<size_t>(e);
        if (b.e_hp[i] == 0 || !enemy_in_range(a, e)) continue;
        // A non-zero value here cancels the damage of one spell and is used up by it. Attacks and
        // items pass through and leave it in place, because spell is true only for type 2.
        if (spell && b.taisei[i][22] != 0) {
            b.damage[i] = 0;
            b.taisei[i][22] = 0;
        } else {
            b.e_hp[i] -= b.damage[i];
        }
        if (b.e_hp[i] < 1) {
            b.enemy_safe_flg = false;
            b.e_hp[i] = 0;
            // The earlier text is put in front, so several defeats build up one line each. The
            // last line break is removed after the loop.
            b.mes = format(tr("%s%sを倒した！\n", "%sdefeated %s！\n"), b.mes.c_str(), b.name[i].c_str());
            v().enemy_fade_out(e);
            Battle_End_Check();
        }
    }
    // Three outcomes: a defeat leaves its message standing, no defeat moves on, and no defeat with
    // a reflected spell does neither, because member_damage_result still has to deal with the
    // caster.
    if (!b.enemy_safe_flg)
        strip_last_break(b.mes);
    else if (!enemy_reflected())
        Next_Koudou();
}

void BattleEngine::Player_Death_Check() {
    // During an enemy's action now_pc is the enemy's slot, and ktaisyou gives the member it aimed
    // at.
    int e = b.now_pc;
    int t = b.ktaisyou[static_cast<size_t>(e)];
    if (t < 1 || t > 4) {
        Next_Koudou();
        return;
    }
    auto ti = static_cast<size_t>(t);
    // HP stops at 0: 20 HP and 35 damage leave 0, not -15.
    b.now_hp[ti] = std::max(0, b.now_hp[ti] - b.damage[ti]);
    if (b.now_hp[ti] > 0) {
        Next_Koudou();
        return;
    }
    Death_St_Reset(b, t);
    Set_Mes_Pos(format(tr("%sは戦闘不能になった！", "%s got knocked out!"), b.name[ti].c_str()));
}

void BattleEngine::Player_Death_Check_All() {
    int e = b.now_pc;
    auto ei = static_cast<size_t>(e);
    b.pc_safe_flg = true;
    b.mes.clear();
    // Unlike the check for enemies, spell numbers above 199 do not count here: number 200 does its
    // full damage and leaves the member's protection unspent.
    bool spell = b.ktype[ei] == 2 && b.dougu_kind[ei] >= 1 && b.dougu_kind[ei] <= 3 && b.mahou_no[ei] <= 199;
    for (int m = 1; m < b.pc_max; ++m) {
        auto i = static_cast<size_t>(m);
        if (b.now_hp[i] == 0) continue;
        // With range 3 only the aimed member is hit; other ranges reach all who still stand.
        if (b.khani[ei] == 3 && b.ktaisyou[ei] != m) continue;
        if (spell && b.taisei[i][22] != 0) {
            b.damage[i] = 0;
            b.taisei[i][22] = 0;
        } else {
            b.now_hp[i] -= b.damage[i];
        }
        if (b.now_hp[i] < 1) {
            b.pc_safe_flg = false;
            Death_St_Reset(b, m);
            b.now_hp[i] = 0;
            b.mes = format(tr("%s%sは戦闘不能になった！\n", "%s%s got knocked out!\n"), b.mes.c_str(),
                           b.name[i].c_str());
        }
    }
    // A knockout leaves its message for the next touch. With nobody down the turn moves on, unless
    // a member reflected the spell, in which case the next step is not taken here.
    if (!b.pc_safe_flg)
        strip_last_break(b.mes);
    else if (!member_reflected())
        Next_Koudou();
}

}  // namespace ril::battle
