// Every exit row of the eighth world map's places: the scene and entry each opens with
// "se_kaidan.mp3" and a 2 s fade, once, from the square beside it, and the entry the opened scene
// reads from "start_pos".
#include "../places/komaba/komaba_fixture.hpp"

namespace ril::test {
namespace {

using KomabaExits = KomabaTest;

TEST_F(KomabaExits, EveryRowOpensItsSceneAtItsEntry) {
    const std::vector<ExitCase> rows = {
        // The castle town: its north and south edges.
        {"Map50_1", 0, 877, 765, 2, "Field8", 0},
        {"Map50_1", 99, 1147, 2250, 1, "Field8", 0},
        // The library: the hall's door row, the stairs of the open shelves, the way into the tower.
        {"Map51_1", 0, 1147, 720, 2, "Field8", 1},
        {"Map51_1", 8, 1732, 1710, 1, "Map51_1", 2, {{"story_flg", 72}}},
        {"Map51_1", 2, 1642, 855, 3, "Map51_1", 1},
        {"Map51_1", 9, 2362, 2880, 1, "Map51_1", 4, {{"story_flg", 73}}},
        {"Map51_1", 4, 697, 900, 2, "Map51_1", 3},
        {"Map51_1", 5, 697, 3645, 1, "Map52_1", 1},
        // The old man's house: off the yard, through the door, out of the room.
        {"Map54_1", 0, 787, 720, 2, "Field8", 5},
        {"Map54_1", 0, 382, 855, 4, "Field8", 5},
        {"Map54_1", 1, 787, 1080, 1, "Map54_1", 2},
        {"Map54_1", 2, 607, 720, 2, "Map54_1", 1, {{"story_flg", 76}}},
        // The tower: floor 1's door row and the way down into the library, then every stair.
        {"Map52_1", 0, 1372, 675, 2, "Field8", 2},
        {"Map52_1", 1, 1372, 1215, 2, "Map51_1", 5},
        {"Map52_1", 0, 1282, 1800, 1, "Map52_1", 9},
        {"Map52_1", 0, 1462, 1800, 1, "Map52_1", 10},
        {"Map52_1", 0, 1282, 2025, 1, "Map52_1", 11},
        {"Map52_1", 0, 1462, 2025, 1, "Map52_1", 12},
        {"Map52_1", 6, 1462, 990, 1, "Map52_1", 17},
        {"Map52_1", 6, 2227, 1080, 1, "Map52_1", 19},
        {"Map52_1", 6, 1237, 1215, 1, "Map52_1", 21},
        {"Map52_1", 6, 1237, 1575, 1, "Map52_1", 2},
        {"Map52_1", 6, 1417, 1575, 1, "Map52_1", 3},
        {"Map52_1", 6, 1237, 1800, 1, "Map52_1", 4},
        {"Map52_1", 6, 1417, 1800, 1, "Map52_1", 5},
        {"Map52_1", 6, 2227, 1845, 1, "Map52_1", 23},
        {"Map52_1", 6, 1732, 1935, 1, "Map52_1", 24},
        {"Map52_1", 6, 607, 2160, 1, "Map52_1", 26},
        {"Map52_1", 6, 2227, 2295, 1, "Map52_1", 27},
        {"Map52_1", 17, 1462, 990, 1, "Map52_1", 6},
        {"Map52_1", 17, 1597, 1035, 1, "Map52_1", 29},
        {"Map52_1", 17, 2227, 1080, 1, "Map52_1", 7},
        {"Map52_1", 17, 517, 1215, 1, "Map52_1", 30},
        {"Map52_1", 17, 1237, 1215, 1, "Map52_1", 8},
        {"Map52_1", 17, 1867, 1305, 1, "Map52_1", 32},
        {"Map52_1", 17, 2227, 1845, 1, "Map52_1", 13},
        {"Map52_1", 17, 1732, 1935, 1, "Map52_1", 14},
        {"Map52_1", 17, 1012, 2070, 1, "Map52_1", 35},
        {"Map52_1", 17, 607, 2160, 1, "Map52_1", 15},
        {"Map52_1", 17, 2227, 2295, 1, "Map52_1", 16},
        {"Map52_1", 28, 652, 990, 1, "Map52_1", 39},
        {"Map52_1", 28, 1597, 1035, 1, "Map52_1", 18},
        {"Map52_1", 28, 517, 1215, 1, "Map52_1", 20},
        {"Map52_1", 28, 2227, 1260, 1, "Map52_1", 41},
        {"Map52_1", 28, 1867, 1305, 1, "Map52_1", 22},
        {"Map52_1", 28, 2137, 1485, 1, "Map52_1", 44},
        {"Map52_1", 28, 742, 1800, 1, "Map52_1", 45},
        {"Map52_1", 28, 1012, 2070, 1, "Map52_1", 25},
        {"Map52_1", 28, 517, 2160, 1, "Map52_1", 48},
        {"Map52_1", 28, 2227, 2250, 1, "Map52_1", 49},
        {"Map52_1", 38, 652, 990, 1, "Map52_1", 28},
        {"Map52_1", 38, 1777, 990, 1, "Map52_1", 51},
        {"Map52_1", 38, 1687, 1215, 1, "Map52_1", 52},
        {"Map52_1", 38, 2227, 1260, 1, "Map52_1", 31},
        {"Map52_1", 38, 562, 1350, 1, "Map52_1", 53},
        {"Map52_1", 38, 1462, 1440, 1, "Map52_1", 54},
        {"Map52_1", 38, 2137, 1485, 1, "Map52_1", 33},
        {"Map52_1", 38, 742, 1800, 1, "Map52_1", 34},
        {"Map52_1", 38, 1102, 1800, 1, "Map52_1", 56},
        {"Map52_1", 38, 2047, 2025, 1, "Map52_1", 57},
        {"Map52_1", 38, 517, 2160, 1, "Map52_1", 36},
        {"Map52_1", 38, 2227, 2250, 1, "Map52_1", 37},
        {"Map52_1", 50, 517, 990, 1, "Map52_1", 59},
        {"Map52_1", 50, 1777, 990, 1, "Map52_1", 38},
        {"Map52_1", 50, 1687, 1215, 1, "Map52_1", 40},
        {"Map52_1", 50, 697, 1350, 1, "Map52_1", 42},
        {"Map52_1", 50, 1462, 1440, 1, "Map52_1", 43},
        {"Map52_1", 50, 922, 1800, 1, "Map52_1", 60},
        {"Map52_1", 50, 1102, 1800, 1, "Map52_1", 46},
        {"Map52_1", 50, 2047, 2025, 1, "Map52_1", 47},
        {"Map52_1", 50, 517, 2160, 1, "Map52_1", 62},
        {"Map52_1", 59, 517, 990, 1, "Map52_1", 50},
        {"Map52_1", 59, 922, 1800, 1, "Map52_1", 55},
        {"Map52_1", 59, 1102, 1800, 1, "Map52_1", 63},
        {"Map52_1", 59, 517, 2160, 1, "Map52_1", 58},
        {"Map52_1", 63, 1372, 1620, 1, "Map52_1", 61},
        // The underground path: the east end's mouth and stairs, the middle's two stairs, the
        // west end's mouth and stairs.
        {"Map53_1", 0, 1507, 900, 3, "Field8", 3},
        {"Map53_1", 1, 832, 1440, 1, "Map53_1", 5},
        {"Map53_1", 5, 2272, 1215, 1, "Map53_1", 1},
        {"Map53_1", 6, 472, 1215, 1, "Map53_1", 3},
        {"Map53_1", 4, 382, 900, 4, "Field8", 4},
        {"Map53_1", 3, 1012, 1440, 1, "Map53_1", 6},
    };
    check_exit_table(rows);
    // Inside the rows' edges nothing leaves.
    EXPECT_EQ(place::find_exit(def_of<"Map50_1">(), 1, 1, 877, 810), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map50_1">(), 1, 1, 1147, 2205), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map51_1">(), 1, 1, 1147, 765), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map52_1">(), 1, 1, 1372, 720), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map54_1">(), 1, 1, 427, 765), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map54_1">(), 1, 1, 1147, 1575), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map53_1">(), 1, 1, 1462, 900), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map53_1">(), 3, 1, 427, 900), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map53_1">(), 2, 1, 832, 1440), nullptr);
}

}  // namespace
}  // namespace ril::test
