/*
 * Detects that one side has fallen, writes the party back to the store and pays out a win.
 * Battle_End_Check sets end_kind, 1 for a win and 2 for a defeat, and starts end_step at 1.
 * End_Step then books the rewards in its first step and hands later steps to Lvup_Check, which
 * walks mes_step through the messages of each level. After the last level comes the drop, if there
 * is one, and then the way out of the battle.
 */
#include "game/battle/engine/BattleEngine.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/log.hpp"
#include "game/battle/engine/EngineParts.hpp"
#include "game/battle/rules/Growth.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril::battle {

using namespace parts;

// ------------------------------------------------------------------------------------------
// End of battle

void BattleEngine::Battle_End_Check() {
    engine::log("enemy HP at the end check: %d, %d, %d", b.e_hp[5], b.e_hp[6], b.e_hp[7]);
    // All three slots are tested whatever the size of the line-up, so an unused slot must hold
    // zero HP or the battle cannot be won.
    if (b.e_hp[5] == 0 && b.e_hp[6] == 0 && b.e_hp[7] == 0) b.end_kind = 1;
    // Tested second, so a round that fells both sides counts as a defeat.
    if (b.now_hp[1] == 0 && b.now_hp[2] == 0 && b.now_hp[3] == 0 && b.now_hp[4] == 0) b.end_kind = 2;
    if (b.end_kind > 0) {
        b.end_step = 1;
        Battle_End_Deta_Set();
    }
    MesWait();
}

void BattleEngine::End_Step() {
    bool won = b.end_kind == 1;
    switch (b.end_step) {
        case 1: {
            // Every member's experience, the purse, every level it brings with its gains and the
            // drop are one commit: the messages that follow only tell them.
            engine::StoreBatch rewards;
            set_int(stored::takara_battle, 0);
            flush();
            // Moved on before the rewards are worked out, so a further call cannot pay them twice.
            b.end_step = 2;
            if (won) {
                // The order matters: Get_Exp raises b.exp before Lvup_Gain_All is given the state,
                // and Drop_Roll sets b.drop_item before it is taken.
                Get_Exp();
                Drop_Roll();
                b.lvups = Lvup_Gain_All(b);
                b.lvups_told = 0;
                if (b.drop_item != 0) drop_ = common_.takarabako_take(b.drop_item);
                flush();
                b.mes_step = 1;
                b.lvup_pc = 1;
            } else {
                Set_Mes_Pos(tr("全滅してしまった・・・", "We got wiped out..."));
            }
            return;
        }
        case 2:
            if (won)
                Lvup_Check();
            else
                Death_Retuen();
            return;
        // Step 3 is set once the drop message is up, so the next call leaves the battle.
        default:
            if (won)
                Battle_Retuen();
            else
                Death_Retuen();
            return;
    }
}

void BattleEngine::Get_Exp() {
    int last = b.enemy_cnt == 1 ? 5 : b.enemy_cnt == 2 ? 6 : 7;
    long long exp_sum = 0, gold_sum = 0;
    for (int e = kFirstEnemy; e <= last; ++e) {
        exp_sum += b.e_exp[static_cast<size_t>(e)];
        gold_sum += b.e_gold[static_cast<size_t>(e)];
    }
    int members = party_count();
    double factor = b.story_no > 51 ? 1.2 : 1.5;
    // The division is done in whole numbers before the factor: 100 experience among 3 members
    // gives 33, times 1.5 is 49.5, stored as 49. The test for zero members avoids a division by
    // zero.
    int share = members > 0 ? static_cast<int>(static_cast<double>(exp_sum / members) * factor) : 0;
    long long money = static_cast<long long>(static_cast<double>(gold_sum) * factor);
    bool doubled = false;
    for (int s = 1; s <= members; ++s) {
        auto i = static_cast<size_t>(s);
        // The money doubles once, however many members carry entry 12, and a fallen carrier counts
        // too.
        if (b.taisei[i][12] == 1 && !doubled) {
            money *= 2;
            doubled = true;
        }
        // Fallen members gain nothing, yet they were counted in the division, so their part is not
        // passed on to the others.
        if (b.now_hp[i] != 0) {
            // Entry 14 triples and is tested before entry 13, which doubles; a member with both
            // gets three times the share, not six.
            long long gain = b.taisei[i][14] == 1 ? share * 3LL : b.taisei[i][13] == 1 ? share * 2LL : share;
            // The sum is made in 64 bits and capped at the largest int, so it cannot wrap to a
            // negative value.
            b.exp[i] = static_cast<int>(std::min<long long>(b.exp[i] + gain, 0x7fffffff));
            set_int(keys::exp(b.pc_no[i]), b.exp[i]);
            flush();
        }
    }
    const char* purse = active_purse_key();
    long long total = std::min<long long>(get_int(purse) + money, 0x7fffffff);
    set_int(purse, static_cast<int>(total));
    flush();
    common_.max_lilcoin_check();
    Set_Mes_Pos(format(tr("敵を倒した！\n%iの経験値を手に入れた\n%iのリルを手に入れた",
                          "Enemy defeated!\nGained %i experience!\nGained %i Rils!"),
                       share, static_cast<int>(std::min<long long>(money, 0x7fffffff))));
    v().stop_auto_mes();
    b.mes_wait = true;
    common_.bgm_select("0");
    // Without the closing sound no call-back would release the wait, so the other branch releases
    // it directly.
    if (b.enemy_no[5] != 225 && get_int(stored::battle_end_se) == 0) {
        common_.se_select("battle_end.mp3");
        v().fade_in_message(3.0f, [this] { se_end(); });
    } else {
        b.mes_wait = false;
    }
}

