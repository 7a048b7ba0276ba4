/*
 * Checks the shop's trading rules directly on stored values, without a screen. The tests write
 * purses, bags, prices and worn equipment into the store, call a check or a trade, and compare the
 * returned refusal with what the store holds afterwards. A trade repeats the conditions of its
 * check, because the store may have changed in between. A refused trade must leave purse, bag and
 * ability flags as they were. Goods are paid in Rils and go into a member's bag, while abilities
 * are paid in rubies and are recorded as owned flags.
 */
#include "game/services/rules/ShopTrade.hpp"
#include "RulesFixture.hpp"

using namespace ril;
using namespace ril::shop_rules;

class ShopTradeTest : public RulesTest {
protected:
    // The base set-up runs first so that nothing it writes can replace these values. Item 102
    // costs 45 and sells for 27, and ability 604 costs and returns 3 rubies; the sums in the tests
    // rest on these prices.
    void SetUp() override {
        RulesTest::SetUp();
        S("max_item", 15);
        S("max_gold", 9999999);
        S("member", 2);
        S("member1", 1);
        S("member2", 2);
        S("item_buy102", 45);
        S("item_sell102", 27);
        S("item_buy604", 3);
        S("item_sell604", 3);
    }
    // Writes the count and then positions from 1. Older entries past a shorter new count stay in
    // the store, so the rules must trust the count and not look for a first empty position.
    void bag(int c, std::vector<int> items) {
        S(keys::pc_item_cnt(c), static_cast<int>(items.size()));
        for (size_t i = 0; i < items.size(); ++i) S(keys::pc_item(c, static_cast<int>(i + 1)), items[i]);
    }
};

TEST_F(ShopTradeTest, PriceEqualToThePurseIsAcceptedOneMoreRefused) {
    S("gold", 44);
    EXPECT_EQ(Buy_Check(kWeaponShop, 102), Refusal::NotEnoughRils);
    // The trade is called straight after its failed check to show that it refuses by itself.
    // Nothing may reach the bag when payment fails.
    EXPECT_EQ(Buy_Goods(102, 1), Refusal::NotEnoughRils);
    EXPECT_EQ(I("pc1_item_cnt"), 0);
    S("gold", 45);
    EXPECT_EQ(Buy_Check(kWeaponShop, 102), Refusal::None);
    EXPECT_EQ(Buy_Goods(102, 1), Refusal::None);
    EXPECT_EQ(I("gold"), 0);
    EXPECT_EQ(I("pc1_item_cnt"), 1);
    EXPECT_EQ(I("pc1_item1"), 102);

    S("ruby", 2);
    EXPECT_EQ(Buy_Ability(604), Refusal::NotEnoughRuby);
    EXPECT_FALSE(get_bool("abi_get4"));
    S("ruby", 3);
    EXPECT_EQ(Buy_Ability(604), Refusal::None);
    EXPECT_EQ(I("ruby"), 0);
    EXPECT_TRUE(get_bool("abi_get4"));
    S("ruby", 10);
    // Ten rubies would cover the price of 3, so ownership alone causes this refusal, and the
    // rubies stay.
    EXPECT_EQ(Buy_Ability(604), Refusal::AbilityOwned);
    EXPECT_EQ(I("ruby"), 10);
}

TEST_F(ShopTradeTest, CurrenciesAreReadWhenPaid) {
    // Money found after the shop opened stays: the payment works on the stored value.
    S("gold", 100);
    ASSERT_EQ(Buy_Check(kWeaponShop, 102), Refusal::None);
    S("gold", 300);
    EXPECT_EQ(Buy_Goods(102, 2), Refusal::None);
    // 300 - 45 gives 255. A balance kept from the check, when the purse held 100, would have left
    // 55.
    EXPECT_EQ(I("gold"), 255);
    S("ruby", 5);
    S("ruby", 9);
    ASSERT_EQ(Buy_Ability(604), Refusal::None);
    EXPECT_EQ(I("ruby"), 6);
    EXPECT_EQ(Sell_Ability(604), Refusal::None);
    EXPECT_EQ(I("ruby"), 9);
    // The second party pays from its own purse.
    S("story_flg", 100);
    S("gold2", 50);
    EXPECT_EQ(Buy_Goods(102, 2), Refusal::None);
    // At story 100 the purse in use is gold2: 50 - 45 leaves 5, and the first party's 255 is not
    // touched.
    EXPECT_EQ(I("gold2"), 5);
    EXPECT_EQ(I("gold"), 255);
}

