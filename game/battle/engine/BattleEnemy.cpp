/*
 * Plays an enemy's action as a sequence of steps kept in b.mes_step. Enemy_Attack asks the rules
 * for the routine on each call and passes control to the matching method. Step 1 puts up the
 * message, and when it has faded in, a call-back lets the rules work out the hit and starts the
 * enemy's motion. Later calls settle the damage, check for fallen members and hand the turn on
 * through Next_Koudou.
 */
#include "game/battle/engine/BattleEngine.hpp"

#include <algorithm>

#include "game/battle/engine/EngineParts.hpp"
#include "game/battle/rules/Behaviour.hpp"
#include "game/battle/rules/Lists.hpp"
#include "game/battle/rules/Rules.hpp"

namespace ril::battle {

using namespace parts;

// ------------------------------------------------------------------------------------------
// An enemy's action

void BattleEngine::Enemy_Attack() {
    // The qualifier is needed: inside the class the plain name finds this method, which takes no
    // argument.
    EnemyRoutine r = battle::Enemy_Attack(b);
    switch (r) {
        case EnemyRoutine::None: return;
        case EnemyRoutine::Confused:
        case EnemyRoutine::Asleep:
            // Step 1 stops here without ending the action; the next step passes the turn.
            if (b.mes_step != 1) Next_Koudou();
            return;
        case EnemyRoutine::Normal: Enemy_Normal_Attack(); return;
        case EnemyRoutine::Double: Enemy_Multi_Attack(2); return;
        case EnemyRoutine::Triple: Enemy_Multi_Attack(3); return;
        case EnemyRoutine::Defend:
            if (b.mes_step == 1)
                Enemy_bougyo(b);
            else
                Next_Koudou();
            return;
        case EnemyRoutine::Spell: Enemy_Mahou_Attack(); return;
    }
}

void BattleEngine::Enemy_Normal_Attack() {
    int s = b.now_pc;
    switch (b.mes_step) {
        case 1:
            Enemy_Normal_Attack_Message(b);
            fade_in_then(&BattleEngine::enemy_single_hit);
            return;
        case 3: {
            // Attack kind 4 drains MP instead of HP, so no death check follows. The result stops
            // at zero: 5 MP less 8 damage leaves 0.
            if (b.e_attack_kind == 4) {
                int t = b.ktaisyou[static_cast<size_t>(s)];
                if (t >= 1 && t <= 4) {
                    auto ti = static_cast<size_t>(t);
                    b.now_mp[ti] = std::max(0, b.now_mp[ti] - b.damage[ti]);
                }
                Next_Koudou();
            } else {
                Player_Death_Check();
            }
            return;
        }
        case 4: Next_Koudou(); return;
        default:
            // Step 2 does nothing, so a call that comes before the result step leaves the action
            // as it is.
            if (b.mes_step > 4) Next_Koudou();
            return;
    }
}

void BattleEngine::enemy_single_hit() {
    int e = b.now_pc;
    Enemy_event_set(b);
    // Tested after the rules have run: the motion plays only if they left the step at 2.
    if (b.mes_step == 2) v().enemy_motion(e, b.critical == 1 ? EnemyMotion::Critical : EnemyMotion::Normal);
}

void BattleEngine::enemy_multi_hit2() { enemy_hit(2); }
void BattleEngine::enemy_multi_hit3() { enemy_hit(3); }

void BattleEngine::enemy_hit(int hits) {
    int e = b.now_pc;
    // Kept from before the rules run, since they may change the step. The enemy grows on the first
    // hit, at step 1, and settles on the last, at step 3 of a double or step 4 of a triple. The
    // middle hit of a triple starts no motion.
    int before = b.mes_step;
    if (hits == 2)
        Enemy_event_set2(b);
    else
        Enemy_event_set3(b);
    if (before == 1)
        v().enemy_motion(e, EnemyMotion::Grow);
    else if (hits == 2 || before == 4)
        v().enemy_motion(e, EnemyMotion::Settle);
}

void BattleEngine::Enemy_Multi_Attack(int hits) {
    int s = b.now_pc;
    int step = b.mes_step;
    auto next_hit = [&] {
        fade_in_then(hits == 2 ? &BattleEngine::enemy_multi_hit2 : &BattleEngine::enemy_multi_hit3);
    };
    if (step == 1) {
        Enemy_Multi_Attack_Message(b, hits);
        next_hit();
        return;
    }
    // A double has its last result at step 4, with step 3 between the hits; a triple has it at
    // step 5, with steps 3 and 4 between.
    int last = hits + 2;  // step of the last hit's result
    if (step >= 3 && step < last) {
        int t = b.ktaisyou[static_cast<size_t>(s)];
        if (t < 1 || t > 4) {
            Next_Koudou();
            return;
        }
        auto ti = static_cast<size_t>(t);
        int hp = b.now_hp[ti] - b.damage[ti];
        // A member who falls before the last hit ends the series: the enemy shrinks back and the
        // step jumps to the last one, so no further hit is started.
        if (hp < 1) {
            Death_St_Reset(b, t);
            Set_Mes_Pos(format(tr("%sは戦闘不能になった！", "%s got knocked out!"), b.name[ti].c_str()));
            v().enemy_motion(s, EnemyMotion::Shrink);
            hp = 0;
        }
        b.now_hp[ti] = hp;
        if (hp == 0) {
            b.mes_step = last;
        } else {
            Enemy_Multi_Attack_Message(b, hits);
            next_hit();
        }
        return;
    }
    if (step == last) {
        Player_Death_Check();
        return;
    }
    if (step > last) Next_Koudou();
}

void BattleEngine::Enemy_Mahou_Attack() {
    int s = b.now_pc;
    auto si = static_cast<size_t>(s);
    int step = b.mes_step;
    // With entry 27 set the enemy gets its message and then loses the turn; neither the hit
    // call-back nor any damage is reached.
    if (b.taisei[si][27] >= 1) {
        if (step == 1)
            Enemy_Mahou_Message(b);
        else
            Next_Koudou();
        return;
    }
    int N = b.mahou_no[si];
    Mahou_Syurui(b, N);
    // Read only after Mahou_Syurui has run for this spell. Kinds 1 to 3 are settled as damage and
    // 4 to 6 as a change of condition.
    int kind = b.dougu_kind[si];
    if (step == 1) {
        Enemy_Mahou_Message(b);
        fade_in_then(&BattleEngine::enemy_spell_hit);
        return;
    }
    if (kind >= 1 && kind <= 3) {
        if (step == 3) {
            // Only spells numbered below 200 can come back at the caster.
            if (N < 200 && member_reflected()) {
                // The members are settled first, while their reflection marks still stand. The
                // marks are then cleared, and the reflected amount becomes the caster's own
                // damage, taken from its HP down to zero at the lowest.
                Player_Death_Check_All();
                for (int m = 1; m <= 4; ++m) b.hansya_mahou[static_cast<size_t>(m)] = 0;
                b.damage[si] = b.hansya_damage[si];
                b.num_color[si] = NumColor::Red;
                b.e_hp[si] = std::max(0, b.e_hp[si] - b.damage[si]);
                if (b.e_hp[si] == 0) {
                    const char* n = b.name[si].c_str();
                    // With pc_safe_flg set the defeat line stands alone; otherwise it goes below
                    // the text already in b.mes, which would be lost if it were replaced.
                    if (b.pc_safe_flg)
                        Set_Mes_Pos(format(tr("%sを倒した！", "defeated %s!"), n));
                    else
                        Set_Mes_Pos(format(tr("%s\n%sを倒した！", "%s\ndefeated %s!"), b.mes.c_str(), n));
                    v().enemy_fade_out(s);
                    b.anime_flg = false;
                    Battle_End_Check();
                } else if (b.pc_safe_flg) {
                    // The caster survived and there is no member message to leave on show, so the
                    // turn passes at once.
                    Next_Koudou();
                }
            } else if (b.khani[si] == 3) {
                Player_Death_Check();
            } else {
                Player_Death_Check_All();
            }
        } else if (step >= 4) {
            Next_Koudou();
        }
        return;
    }
    if (kind >= 4 && kind <= 6) {
        if (step == 3) {
            if (b.ktype[si] == 2 && N < 200 && member_reflected()) {
                // The marks are cleared so that this reflection is not counted again by a later
                // action.
                for (int m = 1; m <= 4; ++m) b.hansya_mahou[static_cast<size_t>(m)] = 0;
                Enemy_Reflected_Status(b);
            }
            Player_Jammer_Check(b);
            b.anime_flg = false;
        } else if (step >= 4) {
            Next_Koudou();
        }
        return;
    }
    // Spells of other kinds have no result to settle and end here.
    if (step >= 3) Next_Koudou();
}

void BattleEngine::enemy_spell_hit() {
    int e = b.now_pc;
    Enemy_event_set4(b);
    int kind = b.dougu_kind[static_cast<size_t>(e)];
    // Other kinds leave the enemy still while their effect runs.
    if (kind >= 1 && kind <= 6) v().enemy_motion(e, EnemyMotion::Normal);
}

}  // namespace ril::battle
