/*
 * Turns touches and button presses into one command for each party member. b.phase says what a
 * press means: 0 is the main menu, 10 picks a member, 20, 31 and 41 pick an enemy, 30 and 40 show
 * the list, 32 and 42 pick a member as target, 100 plays the actions and 900 is an escape. A
 * command is written to ktype (1 attack, 2 spell, 3 item, 4 defence), khani, ktaisyou and the text
 * in koudou. Koudou_End_Check is called once those fields are filled, so they must be complete
 * before it runs.
 */
#include "game/battle/engine/BattleEngine.hpp"

#include "game/battle/engine/EngineParts.hpp"
#include "game/battle/rules/Lists.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril::battle {

using namespace parts;

// ------------------------------------------------------------------------------------------
// Touches

bool BattleEngine::party_can_fight() const {
    // pc_max is one past the last member's slot: with pc_max 4 the loop looks at slots 1, 2 and 3.
    for (int s = 1; s < b.pc_max; ++s)
        if (b.now_hp[static_cast<size_t>(s)] > 0) return true;
    return false;
}

void BattleEngine::touch_began() {
    // At the main menu both wait flags are dropped before they are tested, so a wait left over
    // from the last action cannot keep the menu from opening.
    if (b.phase == 0) {
        b.mes_wait = false;
        b.anime_flg = false;
    }
    if (b.mes_wait) return;
    // Tested before anime_flg, so touches still reach End_Step although the flag is raised here.
    if (b.end_kind > 0) {
        b.anime_flg = true;
        End_Step();
        return;
    }
    if (b.anime_flg) return;
    switch (b.phase) {
        case 900: Run(); break;
        case 100:
            if (b.now_pc > 4)
                Enemy_Attack();
            else
                Player_Attack();
            break;
        case 0:
            // A party with nobody left standing cannot give a command: the battle is lost.
            if (!party_can_fight()) {
                Battle_End_Check();
                return;
            }
            b.mes.clear();
            screen.com_menu = screen.speed_btn = true;
            screen.mes_label = screen.mes_window = false;
            break;
        default: break;
    }
}

void BattleEngine::Run() {
    // The remainder runs from 0 to 99, so 0 to 49 gives an even chance of escape. It is drawn only
    // while end_step is 0; a failure raises end_step, and the next touch cannot draw again.
    if (b.end_step == 0 && rnd() % 100u <= 49u) {
        // touch_began returns early while this is set, so further touches are ignored as the
        // battle is wound up.
        b.mes_wait = true;
        Battle_End_Deta_Set();
        Battle_Retuen();
        return;
    }
    b.end_step += 1;
    if (b.end_step == 1) {
        Set_Mes_Pos(tr("しかし逃げ切れない", "But Sid couldn't escape."));
    } else if (b.end_step == 2) {
        // Second touch after a failed escape. Type -1 makes Player_Attack pass over a member
        // without a message, so the party loses its actions for this turn.
        for (int s = 1; s < b.pc_max; ++s) b.ktype[static_cast<size_t>(s)] = -1;
        b.end_step = 3;
        Koudou_End_Check();
    }
}

// ------------------------------------------------------------------------------------------
// Commands

void BattleEngine::Waku_Select() {
    // Frame 0 means no command yet and 2 means one is chosen. Other types, such as -1 or 5, leave
    // the frame as it was. A frame of 1, the member being commanded, is set by PushPc after this
    // call, since this would overwrite it.
    for (int s = 1; s < b.pc_max; ++s) {
        int k = b.ktype[static_cast<size_t>(s)];
        if (k == 0)
            screen.waku_sel[static_cast<size_t>(s)] = 0;
        else if (k >= 1 && k <= 4)
            screen.waku_sel[static_cast<size_t>(s)] = 2;
    }
}

void BattleEngine::Coma_True_Flase(bool show) {
    if (b.now_pc >= 1 && b.now_pc <= 4) screen.coma[static_cast<size_t>(b.now_pc)].fill(show);
}

void BattleEngine::show_enemy_markers() {
    for (int s = kFirstEnemy; s <= kLastEnemy; ++s)
        if (b.enemy_no[static_cast<size_t>(s)] != 0 && b.e_hp[static_cast<size_t>(s)] > 0)
            screen.sankaku[static_cast<size_t>(s)] = true;
}

void BattleEngine::hide_markers(int from, int to) {
    for (int s = from; s <= to; ++s) screen.sankaku[static_cast<size_t>(s)] = false;
}

// Shared ending for commands that needed a list or a target. The phase goes back to 10 before
// Koudou_End_Check, so the next member can be picked if the check leaves the phase alone.
void BattleEngine::complete_command() {
    Set_Mes_Pos(1);
    Waku_Select();
    b.phase = 10;
    Coma_True_Flase(false);
    Koudou_End_Check();
}

