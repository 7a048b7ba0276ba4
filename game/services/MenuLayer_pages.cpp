// The party menu's equipment and ability rows, status page and settings page.
#include <algorithm>

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/MenuBuild.hpp"
#include "game/services/MenuLayer.hpp"
#include "game/services/rules/Equipment.hpp"
#include "game/services/rules/MenuAbilities.hpp"
#include "game/services/rules/MenuEquipment.hpp"
#include "game/services/rules/MenuSettings.hpp"
#include "game/services/rules/MenuStatus.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril {

using rules_text::fmt;
using rules_text::Text2;
using rules_text::tr;

namespace {
// Rows are 150 apart. A title's y is its lower edge, because build_settings anchors it at its
// corner, so each button is placed 50 higher to sit beside it: 820 for the first title, 870 for
// its button.
constexpr float kSetTitleY[5] = {820, 670, 520, 370, 220};
constexpr float kSetBtnY[5] = {870, 720, 570, 420, 270};
// Row 0 is at 595 and row 5 at 595 - 400 = 195.
float six_row_y(int k) { return 595.0f - 80.0f * static_cast<float>(k); }
// The ability slots show with the message window (centre y 655, 220 high): they start below it.
float abi_row_y(int k) { return six_row_y(k) - 90.0f; }
}  // namespace

// ---- building -----------------------------------------------------------------------------------

void MenuLayer::build_status_texts() {
    // The language is read once, so all fixed texts built here are in the same one.
    const bool en = rules_text::english();
    auto text = [en](const char* jp, const char* e) { return std::string(en ? e : jp); };
    // The page's panel ends at x 590: a class name too long for it is drawn narrower.
    ml.job_label = ui::label(this, "", 30, ui::kGold, 200, 650, 0, {380, 0});
    ml.job_label->set_condensed(true);
    // Names and values are two labels of the same size and starting height, matched only by their
    // line breaks. A line added or taken out here needs the same change in the text Status_Texts
    // gives for the values.
    ml.st_names = ui::label(this,
                            text("ちから\nすばやさ\nまもり\n\n最大ＨＰ\n最大ＭＰ\n\n攻撃力\n防御力\n\n経験値\n次のLV",
                                 "Strength\nSpeed\nVitality\n\nMaxHP\nMaxMP\n\nAttack\nDefense\n\nEXP\nNextLV"),
                            25, ui::kWhite, 200, 190, 0, {200, 450});
    ml.st_values = ui::label(this, "", 25, ui::kWhite, 330, 190, 0, {250, 450});
    // One label carries both headings. The seven line breaks push the second one down to the
    // ability text, past the five equipment lines.
    ml.eq_heading = ui::label(this, text("装備\n\n\n\n\n\n\nアビリティ", "Equip\n\n\n\n\n\n\nAbility"), 30, ui::kGold, 200,
                              315, 0, {250, 400});
    ml.eq_names = ui::label(this, text("ぶき\nよろい\nたて\nかぶと\nアクセ", "Weapon\nArmor\nShield\nHelmet\nAcc"), 25,
                            ui::kWhite, 200, 365, 0, {200, 300});
    // A long item name is drawn narrower rather than broken, so each stays in line with its slot's name.
    ml.eq_values = ui::label(this, "", 25, ui::kWhite, 310, 365, 0, {320, 300});
    ml.eq_values->set_condensed(true);
    ml.abi_text = ui::label(this, "", 25, ui::kWhite, 200, 80, 0, {270, 300});
    ml.spell_heading = ui::label(this, text("習得魔法一覧", "Magic List"), 30, ui::kGold, 200, 750);
    // The spell list is split into two columns, with the second 210 to the right of the first.
    ml.spell_text1 = ui::label(this, "", 20, ui::kWhite, 200, 175, 0, {200, 570});
    ml.spell_text2 = ui::label(this, "", 20, ui::kWhite, 410, 175, 0, {200, 570});
}

void MenuLayer::build_equipment_rows() {
    const float size = static_cast<float>(text_size());
    for (int k = 0; k < 6; ++k) {
        const size_t i = static_cast<size_t>(k);
        // The tag k is the row number, which SelectSoubi stores as the kind of equipment to
        // change.
        ml.soubi_menu[i] = ui::button(this, "item_btn.png", "item_btn.png", 450, six_row_y(k),
                                      [this](engine::Node* s) { SelectSoubi(s); }, &ml.soubi_btn[i], k);
        ml.soubi_label[i] = ui::label(this, "", size, ui::kBlack, 310, six_row_y(k) - 15);
    }
    // Hiding with false skips the part that reads the labels, so no selected member is needed
    // while the menu is being built.
    show_soubi_rows(false);
    for (int k = 0; k < 6; ++k) {
        const size_t i = static_cast<size_t>(k);
        // The message window's lower edge is at 655 - 110 = 545. The first slot is at 595 - 90 =
        // 505 and the sixth at 105.
        ml.abi_menu[i] = ui::button(this, "item_btn.png", "item_btn.png", 450, abi_row_y(k),
                                    [this](engine::Node* s) { SelectAbi(s); }, &ml.abi_btn[i], k);
        ml.abi_label[i] = ui::label(this, "", size, ui::kBlack, 310, abi_row_y(k) - 15);
        ml.abi_menu[i]->set_visible(false);
        ml.abi_label[i]->set_visible(false);
    }
}

