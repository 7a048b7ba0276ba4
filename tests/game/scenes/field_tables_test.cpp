// The plain world maps: every spawn and exit row, parts, snow and the battle return.
#include "harness/places.hpp"

#include "place_fake_view.hpp"

namespace ril::test {
namespace {

using namespace place;

struct ExitCase {
    const PlaceDef& (*def)();
    int start_pos;  // the build's entry (chooses the part)
    int story;
    int x, y;       // leader position after the step
    const char* target;  // nullptr: nothing fires
    int entry;
    std::vector<KeyWrite> keys;
};

std::vector<ExitCase> exit_cases() {
    return {
        // Field5, part 1 (normal and snow) and part 2.
        {def_of<"Field5">, 0, 0, 1867, 2565, "Map10_1", 14, {{"area", 0}, {"area_map", 14}}},
        {def_of<"Field5">, 0, 0, 2227, 1890, "Map30_1", 0, {}},
        {def_of<"Field5">, 0, 128, 2452, 1845, "Map30_2", 0, {}},
        {def_of<"Field5">, 0, 0, 2677, 1890, "Map30_3", 0, {}},
        {def_of<"Field5">, 0, 0, 1777, 2070, "Map31_1", 0, {}},
        {def_of<"Field5">, 0, 0, 1822, 2070, "Map31_1", 0, {}},
        {def_of<"Field5">, 0, 128, 1822, 2070, nullptr, 0, {}},  // the town is shut on the snow map
        {def_of<"Field5">, 0, 0, 1912, 1800, "Map32_1", 0, {}},
        {def_of<"Field5">, 0, 128, 1912, 1800, nullptr, 0, {}},
        {def_of<"Field5">, 0, 128, 3487, 2565, "Map33_1", 0, {{"iriguti", 0}}},
        {def_of<"Field5">, 0, 0, 562, 900, "Map34_1", 0, {}},
        {def_of<"Field5">, 8, 0, 3757, 2835, "Map10_1", 16, {{"area", 0}, {"area_map", 16}}},
        {def_of<"Field5">, 11, 0, 2362, 2655, "Map33_1", 9, {{"start_pos", 9}, {"iriguti", 1}}},
        {def_of<"Field5">, 11, 0, 1057, 2655, "Map33_1", 9, {{"start_pos", 9}, {"iriguti", 1}}},
        {def_of<"Field5">, 11, 0, 2407, 2655, nullptr, 0, {}},
        {def_of<"Field5">, 8, 0, 562, 900, nullptr, 0, {}},  // a part-1 door does nothing on part 2
        // Field11: each tile map tests only its own list.
        {def_of<"Field11">, 2, 0, 2857, 3195, "Map84_1", 5, {{"start_pos", 5}, {"iriguti", 1}}},
        {def_of<"Field11">, 3, 0, 3037, 1890, "Map87_1", 0, {}},
        {def_of<"Field11">, 4, 0, 1957, 2025, "Map82_1", 0, {}},
        {def_of<"Field11">, 5, 0, 2002, 2025, "Map82_1", 0, {}},
        {def_of<"Field11">, 5, 0, 1012, 4140, "Map85_1", 0, {{"iriguti", 0}}},
        {def_of<"Field11">, 2, 0, 3262, 2745, nullptr, 0, {}},
        {def_of<"Field11">, 0, 0, 3262, 2745, "Map10_1", 30, {{"area", 0}, {"area_map", 30}}},
        {def_of<"Field11">, 1, 0, 2812, 1440, "Map83_1", 0, {}},
        {def_of<"Field11">, 6, 0, 3307, 855, "Map84_1", 0, {{"iriguti", 0}}},
        {def_of<"Field11">, 7, 0, 1417, 1890, "Map85_1", 5, {{"start_pos", 5}, {"iriguti", 1}}},
        {def_of<"Field11">, 8, 0, 832, 2070, "Map86_1", 0, {{"iriguti", 0}}},
        {def_of<"Field11">, 9, 0, 2047, 2475, "Map86_1", 5, {{"start_pos", 5}, {"iriguti", 1}}},
        {def_of<"Field11">, 10, 0, 2047, 945, "Map81_1", 0, {}},
        // Field12.
        {def_of<"Field12">, 0, 0, 1417, 3825, "Map10_1", 28, {{"area", 0}, {"area_map", 28}}},
        {def_of<"Field12">, 0, 0, 1597, 2790, "Map88_1", 0, {}},
        {def_of<"Field12">, 0, 0, 1642, 2790, "Map88_1", 0, {}},
        {def_of<"Field12">, 0, 0, 1237, 2745, "Map89_1", 0, {}},
        {def_of<"Field12">, 0, 0, 2092, 2700, "Map90_1", 0, {}},
        // Field13_1 to Field13_5.
        {def_of<"Field13_1">, 0, 0, 1057, 1440, "Map92_1", 0, {}},
        {def_of<"Field13_1">, 0, 0, 1102, 1440, "Map92_1", 0, {}},
        {def_of<"Field13_1">, 0, 0, 1147, 1440, "Map92_1", 0, {}},
        {def_of<"Field13_1">, 0, 0, 1192, 1440, nullptr, 0, {}},
        {def_of<"Field13_1">, 0, 0, 967, 1170, "Map93_1", 0, {}},
        {def_of<"Field13_1">, 0, 0, 1012, 1170, "Map93_1", 0, {}},
        {def_of<"Field13_1">, 0, 0, 967, 810, "Map97_1", 0, {}},
        {def_of<"Field13_1">, 0, 0, 742, 3015, "Map96_1", 0, {}},
        {def_of<"Field13_1">, 0, 0, 2047, 1485, "Map94_1", 0, {}},
        {def_of<"Field13_1">, 0, 0, 2407, 2475, "Map95_1", 0, {}},
        {def_of<"Field13_1">, 0, 0, 2812, 1305, "Map98_1", 0, {}},
        {def_of<"Field13_1">, 0, 0, 607, 1620, "Map116_1", 2, {{"area_map", 2}}},
        {def_of<"Field13_2">, 0, 0, 2947, 1890, "Map99_1", 0, {}},
        {def_of<"Field13_2">, 0, 0, 2812, 3150, "Map98_1", 1, {{"start_pos", 1}}},
        {def_of<"Field13_2">, 0, 0, 1687, 1170, "Map100_1", 0, {}},
        {def_of<"Field13_2">, 0, 0, 1282, 1890, "Map101_1", 0, {}},
        {def_of<"Field13_2">, 0, 0, 3397, 2655, "Map35_1", 0, {}},
        {def_of<"Field13_3">, 0, 0, 3262, 2475, "Map101_1", 1, {{"start_pos", 1}}},
        {def_of<"Field13_3">, 0, 0, 3217, 765, "Map103_1", 0, {}},
        {def_of<"Field13_3">, 0, 0, 2137, 1845, "Map102_1", 0, {}},
        {def_of<"Field13_3">, 0, 0, 1372, 2115, "Map104_1", 0, {{"iriguti", 0}}},
        {def_of<"Field13_4">, 0, 0, 2047, 315, "Map104_1", 1, {{"start_pos", 1}}},
        {def_of<"Field13_4">, 2, 0, 2047, 315, "Map104_1", 1, {{"start_pos", 1}}},  // same list on both parts
        {def_of<"Field13_4">, 1, 0, 2677, 1665, "Map105_1", 0, {}},
        {def_of<"Field13_4">, 2, 0, 2542, 1665, "Map105_1", 1, {{"start_pos", 1}}},
        {def_of<"Field13_4">, 3, 0, 1327, 1665, "Map106_1", 0, {}},
        {def_of<"Field13_4">, 4, 0, 1642, 2025, "Map107_1", 0, {{"iriguti", 0}}},
        {def_of<"Field13_5">, 0, 0, 1507, 1215, "Map107_1", 11, {{"iriguti", 1}, {"start_pos", 11}}},
        {def_of<"Field13_5">, 0, 0, 1642, 2745, "Map108_1", 0, {}},
        {def_of<"Field13_5">, 0, 0, 2677, 1980, "Map109_1", 0, {}},
        {def_of<"Field13_5">, 0, 0, 2137, 1665, "Map109_1", 4, {{"start_pos", 4}}},
        {def_of<"Field13_5">, 0, 0, 2452, 1755, "Map110_1", 0, {}},
    };
}

using FieldTables = PlaceTest;

// Builds the map at the case's entry and walks one step down onto the case's position.
TEST_F(FieldTables, EveryExitRow) {
    for (const auto& ec : exit_cases()) {
        engine::set_store(engine::make_memory_store());
        set_int("start_pos", ec.start_pos);
        set_int("story_flg", ec.story);
        set_int("member", 1);
        view = FakeView{};
        auto c = build(ec.def());
        std::string where = std::string(ec.def().class_name) + " " + std::to_string(ec.x) + "," + std::to_string(ec.y);
        c->pc_x = ec.x;
        c->pc_y = ec.y + kStep;
        view.pos[0] = {static_cast<float>(ec.x), static_cast<float>(ec.y + kStep)};
        press(2);
        c->moveupdate();
        if (!ec.target) {
            EXPECT_TRUE(view.opened.empty()) << where;
            continue;
        }
        ASSERT_EQ(view.opened.size(), 1u) << where;
        EXPECT_EQ(view.opened[0].cls, ec.target) << where;
        EXPECT_EQ(view.opened[0].entry, ec.entry) << where;
        EXPECT_EQ(view.opened[0].fade, 2.0f) << where;
        EXPECT_EQ(view.bgm.back(), "0") << where;
        bool writes_start = false;
        for (const auto& k : ec.keys) {
            EXPECT_EQ(get_int(k.key), k.value) << where << " " << k.key;
            writes_start |= std::string(k.key) == "start_pos";
        }
        if (!writes_start) {
            EXPECT_EQ(get_int("start_pos"), 0) << where;
        }
    }
}

struct SpawnCase {
    const PlaceDef& (*def)();
    int entry;
    int story;
    const char* tmx;
    Pos start;
    Pos offset;
    int map_id;
};

TEST_F(FieldTables, SpawnRowsPartsAndOffsets) {
    SpawnCase cases[] = {
        {def_of<"Field5">, 2, 0, "field5_1.tmx", {1912, 1755}, {-1592, -1187}, 404},
        {def_of<"Field5">, 7, 0, "field5_1.tmx", {562, 855}, {-242, -287}, 404},
        {def_of<"Field5">, 8, 0, "field5_2.tmx", {2362, 2610}, {-2042, -2042}, 404},
        {def_of<"Field5">, 11, 128, "field5_2_snow.tmx", {3757, 2790}, {-3437, -2222}, 404},
        {def_of<"Field5">, 1, 128, "field5_1_snow.tmx", {1822, 2025}, {-1502, -1457}, 404},
        {def_of<"Field11">, 5, 0, "field11_2.tmx", {1012, 4095}, {-692, -3364}, 414},
        {def_of<"Field11">, 6, 0, "field11_1.tmx", {1417, 1935}, {-1097, -1367}, 414},
        {def_of<"Field11">, 0, 0, "field11_1.tmx", {2047, 900}, {-1727, -332}, 414},
        {def_of<"Field12">, 11, 0, "field12.tmx", {1417, 3780}, {-1097, -3212}, 415},
        {def_of<"Field12">, 5, 0, "field12.tmx", {1642, 2745}, {-1322, -2177}, 415},
        {def_of<"Field13_1">, 3, 0, "field13_1.tmx", {742, 2970}, {-422, -2014}, 416},
        {def_of<"Field13_1">, 0, 0, "field13_1.tmx", {1102, 1395}, {-782, -827}, 416},
        {def_of<"Field13_2">, 4, 0, "field13_2.tmx", {3442, 2610}, {-3122, -2014}, 417},
        {def_of<"Field13_3">, 1, 0, "field13_3.tmx", {3217, 720}, {-2897, -152}, 418},
        {def_of<"Field13_4">, 1, 0, "field13_4_1.tmx", {2722, 1665}, {-2402, -1097}, 419},
        {def_of<"Field13_4">, 2, 0, "field13_4_2.tmx", {2497, 1665}, {-2177, -1097}, 419},
        {def_of<"Field13_4">, 0, 0, "field13_4_1.tmx", {2002, 315}, {-1682, 0}, 419},
        {def_of<"Field13_5">, 4, 0, "field13_5.tmx", {2452, 1710}, {-2132, -1142}, 420},
    };
    for (const auto& sc : cases) {
        engine::set_store(engine::make_memory_store());
        set_int("start_pos", sc.entry);
        set_int("story_flg", sc.story);
        auto c = build(sc.def());
        std::string what = std::string(sc.def().class_name) + " entry " + std::to_string(sc.entry);
        EXPECT_EQ(c->tmx, sc.tmx) << what;
        EXPECT_EQ(c->pc_x, sc.start.x) << what;
        EXPECT_EQ(c->pc_y, sc.start.y) << what;
        EXPECT_EQ(view.picture[0].substr(view.picture[0].size() - 6), "_1.png") << what;  // faces down
        EXPECT_EQ(entry_offset(sc.def(), sc.entry), sc.offset) << what;
        EXPECT_EQ(get_int("lastmap"), sc.map_id) << what;
    }
}

TEST_F(FieldTables, ABattleOnTheSecondPartReturnsThere) {
    set_int("start_pos", 8);
    set_int("member", 1);
    auto c = build(def_of<"Field5">());
    rolls({49});
    press(2);
    c->moveupdate();
    ASSERT_EQ(view.battles, 1);
    EXPECT_EQ(get_int("start_pos"), 8);
    // The battle's return rebuilds with entry 0 and the stored "start_pos".
    auto back = build(def_of<"Field5">());
    EXPECT_EQ(back->tmx, "field5_2.tmx");
    EXPECT_EQ(back->pc_x, 2362);
    EXPECT_EQ(back->pc_y, 2565);
    EXPECT_EQ(get_int("start_pos"), 0);
}

}  // namespace
}  // namespace ril::test
