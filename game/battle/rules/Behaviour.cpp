/*
 * Picks what the acting enemy does at each step and writes the message that announces it.
 * Enemy_Attack counts the step and returns a routine; the message functions then fill in the text
 * and command fields for that routine. They all work on the slot in now_pc, and values such as
 * e_attack_kind and mahou_no carry the choice from one to the other.
 */
#include "game/battle/rules/Behaviour.hpp"

#include "engine/random.hpp"
#include "game/battle/rules/Lists.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/core/Keys.hpp"

namespace ril::battle {

namespace {
const char* tr(const char* ja, const char* en) { return english() ? en : ja; }
bool slot_ok(int s) { return s >= 0 && s < kSlots; }
}  // namespace

EnemyRoutine Enemy_Attack(BattleState& b) {
    // Leaves before mes_step is raised, so a call during an animation does not use up a step.
    if (b.anime_flg) return EnemyRoutine::None;
    int s = b.now_pc;
    if (!slot_ok(s)) return EnemyRoutine::None;
    b.mes_step += 1;
    const char* n = b.name[s].c_str();
    if (b.taisei[s][25] > 0) {
        // Rolls 8 and 9, two in ten, let a confused enemy attack normally. Only the roll at step 1
        // counts; enemy_act_flg keeps its result for the later steps, although a number is drawn
        // on each of them.
        std::uint32_t r = engine::random_u32() % 10u;
        if (r > 7u && b.mes_step == 1) b.enemy_act_flg = true;
        if (b.enemy_act_flg) return EnemyRoutine::Normal;
        if (b.mes_step == 1) {
            b.h().mes_wait();
            b.mes = format(tr("%sは混乱している", "%s is confused!"), n);
        }
        return EnemyRoutine::Confused;
    }
    if (b.taisei[s][26] > 0) {
        if (b.mes_step == 1) {
            b.h().mes_wait();
            b.mes = format(tr("%sは眠っている", "%s is asleep!"), n);
        }
        return EnemyRoutine::Asleep;
    }
    // Cleared so that a variant left by an earlier enemy does not colour this attack; only the
    // four variant cases set it again.
    b.e_attack_kind = 0;
    Act act = enemy_action(b.enemy_no[s], b.ai_roll);
    switch (act.kind) {
        case ActKind::Attack: return EnemyRoutine::Normal;
        case ActKind::Poison: b.e_attack_kind = 1; return EnemyRoutine::Normal;
        case ActKind::Paralyze: b.e_attack_kind = 2; return EnemyRoutine::Normal;
        case ActKind::Hypnotic: b.e_attack_kind = 3; return EnemyRoutine::Normal;
        case ActKind::Mental: b.e_attack_kind = 4; return EnemyRoutine::Normal;
        case ActKind::Double: return EnemyRoutine::Double;
        case ActKind::Triple: return EnemyRoutine::Triple;
        case ActKind::Defend: return EnemyRoutine::Defend;
        case ActKind::Spell: b.mahou_no[s] = act.spell; return EnemyRoutine::Spell;
    }
    return EnemyRoutine::Normal;
}

void Enemy_Normal_Attack_Message(BattleState& b) {
    int s = b.now_pc;
    if (!slot_ok(s)) return;
    const char* n = b.name[s].c_str();
    switch (b.e_attack_kind) {
        case 1: b.mes = format(tr("%sの毒攻撃", "%s's poison attack!"), n); break;
        case 2: b.mes = format(tr("%sの麻痺攻撃", "%s's paralyzing attack!"), n); break;
        case 3: b.mes = format(tr("%sの催眠攻撃", "%s's hypnotic attack!"), n); break;
        case 4: b.mes = format(tr("%sの精神攻撃", "%s's mental attack!"), n); break;
        default:
            // One chance in 100, for plain attacks only: a draw of 201 leaves 1 and is deadly. The
            // four variants never roll for it.
            if (engine::random_u32() % 100u == 1u) {
                b.mes = format(tr("%sのデッドリーアタック", "%s's deadly attack!"), n);
                b.critical = 1;
            } else {
                b.mes = format(tr("%sの攻撃", "%s attack!"), n);
            }
            break;
    }
    b.mes_wait = true;
}

void Enemy_Multi_Attack_Message(BattleState& b, int hits) {
    int s = b.now_pc;
    if (!slot_ok(s)) return;
    const char* n = b.name[s].c_str();
    b.mes = hits >= 3 ? format(tr("%sの３回攻撃", "%s's triple attack!"), n)
                      : format(tr("%sの２回攻撃", "%s's double attack!"), n);
    b.ktype[s] = 1;
    // Range 3 makes member_in_range accept only ktaisyou, the member Next_Koudou drew for this
    // enemy.
    b.khani[s] = 3;
    b.dougu_kind[s] = 0;
    b.mes_wait = true;
}

void Enemy_bougyo(BattleState& b) {
    int s = b.now_pc;
    if (!slot_ok(s)) return;
    b.h().mes_wait();
    b.mes = format(tr("%sは身を守っている！", "%s is defensing!"), b.name[s].c_str());
    b.ktype[s] = 4;
}

bool Enemy_Mahou_Message(BattleState& b) {
    int s = b.now_pc;
    if (!slot_ok(s)) return false;
    const char* n = b.name[s].c_str();
    // Checked before Mahou_Syurui, so a sealed enemy's spell never gets as far as setting its
    // class; false tells the caller that nothing is cast.
    if (b.taisei[s][27] >= 1) {
        b.h().mes_wait();
        b.mes = format(tr("%sは魔法を封じられている！", "%s's magic has been sealed!"), n);
        return false;
    }
    int spell = b.mahou_no[s];
    Mahou_Syurui(b, spell);
    std::string sname = get_string(keys::mahou(spell));
    // The number decides the wording: 199 is still "chanted", while from 200 on the name simply
    // follows the enemy's.
    if (spell <= 199)
        b.mes = format(tr("%sは%sを唱えた", "%s chanted %s."), n, sname.c_str());
    else
        b.mes = format(tr("%sの%s", "%s %s"), n, sname.c_str());
    b.mes_wait = true;
    return true;
}

}  // namespace ril::battle