void MenuLayer::build_settings() {
    // The five titles first, then the five buttons.
    for (int r = 0; r < 5; ++r) {
        const size_t i = static_cast<size_t>(r);
        ml.set_title[i] = ui::sprite(this, fmt("setting_title%d.png", r + 1), 200, kSetTitleY[i]);
        ml.set_title[i]->set_anchor({0, 0});
    }
    for (int r = 0; r < 5; ++r) {
        const size_t i = static_cast<size_t>(r);
        // All five start with the same picture, and Setting_Btn_Set puts in the one for the stored
        // setting. The tag r tells PushSetting which setting was pressed.
        ml.set_menu[i] = ui::button(this, "setting_btn1.png", "setting_btn1.png", 530, kSetBtnY[i],
                                    [this](engine::Node* s) { PushSetting(s); }, &ml.set_btn[i], r);
    }
}

// ---- equipment -------------------------------------------------------------------------------

void MenuLayer::show_soubi_rows(bool flag) {
    // Labels are read again each time the rows appear, so a change of member or equipment shows up
    // without a separate update.
    if (flag) {
        const auto labels = menu_rules::Soubi_Row_Labels(selected_character());
        for (size_t k = 0; k < 6 && k < labels.size(); ++k) ml.soubi_label[k]->set_text(labels[k]);
    }
    for (size_t k = 0; k < 6; ++k) {
        ui::show(ml.soubi_menu[k], flag);
        ui::show(ml.soubi_label[k], flag);
    }
}

void MenuLayer::soubi_pc(bool by_tag, engine::Node* sender) {
    // The same rule as on the items page: silent mutes one press, and refresh chooses the sound
    // before it is cleared.
    if (silent != 1) ml.common->se_select(refresh == 0 ? "se_btn.mp3" : "se_select.mp3");
    silent = 0;
    refresh = 0;
    row_sel = -1;
    Set_Mes_Pos("");
    // An empty slot keeps the member selected before, which the window index below relies on.
    if (by_tag && sender && party().has_slot(sender->tag())) pc_sel = sender->tag();
    hide_rows();
    c_win_init();
    ml.win_back[static_cast<size_t>(pc_sel)]->set_texture("c_win_back2.png");
    back_pc_change(pc_sel);
    // This comes after pc_sel is settled, because the labels are read for the selected character.
    show_soubi_rows(true);
}

void MenuLayer::draw_candidate_rows(const char* remove_jp, const char* remove_en) {
    hide_rows();
    mark_row(row_sel >= 0 && row_page == page ? row_sel : -1);
    for (int k = 0; k < 5; ++k) {
        // On page 1 the rows are entries 5 to 9. With seven candidates, entries 5 and 6 are drawn
        // and the loop stops at 7, leaving the other rows hidden by hide_rows.
        const int at = page * 5 + k;
        if (at >= cand_cnt) break;
        const size_t i = static_cast<size_t>(k);
        const int id = cand_list[static_cast<size_t>(at)];
        // An id of 0 is the entry that takes off what is worn, so it has no item name and shows
        // the caller's wording.
        ml.row_label[i]->set_text(id == 0 ? std::string(rules_text::english() ? remove_en : remove_jp)
                                          : rules_text::item_name(id));
        ui::show(ml.row_menu[i], true);
        ui::show(ml.row_label[i], true);
    }
    // Each page button appears only if there is a page on its side. With a single page max_page is
    // 0 and neither is shown.
    ui::show(ml.prev_menu, page > 0);
    ui::show(ml.next_menu, page < max_page);
}

