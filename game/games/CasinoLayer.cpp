// The hall counter's screen and dialogue. Which pack or prize may be taken, and what a deal
// writes, are the coin rules'; this file shows the dealer, the list and the party.
#include "game/games/CasinoLayer.hpp"

#include <algorithm>

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/games/rules/CoinRules.hpp"
#include "game/services/GoldLayer.hpp"
#include "game/services/MenuBuild.hpp"
#include "game/services/rules/RulesText.hpp"
#include "game/services/rules/ShopTrade.hpp"

namespace ril {

// Runs the counter as a state machine: casino_state in the shared record decides what a button
// press or a touch means. Coins use states 0 to 6 and prizes 20 to 29, and both end in 90, where
// the next touch closes the shop. Casino_select sets mode and first state from a bare object; the
// overlay built by init then goes through greeting, coins held, list, price, question and payment.
// Nodes and state live in `ca`, while row table, selected row, price and touch count belong to the
// overlay object.
CasinoLayercls ca;

using rules_text::fmt;
using rules_text::Text2;
using rules_text::tr;
namespace cr = coin_rules;

namespace {
// Window heights by party slot, 200 apart. Index 0 is padding, so the slot numbers 1 to 4 index
// the table directly.
constexpr float kSlotY[5] = {0, 820, 620, 420, 220};

// The dealer's fixed lines, kinds 1-9.
constexpr Text2 kLines[10] = {
    {"", ""},
    {"コインを交換なさいますか？", "Would you like to exchange coins?"},
    {"何枚のコインと交換なさいますか？", "How many coins would you like\nto exchange?"},
    {"コインと景品を交換なさいますか？", "Would you like to exchange coins\nfor a prize?"},
    {"どの景品と交換なさいますか？", "Which prize would you like?"},
    {"持ち物がいっぱいでアイテムを\n持てないみたいだよ。",
     "It looks like I can't carry anymore\nbecause I have too many items."},
    {"ありがとうございます。", "Thank you very much."},
    {"どなたがお持ちになりますか？", "Who's going to carry it?"},
    {"他にも交換をなさいますか？", "Would you like to exchange\nsomething else?"},
    {"またのご利用をお待ちしております。", "Please come again."},
};
constexpr Text2 kCoinsHeld{"現在お持ちのコインは\n%d枚です。", "Right now, you have %d coins."};
// Shown in state 6 with the yes/no pair still on the screen, so the text has to end in a question
// that both buttons can answer.
constexpr Text2 kCoinsHeldMore{"現在お持ちのコインは\n%d枚です。\nまだ交換をなさいますか？",
                               "Right now, you have %d coins.\nWould you like to exchange\nsomething else?"};
constexpr Text2 kCoinsHeldOther{"現在お持ちのコインは\n%d枚です。\n他にも交換をなさいますか？",
                                "Right now, you have %d coins.\nWould you like to exchange\nsomething else?"};
// State 4 quotes the price with this text and state 24 with the coin text below; both take the
// same `price` field, which holds Ril for packs and coins for prizes.
constexpr Text2 kRilPrice{"%dリルになりますが\nよろしいですか？", "That's %dRils, OK?"};
constexpr Text2 kCoinPrice{"コイン%d枚になりますが\nよろしいですか？", "That will be %d coins, is that okay?"};
constexpr Text2 kThatOne{"%sですね。", "%s, isn't it?"};
constexpr Text2 kCoinCount{"%d枚", "%dcoin"};
constexpr Text2 kItem{"アイテム", "Item"};
constexpr Text2 kDealer{"ディーラー", "Dealer"};

bool game_hall(int lastmap) { return lastmap == 26 || lastmap == 52 || lastmap == 89 || lastmap == 102; }
}  // namespace

// Holds member_end within the five-element slot arrays, whatever the field contains. The result is
// an exclusive end, so loops run from 1 to slots() - 1.
int CasinoLayer::slots() const { return std::clamp(member_end, 1, 5); }

// Builds every node once and leaves the screen hidden; the other methods change textures, texts
// and visibility. Later nodes are drawn over earlier ones, so the dead mark follows the member
// window it covers, and the message window and name plate come last.
bool CasinoLayer::init() {
    open();
    ca.user_default = &engine::store();
    ca.casino_mode = 0;
    ca.casino_state = 0;
    tag_no = price = touch_cnt = 0;
    // -1 means that no row is selected; 0 would not do, as it is the tag of the first row.
    last_tag = -1;
    // A stored count of 3 gives 4, and the loops cover slots 1, 2 and 3. A count of 0 gives 1 and
    // no loop runs, and a count above 4 is cut to 4.
    member_end = std::clamp(get_int(stored::member), 0, 4) + 1;
    for (int s = 1; s < member_end; ++s) member_id[static_cast<size_t>(s)] = get_int(keys::member(s));
    bag_max = get_int(stored::max_item);
    ca.coin_cnt = get_int(stored::coin);

    const float msize = static_cast<float>(text_size());
    const bool english = rules_text::english();
    ca.mes_back = ui::sprite(this, "shop_back1.png", 320, 200);
    ca.list_back = ui::sprite(this, "shop_back2.png", 320, 568);
    ca.return_menu = ui::button(this, "modoru.png", "modoru.png", 60, 60, bind(&CasinoLayer::PushReturn), &ca.return_item);

    for (int s = 1; s < member_end; ++s) {
        const size_t i = static_cast<size_t>(s);
        const float y = kSlotY[i];
        const int c = member_id[i];
        ca.char_back[i] = ui::sprite(this, "c_win_back.png", 90, y);
        ca.char_window[i] = ui::sprite(this, fmt("c_win%i.png", c), 90, y);
        ui::party_labels(this, c, y, ca.hp_label[i], ca.mp_label[i], ca.lv_label[i]);
        const std::string pick = fmt("sc_btn%i.png", c);
        // The tag is the slot number, which PushPc2 turns back into a member. The buttons stand at
        // x = 90, 245, 400 and 555.
        ca.pick_menu[i] = ui::button(this, pick, pick, 90 + 155 * (s - 1), 450, bind(&CasinoLayer::PushPc2),
                                     &ca.pick_item[i], s);
        ca.bless_mark[i] = ui::sprite(this, english ? "syuku_mark_eng.png" : "syuku_mark.png", 90, y - 50);
        ca.dead_mark[i] = ui::sprite(this, "dead_img.png", 90, y);
        // Char_Window_Visible does not cover the pick buttons and the bless marks, so they have to
        // be hidden here or they would show from the start.
        for (engine::Node* n : {static_cast<engine::Node*>(ca.char_back[i]), static_cast<engine::Node*>(ca.char_window[i]),
                                static_cast<engine::Node*>(ca.hp_label[i]), static_cast<engine::Node*>(ca.mp_label[i]),
                                static_cast<engine::Node*>(ca.lv_label[i]), static_cast<engine::Node*>(ca.pick_menu[i]),
                                static_cast<engine::Node*>(ca.bless_mark[i]), static_cast<engine::Node*>(ca.dead_mark[i])})
            n->set_visible(false);
    }
    // Crack shows his own sheet while he travels with the first party.
    if (ca.common->crack_check() == 1 && member_end > 3) {
        // member_end > 3 means at least three members, so slot 3 has its nodes. With fewer members
        // these pointers would not have been set by the loop above.
        ui::set_pictures(ca.pick_item[3], "sc_btn10.png", "sc_btn10.png");
        ca.char_window[3]->set_texture("c_win10.png");
    }

    for (size_t r = 0; r < 7; ++r) {
        // Rows run down from y = 595 in steps of 80, which puts row 6 at 595 - 480 = 115.
        const float y = 595.0f - 80.0f * static_cast<float>(r);
        ca.row_icon[r] = ui::sprite(this, "item_icon0.png", 250, y);
        // The tag is the row number counted from 0, which SelectItem uses as an index into
        // row_item and entry_table.
        ca.row_menu[r] = ui::button(this, "item_btn.png", "item_btn.png", 450, y, bind(&CasinoLayer::SelectItem),
                                    &ca.row_item[r], static_cast<int>(r));
        ca.row_label[r] = ui::label(this, tr(kItem), msize, ui::kBlack, 310, y - 15);
        // Hidden here because Item_Window_Visible reaches just the first entry_cnt rows, and that
        // count is not set until Casino_select.
        for (engine::Node* n : {static_cast<engine::Node*>(ca.row_icon[r]), static_cast<engine::Node*>(ca.row_menu[r]),
                                static_cast<engine::Node*>(ca.row_label[r])})
            n->set_visible(false);
    }

    ca.item_window = ui::sprite(this, "item_window.png", 410, 735);
    ca.nedan_window1 = ui::sprite(this, "nedan_window.png", 310, 805);
    ca.nedan_window2 = ui::sprite(this, "nedan_window.png", 510, 805);
    ca.data_label = ui::label(this, "", msize, ui::kBlack, 230, 575, 0, {380, 200});
    ca.price_label = ui::label(this, "", msize, ui::kWhite, 240, 790);
    ca.stat_label = ui::label(this, "", msize, ui::kWhite, 440, 790);

    ca.yes_menu = ui::button(this, "yes.png", "yes.png", 210, 450, bind(&CasinoLayer::PushYes), &ca.yes_item);
    ca.no_menu = ui::button(this, "no.png", "no.png", 410, 450, bind(&CasinoLayer::PushNo), &ca.no_item);
    // This pair shares its handlers with the yes/no pair, so PushYes and PushNo tell the question
    // from casino_state and not from the button.
    ca.koukan_menu = ui::button(this, "koukan.png", "koukan.png", 210, 450, bind(&CasinoLayer::PushYes), &ca.koukan_item);
    ca.yameru_menu = ui::button(this, "yameru.png", "yameru.png", 430, 450, bind(&CasinoLayer::PushNo), &ca.yameru_item);

    ui::message_window(this, msize, ca.mes_window, ca.mes_label);
    ui::name_plate(this, msize, "", ca.name_window, ca.name_label);

    choice_buttons(false, false);
    Mes_Window_Visible(false);
    Char_Window_Visible(false);
    Item_Window_Visible(false);
    return true;
}

// ---- services of the bare object ------------------------------------------------------------

void CasinoLayer::Casino_select(const std::string& text, int mode) {
    ca.casino_mode = mode;
    if (mode == 1) {
        ca.casino_state = 0;
        // The number of rows in the list. It must be set before Item_Window_Visible below, which
        // works on that many rows.
        ca.entry_cnt = 5;
    } else {
        ca.casino_state = 20;
        ca.entry_cnt = 7;
    }
    Set_Mes_Pos(0, text);
    if (ca.name_label) ca.name_label->set_text(tr(kDealer));
    // Set on this object because Char_Window_Visible loops up to slots(). A bare object that kept
    // the initial 1 would reach no member window.
    member_end = std::clamp(get_int(stored::member), 0, 4) + 1;
    Char_Window_Visible(false);
    Item_Window_Visible(false);
    Mes_Window_Visible(true);
    choice_buttons(false, false);
}

// Being static, it finds the nodes through `ca` and does nothing when no counter lives. Slots
// outside 1 to 4 and maps that are not a game hall are ignored as well.
void CasinoLayer::Set_HPMP(int slot) {
    if (!game_hall(get_int(stored::lastmap)) || slot < 1 || slot > 4) return;
    const size_t i = static_cast<size_t>(slot);
    if (!ca.layer) return;
    ui::show_hpmp(ca.hp_label[i], ca.mp_label[i], ca.dead_mark[i], get_int(keys::member(slot)));
}

// Apart from init, this is the one place that updates ca.coin_cnt, so code that quotes the coins
// calls it first.
void CasinoLayer::Get_Coin() { ca.coin_cnt = get_int(stored::coin); }

void CasinoLayer::Mes_Window_Visible(bool flag) {
    for (engine::Node* n : {static_cast<engine::Node*>(ca.mes_window), static_cast<engine::Node*>(ca.name_window),
                            static_cast<engine::Node*>(ca.mes_label), static_cast<engine::Node*>(ca.name_label),
                            static_cast<engine::Node*>(ca.mes_back)})
        ui::show(n, flag);
}

// Shows or hides the member windows together with the return button and the list backdrop. Pick
// buttons and bless marks are not included and must be switched by the caller.
void CasinoLayer::Char_Window_Visible(bool flag) {
    for (int s = 1; s < slots(); ++s) {
        const size_t i = static_cast<size_t>(s);
        for (engine::Node* n : {static_cast<engine::Node*>(ca.char_back[i]), static_cast<engine::Node*>(ca.char_window[i]),
                                static_cast<engine::Node*>(ca.hp_label[i]), static_cast<engine::Node*>(ca.mp_label[i]),
                                static_cast<engine::Node*>(ca.lv_label[i]), static_cast<engine::Node*>(ca.dead_mark[i])})
            ui::show(n, flag);
        // The loop above has just shown the dead mark for this slot, so it is taken away again
        // unless HP is 0. The member is read from the store because a bare object has no member_id
        // filled in.
        if (flag && hp_now(get_int(keys::member(s))) != 0) ui::show(ca.dead_mark[i], false);
    }
    ui::show(ca.return_menu, flag);
    ui::show(ca.list_back, flag);
}

void CasinoLayer::Item_Window_Visible(bool flag) {
    // Packs have 5 rows, so rows 5 and 6 keep their hidden state; prizes use all 7.
    for (int r = 0; r < std::clamp(ca.entry_cnt, 0, 7); ++r) {
        const size_t i = static_cast<size_t>(r);
        ui::show(ca.row_icon[i], flag);
        ui::show(ca.row_menu[i], flag);
        ui::show(ca.row_label[i], flag);
    }
    for (engine::Node* n : {static_cast<engine::Node*>(ca.item_window), static_cast<engine::Node*>(ca.nedan_window1),
                            static_cast<engine::Node*>(ca.nedan_window2), static_cast<engine::Node*>(ca.data_label),
                            static_cast<engine::Node*>(ca.price_label), static_cast<engine::Node*>(ca.stat_label)})
        ui::show(n, flag);
}

// Kinds 1 to 9 pick a fixed dealer line and ignore `text`. With another kind, 0 by convention
// here, `text` itself is shown.
void CasinoLayer::Set_Mes_Pos(int kind, const std::string& text) {
    ui::place_message(ca.mes_label, kind >= 1 && kind <= 9 ? tr(kLines[kind]) : text);
}

void CasinoLayer::koukan_set() {
    // Fills the rows while they are still hidden. The row arrays and entry_table have 7 places, so
    // the pack table must not grow beyond that, and entry_cnt has to match the number of packs.
    for (size_t r = 0; r < cr::kPackCoins.size(); ++r) {
        entry_table[r] = cr::kPackCoins[r];
        if (ca.row_label[r]) ca.row_label[r]->set_text(fmt(tr(kCoinCount), entry_table[r]));
        if (ca.row_icon[r]) ca.row_icon[r]->set_texture("casino_icon.png");
    }
}

void CasinoLayer::keihin_set() {
    for (size_t r = 0; r < cr::kPrizeItems.size(); ++r) {
        // For prizes entry_table holds item numbers, which SelectItem later copies into sel_no;
        // for packs it holds coin amounts.
        entry_table[r] = cr::kPrizeItems[r];
        if (ca.row_label[r]) ca.row_label[r]->set_text(rules_text::item_name(entry_table[r]));
        if (ca.row_icon[r]) ca.row_icon[r]->set_texture(fmt("item_icon%d.png", Item_Icon_Select(entry_table[r])));
    }
}

// Picks the icon by the hundreds of the item number: 45 gives 0, 250 gives 2, 599 gives 5, and 600
// or more gives 6.
int CasinoLayer::Item_Icon_Select(int item) const {
    if (item < 100) return 0;
    if (item < 600) return item / 100;
    return 6;
}

// ---- helpers ----------------------------------------------------------------------------------

void CasinoLayer::choice_buttons(bool exchange, bool yes_no) {
    // The two pairs stand in the same place, with both left buttons at (210, 450), so at most one
    // flag should be true. Two false flags clear both pairs.
    ui::show(ca.koukan_menu, exchange);
    ui::show(ca.yameru_menu, exchange);
    ui::show(ca.yes_menu, yes_no);
    ui::show(ca.no_menu, yes_no);
}

// Takes the pushed picture off whichever row had it, so it runs before a new row is marked.
void CasinoLayer::row_buttons_plain() {
    for (int r = 0; r < std::clamp(ca.entry_cnt, 0, 7); ++r)
        ui::set_pictures(ca.row_item[static_cast<size_t>(r)], "item_btn.png", "item_btn.png");
}

// Keeps last_tag and the row's mark. After a pack purchase the same row is therefore still
// selected, and a single tap on it goes on to the confirmation.
void CasinoLayer::show_list() {
    choice_buttons(false, false);
    Mes_Window_Visible(false);
    Char_Window_Visible(true);
    Item_Window_Visible(true);
}

// Opens the list with nothing selected: texts, row pictures and member backgrounds go back to
// plain, so the next tap shows details first.
void CasinoLayer::reset_list() {
    last_tag = -1;
    for (engine::Label* l : {ca.data_label, ca.price_label, ca.stat_label})
        if (l) l->set_text("");
    row_buttons_plain();
    for (int s = 1; s < slots(); ++s)
        if (engine::Sprite* b = ca.char_back[static_cast<size_t>(s)]) b->set_texture("c_win_back.png");
    show_list();
}

// Ends from a question, when the message window is already up. The farewell stays until a touch in
// state 90.
void CasinoLayer::close() {
    touch_cnt = 0;
    Set_Mes_Pos(9);
    choice_buttons(false, false);
    ca.casino_state = 90;
}

// Ends from the list, so unlike close it must first swap the list and member windows for the
// message window. The bless marks are hidden separately because Char_Window_Visible leaves them
// alone.
void CasinoLayer::close_by_return() {
    touch_cnt = 0;
    Set_Mes_Pos(9);
    Char_Window_Visible(false);
    Item_Window_Visible(false);
    Mes_Window_Visible(true);
    for (int s = 1; s < slots(); ++s) ui::show(ca.bless_mark[static_cast<size_t>(s)], false);
    ca.casino_state = 90;
}

void CasinoLayer::exchange_pressed(int next_state) {
    choice_buttons(false, false);
    // States 2 and 22 count touches from 1. The greeting touch has already made the counter 1, so
    // without this reset the next touch would count as 2 and open the list before its rows were
    // filled.
    touch_cnt = 0;
    Get_Coin();
    Set_Mes_Pos(0, fmt(tr(kCoinsHeld), ca.coin_cnt));
    ca.casino_state = next_state;
}

// A member with a full bag gets the "ng" picture, yet the button stays active; PushPc2 tests the
// bag again and answers with a message.
void CasinoLayer::pick_buttons() {
    const bool crack = ca.common->crack_check() == 1;
    for (int s = 1; s < slots(); ++s) {
        const size_t i = static_cast<size_t>(s);
        const int c = member_id[i];
        // Sheet 10 replaces just the picture. The bag test goes on using the real member number c.
        const int sheet = s == 3 && crack ? 10 : c;
        const std::string pic = fmt(cr::Bag_Full(c) ? "sc_btn_ng%d.png" : "sc_btn%d.png", sheet);
        ui::set_pictures(ca.pick_item[i], pic, pic);
        ui::show(ca.pick_menu[i], true);
    }
}

// ---- buttons ----------------------------------------------------------------------------------

void CasinoLayer::SelectItem(engine::Node* sender) {
    // Rows react in the two list states alone, so a tap that arrives after the confirmation has
    // begun cannot change the selection.
    if (!sender || (ca.casino_state != 3 && ca.casino_state != 23)) return;
    ca.common->se_select("se_select.mp3");
    tag_no = sender->tag();
    if (tag_no < 0 || tag_no >= std::clamp(ca.entry_cnt, 0, 7)) return;
    const bool coins = ca.casino_mode == 1;
    // The first tap on a row shows its details and returns. As last_tag then equals tag_no, the
    // next tap on that row falls through to the check below.
    if (tag_no != last_tag) {
        last_tag = tag_no;
        row_buttons_plain();
        ui::set_pictures(ca.row_item[static_cast<size_t>(tag_no)], "item_btn_pushed.png", "item_btn_pushed.png");
        if (coins) {
            // In coin mode sel_no is the row number, which Buy_Pack takes later; in prize mode it
            // is the item number. Code that uses sel_no has to know the mode.
            sel_no = tag_no;
            ca.data_label->set_text(get_string(keys::casino_data(tag_no)));
            price = cr::Pack_Price(tag_no);
            ca.price_label->set_text(fmt("%d R", price));
        } else {
            sel_no = entry_table[static_cast<size_t>(tag_no)];
            ca.data_label->set_text(get_string(keys::item_data(sel_no)));
            price = cr::Prize_Price(tag_no);
            ca.price_label->set_text(fmt(tr(kCoinCount), price));
            ca.stat_label->set_text(sel_no < 100 ? std::string() : ca.common->Get_Soubi_St(sel_no));
        }
        for (int s = 1; s < slots(); ++s) {
            const size_t i = static_cast<size_t>(s);
            // Numbers below 100 skip the equipment test. Pack rows are below 100 too, so in coin
            // mode no member is greyed and no bless mark appears.
            const bool wearable = sel_no < 100 || ca.common->soubi_check(member_id[i], sel_no) == 1;
            if (ca.char_back[i]) ca.char_back[i]->set_texture(wearable ? "c_win_back.png" : "c_win_back3.png");
            ui::show(ca.bless_mark[i], sel_no >= 100 && ca.common->soubi_check2(member_id[i], sel_no) == 1);
        }
        return;
    }
    // The second tap on the row asks for confirmation, with the purse or coins as they are now.
    const cr::Refusal refusal = coins ? cr::Pack_Check(tag_no) : cr::Prize_Check(tag_no);
    purse = cr::Purse();
    Get_Coin();
    if (refusal != cr::Refusal::None) {
        // The list stays open and the state is unchanged, so another tap on the same row runs the
        // check again.
        ca.data_label->set_text(cr::Refusal_Text(refusal));
        return;
    }
    Mes_Window_Visible(true);
    Char_Window_Visible(false);
    Item_Window_Visible(false);
    if (!coins)
        for (int s = 1; s < slots(); ++s) ui::show(ca.bless_mark[static_cast<size_t>(s)], false);
    ca.casino_state = coins ? 4 : 24;
    // States 4 and 24 show the price on touch 1 and the yes/no pair on touch 2, so the count has
    // to start from 0 here.
    touch_cnt = 0;
    const std::string what = coins ? get_string(keys::casino_data(tag_no)) : rules_text::item_name(sel_no);
    Set_Mes_Pos(0, fmt(tr(kThatOne), what.c_str()));
}

void CasinoLayer::PushYes(engine::Node*) {
    ca.common->se_select("se_btn.mp3");
    switch (ca.casino_state) {
        case 1: exchange_pressed(2); break;
        case 21:
            // With a full inventory the state stays 21 and the buttons remain, so the player can
            // still decline.
            if (ca.common->item_max_check() == 1)
                Set_Mes_Pos(5);
            else
                exchange_pressed(22);
            break;
        case 5: {
            // Set before the payment so that success and refusal both end in state 6, where yes
            // reopens the list and no closes.
            ca.casino_state = 6;
            // Paid with the purse as it stands now; a purse that no longer covers it pays nothing.
            const cr::Refusal r = cr::Buy_Pack(sel_no);
            Get_Coin();
            if (r != cr::Refusal::None) {
                Set_Mes_Pos(0, cr::Refusal_Text(r));
                break;
            }
            Set_Mes_Pos(0, fmt(tr(kCoinsHeldMore), ca.coin_cnt));
            GoldLayer::Set_Gold();
            break;
        }
        case 6:
            ca.casino_state = 3;
            show_list();
            break;
        case 25:
            if (!cr::Needs_Carrier(last_tag)) {
                touch_cnt = 0;
                choice_buttons(false, false);
                // No member carries this prize, so 0 is passed where PushPc2 passes the member
                // number.
                if (cr::Give_Prize(last_tag, 0) != cr::Refusal::None) {
                    ca.casino_state = 26;
                    Set_Mes_Pos(0, cr::Refusal_Text(cr::Refusal::NotEnoughCoins));
                    choice_buttons(false, true);
                    break;
                }
                ca.casino_state = 28;
                Get_Coin();
                Set_Mes_Pos(6);
            } else {
                ca.casino_state = 27;
                Set_Mes_Pos(7);
                // The pick buttons stand at the same height as the yes/no pair, so that pair has
                // to go first.
                choice_buttons(false, false);
                pick_buttons();
            }
            break;
        case 26:
            ca.casino_state = 23;
            reset_list();
            break;
        case 29:
            if (ca.common->item_max_check() == 1) {
                Set_Mes_Pos(5);
            } else {
                ca.casino_state = 23;
                reset_list();
            }
            break;
        default: break;
    }
}

void CasinoLayer::PushNo(engine::Node*) {
    ca.common->se_select("battle_return.mp3");
    switch (ca.casino_state) {
        case 1: case 6: case 21: case 26: case 29: close(); break;
        case 5:
            // The pair stays visible: the same two buttons now answer whether to exchange
            // something else.
            ca.casino_state = 6;
            Set_Mes_Pos(8);
            break;
        case 25:
            ca.casino_state = 26;
            Set_Mes_Pos(8);
            break;
        default: break;
    }
}

void CasinoLayer::PushReturn(engine::Node*) {
    ca.common->se_select("se_btn.mp3");
    // The list is the one place where this button leaves; in other states the press makes its
    // sound and changes nothing.
    if (ca.casino_state == 3 || ca.casino_state == 23) close_by_return();
}

void CasinoLayer::PushPc2(engine::Node* sender) {
    if (!sender || ca.casino_state != 27) return;
    ca.common->se_select("se_btn.mp3");
    const int slot = sender->tag();
    if (slot < 1 || slot >= slots()) return;
    const int c = member_id[static_cast<size_t>(slot)];
    // A full bag leaves state 27 as it is, so another member can be tapped. Give_Prize can still
    // refuse afterwards, and that also keeps the state.
    if (cr::Bag_Full(c)) {
        Set_Mes_Pos(5);
        return;
    }
    if (const cr::Refusal r = cr::Give_Prize(last_tag, c); r != cr::Refusal::None) {
        if (r == cr::Refusal::BagFull)
            Set_Mes_Pos(5);
        else
            Set_Mes_Pos(0, cr::Refusal_Text(r));
        return;
    }
    ca.casino_state = 28;
    touch_cnt = 0;
    Get_Coin();
    Set_Mes_Pos(6);
    for (int s = 1; s < slots(); ++s) ui::show(ca.pick_menu[static_cast<size_t>(s)], false);
}

// Moves the dialogue on wherever no button is needed. The counter goes up on every touch, even in
// states that ignore it, which is why the counted states are entered with it at 0.
bool CasinoLayer::touch_began(const engine::Touch&) {
    ++touch_cnt;
    switch (ca.casino_state) {
        case 0:
        case 20:
            Set_Mes_Pos(ca.casino_state == 0 ? 1 : 3);
            choice_buttons(true, false);
            // Turns 0 into 1 or 20 into 21; the same step in the cases below serves both modes.
            ca.casino_state += 1;
            break;
        case 2:
        case 22:
            if (touch_cnt == 1) {
                if (ca.casino_state == 2) {
                    Set_Mes_Pos(2);
                    koukan_set();
                } else {
                    Set_Mes_Pos(4);
                    keihin_set();
                }
            } else if (touch_cnt == 2) {
                // Without this, a row chosen on an earlier visit would count as selected and its
                // first tap would skip the details.
                last_tag = -1;
                row_buttons_plain();
                show_list();
                ca.casino_state += 1;
            }
            break;
        case 4:
        case 24:
            if (touch_cnt == 1) {
                Set_Mes_Pos(0, fmt(tr(ca.casino_state == 4 ? kRilPrice : kCoinPrice), price));
            } else if (touch_cnt == 2) {
                choice_buttons(false, true);
                ca.casino_state += 1;
            }
            break;
        case 28:
            Get_Coin();
            Set_Mes_Pos(0, fmt(tr(kCoinsHeldOther), ca.coin_cnt));
            choice_buttons(false, true);
            ca.casino_state = 29;
            break;
        case 90:
            // Cleared on the way out so that the next opening does not start with the texts of the
            // last selected row.
            for (engine::Label* l : {ca.data_label, ca.price_label, ca.stat_label})
                if (l) l->set_text("");
            ca.casino_state = 0;
            shop_rules::Shop_Close();
            break;
        default: break;
    }
    return true;
}

}  // namespace ril
