// Every exit row of the ninth region's cave, shrine and village: the scene and entry it opens
// with "se_kaidan.mp3" and a 2 s fade, once, from the square beside it, and the entry the opened
// scene reads from "start_pos".
#include "../places/nishi/nishi_fixture.hpp"

namespace ril::test {
namespace {

using NishiExits = NishiTest;

TEST_F(NishiExits, EveryRowOpensItsSceneAtItsEntry) {
    const std::vector<ExitCase> rows = {
        // The South Cave: the north mouth, the stairs of its three parts, the south mouth.
        {"Map56_1", 0, 517, 1800, 1, "Field9", 1},
        {"Map56_1", 0, 562, 1800, 1, "Field9", 1},
        {"Map56_1", 1, 1102, 1215, 1, "Map56_1", 2},
        {"Map56_1", 2, 787, 1935, 1, "Map56_1", 1},
        {"Map56_1", 3, 697, 810, 4, "Map56_1", 4},
        {"Map56_1", 4, 427, 1440, 1, "Map56_1", 3},
        {"Map56_1", 5, 877, 720, 2, "Field9", 2},
        {"Map56_1", 5, 922, 720, 2, "Field9", 2},
        // Bikuni's shrine: out at any x of floor 1's south edge, and the stairs of six floors.
        {"Map57_1", 0, 832, 765, 2, "Field9", 3},
        {"Map57_1", 0, 787, 765, 2, "Field9", 3},
        {"Map57_1", 1, 832, 1620, 1, "Map57_1", 2},
        {"Map57_1", 2, 607, 945, 1, "Map57_1", 1},
        {"Map57_1", 2, 427, 855, 2, "Map57_1", 4},
        {"Map57_1", 4, 427, 855, 2, "Map57_1", 3},
        {"Map57_1", 4, 607, 945, 1, "Map57_1", 6},
        {"Map57_1", 6, 607, 945, 1, "Map57_1", 5},
        {"Map57_1", 6, 427, 855, 2, "Map57_1", 8},
        {"Map57_1", 8, 427, 855, 2, "Map57_1", 7},
        {"Map57_1", 8, 607, 945, 1, "Map57_1", 10},
        {"Map57_1", 10, 697, 990, 2, "Map57_1", 9},
        // Mamiya Village: both edges of the village, its doors, the house, the smith's house
        // (its cellar stairs once the house is open) and the cellar.
        {"Map58_1", 0, 1642, 720, 2, "Field9", 4},
        {"Map58_1", 2, 1642, 2250, 1, "Field9", 4},
        {"Map58_1", 1, 517, 1800, 4, "Map58_1", 4},
        {"Map58_1", 2, 1687, 1890, 3, "Map58_1", 3},
        {"Map58_1", 3, 652, 855, 2, "Map58_1", 2},
        {"Map58_1", 4, 967, 810, 3, "Map58_1", 1},
        {"Map58_1", 5, 787, 1260, 1, "Map58_1", 6, {{"story_flg", 81}}},
        {"Map58_1", 6, 832, 855, 2, "Map58_1", 5},
    };
    check_exit_table(rows);
    // Inside the edges nothing leaves.
    EXPECT_EQ(place::find_exit(def_of<"Map57_1">(), 1, 1, 832, 766), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map58_1">(), 1, 1, 1642, 721), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map58_1">(), 1, 1, 1642, 2249), nullptr);
}

}  // namespace
}  // namespace ril::test
