// The plain world maps: every spawn row, parts, snow and the battle return.
#include "harness/places.hpp"

#include "place_fake_view.hpp"

namespace ril::test {
namespace {

using namespace place;

using FieldTables = PlaceTest;

// Builds the plain world maps against a fake view and compares the result with a table of expected
// spawns, then follows one battle out of a map and back. A build takes the entry from "start_pos"
// and the stage from "story_flg", so both are stored before build is called. From them come the
// tile map, the leader's start and the stored map id, while entry_offset gives the view's shift
// for the same entry.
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
    // The offset brings the start to (320, 568) on the screen: {1912, 1755} gives 320 - 1912 =
    // -1592 and 568 - 1755 = -1187. It stops at the map's edges: y 315 would give 253 but stays at
    // 0, and Field11's y 4095 would give -3527 but stops at -3364.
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
        // A new store for each row keeps the keys written by one build out of the next.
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
    // The roll is queued before the step that uses it; 49 makes this step start a battle.
    rolls({49});
    press(2);
    c->moveupdate();
    ASSERT_EQ(view.battles, 1);
    EXPECT_EQ(get_int("start_pos"), 8);
    // The battle's return rebuilds with entry 0 and the stored "start_pos".
    auto back = build(def_of<"Field5">());
    // Entry 8 starts at y 2610 and the step took 45 off it, so the return stands at 2565, where
    // the battle began, and not on the spawn row. The build has also used up "start_pos", which is
    // 0 again.
    EXPECT_EQ(back->tmx, "field5_2.tmx");
    EXPECT_EQ(back->pc_x, 2362);
    EXPECT_EQ(back->pc_y, 2565);
    EXPECT_EQ(get_int("start_pos"), 0);
}

}  // namespace
}  // namespace ril::test
