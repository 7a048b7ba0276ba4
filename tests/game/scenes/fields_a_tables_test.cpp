// World maps two, three, four and six: every exit row, the spawn and view rows, parts and snow
// maps, and which part a battle's return reopens.
#include "harness/places.hpp"

#include "game/places/world/Field4.hpp"

#include "place_fake_view.hpp"

namespace ril::test {
namespace {

using namespace place;

constexpr int kSnow = 128;

struct ExitCase {
    const PlaceDef& (*def)();
    int start_pos;              // the build's entry (chooses the part)
    int story;
    int x, y;                   // the exit square, stepped onto from one square above
    const char* target;         // nullptr: nothing opens
    int entry;
    std::vector<KeyWrite> keys; // as the target's build finds them
    std::vector<KeyWrite> before = {};  // story keys set before the build
};

std::vector<ExitCase> exit_cases() {
    return {
        // Field2: one part; the town-like doors are shut on the snow map.
        {def_of<"Field2">, 0, 0, 3127, 3420, "Map10_1", 2, {{"area", 0}, {"area_map", 2}}},
        {def_of<"Field2">, 0, kSnow, 877, 1260, "Map10_1", 4, {{"area", 0}, {"area_map", 4}}},
        {def_of<"Field2">, 0, 0, 2857, 3195, "Map11_1", 0, {}},
        {def_of<"Field2">, 0, 0, 2902, 3195, "Map11_1", 0, {}},
        {def_of<"Field2">, 0, kSnow, 2902, 3195, nullptr, 0, {}},
        {def_of<"Field2">, 0, 0, 2002, 2340, "Map12_1", 0, {}},
        {def_of<"Field2">, 0, 0, 2047, 2340, "Map12_1", 0, {}},
        {def_of<"Field2">, 0, kSnow, 2002, 2340, nullptr, 0, {}},
        {def_of<"Field2">, 0, kSnow, 1732, 2475, "Map13_1", 0, {}},
        {def_of<"Field2">, 0, 0, 877, 2250, "Map14_1", 0, {}},
        {def_of<"Field2">, 0, kSnow, 877, 2250, nullptr, 0, {}},
        {def_of<"Field2">, 0, kSnow, 1417, 2745, "Map15_1", 0, {{"map15flg", 0}}, {{"map15flg", 3}}},
        {def_of<"Field2">, 0, 0, 3307, 2835, "Map16_1", 0, {}},
        {def_of<"Field2">, 0, 0, 3352, 2835, "Map16_1", 0, {}},
        {def_of<"Field2">, 0, kSnow, 3352, 2835, nullptr, 0, {}},
        {def_of<"Field2">, 0, kSnow, 3397, 1170, "Map17_1", 0, {}},
        {def_of<"Field2">, 0, kSnow, 2902, 1980, "Map116_1", 0, {{"area_map", 0}}, {{"area_map", 9}}},
        // Field3, part 1 (entries other than 5, 7, 8, 9, 11).
        {def_of<"Field3">, 0, 0, 1147, 1170, "Map10_1", 6, {{"area", 0}, {"area_map", 6}}},
        {def_of<"Field3">, 10, kSnow, 1147, 1170, "Map10_1", 6, {{"area", 0}, {"area_map", 6}}},
        {def_of<"Field3">, 0, 0, 1777, 1755, "Map18_1", 0, {}},
        {def_of<"Field3">, 0, 0, 1822, 1755, "Map18_1", 0, {}},
        {def_of<"Field3">, 0, kSnow, 1822, 1755, nullptr, 0, {}},
        {def_of<"Field3">, 1, 0, 2992, 1215, "Map18_3", 0, {}},
        {def_of<"Field3">, 2, 0, 2632, 2700, "Map19_1", 0, {}},
        {def_of<"Field3">, 2, kSnow, 2632, 2700, nullptr, 0, {}},
        {def_of<"Field3">, 3, kSnow, 1102, 2925, "Map20_1", 0, {}},
        {def_of<"Field3">, 4, 0, 3037, 2475, "Map21_1", 0, {}},
        {def_of<"Field3">, 4, 0, 3127, 2475, "Map21_1", 0, {}},
        {def_of<"Field3">, 4, 0, 2992, 2475, nullptr, 0, {}},
        {def_of<"Field3">, 4, kSnow, 3037, 2475, nullptr, 0, {}},
        {def_of<"Field3">, 6, kSnow, 3172, 900, "Map22_1", 0, {{"iriguti", 0}}, {{"iriguti", 1}}},
        {def_of<"Field3">, 0, 0, 3757, 945, nullptr, 0, {}},  // a second-part door does nothing here
        // Field3, part 2.
        {def_of<"Field3">, 11, 0, 3757, 945, "Map10_1", 8, {{"area", 0}, {"map10flg", 0}, {"area_map", 8}}, {{"map10flg", 5}}},
        {def_of<"Field3">, 7, kSnow, 1957, 585, "Map22_1", 1, {{"start_pos", 1}, {"iriguti", 1}}},
        {def_of<"Field3">, 5, 0, 1867, 2025, "Map21_1", 1, {{"start_pos", 1}}},
        {def_of<"Field3">, 5, 0, 112, 2025, "Map21_1", 1, {{"start_pos", 1}}},
        {def_of<"Field3">, 5, 0, 1912, 2025, nullptr, 0, {}},
        {def_of<"Field3">, 5, kSnow, 1867, 2025, nullptr, 0, {}},
        {def_of<"Field3">, 9, 0, 1822, 3780, "Map24_1", 0, {{"map24flg", 0}}, {{"map24flg", 6}}},
        {def_of<"Field3">, 9, kSnow, 1822, 3780, nullptr, 0, {}},
        {def_of<"Field3">, 8, 0, 2632, 2205, "Map23_1", 0, {}},
        {def_of<"Field3">, 8, 0, 2677, 2205, "Map23_1", 0, {}},
        {def_of<"Field3">, 8, 0, 1147, 1170, nullptr, 0, {}},  // a first-part door does nothing here
        // Field4: one part.
        {Field4::data, 0, 0, 2587, 450, "Map10_1", 10, {{"area", 0}, {"area_map", 10}}},
        {Field4::data, 0, kSnow, 2497, 4050, "Map10_1", 12, {{"area", 0}, {"area_map", 12}}},
        {Field4::data, 0, 0, 2722, 1395, "Map25_1", 0, {}},
        {Field4::data, 0, 0, 2767, 1395, "Map25_1", 0, {}},
        {Field4::data, 0, kSnow, 2722, 1395, nullptr, 0, {}},
        {Field4::data, 0, kSnow, 1327, 3375, "Map26_1", 0, {}},
        {Field4::data, 0, 0, 2182, 2610, "Map27_1", 0, {}},
        {Field4::data, 0, kSnow, 2182, 2610, nullptr, 0, {}},
        {Field4::data, 0, 48, 3937, 2340, "Map28_1", 0, {{"map28flg2", 0}}, {{"map28flg2", 1}}},
        {Field4::data, 0, 49, 3937, 2340, "Map28_1", 0, {{"map28flg2", 1}}, {{"map28flg2", 1}}},
        {Field4::data, 0, kSnow, 3937, 2340, nullptr, 0, {}},
        {Field4::data, 0, 0, 2407, 990, "Map29_1", 0, {}},
        {Field4::data, 0, 0, 2452, 990, "Map29_1", 0, {}},
        {Field4::data, 0, kSnow, 2452, 990, nullptr, 0, {}},
        // Field6, part 1 (entries other than 4 to 13).
        {def_of<"Field6">, 0, kSnow, 3847, 270, "Map10_1", 18, {{"area", 0}, {"area_map", 18}}},
        {def_of<"Field6">, 21, 0, 607, 3825, "Map10_1", 20, {{"area", 0}, {"area_map", 20}}},
        {def_of<"Field6">, 1, 0, 3757, 2250, "Map36_1", 0, {{"map36flg", 0}}, {{"map36flg", 4}}},
        {def_of<"Field6">, 1, 0, 3757, 2295, "Map36_1", 0, {{"map36flg", 0}}, {{"map36flg", 4}}},
        {def_of<"Field6">, 2, 0, 3757, 2520, "Map36_1", 1, {{"map36flg", 0}, {"start_pos", 1}}, {{"map36flg", 4}}},
        {def_of<"Field6">, 2, 0, 3757, 2475, "Map36_1", 1, {{"map36flg", 0}, {"start_pos", 1}}},
        {def_of<"Field6">, 2, kSnow, 3757, 2475, nullptr, 0, {}},
        {def_of<"Field6">, 3, 0, 2542, 4320, "Map37_1", 0, {}},
        {def_of<"Field6">, 3, 0, 2542, 4365, "Map37_1", 0, {}},
        {def_of<"Field6">, 3, 0, 2542, 4275, nullptr, 0, {}},
        {def_of<"Field6">, 3, 0, 2587, 4365, nullptr, 0, {}},
        {def_of<"Field6">, 3, kSnow, 2542, 4320, nullptr, 0, {}},
        // Field6, part 2.
        {def_of<"Field6">, 4, 0, 4252, 180, "Map37_1", 1, {{"start_pos", 1}}},
        {def_of<"Field6">, 4, 0, 4252, 90, "Map37_1", 1, {{"start_pos", 1}}},
        {def_of<"Field6">, 4, 0, 4252, 225, nullptr, 0, {}},
        {def_of<"Field6">, 5, 0, 3127, 2925, "Map40_1", 0, {}},
        {def_of<"Field6">, 6, 0, 1957, 630, "Map41_1", 0, {}},
        {def_of<"Field6">, 7, 0, 3667, 1035, "Map38_1", 0, {}},
        {def_of<"Field6">, 7, 0, 3667, 990, "Map38_1", 0, {}},
        {def_of<"Field6">, 8, 0, 3082, 1035, "Map38_1", 1, {{"start_pos", 1}}},
        {def_of<"Field6">, 8, 0, 3082, 990, "Map38_1", 1, {{"start_pos", 1}}},
        {def_of<"Field6">, 9, 0, 3352, 765, "Map38_1", 2, {{"start_pos", 2}}},
        {def_of<"Field6">, 9, 0, 3397, 765, "Map38_1", 2, {{"start_pos", 2}}},
        {def_of<"Field6">, 10, 0, 3397, 1260, "Map38_1", 3, {{"start_pos", 3}}, {{"map38flg", 2}}},
        {def_of<"Field6">, 10, 0, 3397, 1260, nullptr, 0, {}, {{"map38flg", 0}}},
        {def_of<"Field6">, 10, kSnow, 3397, 1260, nullptr, 0, {}, {{"map38flg", 2}}},
        {def_of<"Field6">, 11, 0, 3307, 1080, "Map38_1", 4, {{"start_pos", 4}}},
        {def_of<"Field6">, 12, 0, 3352, 990, "Map39_1", 0, {}},
        {def_of<"Field6">, 12, 0, 3397, 990, "Map39_1", 0, {}},
        {def_of<"Field6">, 13, 0, 337, 1980, "Map42_1", 0, {}},
        {def_of<"Field6">, 13, 0, 382, 1980, "Map42_1", 0, {}},
        {def_of<"Field6">, 13, kSnow, 382, 1980, nullptr, 0, {}},
        {def_of<"Field6">, 13, 0, 3847, 270, nullptr, 0, {}},  // a first-part door does nothing here
    };
}

using FieldsATables = PlaceTest;

// Builds the map at the case's entry, stands the party one square above the exit and steps down.
TEST_F(FieldsATables, EveryExitRowOpensItsTargetAndEntry) {
    for (const auto& ec : exit_cases()) {
        engine::set_store(engine::make_memory_store());
        rolls(std::deque<std::uint32_t>(8, 0));  // no encounter on the squares that are no exit
        set_int("start_pos", ec.start_pos);
        set_int("story_flg", ec.story);
        set_int("member", 2);
        for (const auto& k : ec.before) set_int(k.key, k.value);
        view = FakeView{};
        auto c = build(ec.def());
        std::string where = std::string(ec.def().class_name) + " entry " + std::to_string(ec.start_pos) + " at " +
                            std::to_string(ec.x) + "," + std::to_string(ec.y) + " story " + std::to_string(ec.story);
        Point above{static_cast<float>(ec.x), static_cast<float>(ec.y + kStep)};
        c->pc_x = ec.x;
        c->pc_y = ec.y + kStep;
        view.pos[0] = view.pos[1] = above;
        press(2);
        c->moveupdate();
        ASSERT_EQ(c->pc_y, ec.y) << where;
        if (!ec.target) {
            EXPECT_TRUE(view.opened.empty()) << where;
            EXPECT_TRUE(view.se.empty()) << where;
            continue;
        }
        ASSERT_EQ(view.opened.size(), 1u) << where;
        EXPECT_EQ(view.opened[0].cls, ec.target) << where;
        EXPECT_EQ(view.opened[0].entry, ec.entry) << where;
        EXPECT_EQ(view.opened[0].fade, 2.0f) << where;
        EXPECT_EQ(view.se, std::vector<std::string>{"se_kaidan.mp3"}) << where;
        EXPECT_EQ(view.bgm.back(), "0") << where;
        EXPECT_GE(view.walk_stops, 1) << where;
        bool writes_start = false;
        for (const auto& k : ec.keys) {
            EXPECT_EQ(get_int(k.key, -1), k.value) << where << " " << k.key;
            writes_start |= std::string(k.key) == "start_pos";
        }
        if (!writes_start) {
            EXPECT_EQ(get_int("start_pos", -1), 0) << where;
        }

        // Holding the pad through the fade opens nothing more.
        c->moveupdate();
        c->move_check();
        EXPECT_EQ(view.opened.size(), 1u) << where;
    }
}

struct SpawnCase {
    const PlaceDef& (*def)();
    int entry;
    int story;
    const char* tmx;
    int part;
    Pos start;
    Pos offset;
};

TEST_F(FieldsATables, SpawnRowsPartsSnowMapsAndOffsets) {
    SpawnCase cases[] = {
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
        {Field4::data, 2, 0, "field4.tmx", 1, {1327, 3330}, {-1007, -2762}},
        {Field4::data, 10, 0, "field4.tmx", 1, {2587, 405}, {-2267, 0}},
        {Field4::data, 11, kSnow, "field4_snow.tmx", 1, {2497, 4005}, {-2177, -3364}},
        {Field4::data, 1, 0, "field4.tmx", 1, {2722, 1350}, {-2402, -782}},
        {Field4::data, 0, 0, "field4.tmx", 1, {2722, 1350}, {-2402, -782}},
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
        EXPECT_EQ(get_int("start_pos", -1), 0) << what;
    }
}

// Field3 and Field6 store the entry of the build before a battle, so its return (entry 0)
// reopens the same part; Field2 and Field4 have one part and leave "start_pos" at 0.
TEST_F(FieldsATables, ABattleReturnsToThePartItWasFoughtOn) {
    struct Case {
        const PlaceDef& (*def)();
        int entry;
        int stored;
        const char* tmx;
    } cases[] = {
        {def_of<"Field2">, 8, 0, "field2.tmx"},
        {def_of<"Field3">, 9, 9, "field3_2.tmx"},
        {def_of<"Field3">, 3, 3, "field3_1.tmx"},
        {Field4::data, 5, 0, "field4.tmx"},
        {def_of<"Field6">, 12, 12, "field6_2.tmx"},
    };
    for (const auto& bc : cases) {
        engine::set_store(engine::make_memory_store());
        set_int("start_pos", bc.entry);
        set_int("member", 1);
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
