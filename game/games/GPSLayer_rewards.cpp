// The check-in overlay's exchange of flowers for rewards and its reward list.
#include <algorithm>

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/games/GPSLayer.hpp"
#include "game/games/rules/CheckinRewards.hpp"
#include "game/services/MenuBuild.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril {

using namespace checkin_rules;
using rules_text::fmt;

// Shows the exchange of flowers for rewards and the two-page reward list, while the checkin_rules
// functions supply the due reward, the list entries and the hand-over result. hand_over passes on
// the due_no that item_get_check stored, so that must be current first. gps_state marks the step:
// 20 when the exchange opens, 23 during a hand-over, 21 when nothing was given, 30 for the list.
// PushList and SelectItem both look up entries by page_no, so a tapped row matches what is drawn
// on it.
void GPSLayer::item_get_check() {
    const Due d = Item_Get_Check();
    due_no = d.due_no;
    next_item = d.next_item;
    next_count = d.next_count;
}

void GPSLayer::PushExChange(engine::Node*) {
    gp.common->se_select("se_btn.mp3");
    gp.gps_state = 20;
    GLY_Visible(false);
    Set_Mes_Pos(0, Count_Text());
}

// Any result but Given puts the state back to 21 and shows message kind 1, with the music
// untouched.
void GPSLayer::hand_over() {
    gp.gps_state = 23;
    const HandOverResult r = Hand_Over(*gp.common, due_no);
    if (r.kind != HandOver::Given) {
        gp.gps_state = 21;
        Set_Mes_Pos(1);
        return;
    }
    Set_Mes_Pos(0, r.text);
    gp.common->bgm_select("0");
    gp.common->se_select("se_rare.mp3");
    // The return runs from the wait, so the reward text stays up for 7 seconds. PushReturn gets
    // null because no button was tapped.
    wait_then(7, [this] {
        gp.common->bgm_select("bgm_f6.mp3");
        PushReturn(nullptr);
    });
}

void GPSLayer::PushList(engine::Node*) {
    // Zero means the list is being opened and starts at page 0. Nonzero keeps page_no and only
    // refills the rows; it is cleared below, so each page turn has to set it again.
    if (paging == 0) {
        gp.common->se_select("se_btn.mp3");
        gp.gps_state = 30;
        entry_cnt = kListEntries;
        last_page = 1;
        page_no = 0;
        GLY_Visible(false);
        Mes_Window_Visible(false);
        // Shows all rows and both arrows, so it must run before the code below that hides what
        // this page lacks.
        Char_Window_Visible(true);
        ui::show(gp.return_menu, true);
        gp.overlay->set_opacity(100);
    }
    paging = 0;
    for (int r = 1; r <= kRowsPerPage; ++r) {
        const size_t i = static_cast<size_t>(r);
        ui::show(gp.row_icon[i], false);
        ui::show(gp.row_label[i], false);
        ui::set_pictures(gp.row_item[i], "item_btn.png", "item_btn.png");
        // An entry of 0 leaves the row without icon and name, but its button can stay visible;
        // SelectItem therefore handles 0 too.
        if (const int e = List_Entry(page_no, r)) {
            const int item = Reward_Of(e).item;
            gp.row_icon[i]->set_texture(fmt("item_icon%d.png", gp.common->Item_Icon_Select(item)));
            gp.row_label[i]->set_text(rules_text::item_name(item));
            ui::show(gp.row_icon[i], true);
            ui::show(gp.row_label[i], true);
        }
    }
    ui::show(gp.prev_menu, page_no != 0);
    ui::show(gp.next_menu, page_no != 1);
}

void GPSLayer::SelectItem(engine::Node* sender) {
    gp.common->se_select("se_select.mp3");
    // A null sender gives row 0, which matches no button, so all of them return to the plain
    // picture.
    const int row = sender ? sender->tag() : 0;
    for (int r = 1; r <= kRowsPerPage; ++r) {
        const char* pic = r == row ? "item_btn_pushed.png" : "item_btn.png";
        ui::set_pictures(gp.row_item[static_cast<size_t>(r)], pic, pic);
    }
    const int e = List_Entry(page_no, row);
    if (e == 0) {
        gp.data_label->set_text("");
        gp.count_label->set_text("");
        gp.stat_label->set_text("");
        for (int s = 1; s < member_end; ++s) gp.char_back[static_cast<size_t>(s)]->set_texture("c_win_back.png");
        return;
    }
    const Reward reward = Reward_Of(e);
    gp.data_label->set_text(get_string(keys::item_data(reward.item)));
    gp.count_label->set_text(Flowers_Label(reward.flowers));
    gp.stat_label->set_text(reward.item > 100 ? gp.common->Get_Soubi_St(reward.item) : std::string());
    // member_end is one past the last party slot: 4 covers slots 1 to 3, and 1 covers none.
    for (int s = 1; s < member_end; ++s) {
        const size_t i = static_cast<size_t>(s);
        gp.char_back[i]->set_texture(Equip_Back(*gp.common, member_id[i], reward.item));
    }
}

void GPSLayer::Char_Window_Visible(bool flag) {
    // The party size comes from the live overlay, not from this, which may be the shrine's bare
    // object.
    GPSLayer* live = gp.layer;
    if (!live) return;
    for (int s = 1; s < live->member_end; ++s) {
        const size_t i = static_cast<size_t>(s);
        for (engine::Node* n : std::initializer_list<engine::Node*>{gp.char_back[i], gp.char_window[i], gp.hp_label[i],
                                                                    gp.mp_label[i], gp.lv_label[i]})
            ui::show(n, flag);
        ui::show(gp.dead_mark[i], flag && hp_now(live->member_id[i]) == 0);
    }
    ui::show(gp.return_menu, flag);
    for (int r = 1; r <= kRowsPerPage; ++r) {
        const size_t i = static_cast<size_t>(r);
        ui::show(gp.row_icon[i], flag);
        ui::show(gp.row_menu[i], flag);
        ui::show(gp.row_label[i], flag);
    }
    for (engine::Node* n : std::initializer_list<engine::Node*>{gp.item_window, gp.nedan_window1, gp.nedan_window2,
                                                                gp.data_label, gp.count_label, gp.stat_label,
                                                                gp.prev_menu, gp.next_menu})
        ui::show(n, flag);
}

void GPSLayer::Set_HPMP(int slot) {
    GPSLayer* live = gp.layer;
    const int lastmap = get_int(stored::lastmap);
    // Both map bounds are included, so 700 and 800 pass. With member_end 3 only slots 1 and 2 are
    // refreshed.
    if (!live || slot < 1 || slot >= live->member_end || lastmap < 700 || lastmap > 800) return;
    const size_t i = static_cast<size_t>(slot);
    ui::show_hpmp(gp.hp_label[i], gp.mp_label[i], gp.dead_mark[i], get_int(keys::member(slot)));
}

}  // namespace ril