void BattleEngine::Drop_Roll() {
    b.drop_item = 0;
    for (int e = kFirstEnemy; e <= 4 + b.enemy_cnt; ++e) {
        std::uint32_t roll = rnd() % 1000u;
        auto i = static_cast<size_t>(e);
        engine::log("drop roll of enemy %d: %d against rate %d", e, static_cast<int>(roll), b.e_drop_rate[i]);
        // The roll runs from 0 to 999, so a rate of 99 succeeds on 100 of 1000 rolls. A later
        // enemy's success replaces an earlier one, leaving at most one drop per battle.
        if (static_cast<int>(roll) <= b.e_drop_rate[i]) b.drop_item = b.e_drop[i];
    }
}

void BattleEngine::Battle_End_Deta_Set() {
    for (int s = 1; s < b.pc_max; ++s) {
        auto i = static_cast<size_t>(s);
        int id = b.pc_no[i];
        // A slot that named no known character was never read: nothing goes back from it.
        if (id == 0) continue;
        set_int(keys::now_hp(id), b.now_hp[i]);
        set_int(keys::now_mp(id), b.now_mp[i]);
        int n = bag_count_bk(id);
        // The bag and the equipment positions are taken from their _bk entries and written over
        // the main ones, so what was used up in battle becomes final here.
        for (int j = 1; j <= n; ++j) set_int(keys::pc_item(id, j), get_int(keys::pc_item_bk(id, j)));
        for (const char* p : {"buki_pos%d", "yoroi_pos%d", "tate_pos%d", "kabuto_pos%d", "akuse_pos%d"}) {
            std::string bk = std::string(p) + "_bk";
            set_int(key(p, id), get_int(key(bk.c_str(), id)));
        }
        set_int(keys::pc_item_cnt(id), n);
        flush();
    }
}

void BattleEngine::Lvup_Check() {
    switch (b.mes_step) {
        case 1: {
            // The levels were stored with the rewards; each is told now, in slot order.
            if (b.lvups_told < b.lvups.size()) {
                // The index moves on as the entry is read, so the next return to step 1 finds the
                // following level.
                const LevelUp& u = b.lvups[b.lvups_told++];
                Lvup_Take(b, u);
                engine::log("level-up of slot %d to level %d", u.slot, u.lv);
                b.mes_step = 2;
                Set_Mes_Pos(u.message);
                b.mes_wait = true;
                common_.se_select("battle_lvup.mp3");
                v().fade_in_message(5.3f, [this] { se_end(); });
                return;
            }
            if (b.drop_item != 0) {
                b.end_step = 3;
                if (drop_.sound) common_.se_select("se_takara.mp3");
                Set_Mes_Pos(drop_.message);
                flush();
            } else {
                Battle_Retuen();
            }
            return;
        }
        case 2:
            b.mes_step = 3;
            Set_Mes_Pos(Lvup_Apply(b));
            return;
        case 3:
            b.mes_step = 4;
            Set_Mes_Pos(Lvup_Stats_Message(b));
            return;
        case 4: {
            b.mes_step = 5;
            // With no spell learnt there is nothing to tell, so step 1 is run at once instead of
            // spending a call on an unchanged message. Step 1 never calls back into this method,
            // so the nesting ends there.
            if (b.get_mahou1 == 0 && b.get_mahou2 == 0) {
                b.mes_step = 1;
                Lvup_Check();
                return;
            }
            if (b.get_mahou1 == 0) return;
            Set_Mes_Pos(Lvup_Learn(b));
            return;
        }
        default:
            b.mes_step = 1;
            Lvup_Check();
            return;
    }
}

}  // namespace ril::battle
