// The party menu's frame: creation and layout, the closed-menu button, the window operations,
// the mode machine (commands, back, touches, yes/no) and the HP/MP refresh other screens call.
#include "game/services/MenuLayer.hpp"

#include "game/core/Hooks.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/MenuBuild.hpp"
#include "game/services/ShopLayer.hpp"
#include "game/services/rules/Coupon.hpp"
#include "game/services/rules/Equipment.hpp"
#include "game/services/rules/MenuItems.hpp"
#include "game/services/rules/MenuSettings.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril {

// The static entry points Set_HPMP and close_open_menu find the live menu through ml.layer and
// return at once when it is null.
MenuLayercls ml;

using rules_text::fmt;
using rules_text::Text2;
using rules_text::tr;

namespace {

// Commands count from 1, so entry 0 is a filler in this table and in the position tables below;
// the index is also the button's tag.
constexpr const char* kComCaption[6] = {"", "com_item.png", "com_mahou.png", "com_status.png", "com_soubi.png",
                                        "com_setting.png"};
constexpr float kComY[6] = {0, 800, 620, 440, 260, 80};
constexpr float kScX[5] = {0, 300, 500, 300, 500};
constexpr float kScY[5] = {0, 400, 400, 200, 200};

// Slot 1 sits at base and each later slot 200 lower: base 820 gives 820, 620, 420 and 220.
float slot_y(int s, float base) { return base - 200.0f * static_cast<float>(s - 1); }

}  // namespace

// Copies the slots into the form the rules code takes. It is made anew on each call, so it follows
// member_id and pc_end.
menu_rules::MenuParty MenuLayer::party() const {
    menu_rules::MenuParty p;
    p.member_id = member_id;
    p.pc_end = pc_end;
    return p;
}

// pc_sel is a slot from 1 up, not a character id; the rules calls need the id, which the party
// looks up here.
int MenuLayer::selected_character() const { return party().character(pc_sel); }

bool MenuLayer::init() {
    open();
    ml.store = &engine::store();
    cno = kTop;
    page = 0;
    refresh = 0;
    silent = 0;
    row_sel = -1;
    row_page = 0;

    // The party has to be read before build_frame, which makes nodes only for slots 1 to pc_end -
    // 1. pc_end is one past the last filled slot, so a party of three gives 4.
    const menu_rules::MenuParty p = menu_rules::Menu_Party();
    member_id = p.member_id;
    pc_end = p.pc_end;
    for (int s = 1; s <= 4; ++s) ml.pc_name[static_cast<size_t>(s)] = rules_text::pc_name(member_id[static_cast<size_t>(s)]);

    build_frame();

    // pc_end above 3 means slot 3 is filled, so its buttons exist. The swap has to follow
    // build_frame, which gives them the picture of the character's id.
    const bool crack = ml.common->crack_check() == 1 && pc_end > 3;
    if (crack) {
        ui::set_pictures(ml.sc_btn[3], "sc_btn10.png", "sc_btn10.png");
        ui::set_pictures(ml.win_btn[3], "c_win10.png", "c_win10.png");
    }

    ui::show(ml.prev_menu, false);
    ui::show(ml.next_menu, false);
    ui::show(ml.yes_menu, false);
    ui::show(ml.no_menu, false);
    Status_Visible(9);
    TWS_Btn_Visible(false);
    Mes_Window_Visible(false);
    Setting_Item_Visible(false);

    // The menu learns of changes made by the place scene by polling the stored keys ten times a
    // second.
    schedule(&MenuLayer::movecheck, 0.1f);
    return true;
}

