// Every exit row of world maps seven to nine and of the second party's five maps, stepped onto
// on the real scenes.
#include <algorithm>
#include <vector>

#include "fields_b_fixture.hpp"

namespace ril::test {
namespace {

struct Flag {
    const char* key;
    int value;
};

struct ExitCase {
    const char* cls;
    int start_pos;               // the build's entry: chooses the part
    std::vector<Flag> state;     // story keys before the build
    int x, y;                    // the exit square
    int move;                    // pad code that steps onto it (2: down from the square above)
    const char* target;          // nullptr: nothing opens
    int entry;
    std::vector<Flag> keys;      // written before the target opens
};

std::vector<ExitCase> exit_cases() {
    const std::vector<Flag> plain = {{"story_flg", 64}};
    const std::vector<Flag> snow = {{"story_flg", 128}};
    return {
        // Field7: shrine rooms, castle and town rows, the bridge plaza column by direction, caves.
        {"Field7", 0, plain, 3487, 2070, 2, "Map10_1", 24, {{"area", 0}, {"area_map", 24}}},
        {"Field7", 0, plain, 697, 4050, 2, "Map10_1", 22, {{"area", 0}, {"area_map", 22}}},
        {"Field7", 0, plain, 2317, 2340, 2, "Map43_1", 0, {}},
        {"Field7", 0, plain, 2362, 2340, 2, "Map43_1", 0, {}},
        {"Field7", 0, plain, 2362, 1125, 2, "Map44_1", 0, {}},
        {"Field7", 0, plain, 2407, 1125, 2, "Map44_1", 0, {}},
        {"Field7", 2, plain, 2587, 3105, 2, "Map47_1", 1, {{"start_pos", 1}}},
        {"Field7", 2, plain, 2587, 3195, 2, "Map47_1", 1, {{"start_pos", 1}}},
        {"Field7", 2, plain, 2587, 3150, 1, "Map47_1", 0, {}},
        {"Field7", 2, plain, 2587, 3105, 3, "Map47_1", 0, {}},
        {"Field7", 4, plain, 2227, 4275, 2, "Map48_1", 0, {}},
        {"Field7", 5, plain, 697, 3510, 2, "Map49_1", 0, {}},
        {"Field7", 0, snow, 2317, 2340, 2, nullptr, 0, {}},
        {"Field7", 0, snow, 2407, 1125, 2, nullptr, 0, {}},
        {"Field7", 2, snow, 2587, 3150, 2, nullptr, 0, {}},
        {"Field7", 4, snow, 2227, 4275, 2, "Map48_1", 0, {}},
        {"Field7", 0, snow, 3487, 2070, 2, "Map10_1", 24, {{"area", 0}, {"area_map", 24}}},
        // Field8: the final dungeon's door needs the snow map and "map111flg".
        {"Field8", 10, plain, 2812, 3915, 2, "Map10_1", 26, {{"area", 0}, {"area_map", 26}}},
        {"Field8", 11, plain, 1417, 3825, 2, "Map10_1", 28, {{"area", 0}, {"area_map", 28}}},
        {"Field8", 0, plain, 2632, 1530, 2, "Map50_1", 0, {}},
        {"Field8", 0, plain, 2677, 1530, 2, "Map50_1", 0, {}},
        {"Field8", 1, plain, 3082, 1485, 2, "Map51_1", 0, {}},
        {"Field8", 2, snow, 3667, 1935, 2, "Map52_1", 0, {}},
        {"Field8", 3, snow, 2272, 2700, 3, "Map53_1", 0, {}},
        {"Field8", 4, snow, 2092, 2700, 4, "Map53_1", 4, {{"start_pos", 4}}},
        {"Field8", 5, plain, 2362, 3060, 2, "Map54_1", 0, {}},
        {"Field8", 7, snow, 3217, 2430, 2, "Map116_1", 1, {{"area_map", 1}}},
        {"Field8", 6, {{"story_flg", 128}, {"map111flg", 1}}, 1237, 2745, 2, "Map111_1", 0, {}},
        {"Field8", 6, {{"story_flg", 128}, {"map111flg", 0}}, 1237, 2745, 2, nullptr, 0, {}},
        {"Field8", 6, {{"story_flg", 127}, {"map111flg", 1}}, 1237, 2745, 2, nullptr, 0, {}},
        {"Field8", 0, snow, 2677, 1530, 2, nullptr, 0, {}},
        {"Field8", 1, snow, 3082, 1485, 2, nullptr, 0, {}},
        {"Field8", 5, snow, 2362, 3060, 2, nullptr, 0, {}},
        // Field9: each part knows only its own doors.
        {"Field9", 2, plain, 2857, 3195, 2, "Map56_1", 5, {{"start_pos", 5}, {"iriguti", 1}}},
        {"Field9", 3, plain, 3037, 1890, 2, "Map57_1", 0, {}},
        {"Field9", 4, plain, 1957, 2025, 2, "Map58_1", 0, {}},
        {"Field9", 4, plain, 2002, 2025, 2, "Map58_1", 0, {}},
        {"Field9", 5, plain, 1012, 4140, 2, "Map59_1", 0, {{"iriguti", 0}}},
        {"Field9", 10, plain, 3262, 2745, 2, "Map10_1", 30, {{"area", 0}, {"area_map", 30}}},
        {"Field9", 0, plain, 2767, 1395, 2, "Map55_1", 0, {{"map55flg", 0}}},
        {"Field9", 0, plain, 2812, 1395, 2, "Map55_1", 0, {{"map55flg", 0}}},
        {"Field9", 1, plain, 3307, 855, 2, "Map56_1", 0, {{"iriguti", 0}}},
        {"Field9", 6, plain, 1417, 1890, 1, "Map59_1", 5, {{"start_pos", 5}, {"iriguti", 1}}},
        {"Field9", 7, plain, 832, 2070, 4, "Map60_1", 0, {{"iriguti", 0}}},
        {"Field9", 8, plain, 2047, 2475, 2, "Map60_1", 5, {{"start_pos", 5}, {"iriguti", 1}}},
        {"Field9", 9, plain, 2047, 945, 2, "Map61_1", 0, {}},
        {"Field9", 3, plain, 2047, 945, 2, nullptr, 0, {}},
        {"Field9", 0, plain, 3037, 1890, 2, nullptr, 0, {}},
        {"Field9", 3, snow, 3037, 1890, 2, nullptr, 0, {}},
        {"Field9", 4, snow, 2002, 2025, 2, nullptr, 0, {}},
        {"Field9", 0, snow, 2812, 1395, 2, nullptr, 0, {}},
        {"Field9", 2, snow, 2857, 3195, 2, "Map56_1", 5, {{"start_pos", 5}, {"iriguti", 1}}},
        {"Field9", 9, snow, 2047, 945, 2, "Map61_1", 0, {}},
        // Field10_1: no door writes "start_pos".
        {"Field10_1", 0, {}, 1057, 1440, 2, "Map62_1", 0, {}},
        {"Field10_1", 0, {}, 1102, 1440, 2, "Map62_1", 0, {}},
        {"Field10_1", 0, {}, 1147, 1440, 2, "Map62_1", 0, {}},
        {"Field10_1", 0, {}, 1192, 1440, 2, nullptr, 0, {}},
        {"Field10_1", 1, {}, 967, 1170, 2, "Map63_1", 0, {}},
        {"Field10_1", 1, {}, 1012, 1170, 2, "Map63_1", 0, {}},
        {"Field10_1", 2, {}, 967, 810, 2, "Map67_1", 0, {}},
        {"Field10_1", 2, {}, 1012, 810, 2, nullptr, 0, {}},
        {"Field10_1", 3, {}, 742, 3015, 2, "Map66_1", 0, {}},
        {"Field10_1", 4, {}, 2047, 1485, 2, "Map64_1", 0, {}},
        {"Field10_1", 5, {}, 2407, 2475, 2, "Map65_1", 0, {}},
        {"Field10_1", 5, {}, 2452, 2475, 2, "Map65_1", 0, {}},
        {"Field10_1", 6, {}, 2857, 1530, 4, "Map68_1", 0, {{"iriguti", 0}, {"map68flg", 0}}},
        // Field10_2 to Field10_5.
        {"Field10_2", 0, {}, 2947, 1890, 2, "Map69_1", 0, {}},
        {"Field10_2", 0, {}, 2992, 1890, 2, "Map69_1", 0, {}},
        {"Field10_2", 1, {}, 3037, 2790, 2, "Map68_1", 127, {{"iriguti", 1}, {"start_pos", 127}}},
        {"Field10_2", 2, {}, 1687, 1170, 2, "Map70_1", 0, {}},
        {"Field10_2", 3, {}, 1237, 1890, 2, "Map71_1", 0, {}},
        {"Field10_2", 3, {}, 1282, 1890, 2, "Map71_1", 0, {}},
        {"Field10_3", 0, {}, 3262, 2475, 1, "Map71_1", 1, {{"start_pos", 1}}},
        {"Field10_3", 1, {}, 3217, 765, 2, "Map73_1", 0, {}},
        {"Field10_3", 2, {}, 2137, 1845, 2, "Map72_1", 0, {}},
        {"Field10_3", 2, {}, 2182, 1845, 2, "Map72_1", 0, {}},
        {"Field10_3", 3, {}, 1372, 2115, 4, "Map74_1", 0, {{"iriguti", 0}}},
        {"Field10_4", 0, {}, 2047, 315, 3, "Map74_1", 1, {{"iriguti", 1}, {"start_pos", 1}}},
        {"Field10_4", 1, {}, 2632, 1665, 2, "Map75_1", 0, {}},
        {"Field10_4", 2, {}, 2677, 1665, 2, "Map75_1", 0, {}},
        {"Field10_4", 2, {}, 2542, 1665, 2, "Map75_1", 1, {{"start_pos", 1}}},
        {"Field10_4", 1, {}, 2587, 1665, 2, "Map75_1", 1, {{"start_pos", 1}}},
        {"Field10_4", 3, {}, 1327, 1665, 2, "Map76_1", 0, {{"map79flg", 0}}},
        {"Field10_4", 4, {}, 1642, 2025, 2, "Map77_1", 0, {{"iriguti", 0}}},
        {"Field10_5", 0, {}, 1507, 1215, 2, "Map77_1", 11, {{"iriguti", 1}, {"start_pos", 11}}},
        {"Field10_5", 1, {}, 1642, 2745, 2, "Map78_1", 0, {}},
        {"Field10_5", 2, {}, 2677, 1980, 1, "Map79_1", 0, {}},
        {"Field10_5", 3, {}, 2137, 1665, 2, "Map79_1", 4, {{"start_pos", 4}}},
        {"Field10_5", 4, {}, 2452, 1755, 2, "Map80_1", 0, {}},
    };
}

// The square the party stands on before a step with pad code `move` lands on (x, y).
void beside(int move, int& x, int& y) {
    switch (move) {
        case 1: y -= 45; break;
        case 2: y += 45; break;
        case 3: x -= 45; break;
        case 4: x += 45; break;
        default: break;
    }
}

TEST_F(FieldsB, EveryExitRowOpensItsTargetWithItsKeys) {
    for (const ExitCase& c : exit_cases()) {
        engine::set_store(engine::make_memory_store());
        SetUp();
        set_int("encount_cancel", 1);  // no random battle between the squares
        for (const Flag& f : c.state) set_int(f.key, f.value);
        place::PlaceLayer* l = open(c.cls, c.start_pos);
        std::string where = std::string(c.cls) + " (" + std::to_string(c.x) + ", " + std::to_string(c.y) +
                            ") move " + std::to_string(c.move);
        ASSERT_NE(l, nullptr) << where;
        // Stale values, so that a key the row must write is seen written.
        for (const Flag& k : c.keys)
            if (std::string(k.key) != "start_pos") set_int(k.key, 77);
        flush();
        int sx = c.x, sy = c.y;
        beside(c.move, sx, sy);
        stand(l, sx, sy);
        g.clear_audio();
        hold(c.move);
        // One step: the pad is let go once the leader has moved.
        for (int f = 0; f < 30 && l->pc_x == sx && l->pc_y == sy; ++f) g.advance();
        hold(0);
        bool opened = until_request(0.3);
        EXPECT_EQ(l->pc_x, c.x) << where;  // the step was taken
        EXPECT_EQ(l->pc_y, c.y) << where;
        if (!c.target) {
            EXPECT_FALSE(opened) << where;
            continue;
        }
        ASSERT_TRUE(opened) << where;
        ASSERT_EQ(scene_requests().size(), 1u) << where;
        EXPECT_EQ(scene_requests()[0], (SceneRequest{c.target, c.entry, 2.0f})) << where;
        EXPECT_TRUE(g.played("play_effect", "se_kaidan.mp3")) << where;
        EXPECT_TRUE(g.played("stop_music", "")) << where;
        bool writes_start = false;
        // A built town target has read "start_pos" and cleared it again: its entry tells.
        place::PlaceLayer* arrived = layer() != l ? layer() : nullptr;
        for (const Flag& k : c.keys) {
            bool start = std::string(k.key) == "start_pos";
            EXPECT_EQ(start && arrived ? arrived->start_no : get_int(k.key), k.value) << where << " " << k.key;
            writes_start |= start;
        }
        if (!writes_start) {
            EXPECT_EQ(get_int("start_pos"), 0) << where;
        }
        // Held through the fade, the exit fires once. The scene it opened is already running
        // (and may walk on the held code), so only repeats of this exit count.
        hold(c.move);
        g.advance_seconds(1.0);
        const SceneRequest first = scene_requests()[0];
        EXPECT_EQ(std::count(scene_requests().begin(), scene_requests().end(), first), 1) << where;
    }
}

}  // namespace
}  // namespace ril::test
