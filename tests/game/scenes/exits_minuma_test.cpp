// Every exit row of the seventh region's castle and water town: the scene and entry it opens
// with "se_kaidan.mp3" and a 2 s fade, once, from the square beside it, and the entry the opened
// scene reads from "start_pos".
#include "../places/minuma/minuma_fixture.hpp"

namespace ril::test {
namespace {

using MinumaExits = MinumaTest;

TEST_F(MinumaExits, EveryRowOpensItsSceneAtItsEntry) {
    const std::vector<ExitCase> rows = {
        // The castle: the gate hall's south edge anywhere, its stairs and the throne hall's stairs.
        {"Map43_1", 0, 1147, 675, 2, "Field7", 0},
        {"Map43_1", 0, 607, 675, 2, "Field7", 0},
        {"Map43_1", 1, 832, 1665, 1, "Map43_1", 4},
        {"Map43_1", 3, 1462, 1665, 1, "Map43_1", 6},
        {"Map43_1", 2, 1102, 1800, 1, "Map43_1", 8},
        {"Map43_1", 2, 1192, 1800, 1, "Map43_1", 8},
        {"Map43_1", 4, 472, 900, 2, "Map43_1", 1},
        {"Map43_1", 6, 1282, 900, 2, "Map43_1", 3},
        {"Map43_1", 5, 1147, 855, 2, "Map43_1", 7},
        {"Map43_1", 7, 1057, 855, 3, "Map43_1", 5},
        {"Map43_1", 8, 967, 1080, 2, "Map43_1", 2},
        // The water town: the north gate, the two doors and the south edge; the house and the bar.
        {"Map44_1", 0, 607, 2250, 1, "Field7", 1},
        {"Map44_1", 1, 1147, 1440, 2, "Map44_1", 4},
        {"Map44_1", 2, 1417, 1440, 2, "Map44_1", 5},
        {"Map44_1", 3, 1957, 675, 2, "Map45_1", 0},
        {"Map44_1", 4, 472, 900, 2, "Map44_1", 1},
        {"Map44_1", 5, 922, 945, 3, "Map44_1", 2},
    };
    check_exit_rows(rows);
    // Inside the rows' edges nothing leaves.
    EXPECT_EQ(place::find_exit(def_of<"Map43_1">(), 1, 1, 1147, 676), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map43_1">(), 1, 1, 1057, 1800), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map44_1">(), 1, 1, 607, 2249), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map44_1">(), 1, 1, 1957, 676), nullptr);
}

}  // namespace
}  // namespace ril::test
