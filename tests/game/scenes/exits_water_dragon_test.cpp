// Every exit row of the path, the dragon's shrine, the bridge plaza and the two caves of the
// seventh world map's north: the scene and entry it opens with "se_kaidan.mp3" and a 2 s fade,
// once, from the square beside it, and the entry the opened scene reads from "start_pos".
#include "../places/minuma/minuma_fixture.hpp"

namespace ril::test {
namespace {

using WaterDragonExits = MinumaTest;

TEST_F(WaterDragonExits, EveryRowOpensItsSceneAtItsEntry) {
    const std::vector<ExitCase> rows = {
        // The path: the town's side at any x, the shrine's door on its tile.
        {"Map45_1", 0, 697, 2025, 1, "Map44_1", 3},
        {"Map45_1", 1, 697, 855, 2, "Map46_1", 0},
        // The shrine's way out.
        {"Map46_1", 0, 787, 855, 2, "Map45_1", 1},
        // The plaza's two ends, by y alone.
        {"Map47_1", 0, 787, 675, 2, "Field7", 2},
        {"Map47_1", 1, 787, 1800, 1, "Field7", 3},
        // The flute cave: the way out on floor 1 and every stair.
        {"Map48_1", 0, 517, 765, 2, "Field7", 4},
        {"Map48_1", 0, 922, 1485, 2, "Map48_1", 4},
        {"Map48_1", 0, 1687, 1125, 2, "Map48_1", 8},
        {"Map48_1", 3, 427, 1350, 2, "Map48_1", 9},
        {"Map48_1", 3, 742, 1125, 2, "Map48_1", 1},
        {"Map48_1", 3, 1102, 765, 2, "Map48_1", 11},
        {"Map48_1", 6, 427, 1260, 2, "Map48_1", 15},
        {"Map48_1", 6, 832, 765, 2, "Map48_1", 17},
        {"Map48_1", 6, 1237, 1260, 2, "Map48_1", 2},
        {"Map48_1", 9, 472, 900, 2, "Map48_1", 3},
        {"Map48_1", 10, 472, 855, 2, "Map48_1", 18},
        {"Map48_1", 10, 607, 810, 2, "Map48_1", 5},
        {"Map48_1", 10, 1192, 810, 2, "Map48_1", 21},
        {"Map48_1", 13, 427, 1575, 2, "Map48_1", 23},
        {"Map48_1", 13, 787, 1035, 2, "Map48_1", 22},
        {"Map48_1", 13, 922, 1350, 2, "Map48_1", 6},
        {"Map48_1", 16, 922, 2250, 2, "Map48_1", 7},
        {"Map48_1", 16, 472, 900, 2, "Map48_1", 25},
        {"Map48_1", 18, 787, 900, 2, "Map48_1", 10},
        {"Map48_1", 19, 517, 1215, 2, "Map48_1", 26},
        {"Map48_1", 19, 1147, 1125, 2, "Map48_1", 28},
        {"Map48_1", 19, 1372, 990, 2, "Map48_1", 12},
        {"Map48_1", 22, 517, 1305, 2, "Map48_1", 14},
        {"Map48_1", 23, 517, 1260, 2, "Map48_1", 13},
        {"Map48_1", 23, 2047, 1305, 2, "Map48_1", 27},
        {"Map48_1", 23, 2587, 1395, 2, "Map48_1", 16},
        {"Map48_1", 26, 967, 945, 2, "Map48_1", 19},
        {"Map48_1", 26, 1822, 1800, 2, "Map48_1", 20},
        {"Map48_1", 26, 1282, 900, 2, "Map48_1", 24},
        // The inner cave: the way out at any x on floor 1, its four stairs.
        {"Map49_1", 0, 1102, 720, 2, "Field7", 5},
        {"Map49_1", 0, 1552, 720, 2, "Field7", 5},
        {"Map49_1", 1, 1597, 1260, 2, "Map49_1", 2},
        {"Map49_1", 2, 1597, 2025, 1, "Map49_1", 1},
        {"Map49_1", 3, 517, 945, 4, "Map49_1", 4},
        {"Map49_1", 4, 3217, 1935, 1, "Map49_1", 3},
    };
    for (const ExitCase& row : rows) {
        SCOPED_TRACE(std::string(row.cls) + " to " + row.target + " " + std::to_string(row.entry));
        check_exits({row});
        if (place::PlaceLayer* next = arrived())
            EXPECT_EQ(next->start_no, row.entry);
        else
            EXPECT_EQ(get_int("start_pos"), row.entry);
    }
    // The town's side, the plaza's ends and the inner cave's mouth hold at any x.
    EXPECT_NE(place::find_exit(def_of<"Map45_1">(), 1, 1, 1012, 2070), nullptr);
    EXPECT_NE(place::find_exit(def_of<"Map47_1">(), 1, 1, 1012, 630), nullptr);
    EXPECT_NE(place::find_exit(def_of<"Map47_1">(), 6, 6, 562, 1845), nullptr);
    // The path leaves north only past y 2024; the shrine's door needs its very tile.
    EXPECT_EQ(place::find_exit(def_of<"Map45_1">(), 1, 1, 697, 1980), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map45_1">(), 1, 1, 742, 855), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map47_1">(), 1, 1, 787, 720), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map47_1">(), 1, 1, 787, 1755), nullptr);
}

}  // namespace
}  // namespace ril::test