// Slots without a member keep null pointers in the record. ui::show and ui::set_pictures accept
// null, but direct calls on a node need a slot below pc_end.
void MenuLayer::build_frame() {
    ml.menu_btn_menu = ui::button(this, "menu.png", "menu_pushed.png", 205, 410, bind(&MenuLayer::PushMenu), &ml.menu_btn);
    // Moves the button just made from its starting place to the one the rules give, so it must
    // come after the creation.
    Key_Pos_Change();
    ml.back_img = ui::backdrop(this, "shop_back2.png", 320, 568);
    ml.face_img = ui::backdrop(this, "mc_back1.png", 320, 528);
    ml.face_img->set_scale(0.9f);

    const bool en = rules_text::english();
    for (int s = 1; s < pc_end; ++s) {
        const size_t i = static_cast<size_t>(s);
        // Pictures go by character id while positions and tags go by slot: if slot 2 holds
        // character 5, it shows c_win5.png at the second place and its button carries tag 2.
        const int c = member_id[i];
        ml.win_back[i] = ui::sprite(this, "c_win_back.png", 90, slot_y(s, 820));
        const std::string win = fmt("c_win%i.png", c);
        ml.win_menu[i] = ui::button(this, win, win, 90, slot_y(s, 820), bind(&MenuLayer::PushPc), &ml.win_btn[i], s);
        ui::party_labels(this, c, slot_y(s, 820), ml.hp_label[i], ml.mp_label[i], ml.lv_label[i]);
        const std::string sc = fmt("sc_btn%i.png", c);
        ml.sc_menu[i] = ui::button(this, sc, sc, kScX[i], kScY[i], bind(&MenuLayer::PushPc2), &ml.sc_btn[i], s);
        // The target buttons stay hidden until show_targets brings them up to choose a member.
        ml.sc_menu[i]->set_visible(false);
        ml.bless_mark[i] = ui::sprite(this, en ? "syuku_mark_eng.png" : "syuku_mark.png", 90, slot_y(s, 770));
        ml.bless_mark[i]->set_visible(false);
        ml.dead_img[i] = ui::sprite(this, "dead_img.png", 90, slot_y(s, 820));
    }
    for (int c = 1; c <= 5; ++c) {
        const size_t i = static_cast<size_t>(c);
        ml.com_menu[i] = ui::button(this, "com_base.png", "com_base_pushed.png", 430, kComY[i], bind(&MenuLayer::PushCom),
                                    &ml.com_btn[i], c);
        ml.com_img[i] = ui::sprite(this, kComCaption[i], 430, kComY[i]);
    }
    // Rows count from 0, unlike slots and commands, and lie 80 apart from 515 down to 195. The
    // record has room for six; the sixth entry stays null.
    for (int k = 0; k < 5; ++k) {
        const size_t i = static_cast<size_t>(k);
        const float y = 515.0f - 80.0f * static_cast<float>(k);
        ml.row_icon[i] = ui::sprite(this, "item_icon0.png", 250, y);
        ml.row_menu[i] = ui::button(this, "item_btn.png", "item_btn.png", 450, y, bind(&MenuLayer::SelectItem),
                                    &ml.row_btn[i], k);
        ml.row_label[i] = ui::label(this, "", static_cast<float>(text_size()), ui::kBlack, 310, y - 15);
        ml.row_emark[i] = ui::sprite(this, "emark.png", 298, y);
    }
    hide_rows();
    // Use, give and throw share one handler, PushCom2, and differ by tags 1, 2 and 3.
    ml.use_menu = ui::button(this, "com_tukau.png", "com_tukau_pushed.png", 300, 450, bind(&MenuLayer::PushCom2), &ml.use_btn, 1);
    ml.give_menu = ui::button(this, "com_watasu.png", "com_watasu_pushed.png", 300, 150, bind(&MenuLayer::PushCom2), &ml.give_btn, 2);
    ml.throw_menu = ui::button(this, "com_suteru.png", "com_suteru_pushed.png", 500, 300, bind(&MenuLayer::PushCom2), &ml.throw_btn, 3);
    build_status_texts();
    build_equipment_rows();
    Mp_Abi_Check();
    build_warp_rows();
    build_coupon_book();
    ml.prev_menu = ui::button(this, "mae.png", "mae.png", 340, 80, bind(&MenuLayer::PushNext), &ml.prev_btn, 0);
    ml.next_menu = ui::button(this, "next.png", "next.png", 540, 80, bind(&MenuLayer::PushNext), &ml.next_btn, 1);
    ml.back_menu = ui::button(this, "modoru.png", "modoru.png", 60, 60, bind(&MenuLayer::PushBack), &ml.back_btn);
    ml.confirm_back = ui::backdrop(this, "shop_back1.png", 320, 200);
    ml.confirm_back->set_visible(false);
    // PushYesNo takes tag 1 as yes and anything else as no. The same two buttons serve the throw
    // question and the coupon removal.
    ml.yes_menu = ui::button(this, "yes.png", "yes.png", 300, 400, bind(&MenuLayer::PushYesNo), &ml.yes_btn, 1);
    ml.no_menu = ui::button(this, "no.png", "no.png", 500, 400, bind(&MenuLayer::PushYesNo), &ml.no_btn, 0);
    build_settings();

    ml.info_window = ui::sprite(this, "item_window.png", 410, 655, 6);
    ml.info_label = ui::label(this, "", 26, ui::kBlack, 230, 515, 6, {380, 200});
    ml.confirm_window = ui::sprite(this, "mes_window3.png", 320, 180, 6);
    ml.confirm_window->set_visible(false);
    ml.confirm_label = ui::label(this, menu_rules::Coupon_Delete_Question(), static_cast<float>(text_size()), ui::kBlack,
                                 50, 200, 6);
    ml.confirm_label->set_visible(false);
    ml.title_label = ui::label(this, "", static_cast<float>(text_size()), ui::kWhite, 20, 1020, 6);
    ml.title_label->set_outline(7, ui::kBlack);

    // Everything but the menu button starts hidden.
    Char_Window_Visible(false);
    Command_Visible(false);
    // Command_Visible(false) has just hidden the title too, so it is shown again here; its text
    // stays empty until PushMenu writes the area name.
    ml.title_label->set_visible(true);
    ml.face_img->set_visible(false);
    for (int s = 1; s < pc_end; ++s) ui::show(ml.dead_img[static_cast<size_t>(s)], false);
}

