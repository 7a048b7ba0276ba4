// The shop overlay on screen: opening through the town's bare object, the buy and sell
// dialogue, its refusals and payments, and the HP/MP refresh.
#include "ScreenFixture.hpp"
#include "game/services/MenuLayer.hpp"
#include "game/services/ShopLayer.hpp"

namespace ril::test {
namespace {

// Fixture for the overlay as the player sees it. The tests tap buttons and then read the mode
// number, the label texts and the stored values, so they depend on the order of the dialogue:
// choose a row, pass two lines, answer yes, and for goods pick who carries them.
class ShopScreen : public ScreenTest {
protected:
    // Names are made from ids, which is why the expected lines can be worked out by hand: item 101
    // is called "I101", so the seller says "I101, isn't it?". Only the ids listed here get a name;
    // tests that need others, such as 602 and 605, set them themselves.
    void SetUp() override {
        party({1, 2});
        set_int("lastmap", 1);
        set_int("max_gold", 9999999);
        for (int id : {1, 3, 18, 8, 101, 102, 201, 202, 401, 301}) set_string(keys::item(id), "I" + std::to_string(id));
        flush();
    }
    // The town's scene: its overlay built hidden, the bare object it keeps for the script.
    ShopLayer* open(int kind, int stock) {
        engine::Scene* town = engine::Scene::create();
        town->add_child(ShopLayer::scene());
        g.run(town);
        // The overlay needs a running scene before the script's call arrives, so one frame passes
        // first. The second frame comes before any test reads the result.
        g.advance(1);
        bare.shop_select("Welcome!", kind, stock);
        g.advance(1);
        return sh.layer;
    }
    // Buy: the row pointed at and confirmed; the two taps on the lines; yes.
    void to_price_question(int row) {
        // The first tap chooses the row and shows its price, and the second confirms it. When the
        // goods or the purse do not allow the trade, the second tap leaves the list open with a
        // refusal, so callers check the outcome themselves.
        tap(sh.row_btn[static_cast<size_t>(row)]);
        tap(sh.row_btn[static_cast<size_t>(row)]);
    }
    // The first tap replaces the item's line with the price line, and the second brings up the yes
    // and no buttons. Tapping yes before both would be too early.
    void through_lines() {
        tap_anywhere();
        tap_anywhere();
    }
    // Bag positions count from 1 and the stored count marks the end, so entries left in the store
    // past the count are not reported.
    std::vector<int> bag_of(int c) {
        std::vector<int> out;
        for (int p = 1; p <= get_int(keys::pc_item_cnt(c)); ++p) out.push_back(get_int(keys::pc_item(c, p)));
        return out;
    }
    // This object is never put into a scene. The shop is opened through it, yet the tests read the
    // built overlay, so the call has to reach that one.
    ShopLayer bare;
};

TEST_F(ShopScreen, APriceEqualToThePurseIsAcceptedAndOneMoreRefused) {
    // With a price of 15, a purse of 15 goes through to payment and ends at 0, while 14 stops on
    // the second tap with the list still in mode 1.
    for (int gold : {15, 14}) {
        SCOPED_TRACE(gold);
        set_int("gold", gold);
        set_int("item_buy101", 15);
        bag(1, {});
        ShopLayer* s = open(1, 1);
        EXPECT_EQ(text(sh.name_label), "Weapon Shop");
        EXPECT_EQ(s->list, (std::vector<int>{101, 102, 201, 202, 401, 301}));
        tap(sh.buy_btn);
        ASSERT_EQ(sh.mode, 1);
        tap(sh.row_btn[0]);
        EXPECT_EQ(text(sh.price_label), "15 R");
        tap(sh.row_btn[0]);
        if (gold == 14) {
            EXPECT_EQ(sh.mode, 1);
            EXPECT_EQ(text(sh.info_label), "Not enough Rils.");
            continue;
        }
        EXPECT_EQ(sh.mode, 2);
        EXPECT_EQ(text(sh.mes_label), "I101, isn't it?");
        tap_anywhere();
        EXPECT_EQ(text(sh.mes_label), "That's 15 Rils, OK?");
        tap_anywhere();
        tap(sh.yes_btn);
        ASSERT_EQ(sh.mode, 4);
        // Yes does not finish a purchase of goods: mode 4 waits for a carrier. Choosing member 1
        // leads to mode 5, where 15 - 15 leaves 0 and the bag holds item 101.
        tap(sh.sc_btn[1]);
        EXPECT_EQ(sh.mode, 5);
        EXPECT_EQ(get_int("gold"), 0);
        EXPECT_EQ(bag_of(1), std::vector<int>{101});
        EXPECT_TRUE(g.played("play_effect", "se_buysell.mp3"));
    }
}

TEST_F(ShopScreen, RubiesAreComparedTheSameWay) {
    for (int ruby : {2, 1}) {
        SCOPED_TRACE(ruby);
        set_int("ruby", ruby);
        set_int("item_buy601", 2);
        // The first pass buys ability 601, which sets abi_get1 (601 - 600). Clearing it lets the
        // second pass meet the ruby check with an ability that is not owned yet.
        set_bool("abi_get1", false);
        open(4, 6);
        tap(sh.buy_btn);
        tap(sh.row_btn[0]);
        EXPECT_EQ(text(sh.price_label), "2 Ruby");
        tap(sh.row_btn[0]);
        if (ruby == 1) {
            EXPECT_EQ(text(sh.info_label), "Not enough Ruby.");
            continue;
        }
        through_lines();
        tap(sh.yes_btn);
        // An ability belongs to no single bag, so yes goes straight to mode 5 without the carrier
        // step.
        EXPECT_EQ(sh.mode, 5);
        EXPECT_EQ(get_int("ruby"), 0);
        EXPECT_TRUE(get_bool("abi_get1"));
    }
}

TEST_F(ShopScreen, CurrenciesAreReadWhenTheyAreUsed) {
    // The overlay was built with little money; rubies and Ril were gained in the scene since.
    set_int("gold", 10);
    set_int("ruby", 0);
    set_int("item_buy102", 45);
    set_int("item_buy602", 2);
    open(1, 1);
    set_int("gold", 500);
    tap(sh.buy_btn);
    to_price_question(1);
    through_lines();
    tap(sh.yes_btn);
    tap(sh.sc_btn[2]);
    // 500 - 45 gives 455. A purse remembered from the opening would hold 10 and the sale would
    // have been refused.
    EXPECT_EQ(get_int("gold"), 455);

    open(4, 6);
    set_int("ruby", 9);
    tap(sh.buy_btn);
    to_price_question(1);
    through_lines();
    tap(sh.yes_btn);
    EXPECT_EQ(get_int("ruby"), 7);
}

TEST_F(ShopScreen, ASaleStopsAtTheMaximumPurse) {
    set_int("max_gold", 100);
    set_int("gold", 95);
    set_int("item_sell3", 19);
    bag(1, {3});
    open(2, 1);
    tap(sh.sell_btn);
    ASSERT_EQ(sh.mode, 20);
    to_price_question(0);
    tap_anywhere();
    EXPECT_EQ(text(sh.mes_label), "I'm going to purchase 19 with Rils,\nIs that okay?");
    tap_anywhere();
    tap(sh.yes_btn);
    // 95 + 19 would be 114, but the purse stops at 100. The item still leaves the bag and the 14
    // above the limit are lost.
    EXPECT_EQ(get_int("gold"), 100);
    EXPECT_TRUE(bag_of(1).empty());
}

TEST_F(ShopScreen, SellingABagSlotMovesTheLaterItemsAndTheirWornPositions) {
    set_int("gold", 0);
    set_int("item_sell1", 6);
    // The worn weapon 101 sits at position 3, counted from 1, which is row index 2 on screen. The
    // worn mark and the refusal below are therefore checked on row 2.
    bag(2, {3, 1, 101, 8});
    set_int("pc_buki2", 101);
    set_int("buki_pos2", 3);
    open(1, 1);
    tap(sh.sell_btn);
    tap(sh.win_btn[2]);  // the second member's bag
    EXPECT_EQ(sh.layer->sell_slot, 2);
    EXPECT_TRUE(shown(sh.row_emark[2]));
    tap(sh.row_btn[2]);
    tap(sh.row_btn[2]);
    EXPECT_EQ(text(sh.info_label), "You can't sell equipped item.");
    to_price_question(1);
    through_lines();
    tap(sh.yes_btn);
    EXPECT_EQ(bag_of(2), (std::vector<int>{3, 101, 8}));
    // Selling position 2 moves item 101 from position 3 to 2, and the worn position must follow.
    // If it stayed at 3 it would point at item 8.
    EXPECT_EQ(get_int("buki_pos2"), 2);
    EXPECT_EQ(get_int("gold"), 6);
}

TEST_F(ShopScreen, AnAbilityAMemberWearsCannotBeSold) {
    set_bool("abi_get2", true);
    set_bool("abi_get5", true);
    set_int("pc2_abi1", 2);
    set_int("item_sell605", 2);
    set_int("ruby", 0);
    set_string("item602", "A2");
    set_string("item605", "A5");
    ShopLayer* s = open(4, 6);
    tap(sh.sell_btn);
    // The sell list of an ability shop comes from the owned flags: abi_get2 and abi_get5 give 602
    // and 605. Member 2 wears number 2, so row 0 is refused while row 1 can be sold.
    EXPECT_EQ(s->list, (std::vector<int>{602, 605}));
    to_price_question(0);
    EXPECT_EQ(text(sh.info_label), "You can't sell equipped abilities.");
    EXPECT_TRUE(get_bool("abi_get2"));
    to_price_question(1);
    through_lines();
    tap(sh.yes_btn);
    EXPECT_FALSE(get_bool("abi_get5"));
    EXPECT_EQ(get_int("ruby"), 2);
}

// No to the price goes back to the list with the row still chosen, so one more tap asks again; the
// goods shop brings back the seller's backdrop, the ability shop (which never shows one) does not.
TEST_F(ShopScreen, NoToThePriceKeepsTheChosenRow) {
    set_bool("abi_get5", true);
    set_string("item605", "A5");
    bag(1, {3, 18});
    for (int kind : {2, 4}) {
        SCOPED_TRACE(kind);
        // Stock 1 has no ability shop, so the ability pass opens stock 6. The goods pass picks row
        // 1, where a kept choice cannot be mistaken for a return to the first row.
        open(kind, kind == 4 ? 6 : 2);
        tap(sh.sell_btn);
        to_price_question(kind == 4 ? 0 : 1);
        through_lines();
        ASSERT_EQ(sh.mode, 22);
        tap(sh.no_btn);
        EXPECT_EQ(sh.mode, 20);
        EXPECT_EQ(shown(sh.face_img), kind != 4);
        const size_t row = kind == 4 ? 0 : 1;
        EXPECT_EQ(sh.row_btn[row]->picture(), "item_btn_pushed.png");
        tap(sh.row_btn[row]);
        EXPECT_EQ(sh.mode, 21);
    }
}

TEST_F(ShopScreen, TheGameHallsListSellsNoToolAsAnAbility) {
    set_int("ruby", 99);
    // With a price of 20 and 99 rubies in hand, a lack of money cannot be what stops this
    // purchase.
    set_int("item_buy1", 20);
    ShopLayer* s = open(4, 26);
    tap(sh.buy_btn);
    // The hall's one list serves every kind; an ability shop lists its tools but hands none over.
    EXPECT_EQ(s->list, (std::vector<int>{1, 3, 18, 6, 8}));
    EXPECT_TRUE(shown(sh.row_label[0]));
    to_price_question(0);
    EXPECT_EQ(sh.mode, 1);
    EXPECT_EQ(get_int("ruby"), 99);
    // The search covers the whole store by key prefix, so a flag written under an unexpected
    // number, such as one worked out from item id 1, would be caught too.
    for (const auto& e : engine::store().entries()) EXPECT_EQ(e.key.rfind("abi_get", 0), std::string::npos) << e.key;
}

TEST_F(ShopScreen, NineGoodsMakeTwoPagesAndTurningClearsTheHighlight) {
    set_int("gold", 0);
    ShopLayer* s = open(1, 45);
    tap(sh.buy_btn);
    EXPECT_EQ(s->count, 9);
    EXPECT_TRUE(shown(sh.next_menu));
    EXPECT_FALSE(shown(sh.prev_menu));
    tap(sh.row_btn[1]);
    EXPECT_EQ(s->row_sel, 1);
    tap(sh.next_btn);
    EXPECT_EQ(s->row_sel, -1);
    EXPECT_EQ(text(sh.info_label), "");
    EXPECT_FALSE(shown(sh.next_menu));
    EXPECT_TRUE(shown(sh.prev_menu));
    // Nine goods on two pages mean at least five rows to a page, so at most four goods are left
    // for the second page and row index 4 must be empty.
    EXPECT_FALSE(shown(sh.row_label[4]));
}

TEST_F(ShopScreen, FullBagsAreRefusedOnBuyAndTheFarewellClosesTheShop) {
    // One item fills a bag here. Both members are full, so the buy button is refused before any
    // list opens and the mode stays 0.
    set_int("max_item", 1);
    bag(1, {1});
    bag(2, {1});
    open(2, 1);
    tap(sh.buy_btn);
    EXPECT_EQ(sh.mode, 0);
    EXPECT_EQ(text(sh.mes_label), "It looks like I can't carry anymore\nbecause I have too many items.");
    tap(sh.quit_btn);
    EXPECT_EQ(sh.mode, 90);
    set_int("eventstop", 1);
    set_int("animestop", 1);
    tap_anywhere();
    EXPECT_EQ(sh.mode, 0);
    EXPECT_EQ(get_int("shop"), 1);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(get_int("animestop"), 0);
}

TEST_F(ShopScreen, TheHpMpRefreshActsOnlyInShopTownsAndOnBuiltSlots) {
    open(2, 1);
    set_int("now_hp1", 33);
    // Map 2 is not a shop town, so the label keeps the 100 it had at opening although the stored
    // HP is already 33.
    set_int("lastmap", 2);
    ShopLayer::Set_HPMP(1);
    EXPECT_EQ(text(sh.hp_label[1]), "HP 100");
    set_int("lastmap", 1);
    // None of these numbers is a slot of the two-member party. The calls must do nothing, and slot
    // 1 must still refresh after them.
    for (int slot : {0, 3, 4, 50}) ShopLayer::Set_HPMP(slot);
    ShopLayer::Set_HPMP(1);
    EXPECT_EQ(text(sh.hp_label[1]), "HP 33");
    g.run(engine::Scene::create());
    g.advance(2);
    EXPECT_EQ(sh.layer, nullptr);
    ShopLayer::Set_HPMP(1);  // the overlay is gone with its town
}

}  // namespace
}  // namespace ril::test
