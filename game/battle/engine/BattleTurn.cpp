/*
 * Carries a turn from the last command chosen to the return of the command menu. Koudou_End_Check
 * orders the slots by speed into junban, Next_Koudou starts one slot's action and returns, and
 * end_of_turn resets the screen once the places run out. Next_Koudou must therefore be called
 * again after each action. The range and reflection tests only read the battle state.
 */
#include "game/battle/engine/BattleEngine.hpp"

#include <algorithm>
#include <cstdint>

#include "game/battle/engine/EngineParts.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril::battle {

using namespace parts;

// ------------------------------------------------------------------------------------------
// The turn

void BattleEngine::Koudou_End_Check() {
    // Type 0 means no command yet and holds up the whole party; -1 passes here, and Next_Koudou
    // skips that slot later.
    for (int s = 1; s < b.pc_max; ++s)
        if (b.ktype[static_cast<size_t>(s)] == 0) return;
    b.phase = 100;
    screen.modoru = false;
    for (int s = 1; s < b.pc_max; ++s) {
        auto i = static_cast<size_t>(s);
        set_int(keys::ktype_auto(s), b.ktype[i]);
        set_int(keys::khani_auto(s), b.khani[i]);
        set_int(keys::ktaisyou_auto(s), b.ktaisyou[i]);
        set_int(keys::mahou_no_auto(s), b.mahou_no[i]);
        set_int(keys::dougu_no_auto(s), b.dougu_no[i]);
        screen.waku_sel[i] = 0;
    }
    flush();

    std::array<int, 8> speed{};
    for (int s = 1; s <= 7; ++s)
        speed[static_cast<size_t>(s)] = s <= 4 ? b.sp[static_cast<size_t>(s)] : b.e_sp[static_cast<size_t>(s)];
    std::array<int, 7> sorted{};
    for (int s = 1; s <= 7; ++s) sorted[static_cast<size_t>(s - 1)] = speed[static_cast<size_t>(s)];
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::array<bool, 8> placed{};
    for (size_t k = 0; k < 7; ++k) {
        for (int s = 1; s <= 7; ++s) {
            // Equal speeds go to the lower slot, so members come before enemies: with slots 2 and
            // 5 both at 30, slot 2 takes the earlier place, and its placed mark leaves the next
            // one to slot 5.
            if (!placed[static_cast<size_t>(s)] && speed[static_cast<size_t>(s)] == sorted[k]) {
                placed[static_cast<size_t>(s)] = true;
                b.junban[k] = s;
                break;
            }
        }
    }
    v().start_auto_mes(message_interval());
    // One below the first place, because Next_Koudou steps on before it reads junban.
    b.junban_no = -1;
    Next_Koudou();
}

void BattleEngine::Next_Koudou() {
    // Every skipped slot comes back here; a turn has seven places at most.
    for (int guard = 0; guard < 8; ++guard) {
        v().drop_unused_textures();
        // Tested before moving on, so a battle decided by the last action shows its closing
        // message instead of giving the next slot its go.
        if (b.end_kind == 1) {
            Set_Mes_Pos(tr("敵を倒した", "You defeated enemy."));
            return;
        }
        if (b.end_kind == 2) {
            Set_Mes_Pos(tr("全滅してしまった・・・", "We got wiped out..."));
            return;
        }
        // pc_max is one more than the number of members, so two members (pc_max 3) and three
        // enemies stop after place 4, the fifth. This counts places, not slots, and relies on
        // empty slots sorting behind the filled ones.
        if (b.junban_no >= b.pc_max + b.enemy_cnt - 2) {
            end_of_turn();
            return;
        }
        b.junban_no += 1;
        b.now_pc = b.junban[static_cast<size_t>(b.junban_no)];
        b.mes_step = 0;
        b.critical = 0;
        auto i = static_cast<size_t>(b.now_pc);
        if (b.is_enemy(b.now_pc)) {
            if (b.e_hp[i] <= 0) continue;
            // Nobody left to aim at: the battle is decided rather than drawing targets for ever.
            if (!party_can_fight()) {
                Battle_End_Check();
                Next_Koudou();
                return;
            }
            // Drawn once per action, because the enemy's routine is looked up again at every step
            // and the same roll has to give the same row.
            b.ai_roll = static_cast<int>(rnd() % 10u);
            int n = party_count();
            int t = 1;
            if (n > 1) {
                // Draws again until the target has HP left. With three members, a draw of 7 gives
                // 7 % 3 + 1 = slot 2; a lone member stays slot 1 without a draw.
                do {
                    std::uint32_t r = rnd();
                    if (n == 2)
                        t = static_cast<int>(r & 1u) + 1;
                    else if (n == 3)
                        t = static_cast<int>(r % 3u) + 1;
                    else
                        t = static_cast<int>(r & 3u) + 1;
                } while (b.now_hp[static_cast<size_t>(t)] == 0);
            }
            b.ktaisyou[i] = t;
            se("se_enemy_turn.mp3");
            Enemy_Attack();
            return;
        }
        if (b.now_pc < b.pc_max && b.ktype[i] != -1) {
            se("se_player_turn.mp3");
            Player_Attack();
            return;
        }
    }
    end_of_turn();
}

void BattleEngine::end_of_turn() {
    v().stop_auto_mes();
    screen.com_menu = screen.speed_btn = true;
    screen.mes_label = screen.mes_window = false;
    b.phase = 0;
    b.turn_cnt += 1;
    b.mes.clear();
    for (int s = 1; s <= 4; ++s) {
        b.koudou[static_cast<size_t>(s)].clear();
        screen.koudou_visible[static_cast<size_t>(s)] = false;
    }
    b.enemy_act_flg = false;
    b.e_attack_kind = 0;
    if (b.turn_cnt == 3 && b.story_no == 38 && get_int(stored::map10flg) == 1 && get_int(stored::event_battle) == 1) {
        set_int(stored::event_battle, 0);
        set_int(stored::start_pos, get_int(stored::map10flg));
        set_int(stored::area, 1);
        flush();
        // Raised before the scene opens, so that Battle_Retuen and Death_Retuen return at once and
        // cannot start a second way back.
        b.return_flg = true;
        open_scene("Map10_1", 8, kStoryFade);
        return;
    }
    Turn_End_Status(b);
}

// Range 2 looks in the first three entries of the attacker's group, range 3 matches the single
// target, and other ranges reach every enemy.
bool BattleEngine::enemy_in_range(int a, int e) const {
    auto ai = static_cast<size_t>(a);
    switch (b.khani[ai]) {
        case 2: {
            const auto& g = b.group_target[ai];
            return std::find(g.begin(), g.begin() + 3, e) != g.begin() + 3;
        }
        case 3: return b.ktaisyou[ai] == e;
        default: return true;
    }
}

// Only ranges 3 and 8 name a single member; range 2, a group for enemies, takes in the whole party
// here.
bool BattleEngine::member_in_range(int a, int m) const {
    auto ai = static_cast<size_t>(a);
    int k = b.khani[ai];
    if (k == 3 || k == 8) return b.ktaisyou[ai] == m;
    return true;
}

bool BattleEngine::enemy_reflected() const {
    for (int e = kFirstEnemy; e <= kLastEnemy; ++e)
        if (b.hansya_mahou[static_cast<size_t>(e)] != 0) return true;
    return false;
}

bool BattleEngine::member_reflected() const {
    for (int m = 1; m <= 4; ++m)
        if (b.hansya_mahou[static_cast<size_t>(m)] != 0) return true;
    return false;
}

}  // namespace ril::battle