// ---- refreshes ------------------------------------------------------------------------------

void MenuLayer::Set_HPMP(int slot) {
    MenuLayer* live = ml.layer;
    // The labels exist only for the slots this menu was built with: with pc_end 3, slots 1 and 2
    // pass and 0, 3 and 4 are ignored.
    if (!live || slot < 1 || slot >= live->pc_end) return;
    const size_t i = static_cast<size_t>(slot);
    ui::show_hpmp(ml.hp_label[i], ml.mp_label[i], ml.dead_img[i], party_member(slot));
}

void MenuLayer::HPMP_Change(int slot) {
    // Passes the change of one slot on to the other screens. The casino and GPS hooks may be
    // empty, so each is tested before the call.
    ShopLayer::Set_HPMP(slot);
    if (Hooks::casino_set_hpmp) Hooks::casino_set_hpmp(slot);
    if (Hooks::gps_set_hpmp) Hooks::gps_set_hpmp(slot);
}

// The ril:: prefix picks the free function; without it the name would mean this method and call
// itself without end.
void MenuLayer::Soubi_St_Set3(int character) { ril::Soubi_St_Set3(character); }

// ---- timer and the closed-menu button -----------------------------------------------------------

void MenuLayer::movecheck(float) {
    // Both keys must be 0 for the button to show, so it disappears while either the move or the
    // menu key is set.
    const bool visible = get_int(stored::move) == 0 && get_int(stored::menu) == 0;
    ui::show(ml.menu_btn_menu, visible);
}

void MenuLayer::PushMenu(engine::Node*) {
    ml.common->se_select("se_select.mp3");
    Char_Window_Visible(true);
    Command_Visible(true);
    // Hidden here at once instead of at the next movecheck. That timer would show it again if the
    // menu key were still 0.
    ui::show(ml.menu_btn_menu, false);
    menu_rules::Menu_Open();
    // Read at every opening, because the area can differ from the one where the menu was built.
    ml.title_label->set_text(ml.common->area_name());
}

void MenuLayer::Key_Pos_Change() {
    const Point p = menu_rules::Key_Pos_Change();
    if (ml.menu_btn_menu) ml.menu_btn_menu->set_position(p.x, p.y);
}

// ---- window operations ----------------------------------------------------------------------

void MenuLayer::Char_Window_Visible(bool flag) {
    for (int s = 1; s < pc_end; ++s) {
        const size_t i = static_cast<size_t>(s);
        ui::show(ml.win_back[i], flag);
        ui::show(ml.win_menu[i], flag);
        ui::show(ml.hp_label[i], flag);
        ui::show(ml.mp_label[i], flag);
        ui::show(ml.lv_label[i], flag);
        ui::show(ml.dead_img[i], flag);
        // The line above shows the dead picture for everyone when opening; this takes it off again
        // for members with HP left, so it stays only at HP 0.
        if (flag && hp_now(member_id[i]) != 0) ui::show(ml.dead_img[i], false);
    }
    // The back button and background go with the party windows, so they stay on while pages change
    // and leave when the menu closes.
    ui::show(ml.back_menu, flag);
    ui::show(ml.back_img, flag);
}

