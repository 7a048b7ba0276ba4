#include "game/services/rules/ShopStock.hpp"
#include "RulesFixture.hpp"

using namespace ril::shop_rules;

namespace {

// Every row of the stock table as the design gives it (31 stock ids; an empty list: no row).
struct StockRow {
    int id;
    const char* town;
    std::vector<int> kinds[4];  // weapon, item, accessory, ability shop
};
const std::vector<StockRow>& design_stock() {
    static const std::vector<StockRow> rows = {
        {1, "Map1", {{101, 102, 201, 202, 401, 301}, {1, 3, 18, 8}, {}, {}}},
        {6, "Map3_1", {{103, 105, 205, 203, 206, 302, 303, 402}, {1, 3, 6, 8}, {501}, {601, 602, 603, 604, 615, 619, 624, 626}}},
        {15, "Map8_1", {{106, 110, 207, 303, 304, 403}, {1, 3, 6, 8}, {501, 502}, {603, 604, 615, 619, 624, 626}}},
        {17, "Map11_1", {{106, 110, 207, 209, 403, 303}, {1, 3, 18, 6, 8}, {502}, {603, 605, 604}}},
        {18, "Map12_1", {{115, 107, 112, 210, 206, 208, 404, 304}, {1, 3, 18, 6, 8}, {502, 503}, {605, 606, 604}}},
        {26, "Map16_1", {{1, 3, 18, 6, 8}, {1, 3, 18, 6, 8}, {1, 3, 18, 6, 8}, {1, 3, 18, 6, 8}}},
        {31, "Map18_1", {{111, 117, 120, 212, 211, 213, 405, 406}, {1, 3, 18, 6, 8}, {503, 504}, {605, 606, 608, 604, 611}}},
        {40, "Map23_1", {{117, 120, 114, 214, 212, 407, 408, 305}, {1, 3, 18, 6, 8}, {503, 504}, {604, 611}}},
        {43, "Map24_3", {{123, 117, 214, 216, 409, 306}, {1, 3, 18, 6, 8}, {503, 504}, {604, 611}}},
        {45, "Map25_1", {{123, 119, 109, 112, 218, 204, 410, 411, 306}, {1, 3, 18, 6, 8, 9}, {504, 505}, {609, 610, 612, 611}}},
        {78, "Map31_1", {{125, 116, 218, 215, 307}, {1, 3, 18, 6, 8, 9}, {506, 508}, {613, 614, 611}}},
        {90, "Map36_1", {{125, 127, 124, 219, 217, 220, 412, 413, 308}, {1, 3, 18, 6, 8, 9}, {507, 508}, {614, 616, 611}}},
        {97, "Map39_1", {{104, 127, 124, 219, 217, 220, 412, 413, 308}, {1, 3, 18, 6, 8, 9}, {507, 508}, {614, 616, 611}}},
        {103, "Map43_1", {{131, 219, 221, 414}, {1, 3, 18, 6, 8, 9}, {508, 509}, {616, 619, 611}}},
        {104, "Map44_1", {{118, 131, 225, 221, 414}, {1, 3, 18, 6, 8, 9}, {508, 509}, {615, 611}}},
        {123, "Map50_1", {{133, 132, 118, 224, 225, 415, 309}, {1, 3, 18, 6, 8, 9}, {510, 511}, {615, 617, 618, 619, 611}}},
        {135, "Map55_1", {{133, 132, 118, 224, 225, 415, 309}, {1, 3, 18, 6, 8, 9}, {511, 512}, {618, 620, 611}}},
        {145, "Map58_1", {{134, 137, 126, 122, 224, 225, 222, 415, 309}, {1, 3, 18, 6, 8, 9}, {511, 512}, {618, 620, 611}}},
        {155, "Map63_1", {{115, 209, 210, 402, 303}, {1, 3, 18, 6, 8, 9}, {501, 502}, {601, 602, 603, 604, 619, 615}}},
        {157, "Map65_1", {{120, 210, 403, 304}, {1, 3, 18, 6, 8, 9}, {502, 503}, {605, 606}}},
        {164, "Map69_1", {{123, 211, 407, 406, 305}, {1, 3, 18, 6, 8, 9}, {504, 505}, {605, 608, 611}}},
        {171, "Map71_1", {{125, 218, 410, 409, 306}, {1, 3, 18, 6, 8, 9}, {506, 507}, {610, 613, 614}}},
        {172, "Map72_1", {{127, 218, 219, 413, 307}, {1, 3, 18, 6, 8, 9}, {510, 511}, {616}}},
        {200, "Map81_1", {{127, 219, 222, 413, 309}, {1, 3, 18, 6, 8, 9}, {510, 511, 514}, {616, 617}}},
        {221, "Map92_1", {{136, 126, 226, 222, 416, 310}, {1, 3, 18, 6, 8, 9}, {513, 514}, {620, 621, 622, 611}}},
        {222, "Map93_1", {{140, 231, 230, 229, 417, 311, 312}, {1, 3, 18, 6, 8, 9, 11}, {518}, {624, 625, 626}}},
        {224, "Map95_1", {{136, 126, 226, 416, 310}, {1, 3, 18, 6, 8, 9}, {514, 515}, {622, 611}}},
        {231, "Map99_1", {{138, 228, 227}, {1, 3, 18, 6, 8, 9}, {515, 516}, {621, 611}}},
        {238, "Map101_1", {{138, 228, 227}, {1, 3, 18, 6, 8, 9}, {515, 516}, {621, 611}}},
        {239, "Map102_1", {{138, 228, 227}, {1, 3, 18, 6, 8, 9}, {516, 517}, {623}}},
        {245, "Map105_1", {{417, 312}, {1, 3, 18, 6, 8, 9}, {516, 517}, {623}}},
    };
    return rows;
}

}  // namespace

TEST(ShopStock, EveryRowOfTheTable) {
    ASSERT_EQ(design_stock().size(), 31u);
    for (const StockRow& r : design_stock()) {
        for (int kind = 1; kind <= 4; ++kind) {
            const std::vector<int>& want = r.kinds[kind - 1];
            auto got = Shop_Stock(r.id, kind);
            if (r.id == 26 && kind == kAbilityShop) {
                // The hall's one list holds tools only: its ability shop has nothing to sell.
                ASSERT_TRUE(got.has_value());
                EXPECT_TRUE(got->empty());
            } else if (want.empty()) {
                EXPECT_FALSE(got.has_value()) << r.town << " kind " << kind;
            } else {
                ASSERT_TRUE(got.has_value()) << r.town << " kind " << kind;
                EXPECT_EQ(*got, want) << r.town << " kind " << kind;
            }
        }
    }
    // No other stock id has a row.
    for (int id = -1; id <= 300; ++id) {
        bool listed = false;
        for (const StockRow& r : design_stock()) listed = listed || r.id == id;
        if (listed) continue;
        for (int kind = 0; kind <= 5; ++kind) EXPECT_FALSE(Shop_Stock(id, kind).has_value()) << id << " " << kind;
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

TEST(ShopStock, GameHallListServesGoodsButNeverAsAbilities) {
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(*Shop_Stock(26, k), (std::vector<int>{1, 3, 18, 6, 8}));
    // Its list holds tools only, so the ability shop of it has nothing to sell.
    auto abilities = Shop_Stock(26, kAbilityShop);
    ASSERT_TRUE(abilities.has_value());
    EXPECT_TRUE(abilities->empty());
}
