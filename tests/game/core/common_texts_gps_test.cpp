// Place names, the priest's hints and the check-in spot test.
#include <cmath>

#include "common_test_util.hpp"
#include "game/core/GpsSpots.hpp"

namespace ril::test {

// These tests look up place names, hints and item texts in both languages, and check positions
// against the check-in spots. The expected spot positions come from `gps_spot`, so the tests add
// offsets to them instead of repeating coordinates. `gps_check` answers 1 or 0 and also leaves the
// spot's position in "gpsla" and "gpslo", which are read after the calls.
TEST_F(CommonTest, AreaNamesByIdRanges) {
    // Several rows sit on both sides of a range's end: 270 has a name and 271 none, 331 has one
    // and 332 none. Ids outside the ranges, zero and negative ones included, give an empty text.
    struct Case {
        int id;
        const char* en;
        const char* jp;
    } cases[] = {
        {1, "Onari Town", "ビカム村"},       {2, "Kita Castle", "ノースノース城"},
        {5, "Kita Castle", "ノースノース城"}, {41, "Colosseum", "コロッセオ"},
        {44, "Colosseum", "コロッセオ"},     {52, "Game Place", "遊戯場"},
        {53, "", ""},                         {95, "", ""},
        {96, "Secret Entrance", "秘密の入口"}, {255, "Uwado the Sanctuary", "聖域ウワッド"},
        {270, "Kaya Shrine", "カーヤのほこら"}, {271, "", ""},
        {300, "Travelers Shrine", "旅人のほこら"}, {331, "Travelers Shrine", "旅人のほこら"},
        {332, "", ""},                        {400, "", ""},
        {532, "Never Ending Cave", "果てしない洞窟"}, {533, "", ""},
        {600, "Merchant Village", "商人の村"}, {702, "GPS Shrine", "狭間のほこら"},
        {703, "", ""},                        {0, "", ""},
        {-7, "", ""},
    };
    for (const Case& k : cases) {
        set_int("lastmap", k.id);
        set_int("english", 1);
        EXPECT_EQ(c.area_name(), k.en) << k.id;
        set_int("english", 0);
        EXPECT_EQ(c.area_name(), k.jp) << k.id;
    }
}

// Stages without a hint of their own, such as 0, 116 and -1, fall back to the farewell. In English
// each tested stage gives the farewell, even where the Japanese text names a destination.
TEST_F(CommonTest, PriestHintsByStage) {
    const std::string farewell = "気をつけて行きなさい。\n聖霊のご加護があらんことを。";
    struct Case {
        int stage;
        std::string jp;
    } cases[] = {
        {0, farewell},
        {2, "次はビカム村まで聖女様を\n迎えにいくといいでしょう。"},
        {116, farewell},
        {121, "次はザリバ城の南にあるザリバラインを抜けて\nギフトフィールドへ向かうといいでしょう。"},
        {123, "次はザリバ城の南にあるザリバラインを抜けて\nギフトフィールドへ向かうといいでしょう。"},
        {128, "次はリバーズウェスト地方の旅人のほこらから\nセントラルワードへ向かうといいでしょう。"},
        {139, farewell},
        {140, farewell},
        {-1, farewell},
    };
    for (const Case& k : cases) {
        set_int("story_flg", k.stage);
        set_int("english", 0);
        EXPECT_EQ(c.story_hint(), k.jp) << k.stage;
        set_int("english", 1);
        EXPECT_EQ(c.story_hint(), "Be careful.\nMay the Holy Spirit be with us.") << k.stage;
    }
}

TEST_F(CommonTest, CheckInWindowIsARectangleByClass) {
    // Class 2 spot: area 1, spot 2 (±500 millionths).
    GpsSpot s = gps_spot(1, 2);
    ASSERT_EQ(s.tolerance_class, 2);
    EXPECT_EQ(c.gps_check(1, 2, s.latitude, s.longitude), 1);
    // An offset of 500.9 millionths passes and 501.5 does not, so the edge lies slightly beyond
    // 500. Changing how the difference is rounded can move it.
    EXPECT_EQ(c.gps_check(1, 2, s.latitude + 0.0005009, s.longitude), 1);
    EXPECT_EQ(c.gps_check(1, 2, s.latitude + 0.0005015, s.longitude), 0);
    // Both axes are off by 500.9 at once, about 708 in a straight line. A circular window of the
    // same size would refuse this.
    EXPECT_EQ(c.gps_check(1, 2, s.latitude - 0.0005009, s.longitude - 0.0005009), 1);
    EXPECT_EQ(c.gps_check(1, 2, s.latitude, s.longitude + 0.0006), 0);  // longitude outside
    // Class 3 and the wide class.
    GpsSpot s3 = gps_spot(3, 1);
    ASSERT_EQ(s3.tolerance_class, 3);
    EXPECT_EQ(c.gps_check(3, 1, s3.latitude + 0.0009, s3.longitude), 1);
    EXPECT_EQ(c.gps_check(3, 1, s3.latitude + 0.0011, s3.longitude), 0);
    GpsSpot s12 = gps_spot(12, 7);
    EXPECT_EQ(gps_tolerance(s12.tolerance_class), 5000);
    // In area 12 these spot numbers all accept a position near spot 7. The offset of 4000
    // millionths lies within the tolerance of 5000.
    for (int spot : {0, 1, 5, 99})
        EXPECT_EQ(c.gps_check(12, spot, s12.latitude + 0.004, s12.longitude - 0.004), 1) << spot;
    // 6000 millionths exceeds 5000, so this last call is refused, and the stored position read
    // below comes from a refused check.
    EXPECT_EQ(c.gps_check(12, 1, s12.latitude + 0.006, s12.longitude), 0);
    // The spot's position is stored whatever the answer.
    EXPECT_DOUBLE_EQ(get_double("gpsla"), s12.latitude);
    EXPECT_DOUBLE_EQ(get_double("gpslo"), s12.longitude);
}

TEST_F(CommonTest, CheckInPairsWithoutARowUseTheFirstSpot) {
    GpsSpot first = gps_spot(1, 1);
    for (auto [area, spot] : {std::pair{10, 1}, {0, 1}, {1, 4}, {7, 2}, {-3, -3}}) {
        GpsSpot s = gps_spot(area, spot);
        EXPECT_EQ(s.tolerance_class, 3);
        EXPECT_DOUBLE_EQ(s.latitude, first.latitude);
        // 900 millionths would fail a class 2 window of 500, so passing here shows that the
        // fallback's class 3 is really applied.
        EXPECT_EQ(c.gps_check(area, spot, first.latitude + 0.0009, first.longitude), 1);
        EXPECT_DOUBLE_EQ(get_double("gpsla"), first.latitude);
    }
}

// A NaN compares false with every bound, so a check written as "refuse when beyond the limit"
// would let it through. 1e300 fits no integer type, so it must not be converted to one unchecked.
TEST_F(CommonTest, CheckInRefusesPositionsThatAreNoNumbers) {
    EXPECT_EQ(c.gps_check(1, 1, std::nan(""), 0.0), 0);
    EXPECT_EQ(c.gps_check(1, 1, 1e300, -1e300), 0);
}

}  // namespace ril::test

namespace ril::test {

// Item names are kept as texts in the store, so a language change has to write them again; both
// directions are checked on one item.
TEST_F(CommonTest, LanguageChangeRewritesTheTexts) {
    c.lang_change_eng();
    EXPECT_EQ(get_string("item1"), "Healing potion");
    c.lang_change_jp();
    EXPECT_EQ(get_string("item1"), "きずぐすり");
}

}  // namespace ril::test
