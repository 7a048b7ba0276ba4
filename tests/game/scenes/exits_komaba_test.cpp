// Every exit row of the eighth world map's places: the scene and entry each opens with
// "se_kaidan.mp3" and a 2 s fade, once, from the square beside it, and the entry the opened scene
// reads from "start_pos".
#include "../places/komaba/komaba_fixture.hpp"

namespace ril::test {
namespace {

using KomabaExits = KomabaTest;

TEST_F(KomabaExits, EveryRowOpensItsSceneAtItsEntry) {
    const std::vector<ExitCase> rows = {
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
        // The underground path: the east end's mouth and stairs, the middle's two stairs, the
        // west end's mouth and stairs.
        {"Map53_1", 0, 1507, 900, 3, "Field8", 3},
        {"Map53_1", 1, 832, 1440, 1, "Map53_1", 5},
        {"Map53_1", 5, 2272, 1215, 1, "Map53_1", 1},
        {"Map53_1", 6, 472, 1215, 1, "Map53_1", 3},
        {"Map53_1", 4, 382, 900, 4, "Field8", 4},
        {"Map53_1", 3, 1012, 1440, 1, "Map53_1", 6},
    };
    check_exit_rows(rows);
    // Inside the rows' edges nothing leaves.
    EXPECT_EQ(place::find_exit(def_of<"Map53_1">(), 1, 1, 1462, 900), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map53_1">(), 3, 1, 427, 900), nullptr);
    EXPECT_EQ(place::find_exit(def_of<"Map53_1">(), 2, 1, 832, 1440), nullptr);
}

}  // namespace
}  // namespace ril::test
