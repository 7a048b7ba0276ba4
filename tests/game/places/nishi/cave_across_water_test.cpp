// The cave across the water: its parts by entry, the escape spell back to the mouth the party
// came in by, the return from a battle to the part it left, and its chests.
#include <string>

#include "nishi_fixture.hpp"

namespace ril::test {
namespace {

using CaveAcrossWater = NishiTest;

TEST_F(CaveAcrossWater, EntriesChooseThePartAndTheStart) {
    check_entries("Map60_1", "bgm_d1.mp3", {
        {82, 0, 1, "map60_1.tmx", 607, 810, 9, 149},   {82, 1, 1, "map60_1.tmx", 607, 945, 9, 149},
        {82, 2, 2, "map60_2.tmx", 562, 810, 9, 150},   {82, 3, 2, "map60_2.tmx", 3082, 2790, 1, 150},
        {82, 4, 3, "map60_3.tmx", 697, 855, 1, 151},   {82, 5, 3, "map60_3.tmx", 697, 765, 9, 151},
    });
}

TEST_F(CaveAcrossWater, TheEscapeSpellLeavesByTheMouthOfTheWayIn) {
    check_escape("Map60_1", 82, 2, 7, 8);
}

TEST_F(CaveAcrossWater, ABattleInPartTwoComesBackThereAtTheBattlePosition) {
    check_battle_return("Map60_1", 82, 2, 2, 2272, 2025, 5);
}

TEST_F(CaveAcrossWater, MoneyChestsOpenAtOnceItemChestsWaitForRoom) {
    check_chests({
        {"Map60_1", 82, 2, 2272, 1980, 1, "item60_1_1", 1050, 0},
        {"Map60_1", 82, 2, 2362, 1980, 2, "item60_1_2", 0, 15},
    });
}

}  // namespace
}  // namespace ril::test
