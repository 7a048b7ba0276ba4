// The party menu's spell page and the warp list shared by the warp spell and the warp gem; the
// touch that hands a warp or escape to the place scene.
#include <algorithm>

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/MenuBuild.hpp"
#include "game/services/MenuLayer.hpp"
#include "game/services/rules/MenuSpells.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril {

using rules_text::fmt;

// Lets the player cast from a member's spell list and pick a destination, both by two taps: the
// first on a row marks it and explains it, the second on the same row and page acts. spell_pc
// fills the list, select_spell_row casts, and a warp outcome hands over to Ruura_Set, whose rows
// answer in SelectRuura. The field cno carries the stage from one call to the next. move_finish
// reads it together with item_sel, warp_page and warp_push, so these must keep their values from
// the confirming tap until the move.
void MenuLayer::build_warp_rows() {
    for (size_t k = 0; k < ml.warp_menu.size(); ++k) {
        const float y = 515.0f - 80.0f * static_cast<float>(k);
        ml.warp_menu[k] = ui::button(this, "item_btn.png", "item_btn.png", 450, y,
                                     [this](engine::Node* s) { SelectRuura(s); }, &ml.warp_btn[k], static_cast<int>(k));
        ml.warp_label[k] = ui::label(this, "", static_cast<float>(text_size()), ui::kBlack, 310, y - 15);
    }
    hide_warp_rows();
}

void MenuLayer::Mahou_Set() {
    const menu_rules::SpellList l = menu_rules::Mahou_Set(selected_character());
    spell_list = l.spell_list;
    spell_cnt = l.spell_cnt;
}

void MenuLayer::spell_pc(bool by_tag, engine::Node* sender) {
    if (silent != 1) ml.common->se_select(refresh == 0 ? "se_btn.mp3" : "se_select.mp3");
    // The mute lasts for one call, so the next opening of the page sounds again unless silent is
    // set anew.
    silent = 0;
    if (by_tag) {
        page = 0;
        row_sel = -1;
        ui::show(ml.prev_menu, false);
        Set_Mes_Pos("");
        // Without a sender, or with a tag that has no party slot, pc_sel stays and the page opens
        // for the member chosen before.
        if (sender && party().has_slot(sender->tag())) pc_sel = sender->tag();
    }
    refresh = 0;
    c_win_init();
    back_pc_change(pc_sel);
    ml.win_back[static_cast<size_t>(pc_sel)]->set_texture("c_win_back2.png");
    Mahou_Set();
    draw_spell_rows();
    // Two pages of five rows are offered, so six spells are the first count that needs the second
    // page.
    ui::show(ml.next_menu, spell_cnt >= 6 && page == 0);
    ui::show(ml.prev_menu, page == 1);
}

void MenuLayer::draw_spell_rows() {
    hide_rows();
    // row_sel is a row within a page, not a list index, so the page must match too; otherwise the
    // same row would look marked on both pages.
    mark_row(row_sel >= 0 && row_page == page ? row_sel : -1);
    for (int k = 0; k < 5; ++k) {
        const int at = page * 5 + k;
        // With page 1 and spell_cnt 7, rows 0 and 1 show entries 5 and 6; row 2 asks for entry 7
        // and ends the loop.
        if (at >= spell_cnt || at >= static_cast<int>(spell_list.size())) break;
        const size_t i = static_cast<size_t>(k);
        ml.row_label[i]->set_text(menu_rules::Spell_Row_Label(spell_list[static_cast<size_t>(at)]));
        ui::show(ml.row_menu[i], true);
        ui::show(ml.row_label[i], true);
    }
}

void MenuLayer::select_spell_row() {
    const int at = page * 5 + row_push;
    if (at < 0 || at >= spell_cnt || at >= static_cast<int>(spell_list.size())) return;
    if (row_push != row_sel || row_page != page) {
        ml.common->se_select("se_select.mp3");
        const int spell = spell_list[static_cast<size_t>(at)];
        const menu_rules::SpellPoint sp = menu_rules::Spell_Point(selected_character(), spell);
        if (spell == 0) {
            // A spell of 0 is explained but cannot be cast: with row_sel at -1, the next tap on it
            // counts as a first tap again.
            row_sel = -1;
        } else {
            row_sel = row_push;
            row_page = page;
            item_sel = spell;
            mp_now = sp.mp_now;
            mp_cost = sp.cost;
        }
        Set_Mes_Pos(sp.message);
        mark_row(row_push);
        return;
    }
    ml.common->se_select("se_btn.mp3");
    const menu_rules::CastResult r = menu_rules::Spell_Cast(party(), pc_sel, item_sel);
    // This outcome returns before the rows are hidden, so the list stays open and another row can
    // be tapped.
    if (r.outcome == menu_rules::CastOutcome::CasterDown) {
        Set_Mes_Pos(r.message);
        return;
    }
    hide_rows();
    ui::show(ml.prev_menu, false);
    ui::show(ml.next_menu, false);
    switch (r.outcome) {
        case menu_rules::CastOutcome::NotEnoughMp:
            Mes_Window_Visible(true);
            Set_Mes_Pos(r.message);
            cno = kSpellDone;
            // With item_sel at 0, move_finish goes to the top page and attempts no move.
            item_sel = 0;
            break;
        case menu_rules::CastOutcome::ChooseTarget:
            cno = kSpellTarget;
            target_sel = 0;
            show_targets(true);
            break;
        case menu_rules::CastOutcome::Warp:
            Mes_Window_Visible(true);
            cno = kSpellWarp;
            Ruura_Set();
            break;
        case menu_rules::CastOutcome::Done:
            ml.common->se_select("efse99.mp3");
            [[fallthrough]];
        default:
            cno = kSpellDone;
            Mes_Window_Visible(true);
            Set_Mes_Pos(r.message);
            for (int slot : r.changed_slots) {
                if (!party().has_slot(slot)) continue;
                const size_t i = static_cast<size_t>(slot);
                const int c = member_id[i];
                const int hp = hp_now(c);
                ml.hp_label[i]->set_text(fmt("HP %d", hp));
                // The qualifier is needed because the member mp_now, set when a row is marked,
                // hides the function of the same name.
                ml.mp_label[i]->set_text(fmt("MP %d", ril::mp_now(c)));
                if (hp != 0) ui::show(ml.dead_img[i], false);
                HPMP_Change(slot);
            }
            break;
    }
}