void BattleEngine::PushMenu(int tag) {
    if (b.phase != 0) return;
    screen.com_menu = screen.speed_btn = false;
    screen.mes_window = screen.mes_label = true;
    switch (tag) {
        case 1:
            b.phase = 10;
            se("se_btn2.mp3");
            Set_Mes_Pos(1);
            screen.modoru = true;
            for (int s = 1; s < b.pc_max; ++s) screen.koudou_visible[static_cast<size_t>(s)] = true;
            Waku_Select();
            break;
        case 2:
            // A refused escape leaves the phase at 0, so the next touch clears the message and
            // brings the menu back through touch_began.
            if (get_int(stored::event_battle) == 1 || get_int(stored::takara_battle) == 1) {
                Set_Mes_Pos(tr("この戦いは逃げられない！", "You can't escape from this fight!"));
                break;
            }
            se("battle_nigeru.mp3");
            b.phase = 900;
            // Run draws its chance only at step 0, so the counter has to be reset for each new
            // attempt.
            b.end_step = 0;
            if (common_.story_flg_check() == 1)
                Set_Mes_Pos(tr("ロビカは逃げ出した！", "Zuzize has escaped!"));
            else
                Set_Mes_Pos(tr("シドは逃げ出した！", "Sid has escaped!"));
            break;
        case 3: Repeat(); break;
        default: break;
    }
}

// Has two uses: in phase 10 the press picks the member who gets a command, in phases 32 and 42 it
// picks the target of the spell or item already chosen by now_pc.
void BattleEngine::PushPc(int slot) {
    if (slot < 1 || slot >= b.pc_max) return;
    auto i = static_cast<size_t>(slot);
    if (b.phase == 10) {
        se("se_btn2.mp3");
        b.now_pc = slot;
        if (b.now_hp[i] <= 0) {
            b.ktype[i] = -1;
            return;
        }
        // A member with one of these three values above zero cannot be given a command, so the
        // buttons are not shown.
        if (b.taisei[i][25] > 0 || b.taisei[i][26] > 0 || b.taisei[i][31] > 0) return;
        Set_Mes_Pos(4);
        for (auto& c : screen.coma) c.fill(false);
        screen.coma[i].fill(true);
        Waku_Select();
        screen.waku_sel[i] = 1;
        return;
    }
    if (b.phase != 32 && b.phase != 42) return;
    b.sel_pc = slot;
    // A fallen member is accepted only for something that revives. sel_mahou holds a spell number
    // in phase 32 and an item number in phase 42, so there are two lists: 9 revives as a spell but
    // not as an item.
    if (b.now_hp[i] == 0) {
        bool revives = b.phase == 32 ? in(b.sel_mahou, {9, 10, 11}) : in(b.sel_mahou, {10, 130});
        if (!revives) return;
    }
    auto a = static_cast<size_t>(b.now_pc);
    se("se_btn2.mp3");
    hide_markers(1, 4);
    if (b.phase == 32) {
        b.mahou_no[a] = b.sel_mahou;
        b.ktype[a] = 2;
        b.koudou[a] = format("%s→%s", get_string(keys::mahou(b.sel_mahou)).c_str(), b.name[i].c_str());
    } else {
        b.ktype[a] = 3;
        b.koudou[a] = format("%s→%s", get_string(keys::item(b.sel_mahou)).c_str(), b.name[i].c_str());
    }
    // SelectItem enters this phase for kind 8, and that number is stored unchanged as the range.
    // PushEnemy, by contrast, reduces the higher kinds.
    b.khani[a] = b.dougu_kind[a];
    b.ktaisyou[a] = b.sel_pc;
    complete_command();
}

void BattleEngine::PushComa1() {
    auto a = static_cast<size_t>(b.now_pc);
    if (!b.is_member(b.now_pc)) return;
    se("command1.mp3");
    // A weapon of type 1 strikes all enemies, so there is no target to pick and the command is
    // complete at once.
    if (b.buki_syurui[a] == 1) {
        b.ktype[a] = 1;
        b.khani[a] = 1;
        b.koudou[a] = tr("攻撃→全体", "Attack→ALL");
        Waku_Select();
        Coma_True_Flase(false);
        Koudou_End_Check();
        return;
    }
    Set_Mes_Pos(3);
    b.phase = 20;
    b.sel_target = 0;
    show_enemy_markers();
    // The pressed button stays visible while its target is being picked; the other three are
    // hidden.
    screen.coma[a][1] = screen.coma[a][2] = screen.coma[a][3] = false;
}