void MenuLayer::Command_Visible(bool flag) {
    for (int c = 1; c <= 5; ++c) {
        ui::show(ml.com_img[static_cast<size_t>(c)], flag);
        ui::show(ml.com_menu[static_cast<size_t>(c)], flag);
    }
    ui::show(ml.coupon_menu, flag);
    // The area name belongs to the command list: opening a page hides it and returning to the top
    // shows it again.
    ui::show(ml.title_label, flag);
}

void MenuLayer::Mes_Window_Visible(bool flag) {
    ui::show(ml.info_window, flag);
    ui::show(ml.info_label, flag);
}

void MenuLayer::TWS_Btn_Visible(bool flag) {
    ui::show(ml.use_menu, flag);
    ui::show(ml.give_menu, flag);
    ui::show(ml.throw_menu, flag);
}

void MenuLayer::Set_Mes_Pos(const std::string& text) {
    if (ml.info_label) ml.info_label->set_text(text);
}

void MenuLayer::c_win_init() {
    // Gives every window the unselected picture, undoing the c_win_back2.png that marks the chosen
    // member.
    for (int s = 1; s < pc_end; ++s)
        if (auto* w = ml.win_back[static_cast<size_t>(s)]) w->set_texture("c_win_back.png");
}

void MenuLayer::back_pc_change(int slot) {
    // Slot 0 means nobody is chosen and just hides the face. The has_slot test also keeps
    // member_id from being read for a slot the party lacks.
    if (slot == 0 || !party().has_slot(slot)) {
        ui::show(ml.face_img, false);
        return;
    }
    // Slot 3 gets the same special look that init gives its buttons; other slots use the picture
    // of their character id.
    const bool crack = slot == 3 && ml.common->crack_check() == 1;
    ml.face_img->set_texture(crack ? std::string("mc_back10.png") : fmt("mc_back%d.png", member_id[static_cast<size_t>(slot)]));
    ui::show(ml.face_img, true);
}

void MenuLayer::Get_Max_Page(int count, int per_page) {
    // max_page is the index of the last page, counted from 0 like page. Both arrows are shown
    // first and then removed at the ends: page 0 with max_page 0 loses both, page 1 of 0 to 2
    // keeps both.
    max_page = menu_rules::Get_Max_Page(count, per_page);
    ui::show(ml.prev_menu, true);
    ui::show(ml.next_menu, true);
    if (page == 0) ui::show(ml.prev_menu, false);
    if (page >= max_page) ui::show(ml.next_menu, false);
}

void MenuLayer::hide_rows() {
    // These rows are shared by the bag, the spells and the equipment and ability choices, so a
    // page that leaves them has to hide them before another kind of list appears.
    for (int k = 0; k < 5; ++k) {
        const size_t i = static_cast<size_t>(k);
        ui::show(ml.row_icon[i], false);
        ui::show(ml.row_menu[i], false);
        ui::show(ml.row_label[i], false);
        ui::show(ml.row_emark[i], false);
    }
}

void MenuLayer::hide_warp_rows() {
    for (size_t k = 0; k < ml.warp_menu.size(); ++k) {
        ui::show(ml.warp_menu[k], false);
        ui::show(ml.warp_label[k], false);
    }
}

void MenuLayer::show_targets(bool flag) {
    for (int s = 1; s < pc_end; ++s) ui::show(ml.sc_menu[static_cast<size_t>(s)], flag);
}

void MenuLayer::mark_row(int row) {
    // Exactly one row can be marked; a row outside 0 to 4, such as -1, clears all the marks.
    for (int k = 0; k < 5; ++k) {
        const char* pic = k == row ? "item_btn_pushed.png" : "item_btn.png";
        ui::set_pictures(ml.row_btn[static_cast<size_t>(k)], pic, pic);
    }
}

// ---- modes ------------------------------------------------------------------------------------

