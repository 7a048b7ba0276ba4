/*
 * Runs the window of five rows from which a spell or an item is chosen. A page and a row give a
 * position counted from 1, which looks up the spell list or the bag. The first touch on a row
 * selects it and shows its description; a second touch on the same row and page confirms it.
 * Confirming either completes the command, when no target is needed, or closes the list and moves
 * to a phase in which PushPc or PushEnemy takes the target.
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
// The list window

void BattleEngine::open_list(bool spells) {
    screen.list_open = true;
    hide_markers(1, kLastEnemy);
    int n;
    if (spells) {
        Mahou_Set(b);
        n = b.mahou_cnt;
    } else {
        n = bag_count_bk(b.pc_no[static_cast<size_t>(b.now_pc)]);
        b.list_page_max = list_page_max_of(n);
    }
    // PushNext sets list_keep to stay on its page. Any other opening starts at page 0 with nothing
    // selected. The flag is cleared right after, so it holds for one opening.
    if (!b.list_keep) {
        b.list_page = 0;
        b.list_sel_row = -1;
        screen.dougu_mes.clear();
        screen.mae = false;
        // Five entries fill one page, so the button for the next page appears from the sixth on.
        screen.next = n >= 6;
    }
    b.list_keep = 0;
    screen.list_frame = spells ? "bmagic_waku.png" : "bdougu_waku.png";
    for (int r = 0; r < 5; ++r) {
        auto ri = static_cast<size_t>(r);
        screen.row_visible[ri] = false;
        // Row and page must both match, otherwise a row selected on page 0 would also look pressed
        // on page 1.
        screen.row_pushed[ri] = b.list_sel_row == r && b.list_sel_page == b.list_page;
        // Page 1, row 2 gives 1 * 5 + 2 + 1 = 8, the eighth entry. SelectItem uses the same sum
        // and must stay in step with it.
        int pos = b.list_page * 5 + r + 1;
        if (pos > n) continue;
        screen.row_visible[ri] = true;
        if (spells) {
            // Position numbers beyond the array read as 0, the mark for a spell not yet learned.
            int s = pos < kMahouList ? b.mahou_list[static_cast<size_t>(pos)] : 0;
            screen.row_text[ri] = s == 0 ? "？？？" : get_string(keys::mahou(s));
        } else {
            int c = b.pc_no[static_cast<size_t>(b.now_pc)];
            screen.row_text[ri] = get_string(keys::item(get_int(keys::pc_item_bk(c, pos))));
        }
    }
}

void BattleEngine::close_list() {
    screen.list_open = false;
    screen.mae = screen.next = false;
    screen.row_visible.fill(false);
}

void BattleEngine::PushNext(bool next_page) {
    if (b.phase != 30 && b.phase != 40) return;
    b.list_page += next_page ? 1 : -1;
    // Pages count from 0 and list_page_max is the last one, so a press at either end stays where
    // it is.
    b.list_page = std::clamp(b.list_page, 0, std::max(0, b.list_page_max));
    screen.mae = b.list_page != 0;
    screen.next = b.list_page != b.list_page_max;
    // Has to be set before the command is called again, or open_list would go back to page 0.
    b.list_keep = 1;
    if (b.phase == 30)
        PushComa2();
    else
        PushComa3();
}

void BattleEngine::SelectItem(int r) {
    if (r < 0 || r > 4) return;
    if (b.phase != 30 && b.phase != 40) return;
    auto a = static_cast<size_t>(b.now_pc);
    int pos = b.list_page * 5 + r + 1;
    bool second = r == b.list_sel_row && b.list_sel_page == b.list_page;
    auto push_row = [&] {
        screen.row_pushed.fill(false);
        screen.row_pushed[static_cast<size_t>(r)] = true;
    };
    if (b.phase == 30) {
        if (!second) {
            se("se_select.mp3");
            int s = pos < kMahouList ? b.mahou_list[static_cast<size_t>(pos)] : 0;
            if (s != 0) {
                b.list_sel_row = r;
                b.list_sel_page = b.list_page;
                b.sel_mahou = s;
                b.sel_mp = Syouhi_Mp_Check(b, s, b.now_pc);
                screen.dougu_mes = format(tr("%s  消費MP%i", "%s  MP%i"),
                                          get_string(keys::mahou_data(s)).c_str(), b.sel_mp);
            } else {
                // With no row selected, touching an unlearned spell again is still a first touch
                // and can never confirm it.
                b.list_sel_row = -1;
                screen.dougu_mes = tr("未習得", "Not yet learned.");
            }
            push_row();
            return;
        }
        // sel_mp was worked out at the first touch. When MP is short the list stays open, so
        // another spell can be chosen.
        if (b.now_mp[a] < b.sel_mp) {
            screen.dougu_mes = tr("MPが足りません", "Not enough MP.");
            return;
        }
        se("se_btn2.mp3");
        close_list();
        Mahou_Syurui(b, b.sel_mahou);
        int kind = b.dougu_kind[a];
        // Kinds 1, 4 and 7 affect a whole side and need no target. Kind 8 asks for a party member,
        // and the remaining kinds ask for an enemy.
        if (kind == 1 || kind == 4 || kind == 7) {
            b.ktype[a] = 2;
            b.khani[a] = 1;
            b.mahou_no[a] = b.sel_mahou;
            b.koudou[a] = format(tr("%s→全体", "%s→ALL"), get_string(keys::mahou(b.sel_mahou)).c_str());
            complete_command();
        } else if (kind == 8) {
            b.phase = 32;
            Set_Mes_Pos(2);
            // Fallen members are marked as possible targets only for the spells that revive;
            // PushPc tests the same three numbers.
            bool revive = in(b.sel_mahou, {9, 10, 11});
            for (int s = 1; s < b.pc_max; ++s)
                if (revive || b.now_hp[static_cast<size_t>(s)] > 0) screen.sankaku[static_cast<size_t>(s)] = true;
        } else {
            b.phase = 31;
            Set_Mes_Pos(3);
            show_enemy_markers();
        }
        return;
    }
    int c = b.pc_no[a];
    if (!second) {
        se("se_select.mp3");
        b.list_sel_row = r;
        b.list_sel_page = b.list_page;
        push_row();
        b.sel_mahou = get_int(keys::pc_item_bk(c, pos));
        screen.dougu_mes = get_string(keys::item_data(b.sel_mahou));
        return;
    }
    se("se_btn2.mp3");
    Dougu_Syurui(b, b.sel_mahou);
    // A refused item leaves the list open with the reason in the message line, and the command is
    // not changed.
    if (b.dougu_syurui[a] == 3 || b.dougu_syurui[a] == 4) {
        screen.dougu_mes = item_refusal(b.dougu_syurui[a]);
        return;
    }
    // Counted from 0, unlike pos: page 1, row 2 is stored as 7, not 8.
    b.dougu_pos[a] = b.list_page * 5 + r;
    close_list();
    int kind = b.dougu_kind[a];
    if (kind == 1 || kind == 4 || kind == 7) {
        b.ktype[a] = 3;
        b.khani[a] = 1;
        b.koudou[a] = format(tr("%s→全体", "%s→ALL"), get_string(keys::item(b.sel_mahou)).c_str());
        complete_command();
    } else if (kind == 8) {
        b.phase = 42;
        Set_Mes_Pos(2);
        bool revive = b.sel_mahou == 10;
        for (int s = 1; s < b.pc_max; ++s)
            if (revive || b.now_hp[static_cast<size_t>(s)] > 0) screen.sankaku[static_cast<size_t>(s)] = true;
    } else {
        b.phase = 41;
        Set_Mes_Pos(3);
        show_enemy_markers();
    }
}

}  // namespace ril::battle