// Also redraws the list: PushNext calls it again after changing the page, with list_keep set so
// that the page survives. PushComa3 does the same for items.
void BattleEngine::PushComa2() {
    auto a = static_cast<size_t>(b.now_pc);
    if (!b.is_member(b.now_pc)) return;
    if (b.taisei[a][27] > 0) {
        Set_Mes_Pos(format(tr("%sは魔法を封じられている！", "%s's magic has been sealed!"), b.name[a].c_str()));
        return;
    }
    se("command2.mp3");
    b.phase = 30;
    screen.coma[a][0] = screen.coma[a][2] = screen.coma[a][3] = false;
    open_list(true);
}

void BattleEngine::PushComa3() {
    auto a = static_cast<size_t>(b.now_pc);
    if (!b.is_member(b.now_pc)) return;
    se("command3.mp3");
    b.phase = 40;
    screen.coma[a][0] = screen.coma[a][1] = screen.coma[a][3] = false;
    open_list(false);
}

// Defence needs no target, so the command is finished within this one press.
void BattleEngine::PushComa4() {
    auto a = static_cast<size_t>(b.now_pc);
    if (!b.is_member(b.now_pc)) return;
    se("command4.mp3");
    Set_Mes_Pos(1);
    b.phase = 10;
    b.koudou[a] = tr("防御", "Defense");
    screen.koudou_visible[a] = true;
    b.ktype[a] = 4;
    Waku_Select();
    Coma_True_Flase(false);
    Koudou_End_Check();
}

void BattleEngine::PushEnemy(int slot) {
    if (!b.is_enemy(slot)) return;
    if (b.phase != 20 && b.phase != 31 && b.phase != 41) return;
    auto t = static_cast<size_t>(slot);
    b.sel_target = slot;
    // A press on a fallen enemy is dropped with the phase unchanged, so another enemy can still be
    // picked.
    if (b.e_hp[t] == 0) return;
    auto a = static_cast<size_t>(b.now_pc);
    int kind = b.dougu_kind[a];
    switch (b.phase) {
        case 20:
            b.ktype[a] = 1;
            b.khani[a] = b.buki_syurui[a];
            b.ktaisyou[a] = slot;
            b.koudou[a] = format(tr("攻撃→%s", "Attack→%s"), b.name[t].c_str());
            break;
        case 31:
            b.ktype[a] = 2;
            // Kinds 1 to 3 and 4 to 6 hold the same ranges in two groups, so taking 3 from the
            // second group gives the range. Kind 6 becomes 3, a single target, just like kind 3.
            b.khani[a] = kind < 4 ? kind : kind - 3;
            b.ktaisyou[a] = slot;
            b.mahou_no[a] = b.sel_mahou;
            b.koudou[a] = format("%s→%s", get_string(keys::mahou(b.sel_mahou)).c_str(), b.name[t].c_str());
            break;
        case 41:
            b.ktype[a] = 3;
            b.khani[a] = kind < 4 ? kind : kind - 3;
            b.ktaisyou[a] = slot;
            b.koudou[a] = format("%s→%s", get_string(keys::item(b.sel_mahou)).c_str(), b.name[t].c_str());
            break;
        default: break;
    }
    se("se_btn2.mp3");
    hide_markers(kFirstEnemy, kLastEnemy);
    complete_command();
}

// Goes back one level: target and list phases return to picking a command in phase 10, and phase
// 10 returns to the main menu. Leaving a target phase does not reopen the list.
void BattleEngine::PushReturn() {
    se("battle_return.mp3");
    switch (b.phase) {
        case 10:
            // Just the display is cleared. The commands stay in b.ktype, so opening the command
            // menu again shows their frames through Waku_Select.
            for (int s = 1; s <= 4; ++s) {
                auto i = static_cast<size_t>(s);
                screen.coma[i].fill(false);
                screen.koudou_visible[i] = false;
                screen.waku_sel[i] = 0;
            }
            screen.com_menu = screen.speed_btn = true;
            screen.mes_label = screen.mes_window = screen.modoru = false;
            b.phase = 0;
            break;
        case 20:
        case 31:
        case 41:
            Set_Mes_Pos(4);
            b.phase = 10;
            hide_markers(kFirstEnemy, kLastEnemy);
            Coma_True_Flase(true);
            break;
        case 30:
        case 40:
            Set_Mes_Pos(4);
            b.phase = 10;
            Coma_True_Flase(true);
            close_list();
            break;
        case 32:
        case 42:
            Set_Mes_Pos(4);
            b.phase = 10;
            Coma_True_Flase(true);
            hide_markers(1, 4);
            break;
        default: break;
    }
}

// Switches between two speeds: a stored 1 becomes 0 with a wait of 0.8, anything else becomes 1
// with a wait of 0.3. Both values are stored before the view gets its new interval.
void BattleEngine::PushSpeed() {
    if (get_int(stored::battle_speed) == 1) {
        set_int(stored::battle_speed, 0);
        set_float(stored::at_wait, 0.8f);
        screen.speed_pushed = false;
    } else {
        set_int(stored::battle_speed, 1);
        set_float(stored::at_wait, 0.3f);
        screen.speed_pushed = true;
    }
    v().set_effect_interval(effect_interval());
    flush();
}