void MenuLayer::Ruura_Set() {
    warp_page = 0;
    // No row has the number -1, so the first tap only marks, whatever warp_row_page still holds
    // from an earlier list.
    warp_row = -1;
    ui::show(ml.prev_menu, false);
    warp_list = menu_rules::Ruura_Set();
    warp_cnt = static_cast<int>(warp_list.size());
    warp_max_page = menu_rules::Get_Max_Page(warp_cnt, 5);
    draw_warp_rows();
}

void MenuLayer::draw_warp_rows() {
    hide_warp_rows();
    for (size_t k = 0; k < ml.warp_btn.size(); ++k) {
        const bool marked = static_cast<int>(k) == warp_row && warp_row_page == warp_page;
        const char* pic = marked ? "item_btn_pushed.png" : "item_btn.png";
        ui::set_pictures(ml.warp_btn[k], pic, pic);
        const int at = warp_page * 5 + static_cast<int>(k);
        if (at >= warp_cnt) continue;
        ml.warp_label[k]->set_text(get_string(keys::ruura_name(warp_list[static_cast<size_t>(at)])));
        ui::show(ml.warp_menu[k], true);
        ui::show(ml.warp_label[k], true);
    }
    ui::show(ml.prev_menu, warp_page > 0);
    ui::show(ml.next_menu, warp_page < warp_max_page);
}

void MenuLayer::SelectRuura(engine::Node* sender) {
    if (cno != kItemWarp && cno != kSpellWarp) return;
    warp_push = sender ? sender->tag() : 0;
    if (warp_push != warp_row || warp_row_page != warp_page) {
        ml.common->se_select("se_select.mp3");
        warp_row = warp_push;
        warp_row_page = warp_page;
        draw_warp_rows();
        return;
    }
    ml.common->se_select("se_btn.mp3");
    hide_warp_rows();
    ui::show(ml.prev_menu, false);
    ui::show(ml.next_menu, false);
    Mes_Window_Visible(true);
    // Read before cno is overwritten on the next line, as the text below also depends on which
    // list was open.
    const bool by_spell = cno == kSpellWarp;
    cno = by_spell ? kSpellDone : kItemEscape;
    Set_Mes_Pos(menu_rules::Warp_Chosen_Text(by_spell, selected_character()));
}

int MenuLayer::dungeon_check() { return menu_rules::dungeon_check(item_sel); }

void MenuLayer::move_finish() {
    if (item_sel != 6 && item_sel != 7) {
        to_top();
        return;
    }
    menu_rules::MovePayer payer;
    // SelectRuura left kSpellDone for the spell and kItemEscape for the item, which is how the
    // payer is told apart here.
    payer.by_spell = cno == kSpellDone;
    payer.character = selected_character();
    payer.position = selected_position();
    const int at = warp_page * 5 + warp_push;
    // Row 2 on page 1 is entry 7. An index outside the list passes 0 as the destination.
    const int destination = at >= 0 && at < warp_cnt ? warp_list[static_cast<size_t>(at)] : 0;
    const menu_rules::MoveResult r = menu_rules::Move_Finish(item_sel, destination, payer);
    if (!r.moved) {
        Set_Mes_Pos(r.message);
        // The refusal text stays up, and the cleared item_sel makes the next call return to the
        // top page.
        item_sel = 0;
        return;
    }
    ml.common->se_select("se_hokora.mp3");
    if (payer.by_spell && party().has_slot(pc_sel))
        ml.mp_label[static_cast<size_t>(pc_sel)]->set_text(fmt("MP %d", ril::mp_now(payer.character)));
    cno = kLeaving;
}

}  // namespace ril