void MenuLayer::PushCom(engine::Node* sender) {
    // Each command starts from the first member, whichever one was chosen on the page before.
    pc_sel = 1;
    if (ml.win_back[1]) ml.win_back[1]->set_texture("c_win_back2.png");
    back_pc_change(1);
    Command_Visible(false);
    Set_Mes_Pos("");
    page = 0;
    // refresh must be 0 before the PushPc calls below, since PushPc then tells the page to go by
    // the button's tag. A 1 left from an earlier way back would change that.
    refresh = 0;
    switch (sender ? sender->tag() : 0) {
        case 1:
            // The mode is set before PushPc, which picks the page by cno. Passing the first
            // window's button acts as a tap on slot 1 and fills the page.
            cno = kItemBag;
            Mes_Window_Visible(true);
            PushPc(ml.win_btn[1]);
            break;
        case 2:
            cno = kSpellList;
            Mes_Window_Visible(true);
            PushPc(ml.win_btn[1]);
            break;
        case 3:
            cno = kStatus;
            Status_Visible(0);
            ui::show(ml.prev_menu, true);
            ui::show(ml.next_menu, true);
            PushPc(ml.win_btn[1]);
            break;
        case 4:
            cno = kEquipment;
            row_sel = -1;
            Mes_Window_Visible(false);
            PushPc(ml.win_btn[1]);
            break;
        case 5:
            // Settings belong to no member, so this is the one command that skips PushPc and hides
            // the face again.
            cno = kSettings;
            Command_Visible(false);
            Setting_Item_Visible(true);
            ui::show(ml.back_img, true);
            ui::show(ml.face_img, false);
            ui::show(ml.back_menu, true);
            Setting_Btn_Set();
            break;
        default:
            break;
    }
}

void MenuLayer::to_top() {
    // Resets the mode, the paging and the member marks. It leaves item rows, target buttons and
    // arrows as they are, so a caller that has them on screen hides them itself.
    cno = kTop;
    page = 0;
    row_sel = -1;
    row_page = 0;
    Mes_Window_Visible(false);
    Command_Visible(true);
    c_win_init();
    back_pc_change(0);
}

void MenuLayer::PushBack(engine::Node*) {
    // back_from_spell_warp plays this sound itself after redrawing the list; playing it here too
    // would double it.
    if (cno != kSpellWarp) ml.common->se_select("battle_return.mp3");
    switch (cno) {
        case kTop: close_menu(); break;
        case kItemBag:
        case kSpellList: back_from_list(); break;
        case kItemActions: back_to_bag(); break;
        // These four share one way back, because back_to_item_actions hides the targets, places,
        // yes/no buttons and arrows together, whichever were open.
        case kItemGiveTo:
        case kItemUseOn:
        case kItemThrowAsk:
        case kItemWarp: back_to_item_actions(); break;
        case kItemDone:
        case kSpellDone: to_top(); break;
        case kSpellTarget: back_to_spell_list(); break;
        case kSpellWarp: back_from_spell_warp(); break;
        case kStatus: back_from_status(); break;
        case kEquipment: back_from_equipment(); break;
        case kEquipmentChoice:
        case kAbilities: back_to_soubi_rows(); break;
        case kAbilityChoice: back_to_abilities(); break;
        case kSettings: back_from_settings(); break;
        case kCoupons: back_from_coupons(); break;
        case kCouponShown: back_to_coupons(); break;
        default: break;  // the escape gem's message, the removal question, a warp: only the sound
    }
}

void MenuLayer::close_menu() {
    Command_Visible(false);
    Char_Window_Visible(false);
    // Shown without waiting for the timer; the next movecheck hides it again if either stored key
    // is not 0.
    ui::show(ml.menu_btn_menu, true);
    menu_rules::Menu_Close();
}

void MenuLayer::close_open_menu() {
    // ml.layer alone only says that a menu exists; the stored key tells whether it is open.
    if (!ml.layer || get_int(stored::menu) != 1) return;
    ml.layer->Mes_Window_Visible(false);
    ml.layer->hide_rows();
    // to_top must come before close_menu: it shows the command list, which close_menu then hides.
    // It also leaves cno at kTop, so the next opening starts from the command list.
    ml.layer->to_top();
    ml.layer->close_menu();
}

void MenuLayer::back_from_list() {
    cno = kTop;
    row_sel = -1;
    row_page = 0;
    c_win_init();
    back_pc_change(0);
    Command_Visible(true);
    Mes_Window_Visible(false);
    hide_rows();
    // Both bag and spell list come back through here, so the bless marks are cleared along with
    // the rows and arrows.
    for (int s = 1; s < pc_end; ++s) ui::show(ml.bless_mark[static_cast<size_t>(s)], false);
    ui::show(ml.next_menu, false);
    ui::show(ml.prev_menu, false);
}

