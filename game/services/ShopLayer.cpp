// The shop overlay: its record, set-up, windows, list pages and the buy and sell dialogue. The
// prices, stock, checks and payments are the shop rules'; this file only shows them.
#include "game/services/ShopLayer.hpp"

#include <algorithm>

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/MenuBuild.hpp"
#include "game/services/GoldLayer.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/services/rules/MenuEquipment.hpp"
#include "game/services/rules/RulesText.hpp"
#include "game/services/rules/ShopTrade.hpp"

namespace ril {

// Leads the player through a trade as a chain of stages held in sh.mode. Buying runs from the list
// (1) through name and price (2) and yes or no (3) to the choice of carrier (4), which Abilities
// skip; selling runs through 20, 21 and 22. Both meet at the result (5), the question whether
// there is more (6) and the farewell (90), after which a touch closes the shop. Buttons and
// touch_began each act only in their own stages, so a new stage must be handled in all of them.
// The widgets live in the shared record sh, while list, page and selection belong to the layer.
ShopLayercls sh;

using rules_text::fmt;
using rules_text::Text2;
using rules_text::tr;
using namespace shop_rules;

namespace {

// Index 0 is a filler because party slots start at 1. Both tables end at slot 4, so pc_end must
// not exceed 5.
constexpr float kWinY[5] = {0, 820, 620, 420, 220};
constexpr float kScX[5] = {0, 90, 245, 400, 555};

constexpr Text2 kChooseBuy{"購入するアイテムを選択", "Choose the item to buy."};
constexpr Text2 kChooseSell{"売却するアイテムを選択", "Choose the item to sell."};
constexpr Text2 kChooseSellAbility{"売却するアビリティを選択", "Choose the Ability to sell."};
constexpr Text2 kWhoCarries{"誰が持つんだい？", "Who's going to carry it?"};
constexpr Text2 kThanks{"どうもありがとう", "Thank You"};
constexpr Text2 kAnythingElse{"他にも用はあるかい？", "Anything else?"};
constexpr Text2 kComeAgain{"またよろしく！", "Please come again!"};
constexpr Text2 kRubyPrice{"%d ルビー", "%d Ruby"};
constexpr Text2 kAtLabel{"攻撃 %i", "AT %i"};
constexpr Text2 kDfLabel{"防御 %i", "DF %i"};

// Towns whose scenes build a shop overlay.
bool shop_town(int lastmap) {
    const PlaceRow* row = place_of_map(lastmap);
    // A map without a catalogue row, or whose row names a different shop map, gives false.
    return row && row->shop_map == lastmap;
}

}  // namespace

// Returns 0 for a slot outside the party, which callers treat as nobody, so a button's tag can be
// passed in unchecked.
int ShopLayer::slot_character(int slot) const {
    return slot >= 1 && slot < pc_end ? member_id[static_cast<size_t>(slot)] : 0;
}
int ShopLayer::sell_character() const { return slot_character(sell_slot); }

bool ShopLayer::init() {
    // Must come first: it creates sh.common if the record has none, and build() uses that object.
    open();
    sh.stock_id = sh.kind = sh.mode = 0;
    page = page_first = price = taps = tapped = row_page = 0;
    row_sel = -1;
    sh.store = &engine::store();
    // The party has to be known before build(), which makes widgets for slots 1 to pc_end - 1
    // only.
    const menu_rules::MenuParty p = Shop_Party();
    member_id = p.member_id;
    pc_end = p.pc_end;
    sh.ruby = get_int(stored::ruby);
    // The qualifier picks the function; the member of the same name would hide it.
    max_item = ril::max_item();
    purse = get_int(active_purse_key());

    build();
    // The widgets are created visible, so the parts that belong to later stages are hidden here.
    // The buy, sell and quit buttons and the message window stay.
    ui::show(sh.yes_menu, false);
    ui::show(sh.no_menu, false);
    Char_Window_Visible(false);
    Item_Window_Visible(false);
    return true;
}

void ShopLayer::build() {
    const float msize = static_cast<float>(text_size());
    const bool en = rules_text::english();
    // While crack_check() gives 1, slot 3 is drawn with picture number 10 instead of its character
    // id. This changes pictures only; the stats and the bag still go by the id.
    const bool crack = sh.common->crack_check() == 1;
    sh.back1 = ui::sprite(this, "shop_back1.png", 320, 200);
    sh.back_img = ui::sprite(this, "shop_back2.png", 320, 568);
    sh.face_img = ui::sprite(this, "mc_back1.png", 320, 528);
    sh.face_img->set_scale(0.9f);
    sh.face_img->set_visible(false);
    sh.buy_menu = ui::button(this, "buy.png", "buy.png", 130, 450, bind(&ShopLayer::PushBuy), &sh.buy_btn);
    sh.sell_menu = ui::button(this, "sell.png", "sell.png", 330, 450, bind(&ShopLayer::PushSell), &sh.sell_btn);
    sh.quit_menu = ui::button(this, "yameru.png", "yameru.png", 530, 450, bind(&ShopLayer::PushYameru), &sh.quit_btn);
    sh.back_menu = ui::button(this, "modoru.png", "modoru.png", 60, 60, bind(&ShopLayer::PushReturn), &sh.back_btn);
    for (int s = 1; s < pc_end; ++s) {
        const size_t i = static_cast<size_t>(s);
        const int c = member_id[i];
        const float y = kWinY[i];
        sh.win_back[i] = ui::sprite(this, "c_win_back.png", 90, y);
        const std::string win = s == 3 && crack ? std::string("c_win10.png") : fmt("c_win%i.png", c);
        // The tag is the party slot, which PushPc turns back into a character.
        sh.win_menu[i] = ui::button(this, win, win, 90, y, bind(&ShopLayer::PushPc), &sh.win_btn[i], s);
        sh.hp_label[i] = ui::label(this, fmt("HP %i", hp_now(c)), 20, ui::kBlack, 30, y - 60);
        sh.mp_label[i] = ui::label(this, fmt("MP %i", mp_now(c)), 20, ui::kBlack, 30, y - 80);
        // HP and MP sit at the same heights as the attack and defence labels, so showing both
        // pairs would print one over the other. Set_HPMP still updates their text.
        sh.hp_label[i]->set_visible(false);
        sh.mp_label[i]->set_visible(false);
        sh.at_label[i] = ui::label(this, fmt(tr(kAtLabel), get_int(keys::at(c))), 18, ui::kBlack, 25, y - 60);
        sh.df_label[i] = ui::label(this, fmt(tr(kDfLabel), get_int(keys::df(c))), 18, ui::kBlack, 25, y - 80);
        sh.at_diff[i] = ui::label(this, "", 18, ui::kBlack, 110, y - 60);
        sh.df_diff[i] = ui::label(this, "", 18, ui::kBlack, 110, y - 80);
        sh.lv_label[i] = ui::label(this, fmt("LV %i", get_int(keys::lv(c))), 15, ui::kBlack, 70, y - 95);
        const std::string sc = s == 3 && crack ? std::string("sc_btn10.png") : fmt("sc_btn%i.png", c);
        sh.sc_menu[i] = ui::button(this, sc, sc, kScX[i], 450, bind(&ShopLayer::PushPc2), &sh.sc_btn[i], s);
        sh.sc_menu[i]->set_visible(false);
        sh.bless_mark[i] = ui::sprite(this, en ? "syuku_mark_eng.png" : "syuku_mark.png", 90, y + 20);
        sh.bless_mark[i]->set_visible(false);
        sh.dead_img[i] = ui::sprite(this, "dead_img.png", 90, y);
        sh.dead_img[i]->set_visible(false);
    }
    for (int r = 0; r < 5; ++r) {
        const size_t i = static_cast<size_t>(r);
        const float y = 515.0f - 80.0f * static_cast<float>(r);
        sh.row_icon[i] = ui::sprite(this, "item_icon0.png", 250, y);
        // The tag is the row on the page, 0 to 4; SelectItem adds page_first to get the index in
        // the list.
        sh.row_menu[i] = ui::button(this, "item_btn.png", "item_btn.png", 450, y, bind(&ShopLayer::SelectItem), &sh.row_btn[i], r);
        sh.row_label[i] = ui::label(this, en ? "Item" : "アイテム", msize, ui::kBlack, 310, y - 15);
        sh.row_emark[i] = ui::sprite(this, "emark.png", 298, y);
    }
    sh.item_window = ui::sprite(this, "item_window.png", 410, 655);
    sh.price_window = ui::sprite(this, "nedan_window.png", 310, 725);
    sh.stat_window = ui::sprite(this, "nedan_window.png", 510, 725);
    sh.info_label = ui::label(this, "", msize, ui::kBlack, 230, 505, 0, {380, 200});
    sh.price_label = ui::label(this, "", msize, ui::kWhite, 240, 710);
    sh.stat_label = ui::label(this, "", msize, ui::kWhite, 440, 710);
    // The tags tell PushNext the direction: 0 goes back, and 1 on the next button goes forward.
    sh.prev_menu = ui::button(this, "mae.png", "mae.png", 340, 80, bind(&ShopLayer::PushNext), &sh.prev_btn, 0);
    sh.next_menu = ui::button(this, "next.png", "next.png", 540, 80, bind(&ShopLayer::PushNext), &sh.next_btn, 1);
    sh.yes_menu = ui::button(this, "yes.png", "yes.png", 210, 450, bind(&ShopLayer::PushYes), &sh.yes_btn);
    sh.no_menu = ui::button(this, "no.png", "no.png", 410, 450, bind(&ShopLayer::PushNo), &sh.no_btn);
    ui::message_window(this, msize, sh.mes_window, sh.mes_label);
    ui::name_plate(this, msize, "", sh.name_window, sh.name_label);
}

// ---- services of the bare object ------------------------------------------------------------

void ShopLayer::shop_select(const std::string& greeting, int kind, int stock_id) {
    // Stock and kind are kept in the record, not in the layer, so they reach the live overlay even
    // when another object makes this call. Both must be set before Item_Select reads them.
    sh.stock_id = stock_id;
    sh.mode = 0;
    BSY_Window_Visible(true);
    Set_Mes_Pos(greeting);
    sh.kind = kind;
    const std::string title = Shop_Title(kind);
    // An empty title leaves the name plate with the text it had.
    if (!title.empty() && sh.name_label) sh.name_label->set_text(title);
    // The list belongs to the live overlay, whichever object the town called.
    if (sh.layer) sh.layer->Item_Select();
}

void ShopLayer::Item_Select() {
    const auto stock = shop_rules::Item_Select(sh.stock_id, sh.kind);
    // Without stock for this shop the previous list, count and page limit stay as they are.
    if (!stock) return;
    // The list is cut to the first kShopListMax entries, so count and max_page describe what can
    // be shown, not the whole stock.
    list.assign(stock->begin(), stock->begin() + std::min<long>(static_cast<long>(stock->size()), kShopListMax));
    count = static_cast<int>(list.size());
    max_page = Shop_Max_Page(count);
    // This only ever hides the button. A caller that wants it visible for a longer list must show
    // it beforehand.
    if (max_page == 0) ui::show(sh.next_menu, false);
}

void ShopLayer::Set_HPMP(int slot) {
    ShopLayer* live = sh.layer;
    // The live layer is tested first because the slot check reads its pc_end. The call does
    // nothing when no shop is open, the slot is empty or the current map has no shop.
    if (!live || slot < 1 || slot >= live->pc_end || !shop_town(get_int(stored::lastmap))) return;
    const size_t i = static_cast<size_t>(slot);
    ui::show_hpmp(sh.hp_label[i], sh.mp_label[i], sh.dead_img[i], party_member(slot));
}

void ShopLayer::Set_Mes_Pos(const std::string& text) {
    ui::place_message(sh.mes_label, text);
}

// ---- windows ------------------------------------------------------------------------------

void ShopLayer::BSY_Window_Visible(bool flag) {
    ui::show(sh.buy_menu, flag);
    ui::show(sh.sell_menu, flag);
    ui::show(sh.quit_menu, flag);
}

void ShopLayer::Mes_Window_Visible(bool flag) {
    ui::show(sh.mes_window, flag);
    ui::show(sh.name_window, flag);
    ui::show(sh.mes_label, flag);
    ui::show(sh.name_label, flag);
}

// Showing the windows also reads attack and defence from the store again and empties the
// difference labels, so a preview from an earlier selection does not survive a hide and show.
void ShopLayer::Char_Window_Visible(bool flag) {
    for (int s = 1; s < pc_end; ++s) {
        const size_t i = static_cast<size_t>(s);
        for (engine::Node* n : {static_cast<engine::Node*>(sh.win_back[i]), static_cast<engine::Node*>(sh.win_menu[i]),
                                static_cast<engine::Node*>(sh.at_label[i]), static_cast<engine::Node*>(sh.df_label[i]),
                                static_cast<engine::Node*>(sh.at_diff[i]), static_cast<engine::Node*>(sh.df_diff[i]),
                                static_cast<engine::Node*>(sh.lv_label[i]), static_cast<engine::Node*>(sh.dead_img[i])})
            ui::show(n, flag);
        if (!flag) continue;
        const int c = member_id[i];
        // The loop above turned the mark on for everybody; it is taken off again unless the
        // member's HP is 0.
        if (hp_now(c) != 0) ui::show(sh.dead_img[i], false);
        at[i] = get_int(keys::at(c));
        df[i] = get_int(keys::df(c));
        sh.at_label[i]->set_text(fmt(tr(kAtLabel), at[i]));
        sh.df_label[i]->set_text(fmt(tr(kDfLabel), df[i]));
        sh.at_diff[i]->set_text("");
        sh.df_diff[i]->set_text("");
    }
    ui::show(sh.back_menu, flag);
    ui::show(sh.back_img, flag);
    // The portrait is hidden here but not shown, because the buy list has none. Whoever needs it
    // shows it after this call.
    if (!flag) ui::show(sh.face_img, false);
}

// Showing turns on every row part and both page buttons, whatever the list holds. Callers
// therefore follow it with draw_rows and set the page buttons themselves.
void ShopLayer::Item_Window_Visible(bool flag) {
    for (size_t r = 0; r < 5; ++r) {
        ui::show(sh.row_icon[r], flag);
        ui::show(sh.row_menu[r], flag);
        ui::show(sh.row_label[r], flag);
        ui::show(sh.row_emark[r], flag);
    }
    for (engine::Node* n : {static_cast<engine::Node*>(sh.next_menu), static_cast<engine::Node*>(sh.prev_menu),
                            static_cast<engine::Node*>(sh.item_window), static_cast<engine::Node*>(sh.price_window),
                            static_cast<engine::Node*>(sh.stat_window), static_cast<engine::Node*>(sh.info_label),
                            static_cast<engine::Node*>(sh.price_label), static_cast<engine::Node*>(sh.stat_label)})
        ui::show(n, flag);
}

// Rows of the current page: icon and name for filled rows, the equipped mark in the sell list.
void ShopLayer::draw_rows() {
    Common& common = *sh.common;
    for (int r = 0; r < 5; ++r) {
        const size_t i = static_cast<size_t>(r);
        ui::show(sh.row_icon[i], false);
        ui::show(sh.row_label[i], false);
        ui::show(sh.row_emark[i], false);
        // The button stays visible on rows without an entry; SelectItem ignores a first tap on
        // those.
        ui::show(sh.row_menu[i], true);
        // row_sel is an index in the whole list, unlike the row number in a button's tag: row 2
        // with page_first 5 is entry 7.
        const bool marked = page_first + r == row_sel && row_page == page;
        const char* pic = marked ? "item_btn_pushed.png" : "item_btn.png";
        ui::set_pictures(sh.row_btn[i], pic, pic);
        const int at_index = page_first + r;
        // The row was emptied above, so skipping leaves a blank button and no remains of the
        // previous page.
        if (at_index >= count) continue;
        const int id = list[static_cast<size_t>(at_index)];
        sh.row_icon[i]->set_texture(fmt("item_icon%d.png", common.Item_Icon_Select(id)));
        sh.row_label[i]->set_text(rules_text::item_name(id));
        ui::show(sh.row_icon[i], true);
        ui::show(sh.row_label[i], true);
        // emark_check counts places from 1, hence the + 1: entry 7 of the list is asked for as
        // place 8.
        if (sh.mode == 20 && sh.kind != kAbilityShop)
            ui::show(sh.row_emark[i], common.emark_check(sell_character(), at_index + 1) == 1);
    }
}

// ---- the dialogue -------------------------------------------------------------------------------

void ShopLayer::PushBuy(engine::Node*) {
    sh.common->se_select("se_btn.mp3");
    // Checked before anything changes, so a refusal leaves the three main buttons and the stage as
    // they were.
    if (Buy_Start_Check(sh.kind) == Refusal::BagsFull) {
        Set_Mes_Pos(Refusal_Text(Refusal::BagsFull));
        return;
    }
    sh.mode = 1;
    page = page_first = tapped = row_page = 0;
    row_sel = -1;
    sh.info_label->set_text(tr(kChooseBuy));
    sh.price_label->set_text("");
    sh.stat_label->set_text("");
    BSY_Window_Visible(false);
    Mes_Window_Visible(false);
    Char_Window_Visible(true);
    Item_Window_Visible(true);
    ui::show(sh.prev_menu, false);
    // Removes the frames that a sale or an equipment preview may have left on the party windows.
    for (int s = 1; s < pc_end; ++s) sh.win_back[static_cast<size_t>(s)]->set_texture("c_win_back.png");
    // The list may still hold goods from selling, so the stock is loaded again. It has to follow
    // Item_Window_Visible(true), which shows the next button that a single page needs hidden.
    Item_Select();
    draw_rows();
}

void ShopLayer::PushSell(engine::Node*) {
    sh.common->se_select("se_btn.mp3");
    sh.mode = 20;
    BSY_Window_Visible(false);
    Mes_Window_Visible(false);
    Char_Window_Visible(true);
    Item_Window_Visible(true);
    for (int s = 1; s < pc_end; ++s) sh.win_back[static_cast<size_t>(s)]->set_texture("c_win_back.png");
    sell_slot = 1;
    // Selling opens with the goods of slot 1; PushPc switches to another member.
    Sell_Item_Set(1);
}

void ShopLayer::PushPc(engine::Node* sender) {
    // Party windows are also on screen while buying, but a tap on them selects a seller only in
    // the sell list.
    if (sh.mode != 20 || !sender || slot_character(sender->tag()) == 0) return;
    sh.common->se_select("se_btn.mp3");
    sell_slot = sender->tag();
    Sell_Item_Set(sell_slot);
}

void ShopLayer::Sell_Item_Set(int slot) {
    page = page_first = tapped = row_page = 0;
    row_sel = -1;
    sh.price_label->set_text("");
    sh.stat_label->set_text("");
    ui::show(sh.prev_menu, false);
    // Shown first and hidden again below if the new list fits on one page, since the member before
    // may have had a different number of pages.
    ui::show(sh.next_menu, true);
    if (sh.kind == kAbilityShop) {
        sh.info_label->set_text(tr(kChooseSellAbility));
    } else {
        sh.info_label->set_text(tr(kChooseSell));
        // Only the seller's window gets the highlighted frame. The Ability shop skips this and the
        // portrait.
        for (int s = 1; s < pc_end; ++s)
            sh.win_back[static_cast<size_t>(s)]->set_texture(s == slot ? "c_win_back2.png" : "c_win_back.png");
        const bool crack = slot == 3 && sh.common->crack_check() == 1;
        sh.face_img->set_texture(crack ? std::string("mc_back10.png") : fmt("mc_back%d.png", slot_character(slot)));
        ui::show(sh.face_img, true);
    }
    list = shop_rules::Sell_Item_Set(sh.kind, slot_character(slot));
    count = static_cast<int>(list.size());
    max_page = Shop_Max_Page(count);
    if (max_page < 1) ui::show(sh.next_menu, false);
    draw_rows();
}

int ShopLayer::Sell_NgItem_Check() {
    // The rules count places from 1, while tapped is an index from 0.
    return shop_rules::Sell_NgItem_Check(sh.kind, item_sel, sell_character(), tapped + 1);
}

// The first tap on an entry shows its text, price and effect on the party; a second tap on the
// same entry runs the trade checks and leaves the list for the dialogue.
void ShopLayer::SelectItem(engine::Node* sender) {
    if ((sh.mode != 1 && sh.mode != 20) || !sender) return;
    sh.common->se_select("se_select.mp3");
    tapped = sender->tag() + page_first;
    if (tapped != row_sel) {
        // A blank row changes neither the selection nor the texts on display.
        if (tapped >= count) return;
        row_sel = tapped;
        row_page = page;
        draw_rows();
        item_sel = list[static_cast<size_t>(tapped)];
        sh.info_label->set_text(get_string(keys::item_data(item_sel)));
        price = Item_Price(item_sel, sh.mode == 1);
        // Abilities are priced in rubies and have no equipment values, so the party preview below
        // is skipped.
        if (sh.kind == kAbilityShop) {
            sh.price_label->set_text(fmt(tr(kRubyPrice), price));
            sh.stat_label->set_text("");
            return;
        }
        sh.price_label->set_text(fmt("%d R", price));
        sh.stat_label->set_text(sh.common->Get_Soubi_St(item_sel));
        menu_rules::MenuParty party;
        party.member_id = member_id;
        party.pc_end = pc_end;
        const auto diffs = menu_rules::Shop_Preview(party, item_sel);
        for (int s = 1; s < pc_end; ++s) {
            const size_t i = static_cast<size_t>(s);
            const int c = member_id[i];
            sh.at_diff[i]->set_text("");
            sh.df_diff[i]->set_text("");
            // Ids up to 99 are not compared as equipment. Their windows go back to the plain frame
            // and lose the mark that an earlier selection may have set.
            if (item_sel <= 99) {
                sh.win_back[i]->set_texture("c_win_back.png");
                ui::show(sh.bless_mark[i], false);
                continue;
            }
            // A member for whom soubi_check does not give 1 gets the third frame, so the player
            // sees this before paying.
            sh.win_back[i]->set_texture(sh.common->soubi_check(c, item_sel) == 1 ? "c_win_back.png" : "c_win_back3.png");
            ui::show(sh.bless_mark[i], sh.common->soubi_check2(c, item_sel) == 1);
            const menu_rules::ShopDiff& d = diffs[i];
            if (!d.shown) continue;
            engine::Label* l = d.attack ? sh.at_diff[i] : sh.df_diff[i];
            // The format prints a minus by itself, so only the plus is added: 3 becomes "+3" and
            // -2 stays "-2". Zero counts as a gain and shows as a blue "+0".
            l->set_text(d.diff >= 0 ? fmt("+%i", d.diff) : fmt("%i", d.diff));
            l->set_color(d.diff >= 0 ? engine::Color4{0, 0, 255, 255} : engine::Color4{255, 0, 0, 255});
        }
        return;
    }
    const Refusal r = sh.mode == 1 ? Buy_Check(sh.kind, item_sel)
                                   : Sell_Check(sh.kind, item_sel, sell_character(), tapped + 1);
    // A refusal keeps the list and the stage; its reason replaces the item's description if there
    // is one.
    if (r != Refusal::None) {
        const std::string text = Refusal_Text(r);
        if (!text.empty()) sh.info_label->set_text(text);
        return;
    }
    Mes_Window_Visible(true);
    Char_Window_Visible(false);
    Item_Window_Visible(false);
    // Char_Window_Visible does not cover these marks, so they are hidden on their own.
    for (int s = 1; s < pc_end; ++s) ui::show(sh.bless_mark[static_cast<size_t>(s)], false);
    sh.mode = sh.mode == 1 ? 2 : 21;
    // touch_began counts touches in every stage, so the count must restart for its first touch to
    // bring up the price.
    taps = 0;
    Set_Mes_Pos(Item_Name_Line(item_sel));
}

bool ShopLayer::touch_began(const engine::Touch&) {
    ++taps;
    switch (sh.mode) {
        case 2:
        case 21:
            // The first touch replaces the name with the price; the next one moves 2 to 3 or 21 to
            // 22 and brings up yes and no.
            if (taps == 1) {
                Set_Mes_Pos(Price_Line(sh.kind, sh.mode == 2, price));
            } else {
                sh.mode = sh.mode == 2 ? 3 : 22;
                ui::show(sh.yes_menu, true);
                ui::show(sh.no_menu, true);
            }
            break;
        // After a trade or its refusal one touch is enough, whatever the count.
        case 5:
            sh.mode = 6;
            Set_Mes_Pos(tr(kAnythingElse));
            ui::show(sh.yes_menu, true);
            ui::show(sh.no_menu, true);
            break;
        case 90:
            sh.mode = 0;
            Shop_Close();
            break;
        default:
            break;
    }
    return true;
}

void ShopLayer::PushYes(engine::Node*) {
    switch (sh.mode) {
        case 3:
            // Goods need somebody to carry them, so nothing is paid yet and PushPc2 completes the
            // purchase. Abilities fall through and are bought at once.
            if (sh.kind != kAbilityShop) {
                sh.common->se_select("se_btn.mp3");
                sh.mode = 4;
                Set_Mes_Pos(tr(kWhoCarries));
                ui::show(sh.yes_menu, false);
                ui::show(sh.no_menu, false);
                const bool crack = sh.common->crack_check() == 1;
                for (int s = 1; s < pc_end; ++s) {
                    const size_t i = static_cast<size_t>(s);
                    const int c = member_id[i];
                    // A full bag changes the picture only. The button stays active, and PushPc2
                    // turns the choice down.
                    const bool full = bag_count(c) >= max_item;
                    const int sheet = s == 3 && crack ? 10 : c;
                    const std::string pic = fmt(full ? "sc_btn_ng%d.png" : "sc_btn%d.png", sheet);
                    ui::set_pictures(sh.sc_btn[i], pic, pic);
                    ui::show(sh.sc_menu[i], true);
                }
                return;
            }
            [[fallthrough]];
        case 22: {
            Refusal r;
            // Mode 3 gets here only in the Ability shop, since other goods returned above. The
            // choice reads sh.mode, so it must be made before the mode becomes 5.
            if (sh.mode == 3)
                r = Buy_Ability(item_sel);
            else if (sh.kind == kAbilityShop)
                r = Sell_Ability(item_sel);
            else
                r = Sell_Goods(sell_character(), tapped + 1);
            ui::show(sh.yes_menu, false);
            ui::show(sh.no_menu, false);
            sh.mode = 5;
            taps = 0;
            // A refused trade also ends in stage 5, so the next touch asks whether there is
            // anything else.
            if (r != Refusal::None) {
                Set_Mes_Pos(Refusal_Text(r));
                return;
            }
            sh.common->se_select("se_buysell.mp3");
            Set_Mes_Pos(tr(kThanks));
            // The rules changed the stored amounts, so the copies held here are read again before
            // the display is refreshed.
            sh.ruby = get_int(stored::ruby);
            purse = get_int(active_purse_key());
            if (sh.kind == kAbilityShop)
                GoldLayer::Set_Ruby();
            else
                GoldLayer::Set_Gold();
            return;
        }
        case 6:
            sh.common->se_select("se_btn.mp3");
            if (sh.kind != kAbilityShop && Buy_Start_Check(sh.kind) == Refusal::BagsFull) {
                Set_Mes_Pos(Refusal_Text(Refusal::BagsFull));
                return;
            }
            BSY_Window_Visible(true);
            ui::show(sh.yes_menu, false);
            ui::show(sh.no_menu, false);
            sh.mode = 0;
            return;
        default:
            return;
    }
}

void ShopLayer::PushPc2(engine::Node* sender) {
    if (sh.mode != 4 || !sender) return;
    const int c = slot_character(sender->tag());
    if (c == 0) return;
    // The stage stays at 4 and the buttons stay up, so the player can pick somebody else.
    if (bag_count(c) >= max_item) {
        Set_Mes_Pos(Refusal_Text(Refusal::BagsFull));
        return;
    }
    const Refusal r = Buy_Goods(item_sel, c);
    for (int s = 1; s < pc_end; ++s) ui::show(sh.sc_menu[static_cast<size_t>(s)], false);
    // Set before the result is looked at, so a refusal and a purchase both go on with the next
    // touch.
    sh.mode = 5;
    taps = 0;
    if (r != Refusal::None) {
        Set_Mes_Pos(Refusal_Text(r));
        return;
    }
    sh.common->se_select("se_buysell.mp3");
    Set_Mes_Pos(tr(kThanks));
    purse = get_int(active_purse_key());
    GoldLayer::Set_Gold();
}

void ShopLayer::show_list_again() {
    Common& common = *sh.common;
    // SelectItem hid these marks when it left the list, and Char_Window_Visible does not bring
    // them back.
    if (item_sel > 99)
        for (int s = 1; s < pc_end; ++s)
            ui::show(sh.bless_mark[static_cast<size_t>(s)], common.soubi_check2(member_id[static_cast<size_t>(s)], item_sel) == 1);
    ui::show(sh.yes_menu, false);
    ui::show(sh.no_menu, false);
    Mes_Window_Visible(false);
    Char_Window_Visible(true);
    Item_Window_Visible(true);
    // row_sel was kept, so the entry appears marked again and one more tap on it reopens the
    // dialogue.
    draw_rows();
    // Both page buttons were just shown with the item window, so they are set to match the current
    // page.
    ui::show(sh.prev_menu, page > 0);
    ui::show(sh.next_menu, page < max_page);
}

void ShopLayer::PushNo(engine::Node*) {
    sh.common->se_select("battle_return.mp3");
    switch (sh.mode) {
        case 3:
            sh.mode = 1;
            show_list_again();
            break;
        case 22:
            sh.mode = 20;
            show_list_again();
            // show_list_again leaves the portrait hidden, and only the sale of goods has one.
            if (sh.kind != kAbilityShop) ui::show(sh.face_img, true);
            break;
        // Declining further business starts the farewell; the next touch closes the shop.
        case 6:
            sh.mode = 90;
            taps = 0;
            Set_Mes_Pos(tr(kComeAgain));
            ui::show(sh.yes_menu, false);
            ui::show(sh.no_menu, false);
            break;
        default:
            break;
    }
}

void ShopLayer::PushReturn(engine::Node*) {
    sh.common->se_select("battle_return.mp3");
    // Outside the two lists the button makes its sound and does nothing else.
    if (sh.mode != 1 && sh.mode != 20) return;
    Set_Mes_Pos(tr(kAnythingElse));
    BSY_Window_Visible(true);
    Mes_Window_Visible(true);
    Char_Window_Visible(false);
    Item_Window_Visible(false);
    for (int s = 1; s < pc_end; ++s) ui::show(sh.bless_mark[static_cast<size_t>(s)], false);
}

void ShopLayer::PushYameru(engine::Node*) {
    sh.common->se_select("se_btn.mp3");
    // Closing is left to touch_began, so the farewell can be read until the next touch.
    sh.mode = 90;
    taps = 0;
    Set_Mes_Pos(tr(kComeAgain));
    BSY_Window_Visible(false);
}

void ShopLayer::PushNext(engine::Node* sender) {
    if (!sender) return;
    sh.common->se_select("se_select.mp3");
    // Going back from page 0 gives -1, which is held at 0. The inner max keeps the upper bound
    // from dropping below the lower one, which std::clamp does not allow.
    page = std::clamp(page + (sender->tag() == 0 ? -1 : 1), 0, std::max(0, max_page));
    page_first = page * 5;
    tapped = 0;
    // Dropping the selection makes the first tap on the new page describe an entry instead of
    // trading it.
    row_sel = -1;
    draw_rows();
    sh.info_label->set_text("");
    sh.price_label->set_text("");
    sh.stat_label->set_text("");
    ui::show(sh.prev_menu, page > 0);
    ui::show(sh.next_menu, page < max_page);
}

}  // namespace ril