void MenuLayer::SelectSoubi(engine::Node* sender) {
    if (cno != kEquipment) return;
    ml.common->se_select("se_btn.mp3");
    ml.soubi_kind = sender ? sender->tag() : 0;
    const int c = selected_character();
    // A refusal comes before any state or row changes, so the equipment rows stay up and can be
    // pressed again.
    if (!menu_rules::Soubi_Change_Allowed(c)) return;
    page = 0;
    row_sel = -1;
    show_soubi_rows(false);
    Mes_Window_Visible(true);
    ui::show(ml.prev_menu, false);
    Set_Mes_Pos("");
    // Abilities need one more step than equipment: the player picks a slot first, and SelectAbi
    // then makes the candidate list.
    if (ml.soubi_kind == menu_rules::kAbilityRow) {
        cno = kAbilities;
        show_abi_slots();
        return;
    }
    cno = kEquipmentChoice;
    // List, count and last page are set together before drawing, as draw_candidate_rows and the
    // page turns in PushNext read all three.
    cand_list = menu_rules::Soubi_Set(ml.soubi_kind, c);
    cand_cnt = static_cast<int>(cand_list.size());
    max_page = menu_rules::Get_Max_Page(cand_cnt, 5);
    draw_candidate_rows("はずす", "Remove equipment");
}

void MenuLayer::select_candidate_row() {
    // The row number counts within the page. A press on a row beyond the end of the list is
    // dropped before the list is read.
    const int at = page * 5 + row_push;
    if (at < 0 || at >= cand_cnt) return;
    const int c = selected_character();
    // The first press on a row selects and previews it, with nothing changed in the store. Only a
    // second press on the same row of the same page goes on to equip it.
    if (row_push != row_sel || row_page != page) {
        ml.common->se_select("se_select.mp3");
        row_sel = row_push;
        row_page = page;
        mark_row(row_sel);
        item_sel = cand_list[static_cast<size_t>(at)];
        if (cno == kEquipmentChoice) {
            // The preview compares the character's values before and after the item; the three
            // results are also kept in the layer's own fields.
            const menu_rules::SoubiPreview p = menu_rules::Soubi_St_Set(item_sel, c, ml.soubi_kind);
            st_old = p.st_old;
            st_new = p.st_new;
            st_kind = p.st_kind;
            Set_Mes_Pos(menu_rules::Soubi_Preview_Text(ml.soubi_kind, p));
        } else {
            Set_Mes_Pos(get_string(keys::item_data(item_sel)));
        }
        return;
    }
    if (cno == kEquipmentChoice) {
        menu_rules::Soubi_Equip(ml.soubi_kind, c, item_sel);
    } else {
        // cno tells which of the two lists is open, and abi_slot was chosen earlier in SelectAbi.
        // MP modes are checked again afterwards, since they depend on the abilities now set.
        menu_rules::Abi_Slot_Set(party(), pc_sel, abi_slot, item_sel);
        Mp_Abi_Check();
    }
    // The values are worked out after the change has been made, so the windows show the new
    // equipment, and flush follows both.
    Soubi_St_Set2();
    flush();
    // Clearing the choice makes the next press in a new list a preview again. If row 2 stayed
    // selected, pressing row 2 on page 0 could equip at once.
    row_sel = -1;
    page = 0;
    back_to_soubi_rows();
    ml.common->se_select("se_soubi.mp3");
}

void MenuLayer::Soubi_St_Set2() {
    const int c = selected_character();
    // The ril:: prefix names the function in the namespace, whatever the class declares under the
    // same name.
    ril::Soubi_St_Set3(c);
    // The character's values are already updated at this point; without a valid slot only the
    // window texts are left out.
    if (!party().has_slot(pc_sel)) return;
    const size_t i = static_cast<size_t>(pc_sel);
    ml.hp_label[i]->set_text(fmt("HP %i", hp_now(c)));
    ml.mp_label[i]->set_text(fmt("MP %i", ril::mp_now(c)));
}

// ---- abilities -----------------------------------------------------------------------------

void MenuLayer::show_abi_slots() {
    const int c = selected_character();
    const int rows = menu_rules::Abi_Slot_Rows(c);
    for (int k = 0; k < 6; ++k) {
        const size_t i = static_cast<size_t>(k);
        // Slot keys count from 1, hence k + 1. The store holds a small ability number and the item
        // names for abilities start at 600, so a stored 3 shows the name of item 603. All six
        // texts are set, but only the first rows slots are shown.
        ml.abi_label[i]->set_text(rules_text::item_name(600 + get_int(keys::pc_abi(c, k + 1))));
        ui::show(ml.abi_menu[i], k < rows);
        ui::show(ml.abi_label[i], k < rows);
    }
    Set_Mes_Pos("");
    ui::show(ml.prev_menu, false);
    ui::show(ml.next_menu, false);
}