void MenuLayer::back_to_bag() {
    Set_Mes_Pos("");
    // The mode has to change before PushPc, which ignores kItemActions. With refresh at 1, item_pc
    // is told not to go by the tag of the button passed in.
    cno = kItemBag;
    refresh = 1;
    silent = 1;
    PushPc(ml.win_btn[1]);
    TWS_Btn_Visible(false);
}

// Hides what every mode after the action buttons may have opened. page and row_push are kept, so
// the three buttons still act on the same item.
void MenuLayer::back_to_item_actions() {
    Set_Mes_Pos("");
    cno = kItemActions;
    TWS_Btn_Visible(true);
    show_targets(false);
    hide_warp_rows();
    ui::show(ml.yes_menu, false);
    ui::show(ml.no_menu, false);
    ui::show(ml.prev_menu, false);
    ui::show(ml.next_menu, false);
}

void MenuLayer::back_to_spell_list() {
    cno = kSpellList;
    show_targets(false);
    draw_spell_rows();
    // Spells fill two pages at most here, so each page needs one arrow: with 7 spells page 0 shows
    // next and page 1 shows previous, and with 5 or fewer neither appears.
    ui::show(ml.next_menu, spell_cnt > 5 && page == 0);
    ui::show(ml.prev_menu, spell_cnt > 5 && page == 1);
}

void MenuLayer::back_from_spell_warp() {
    cno = kSpellList;
    hide_warp_rows();
    // As in back_to_bag, the mode is set first and refresh 1 keeps the redraw from going by the
    // first window's tag.
    refresh = 1;
    PushPc(ml.win_btn[1]);
    ml.common->se_select("battle_return.mp3");
}

void MenuLayer::back_from_status() {
    cno = kTop;
    c_win_init();
    back_pc_change(0);
    // init makes the same call with 9 to start with the status page hidden.
    Status_Visible(9);
    Command_Visible(true);
    Mes_Window_Visible(false);
    ui::show(ml.next_menu, false);
    ui::show(ml.prev_menu, false);
}

void MenuLayer::back_from_equipment() {
    cno = kTop;
    c_win_init();
    back_pc_change(0);
    Command_Visible(true);
    Mes_Window_Visible(false);
    // row_sel is left alone here; PushCom sets it back to -1 when the equipment page is opened
    // again.
    show_soubi_rows(false);
}

void MenuLayer::back_to_abilities() {
    cno = kAbilities;
    // The candidate rows and the ability slots are separate nodes, so one set is hidden as the
    // other returns.
    hide_rows();
    show_abi_slots();
    Set_Mes_Pos("");
    ui::show(ml.next_menu, false);
    ui::show(ml.prev_menu, false);
}

void MenuLayer::back_from_settings() {
    cno = kTop;
    c_win_init();
    // Showing the windows again also checks each member's HP anew, so the dead pictures are right
    // on return.
    Char_Window_Visible(true);
    Command_Visible(true);
    Setting_Item_Visible(false);
}

void MenuLayer::back_from_coupons() {
    cno = kTop;
    for (auto* t : ml.thumb_menu) ui::show(t, false);
    // The coupon book shares the back button, the arrows and the background with the other pages.
    // These are the places and the picture from build_frame, put back so that the next page finds
    // them as built.
    ml.back_menu->set_position(60, 60);
    ml.prev_menu->set_position(340, 80);
    ml.next_menu->set_position(540, 80);
    ml.back_img->set_texture("shop_back2.png");
    Char_Window_Visible(true);
    Command_Visible(true);
    ui::show(ml.next_menu, false);
    ui::show(ml.prev_menu, false);
    ui::show(ml.chead_img, false);
    ui::show(ml.cfoot_img, false);
    set_int(stored::gold_hidden, 0);
    flush();
}

void MenuLayer::back_to_coupons() {
    Coupon_Img_Visible(false);
    // A plain return marks the thumbnail page as a refresh, whereas PushYesNo sets 0 after a
    // removal.
    refresh = 1;
    PushCoupon(nullptr);
}

