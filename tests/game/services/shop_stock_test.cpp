#include <algorithm>
#include <set>

#include "game/core/data/MasterTables.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/services/rules/ShopStock.hpp"
#include "RulesFixture.hpp"

using namespace ril::shop_rules;

namespace {

// The stock ids (towns' map ids) that have shops; any other id keeps the list the shop had.
constexpr int kStockIds[] = {1,   6,   15,  17,  18,  26,  31,  40,  43,  45,  78,  90,  97,  103, 104, 123,
                             135, 145, 155, 157, 164, 171, 172, 200, 221, 222, 224, 231, 238, 239, 245};
constexpr int kGameHall = 26;

std::set<int> ids_of(std::span<const ril::data::IdValue> t) {
    std::set<int> out;
    for (const auto& v : t) out.insert(v.id);
    return out;
}

// Whether a good belongs in a shop of `kind`: the weapon shop sells what is worn in the hand, on
// the body, the arm and the head; the item shop tools; the others accessories and abilities.
bool fits(int kind, int good) {
    static const std::set<int> weapons = ids_of(ril::data::weapon_attack()),
                               armour = ids_of(ril::data::armour_defence()),
                               shields = ids_of(ril::data::shield_defence()),
                               helmets = ids_of(ril::data::helmet_defence()),
                               accessories = ids_of(ril::data::accessory_value());
    const auto worn = [&](int g) {
        return weapons.count(g) || armour.count(g) || shields.count(g) || helmets.count(g) || accessories.count(g);
    };
    switch (kind) {
        case kWeaponShop: return weapons.count(good) || armour.count(good) || shields.count(good) || helmets.count(good);
        case kItemShop: return good < kAbilityFirst && !worn(good);
        case kAccessoryShop: return accessories.count(good) > 0;
        case kAbilityShop: return good >= kAbilityFirst && good <= kAbilityLast;
        default: return false;
    }
}

int buy_price(int good) {
    for (const auto& p : ril::data::item_prices())
        if (p.id == good) return p.buy;
    return -1;  // no such item
}

}  // namespace

// Every good of every shop is an item with a shop price, sold in a shop of its own kind, once per
// list, and no list is longer than the shop's list can hold.
TEST(ShopStock, EveryGoodExistsHasAPriceAndFitsItsShop) {
    for (int id : kStockIds) {
        bool any = false;
        for (int kind = kWeaponShop; kind <= kAbilityShop; ++kind) {
            const auto goods = Shop_Stock(id, kind);
            if (!goods) continue;
            any = true;
            SCOPED_TRACE("stock " + std::to_string(id) + " kind " + std::to_string(kind));
            EXPECT_LE(goods->size(), static_cast<std::size_t>(kShopListMax));
            EXPECT_EQ(std::set<int>(goods->begin(), goods->end()).size(), goods->size()) << "a good listed twice";
            for (int good : *goods) {
                EXPECT_GT(buy_price(good), 0) << good << " has no shop price";
                if (id != kGameHall) { EXPECT_TRUE(fits(kind, good)) << good << " does not belong in this shop"; }
            }
        }
        EXPECT_TRUE(any) << "stock " << id << " has no shop";
    }
    // No other stock id, and no other kind, has a row.
    for (int id = -1; id <= 300; ++id) {
        const bool listed = std::find(std::begin(kStockIds), std::end(kStockIds), id) != std::end(kStockIds);
        for (int kind = 0; kind <= 5; ++kind) {
            if (listed && kind >= kWeaponShop && kind <= kAbilityShop) continue;
            EXPECT_FALSE(Shop_Stock(id, kind).has_value()) << id << " " << kind;
        }
    }
}

// Every town that opens a shop finds its stock, and the shop is open in the town whose map it is.
TEST(ShopStock, EveryShopTownHasItsStock) {
    for (const ril::PlaceRow& r : ril::places()) {
        if (r.shop_map == 0) continue;
        EXPECT_NE(std::find(std::begin(kStockIds), std::end(kStockIds), r.shop_map), std::end(kStockIds))
            << r.class_name << " opens shop " << r.shop_map << ", which has no stock";
        EXPECT_TRUE(Shop_Stock(r.shop_map, kItemShop).has_value()) << r.class_name;
        EXPECT_EQ(ril::place_of_map(r.shop_map), &r) << r.class_name << " does not record map " << r.shop_map;
    }
}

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

TEST(ShopStock, GameHallListServesEveryKind) {
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(*Shop_Stock(26, k), (std::vector<int>{1, 3, 18, 6, 8}));
}