void MenuLayer::SelectAbi(engine::Node* sender) {
    if (cno != kAbilities) return;
    ml.common->se_select("se_btn.mp3");
    // A missing sender means the first slot, and the clamp keeps the value within the six slots
    // there are.
    abi_slot = std::clamp(sender ? sender->tag() : 0, 0, 5);
    cno = kAbilityChoice;
    page = 0;
    row_sel = -1;
    Set_Mes_Pos("");
    cand_list = menu_rules::Abi_Set(selected_character());
    cand_cnt = static_cast<int>(cand_list.size());
    max_page = menu_rules::Get_Max_Page(cand_cnt, 5);
    for (size_t k = 0; k < 6; ++k) {
        ui::show(ml.abi_menu[k], false);
        ui::show(ml.abi_label[k], false);
    }
    draw_candidate_rows("はずす", "Remove Ability");
}

void MenuLayer::Mp_Abi_Check() {
    // Every member is checked, not just the one whose ability changed. The modes are stored by
    // character number and not by party slot, so the number is checked against the table's size
    // first.
    for (int s = 1; s < pc_end; ++s) {
        const int c = member_id[static_cast<size_t>(s)];
        if (c >= 0 && c < static_cast<int>(mp_mode.size())) mp_mode[static_cast<size_t>(c)] = menu_rules::Mp_Abi_Check(c);
    }
}

void MenuLayer::Abi_Cnt_Check() { menu_rules::Abi_Cnt_Check(party()); }

// ---- status -------------------------------------------------------------------------------------

void MenuLayer::Status_Visible(int type) {
    engine::Label* all[] = {ml.st_names,  ml.st_values,    ml.job_label,   ml.eq_names,    ml.eq_values,
                            ml.abi_text,  ml.eq_heading,   ml.spell_text1, ml.spell_text2, ml.spell_heading};
    // Everything is hidden first, so no text of the previous page stays behind. A type other than
    // 0, 1 or 2 leaves the whole page blank.
    for (auto* l : all) ui::show(l, false);
    switch (type) {
        case 0:
            ui::show(ml.st_names, true);
            ui::show(ml.st_values, true);
            ui::show(ml.job_label, true);
            break;
        case 1:
            ui::show(ml.eq_names, true);
            ui::show(ml.eq_values, true);
            ui::show(ml.abi_text, true);
            ui::show(ml.eq_heading, true);
            break;
        case 2:
            ui::show(ml.spell_text1, true);
            ui::show(ml.spell_text2, true);
            ui::show(ml.spell_heading, true);
            break;
        default:
            break;
    }
}

void MenuLayer::status_pc(bool by_tag, engine::Node* sender) {
    if (silent != 1) ml.common->se_select(refresh == 0 ? "se_btn.mp3" : "se_select.mp3");
    silent = 0;
    // The page is not reset here, unlike on the items page, so pressing another member shows the
    // same status page for that member.
    if (by_tag && sender && party().has_slot(sender->tag())) pc_sel = sender->tag();
    refresh = 0;
    c_win_init();
    back_pc_change(pc_sel);
    ml.win_back[static_cast<size_t>(pc_sel)]->set_texture("c_win_back2.png");
    const menu_rules::StatusTexts t = menu_rules::Status_Texts(selected_character());
    ml.job_label->set_text(t.job);
    // Only the labels of the current page are filled below. A page turn must therefore come back
    // through this method, or the newly shown labels would still hold the texts of an earlier
    // member.
    Status_Visible(page);
    switch (page) {
        case 0: ml.st_values->set_text(t.st_values); break;
        case 1:
            ml.eq_values->set_text(t.eq_values);
            ml.abi_text->set_text(t.abi_text);
            break;
        case 2:
            ml.spell_text1->set_text(t.spell_text1);
            ml.spell_text2->set_text(t.spell_text2);
            break;
        default: break;
    }
}

// ---- settings ---------------------------------------------------------------------------------

void MenuLayer::Setting_Item_Visible(bool flag) {
    for (size_t r = 0; r < 5; ++r) {
        ui::show(ml.set_title[r], flag);
        ui::show(ml.set_menu[r], flag);
    }
}

void MenuLayer::Setting_Btn_Set() {
    ml.common->se_select("se_btn.mp3");
    for (int r = 0; r < 5; ++r) {
        // Each picture is asked for again from the rules, so this has to run after a setting has
        // changed. The same picture serves as normal and pressed, as it shows the setting's value
        // and not the press.
        const std::string pic = menu_rules::Setting_Btn_Picture(r);
        ui::set_pictures(ml.set_btn[static_cast<size_t>(r)], pic, pic);
    }
}

void MenuLayer::PushSetting(engine::Node* sender) {
    if (cno != kSettings || !sender) return;
    // The rules change the setting first; the redraw after it then picks up the new value for all
    // five buttons.
    menu_rules::PushSetting(sender->tag());
    Setting_Btn_Set();
}

}  // namespace ril
