// The South Cave: its parts by entry, the escape spell back to the mouth the party came in by,
// the return from a battle to the part it left, and its chests.
#include <string>

#include "nishi_fixture.hpp"

namespace ril::test {
namespace {

using SouthCave = NishiTest;

TEST_F(SouthCave, EntriesChooseThePartAndTheStart) {
    check_entries("Map56_1", "bgm_d1.mp3", {
        {79, 0, 1, "map56_1.tmx", 562, 1755, 1, 136}, {79, 1, 1, "map56_1.tmx", 1102, 1170, 1, 136},
        {79, 2, 2, "map56_2.tmx", 787, 1890, 1, 137}, {79, 3, 2, "map56_2.tmx", 742, 810, 9, 137},
        {79, 4, 3, "map56_3.tmx", 427, 1395, 1, 138}, {79, 5, 3, "map56_3.tmx", 922, 765, 9, 138},
    });
}

TEST_F(SouthCave, TheEscapeSpellLeavesByTheMouthOfTheWayIn) {
    check_escape("Map56_1", 79, 2, 1, 2);
}

TEST_F(SouthCave, ABattleInPartTwoComesBackThereAndNoExitFiresBeforeAStep) {
    // The battle left from part 2 standing on the stairs down to part 1; it reopens the cave
    // at entry 0 with the part's entry still in "start_pos".
    place::ContentPlace* p = check_battle_return("Map56_1", 79, 2, 2, 787, 1935, 9);
    ASSERT_NE(p, nullptr);
    g.advance_seconds(1.0);
    EXPECT_TRUE(scene_requests().empty()) << "standing on the stairs is no step onto them";
    walk(p, 3, 1);
    walk(p, 4, 1);
    ASSERT_TRUE(until_request(1.0));
    EXPECT_EQ(last_request(), (SceneRequest{"Map56_1", 1, 2.0f}));
}

TEST_F(SouthCave, MoneyChestsOpenAtOnceItemChestsWaitForRoom) {
    check_chests({
        {"Map56_1", 79, 0, 697, 810, 1, "item56_1_1", 0, 12},
        {"Map56_1", 79, 2, 472, 810, 2, "item56_1_2", 0, 18},
        {"Map56_1", 79, 2, 967, 1935, 3, "item56_1_3", 1560, 0},
        {"Map56_1", 79, 4, 562, 945, 4, "item56_1_4", 2300, 0},
    });
}

}  // namespace
}  // namespace ril::test
