// World maps two, three, four and six: the spawn and view rows, parts and snow maps, and which
// part a battle's return reopens.
#include "harness/places.hpp"


#include "place_fake_view.hpp"

namespace ril::test {
namespace {

using namespace place;

// Builds Field2, Field3, Field4 and Field6 against a fake view, first for their spawn rows and
// then for the way back from a battle. Story stages from this value on select the snow maps, and a
// row at 127 holds the other side of that limit. Each case starts from an empty store and a fresh
// view, writes its keys and only then builds, since the build reads the entry and stage from the
// store. The battle cases build twice on one store, because the second build depends on what the
// first build and the battle left there.
constexpr int kSnow = 128;

using FieldsATables = PlaceTest;

// One expected build. The map id is not listed, because the test takes it from the definition
// itself; part tells apart the maps that are split over two tile maps.
struct FieldSpawnCase {
    const PlaceDef& (*def)();
    int entry;
    int story;
    const char* tmx;
    int part;
    Pos start;
    Pos offset;
};

TEST_F(FieldsATables, SpawnRowsPartsSnowMapsAndOffsets) {
    // Offsets are 320 - x and 568 - y, held within the map: Field6 entry 6 at {1957, 585} gives
    // {-1637, -17}, while entry 4 at {4252, 225} would give {-3932, 343} and is held at {-3860,
    // 0}.
    FieldSpawnCase cases[] = {
        {def_of<"Field2">, 1, 0, "field2.tmx", 1, {2857, 3150}, {-2537, -2582}},
        {def_of<"Field2">, 10, 0, "field2.tmx", 1, {3127, 3375}, {-2807, -2807}},
        {def_of<"Field2">, 12, kSnow, "field2_snow.tmx", 1, {2902, 1935}, {-2582, -1367}},
        {def_of<"Field2">, 6, 0, "field2.tmx", 1, {2002, 2295}, {-1682, -1727}},
        {def_of<"Field2">, 9, 127, "field2.tmx", 1, {2002, 2295}, {-1682, -1727}},
        {def_of<"Field2">, 0, 0, "field2.tmx", 1, {2002, 2295}, {-1682, -1727}},
        {def_of<"Field3">, 1, 0, "field3_1.tmx", 1, {2992, 1170}, {-2672, -602}},
        {def_of<"Field3">, 4, 0, "field3_1.tmx", 1, {2992, 2475}, {-2672, -1907}},
        {def_of<"Field3">, 5, 0, "field3_2.tmx", 2, {1912, 2025}, {-1592, -1457}},
        {def_of<"Field3">, 7, kSnow, "field3_2_snow.tmx", 2, {1957, 540}, {-1637, 0}},
        {def_of<"Field3">, 9, 0, "field3_2.tmx", 2, {1822, 3735}, {-1502, -3167}},
        {def_of<"Field3">, 11, 0, "field3_2.tmx", 2, {3757, 900}, {-3437, -332}},
        {def_of<"Field3">, 10, kSnow, "field3_1_snow.tmx", 1, {1147, 1125}, {-827, -557}},
        {def_of<"Field3">, 0, 0, "field3_1.tmx", 1, {1777, 1710}, {-1457, -1142}},
        {def_of<"Field4">, 2, 0, "field4.tmx", 1, {1327, 3330}, {-1007, -2762}},
        {def_of<"Field4">, 10, 0, "field4.tmx", 1, {2587, 405}, {-2267, 0}},
        {def_of<"Field4">, 11, kSnow, "field4_snow.tmx", 1, {2497, 4005}, {-2177, -3364}},
        {def_of<"Field4">, 1, 0, "field4.tmx", 1, {2722, 1350}, {-2402, -782}},
        {def_of<"Field4">, 0, 0, "field4.tmx", 1, {2722, 1350}, {-2402, -782}},
        {def_of<"Field6">, 1, 0, "field6_1.tmx", 1, {3757, 2205}, {-3437, -1637}},
        {def_of<"Field6">, 3, 0, "field6_1.tmx", 1, {2542, 4275}, {-2222, -3364}},
        {def_of<"Field6">, 4, 0, "field6_2.tmx", 2, {4252, 225}, {-3860, 0}},
        {def_of<"Field6">, 6, 0, "field6_2.tmx", 2, {1957, 585}, {-1637, -17}},
        {def_of<"Field6">, 13, kSnow, "field6_2_snow.tmx", 2, {382, 1935}, {-62, -1367}},
        {def_of<"Field6">, 21, 0, "field6_1.tmx", 1, {607, 3780}, {-287, -3212}},
        {def_of<"Field6">, 14, 0, "field6_1.tmx", 1, {3847, 225}, {-3527, 0}},
        {def_of<"Field6">, 0, kSnow, "field6_1_snow.tmx", 1, {3847, 225}, {-3527, 0}},
    };
    for (const auto& sc : cases) {
        engine::set_store(engine::make_memory_store());
        set_int("start_pos", sc.entry);
        set_int("story_flg", sc.story);
        // The leader's picture is chosen from "member1", so this is what makes "pc1_1.png" the
        // expected name below.
        set_int("member1", 1);
        view = FakeView{};
        auto c = build(sc.def());
        std::string what = std::string(sc.def().class_name) + " entry " + std::to_string(sc.entry);
        EXPECT_EQ(c->tmx, sc.tmx) << what;
        EXPECT_EQ(c->part, sc.part) << what;
        EXPECT_EQ(c->map_no, sc.story > 127 ? 2 : 1) << what;
        EXPECT_EQ(c->pc_x, sc.start.x) << what;
        EXPECT_EQ(c->pc_y, sc.start.y) << what;
        EXPECT_EQ(view.picture[0], "pc1_1.png") << what;  // arrives facing down
        EXPECT_EQ(entry_offset(sc.def(), sc.entry), sc.offset) << what;
        EXPECT_EQ(get_int("lastmap"), sc.def().map_id) << what;
        // The default of -1 tells a key that was reset to 0 from one that is absent.
        EXPECT_EQ(get_int("start_pos", -1), 0) << what;
    }
}

// Field3 and Field6 store the entry of the build before a battle, so its return (entry 0)
// reopens the same part; Field2 and Field4 have one part and leave "start_pos" at 0.
TEST_F(FieldsATables, ABattleReturnsToThePartItWasFoughtOn) {
    // stored is the "start_pos" expected once the battle has begun. Field3 shows why it matters:
    // entry 0 alone builds field3_1.tmx, so a battle fought after entry 9 needs the stored 9 to
    // come back to field3_2.tmx.
    struct Case {
        const PlaceDef& (*def)();
        int entry;
        int stored;
        const char* tmx;
    } cases[] = {
        {def_of<"Field2">, 8, 0, "field2.tmx"},
        {def_of<"Field3">, 9, 9, "field3_2.tmx"},
        {def_of<"Field3">, 3, 3, "field3_1.tmx"},
        {def_of<"Field4">, 5, 0, "field4.tmx"},
        {def_of<"Field6">, 12, 12, "field6_2.tmx"},
    };
    for (const auto& bc : cases) {
        engine::set_store(engine::make_memory_store());
        set_int("start_pos", bc.entry);
        set_int("member", 1);
        // The view counts battles, so it starts afresh for the count of exactly one to hold in
        // every case.
        view = FakeView{};
        auto c = build(bc.def());
        rolls({49});
        press(4);
        c->moveupdate();
        std::string what = std::string(bc.def().class_name) + " entry " + std::to_string(bc.entry);
        ASSERT_EQ(view.battles, 1) << what;
        EXPECT_EQ(view.battle_fade, 3.0f) << what;
        EXPECT_EQ(get_int("start_pos", -1), bc.stored) << what;
        EXPECT_EQ(get_int("battle_flg"), 1) << what;

        // The battle reopens "lastmap" at entry 0.
        set_int("lastmap", 1);
        // "battle_flg" is still 1 here, and the leader is placed from "bposx" and "bposy" instead
        // of a spawn row. The build then clears the flag and writes the map's own id over the 1
        // just put in "lastmap".
        auto back = build(bc.def());
        EXPECT_EQ(back->tmx, bc.tmx) << what;
        EXPECT_EQ(back->pc_x, get_int("bposx")) << what;
        EXPECT_EQ(back->pc_y, get_int("bposy")) << what;
        EXPECT_EQ(back->change_flg, 1) << what;
        EXPECT_EQ(get_int("lastmap"), bc.def().map_id) << what;
        EXPECT_EQ(get_int("battle_flg"), 0) << what;
    }
}

}  // namespace
}  // namespace ril::test