TEST_F(ShopTradeTest, FullBagsRefuseTheCarrierAndTheBuyButton) {
    S("gold", 1000);
    bag(1, std::vector<int>(15, 1));
    EXPECT_EQ(Buy_Goods(102, 1), Refusal::BagsFull);
    EXPECT_EQ(Buy_Start_Check(kWeaponShop), Refusal::None);  // member 2 still has room
    bag(2, std::vector<int>(15, 1));
    EXPECT_EQ(Buy_Start_Check(kWeaponShop), Refusal::BagsFull);
    // Abilities take no bag space, so full bags do not block the ability shop.
    EXPECT_EQ(Buy_Start_Check(kAbilityShop), Refusal::None);
    // A bag already over its size never grows further.
    bag(2, std::vector<int>(16, 1));
    // Sixteen items against a limit of 15 shows that the test for room must be "at or above the
    // limit". A test for equality would let this bag take more.
    EXPECT_EQ(Buy_Goods(102, 2), Refusal::BagsFull);
    EXPECT_EQ(I("pc2_item_cnt"), 16);
    EXPECT_EQ(I("gold"), 1000);
}

TEST_F(ShopTradeTest, DamagedPricesNeverPayThePlayer) {
    S("item_buy102", -45);
    S("item_sell102", -2147483647);
    S("item_buy604", -3);
    S("item_sell604", 2147483647);
    S("gold", 100);
    S("ruby", 2147483600);
    // A negative price counts as 0. The purchase then goes through for nothing and the purse stays
    // at 100, where subtracting -45 would have raised it to 145.
    EXPECT_EQ(Item_Price(102, true), 0);
    EXPECT_EQ(Buy_Goods(102, 1), Refusal::None);
    EXPECT_EQ(I("gold"), 100);
    bag(1, {102});
    EXPECT_EQ(Sell_Goods(1, 1), Refusal::None);
    EXPECT_EQ(I("gold"), 100);
    S("ruby", 0);
    EXPECT_EQ(Buy_Ability(604), Refusal::None);
    EXPECT_EQ(I("ruby"), 0);
    S("ruby", 2147483600);
    EXPECT_EQ(Sell_Ability(604), Refusal::None);
    // 2147483600 + 2147483647 does not fit in an int, so the addition has to be limited before it
    // can overflow. The result is the largest int.
    EXPECT_EQ(I("ruby"), 2147483647) << "the sum is capped, never wrapped";
}

TEST_F(ShopTradeTest, SaleStopsAtMaxGold) {
    S("max_gold", 100);
    S("gold", 90);
    bag(1, {102});
    EXPECT_EQ(Sell_Goods(1, 1), Refusal::None);
    // 90 + 27 would be 117, so the purse is cut to 100 and the item is still handed over.
    EXPECT_EQ(I("gold"), 100);
    EXPECT_EQ(I("pc1_item_cnt"), 0);
}

TEST_F(ShopTradeTest, SellingShiftsLaterItemsAndWornPositions) {
    S("gold", 0);
    // Armour 201 is worn at position 4 and accessory 501 at position 5. Selling position 2 pulls
    // both down by one, so the stored worn positions must become 3 and 4.
    bag(1, {1, 102, 3, 201, 501});
    S("pc_yoroi1", 201);
    S("yoroi_pos1", 4);
    S("pc_akuse1", 501);
    S("akuse_pos1", 5);
    EXPECT_EQ(Sell_Item_Set(kWeaponShop, 1), (std::vector<int>{1, 102, 3, 201, 501}));
    EXPECT_EQ(Sell_Goods(1, 2), Refusal::None);
    EXPECT_EQ(I("gold"), 27);
    EXPECT_EQ(Sell_Item_Set(kWeaponShop, 1), (std::vector<int>{1, 3, 201, 501}));
    EXPECT_EQ(I("yoroi_pos1"), 3);
    EXPECT_EQ(I("akuse_pos1"), 4);
    // The worn armour, now at position 3, cannot be sold; a stale position sells nothing.
    EXPECT_EQ(Sell_Goods(1, 3), Refusal::EquippedItem);
    // Position 2 now holds item 3, so a request that still names 102 there no longer matches and
    // is refused. Position 9 lies past the four items left.
    EXPECT_EQ(Sell_Check(kWeaponShop, 102, 1, 2), Refusal::Gone);
    EXPECT_EQ(Sell_Goods(1, 9), Refusal::Gone);
    EXPECT_EQ(I("pc1_item_cnt"), 4);
}

