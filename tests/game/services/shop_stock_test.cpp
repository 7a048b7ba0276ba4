#include "game/services/rules/ShopStock.hpp"
#include "RulesFixture.hpp"

using namespace ril::shop_rules;

TEST(ShopStock, LooksUpByTownAndKind) {
    EXPECT_EQ(*Shop_Stock(1, kItemShop), (std::vector<int>{1, 3, 18, 8}));
    EXPECT_FALSE(Shop_Stock(1, kAccessoryShop).has_value());
    EXPECT_FALSE(Shop_Stock(1, kAbilityShop).has_value());
    EXPECT_FALSE(Shop_Stock(2, kItemShop).has_value());
    EXPECT_FALSE(Shop_Stock(6, 5).has_value());
    EXPECT_EQ(*Shop_Stock(6, kAbilityShop), (std::vector<int>{601, 602, 603, 604, 615, 619, 624, 626}));
    // The longest lists have nine entries.
    for (int id : {45, 90, 97, 145}) EXPECT_EQ(Shop_Stock(id, kWeaponShop)->size(), 9u) << id;
    // 90 and 97 differ only in their first weapon; 231 and 238 are alike in every kind.
    auto w90 = *Shop_Stock(90, kWeaponShop), w97 = *Shop_Stock(97, kWeaponShop);
    EXPECT_EQ(w90[0], 125);
    EXPECT_EQ(w97[0], 104);
    EXPECT_TRUE(std::equal(w90.begin() + 1, w90.end(), w97.begin() + 1));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(*Shop_Stock(231, k), *Shop_Stock(238, k));
    EXPECT_EQ(*Shop_Stock(222, kItemShop), (std::vector<int>{1, 3, 18, 6, 8, 9, 11}));
}

TEST(ShopStock, GameHallListServesGoodsButNeverAsAbilities) {
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(*Shop_Stock(26, k), (std::vector<int>{1, 3, 18, 6, 8}));
    // Its list holds tools only, so the ability shop of it has nothing to sell.
    auto abilities = Shop_Stock(26, kAbilityShop);
    ASSERT_TRUE(abilities.has_value());
    EXPECT_TRUE(abilities->empty());
}