// Serves both the wear choice and the ability slots, so it hides the candidate rows and the slots
// without asking which of the two was open.
void MenuLayer::back_to_soubi_rows() {
    row_sel = -1;
    cno = kEquipment;
    show_soubi_rows(true);
    hide_rows();
    for (size_t k = 0; k < ml.abi_menu.size(); ++k) {
        ui::show(ml.abi_menu[k], false);
        ui::show(ml.abi_label[k], false);
    }
    Set_Mes_Pos("");
    Mes_Window_Visible(false);
    ui::show(ml.next_menu, false);
    ui::show(ml.prev_menu, false);
}

bool MenuLayer::touch_began(const engine::Touch&) {
    switch (cno) {
        case kItemDone:
            // to_top changes cno, so a second touch falls into the default case and does nothing.
            to_top();
            for (int s = 1; s < pc_end; ++s) ui::show(ml.bless_mark[static_cast<size_t>(s)], false);
            break;
        case kItemEscape:
        case kSpellDone:
            // Both modes end in move_finish, which is where a touch leaves by the warp or returns.
            move_finish();
            break;
        default:
            break;
    }
    // The touch is reported as taken in every mode, also where nothing happened.
    return true;
}

void MenuLayer::PushYesNo(engine::Node* sender) {
    const bool yes = sender && sender->tag() == 1;
    if (cno == kCouponRemoveAsk) {
        // The mode goes back to the shown coupon for either answer; on yes, PushCoupon is then
        // called from that mode.
        cno = kCouponShown;
        if (yes) {
            // The chosen index is checked against the list before it is used: with three coupons 0
            // to 2 pick a kind, and -1 or 3 passes 0 instead.
            menu_rules::Coupon_Remove(coupon_sel >= 0 && coupon_sel < static_cast<int>(coupon_kind.size())
                                          ? coupon_kind[static_cast<size_t>(coupon_sel)]
                                          : 0);
            refresh = 0;
            Coupon_Img_Visible(false);
            PushCoupon(nullptr);
        }
        ui::show(ml.confirm_back, false);
        ui::show(ml.confirm_label, false);
        ui::show(ml.confirm_window, false);
        ui::show(ml.yes_menu, false);
        ui::show(ml.no_menu, false);
        // Returns the shared buttons to their build_frame places, where the throw question expects
        // them.
        ml.yes_menu->set_position(300, 400);
        ml.no_menu->set_position(500, 400);
        return;
    }
    // Outside the two questions a yes or no has no effect, not even a sound.
    if (cno != kItemThrowAsk) return;
    ml.common->se_select("se_btn.mp3");
    if (yes) {
        // The rules take a bag position counted from 1 across pages: page 1, row 2 gives 1 * 5 + 2
        // + 1 = 8.
        const menu_rules::ItemResult r = menu_rules::Item_Throw(selected_character(), selected_position());
        cno = kItemDone;
        ui::show(ml.yes_menu, false);
        ui::show(ml.no_menu, false);
        Set_Mes_Pos(r.message);
    } else {
        // No leads back to the three action buttons with the same item still chosen, since page
        // and row_push have not changed.
        cno = kItemActions;
        TWS_Btn_Visible(true);
        ui::show(ml.yes_menu, false);
        ui::show(ml.no_menu, false);
        Set_Mes_Pos("");
    }
}

void MenuLayer::PushPc(engine::Node* sender) {
    // Party windows answer only on the four pages about one member; elsewhere, such as the command
    // list or the settings, a tap is ignored. refresh is turned into by_tag, true for an ordinary
    // tap.
    switch (cno) {
        case kItemBag: item_pc(refresh == 0, sender); break;
        case kSpellList: spell_pc(refresh == 0, sender); break;
        case kStatus: status_pc(refresh == 0, sender); break;
        case kEquipment: soubi_pc(refresh == 0, sender); break;
        default: break;
    }
}

void MenuLayer::SelectItem(engine::Node* sender) {
    // Stored before the dispatch so that the handlers can work from it: together with page it
    // gives the position in the whole list.
    row_push = sender ? sender->tag() : 0;
    switch (cno) {
        case kItemBag: select_bag_row(); break;
        case kSpellList: select_spell_row(); break;
        // Equipment and ability choices use one handler for their candidates, so cno still has to
        // tell them apart.
        case kEquipmentChoice:
        case kAbilityChoice: select_candidate_row(); break;
        default: break;
    }
}

}  // namespace ril