TEST_F(ShopTradeTest, WornAbilityBlocksItsSaleOnlyWhenThePartyWearsIt) {
    set_bool("abi_get4", true);
    set_bool("abi_get2", true);
    EXPECT_EQ(Sell_Item_Set(kAbilityShop, 1), (std::vector<int>{602, 604}));
    struct Case {
        int story_flg;
        const char* wearer;
        int blocked;
    };
    // Members are characters 1 and 2; the second party's chapter is story 84-124.
    for (const Case& c : std::vector<Case>{{10, "pc2_abi3", 1},
                                           {10, "pc6_abi3", 0},
                                           {10, "pc7_abi3", 0},
                                           {90, "pc6_abi3", 1},
                                           {90, "pc7_abi3", 0}}) {
        // Character 6 wearing the ability blocks the sale at story 90 but not at story 10, and
        // character 7 does not block it at either.
        S("story_flg", c.story_flg);
        S(c.wearer, 4);
        EXPECT_EQ(Sell_NgItem_Check(kAbilityShop, 604, 0, 0), c.blocked) << c.story_flg << " " << c.wearer;
        // The wearer's slot is emptied after each row, otherwise the first row would keep the sale
        // blocked in the rows that expect 0.
        S(c.wearer, 0);
    }
    S("story_flg", 10);
    // The sixth ability slot counts as worn as well, so a search that ended earlier would let this
    // sale through.
    S("pc1_abi6", 4);
    EXPECT_EQ(Sell_Ability(604), Refusal::EquippedAbility);
    EXPECT_TRUE(get_bool("abi_get4"));
    S("pc1_abi6", 0);
    S("ruby", 1);
    EXPECT_EQ(Sell_Ability(604), Refusal::None);
    EXPECT_FALSE(get_bool("abi_get4"));
    EXPECT_EQ(I("ruby"), 4);
    // No longer owned: nothing more to sell.
    EXPECT_EQ(Sell_Ability(604), Refusal::Gone);
    EXPECT_EQ(I("ruby"), 4);
}

TEST_F(ShopTradeTest, GameHallAbilityShopHandsNoToolOver) {
    auto list = Item_Select(26, kAbilityShop);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->size(), 5u);
    // A tool listed in the ability shop is not handed over as an ability.
    S("ruby", 100);
    EXPECT_EQ(Buy_Ability(1), Refusal::Gone);
    EXPECT_EQ(I("ruby"), 100);
    // The result is the number of the last page counted from 0: an empty list still has page 0,
    // and nine goods reach page 1.
    EXPECT_EQ(Shop_Max_Page(0), 0);
    EXPECT_EQ(Shop_Max_Page(9), 1);
}

TEST_F(ShopTradeTest, ArenaShopShowsSlotOne) {
    S("member", 4);
    S("story_flg", 37);
    S("map24flg", 2);
    S("lastmap", 43);
    // pc_end is one past the last slot. On map 43 a value of 2 leaves slot 1 alone, and on map 44
    // the four members give 5.
    EXPECT_EQ(Shop_Party().pc_end, 2);
    S("lastmap", 44);
    EXPECT_EQ(Shop_Party().pc_end, 5);
}

TEST_F(ShopTradeTest, Lines) {
    set_string("item102", "Beginner's Sword");
    S("english", 1);
    EXPECT_EQ(Item_Name_Line(102), "Beginner's Sword, isn't it?");
    EXPECT_EQ(Price_Line(kWeaponShop, true, 45), "That's 45 Rils, OK?");
    EXPECT_EQ(Price_Line(kAbilityShop, false, 3), "I'm going to purchase 3 with Ruby,\nIs that okay?");
    EXPECT_EQ(Shop_Title(kAccessoryShop), "accessorie Shop");
    S("english", 0);
    EXPECT_EQ(Refusal_Text(Refusal::NotEnoughRils), "リルが足りません");
    // Kind 5 is no shop, and its title is an empty text instead of a failure.
    EXPECT_EQ(Shop_Title(5), "");
}

TEST_F(ShopTradeTest, LeavingHandsTheScreenBack) {
    S("eventstop", 1);
    S("animestop", 1);
    Shop_Close();
    EXPECT_EQ(I("shop"), 1);
    EXPECT_EQ(I("eventstop"), 0);
    EXPECT_EQ(I("animestop"), 0);
}