// Prefers slot 6, then 5. Slot 7 is returned without a look at its HP, so the result is a living
// enemy only while at least one still stands.
int BattleEngine::default_enemy() const {
    if (b.e_hp[6] != 0) return 6;
    if (b.e_hp[5] != 0) return 5;
    return 7;
}

// Builds the party's commands from those stored under the _auto keys. A stored spell or item that
// can no longer be used turns into a plain attack on the default enemy.
void BattleEngine::Repeat() {
    se("se_btn2.mp3");
    int def = default_enemy();
    auto living_enemy = [&](int t) { return b.is_enemy(t) && b.e_hp[static_cast<size_t>(t)] != 0; };
    for (int s = 1; s < b.pc_max; ++s) {
        auto i = static_cast<size_t>(s);
        if (b.now_hp[i] <= 0) {
            b.ktype[i] = -1;
            continue;
        }
        // Only members without a command are filled in, so one chosen by hand, or a type such as 6
        // for sleep, is kept.
        if (b.ktype[i] != 0) continue;
        int k = get_int(keys::ktype_auto(s));
        // A stored number outside 1 to 4, such as 0, counts as an attack.
        if (k < 1 || k > 4) k = 1;
        b.ktype[i] = k;
        auto attack = [&](int target) {
            // Set here as well because spells and items fall back to this helper after their own
            // type was written.
            b.ktype[i] = 1;
            b.khani[i] = b.buki_syurui[i];
            if (b.khani[i] == 1) {
                b.koudou[i] = tr("攻撃→全体", "Attack→ALL");
            } else {
                b.ktaisyou[i] = target;
                b.koudou[i] = format(tr("攻撃→%s", "Attack→%s"), b.name[static_cast<size_t>(target)].c_str());
            }
        };
        // A remembered target: enemy slots must still stand, member slots are kept.
        auto remembered = [&](bool members_kept) {
            int t = get_int(keys::ktaisyou_auto(s));
            // With members_kept, a stored 3 stays 3, as for a healing spell. An attack passes
            // false, so the same 3 is no living enemy and becomes the default. A stored 6 is kept
            // while that enemy stands.
            if (members_kept && t >= 1 && t <= 4) return t;
            return living_enemy(t) ? t : def;
        };
        auto aimed = [&](const std::string& what) {
            b.khani[i] = get_int(keys::khani_auto(s));
            if (b.khani[i] == 1) {
                b.koudou[i] = format(tr("%s→全体", "%s→ALL"), what.c_str());
            } else {
                b.ktaisyou[i] = remembered(true);
                b.koudou[i] = format("%s→%s", what.c_str(), b.name[static_cast<size_t>(b.ktaisyou[i])].c_str());
            }
        };
        switch (k) {
            case 1: attack(remembered(false)); break;
            case 2: {
                // Mahou_Syurui is given the spell but no slot, so now_pc has to name this member
                // first. The item case below does the same for Dougu_Syurui.
                b.now_pc = s;
                b.mahou_no[i] = get_int(keys::mahou_no_auto(s));
                Mahou_Syurui(b, b.mahou_no[i]);
                b.sel_mp = Syouhi_Mp_Check(b, b.mahou_no[i], s);
                if (b.now_mp[i] < b.sel_mp)
                    attack(def);
                else
                    aimed(get_string(keys::mahou(b.mahou_no[i])));
                break;
            }
            case 3: {
                b.now_pc = s;
                int id = get_int(keys::dougu_no_auto(s));
                Dougu_Syurui(b, id);
                int c = b.pc_no[i];
                int n = bag_count(c);
                bool held = false;
                // Bag positions count from 1, and the search stops at the first match.
                for (int p = 1; p <= n && !held; ++p) held = get_int(keys::pc_item(c, p)) == id;
                // Items up to 100, other than 21, are not repeated even when held: a held 50
                // becomes an attack, while a held 21 or 120 is used again.
                if (!held || (id <= 100 && id != 21))
                    attack(def);
                else
                    aimed(get_string(keys::item(id)));
                break;
            }
            case 4: b.koudou[i] = tr("防御", "Defense"); break;
            default: break;
        }
    }
    // A separate pass, because members who already had a command were skipped above and their text
    // must be shown too.
    for (int s = 1; s < b.pc_max; ++s)
        if (b.now_hp[static_cast<size_t>(s)] > 0) screen.koudou_visible[static_cast<size_t>(s)] = true;
    Koudou_End_Check();
}

}  // namespace ril::battle
