// The caves and shrines off the shrine country's first world map: rooms by entry with their map
// ids, the escape spell back to the way in, random battles only in the two caves and back to the
// floor they left, the six-room shrine's stairs, and its silence.
#include <string>

#include "engine/audio.hpp"
#include "shrine_country_fixture.hpp"

namespace ril::test {
namespace {

using CavesAndShrines = ShrineCountryTest;

// A row gives the value passed on to at(), the entry, then the expected room, tile map, x, y,
// facing and "lastmap". Entries come in pairs, one for each end of a room: entries 2 and 3 both
// build room 2.
TEST_F(CavesAndShrines, EntriesChooseTheRoomTheStartAndTheMapId) {
    check_entries("Map84_1", "bgm_d1.mp3", {
        {117, 0, 1, "map56_1.tmx", 562, 1755, 1, 203}, {117, 1, 1, "map56_1.tmx", 1102, 1170, 1, 203},
        {117, 2, 2, "map56_2.tmx", 787, 1890, 1, 204}, {117, 3, 2, "map56_2.tmx", 742, 810, 9, 204},
        {117, 4, 3, "map56_3.tmx", 427, 1395, 1, 205}, {117, 5, 3, "map56_3.tmx", 922, 765, 9, 205},
    });
    check_entries("Map85_1", "bgm_f6.mp3", {
        {117, 0, 1, "map85_1.tmx", 697, 765, 9, 206},  {117, 1, 1, "map85_1.tmx", 697, 1080, 1, 206},
        {117, 2, 2, "map59_2.tmx", 697, 810, 9, 207},  {117, 3, 2, "map59_2.tmx", 697, 1845, 1, 207},
        {117, 4, 3, "map85_2.tmx", 697, 1080, 1, 208}, {117, 5, 3, "map85_2.tmx", 697, 765, 9, 208},
    });
    check_entries("Map86_1", "bgm_d1.mp3", {
        {117, 0, 1, "map60_1.tmx", 607, 810, 9, 209},   {117, 1, 1, "map60_1.tmx", 607, 945, 9, 209},
        {117, 2, 2, "map60_2.tmx", 562, 810, 9, 210},   {117, 3, 2, "map60_2.tmx", 3082, 2790, 1, 210},
        {117, 4, 3, "map60_3.tmx", 697, 855, 1, 211},   {117, 5, 3, "map60_3.tmx", 697, 765, 9, 211},
    });
    // Music is started first because the shrine is expected to be silent. Without it, a shrine
    // that merely started no tune would pass as well as one that stops what is playing.
    engine::play_music("bgm_f9.mp3", true);
    // Rooms 2 to 5 share one tile map and the same two starts, so only the room number and the ids
    // 213 to 216 tell them apart. Entry 12 is out of range and must give the whole of entry 0's
    // row.
    check_entries("Map87_1", "", {
        {117, 0, 1, "map57_1.tmx", 832, 810, 9, 212},  {117, 1, 1, "map57_1.tmx", 832, 1575, 1, 212},
        {117, 2, 2, "map57_2.tmx", 607, 900, 1, 213},  {117, 3, 2, "map57_2.tmx", 427, 900, 9, 213},
        {117, 4, 3, "map57_2.tmx", 607, 900, 1, 214},  {117, 5, 3, "map57_2.tmx", 427, 900, 9, 214},
        {117, 6, 4, "map57_2.tmx", 607, 900, 1, 215},  {117, 7, 4, "map57_2.tmx", 427, 900, 9, 215},
        {117, 8, 5, "map57_2.tmx", 607, 900, 1, 216},  {117, 9, 5, "map57_2.tmx", 427, 900, 9, 216},
        {117, 10, 6, "map57_3.tmx", 697, 1035, 9, 217}, {117, 12, 1, "map57_1.tmx", 832, 810, 9, 212},
    });
}

// Each spell is cast from an inner room, for example entry 6 in room 4 of the last shrine. The
// last two numbers are the Field11 entries expected for the two ways in; that shrine has 3 for
// both.
TEST_F(CavesAndShrines, TheEscapeSpellLeavesByTheWayIn) {
    struct Case { const char* cls; int entry, by_first, by_second; } cases[] = {
        {"Map84_1", 2, 1, 2}, {"Map85_1", 2, 5, 6}, {"Map86_1", 4, 7, 8}, {"Map87_1", 6, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        check_escape(c.cls, 117, c.entry, c.by_first, c.by_second, "Field11");
    }
}

TEST_F(CavesAndShrines, ABattleComesBackToTheFloorItLeftAndWaitsForARealStep) {
    // Each fight was left standing on the floor's stairs down (to entry 4).
    struct Case { const char* cls; int entry, part, x, y, dir, lastmap, away; } cases[] = {
        {"Map84_1", 2, 2, 697, 810, 5, 204, 3}, {"Map86_1", 2, 2, 3127, 2790, 13, 210, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        at(c.cls, 117, c.entry);
        set_int("encount_cancel", 0);
        flush();
        place::ContentPlace* walker = live_place();
        // Steps alternate right and left, so the walker stays within a tile of his start while the
        // battle is awaited. The roll is random, hence a limit of 400 steps rather than a fixed
        // number.
        for (int i = 0; i < 400 && scene_requests().empty(); ++i) walk(walker, i % 2 ? 4 : 3, 1);
        ASSERT_FALSE(scene_requests().empty());
        EXPECT_EQ(last_request(), (SceneRequest{"Battle", 0, 3.0f}));
        EXPECT_EQ(get_int("start_pos"), c.entry);
        clear_scene_requests();
        // Encounters are off while the floor is rebuilt, so that a new battle cannot be mistaken
        // for part of the return.
        set_int("encount_cancel", 1);
        place::ContentPlace* p = check_battle_return(c.cls, 117, c.entry, c.part, c.x, c.y, c.dir);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(get_int("lastmap"), c.lastmap);
        set_int("encount_cancel", 0);
        flush();
        g.advance_seconds(3.0);
        EXPECT_TRUE(scene_requests().empty()) << "standing on the stairs is no step; standing still rolls nothing";
        // They go off once more here, as the two steps below must produce the stairs' request and
        // not a battle.
        set_int("encount_cancel", 1);
        flush();
        // One step off the stairs and one back on: right then left in the first cave, left then
        // right in the second. Only this return counts as stepping on them, and it leads to entry
        // 4 of the same cave.
        walk(p, c.away, 1);
        walk(p, c.away == 3 ? 4 : 3, 1);
        ASSERT_TRUE(until_request(1.0));
        EXPECT_EQ(last_request(), (SceneRequest{c.cls, 4, 2.0f}));
        clear_scene_requests();
    }
}

TEST_F(CavesAndShrines, OnlyTheCavesRollAndNeverWhileEncountersAreOff) {
    struct Case { const char* cls; int entry, cancel; bool rolls; } cases[] = {
        {"Map84_1", 0, 1, false}, {"Map86_1", 0, 1, false}, {"Map85_1", 0, 0, false}, {"Map87_1", 2, 0, false},
        {"Map84_1", 4, 0, true},  {"Map86_1", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " cancel " + std::to_string(c.cancel));
        place::ContentPlace* p = at(c.cls, 117, c.entry);
        set_int("encount_cancel", c.cancel);
        flush();
        const int x = p->pc_x, y = p->pc_y;
        for (int i = 0; i < 300 && scene_requests().empty(); ++i) {
            // Putting the walker back before each step repeats the same step down, so he cannot
            // wander to an exit, whose request would end the loop too.
            stand(p, x, y, 1);
            walk(p, 2, 1);
        }
        // Rows that must not roll run all 300 passes; the others stop at the first request, which
        // is then checked to be a battle.
        EXPECT_EQ(!scene_requests().empty(), c.rolls);
        if (c.rolls) { EXPECT_EQ(last_request(), (SceneRequest{"Battle", 0, 3.0f})); }
        clear_scene_requests();
    }
}

// Stairs down lead to entry + 2 and stairs up to entry - 1. From entry 4, down gives 6, the upper
// end of the next room, and up gives 3, the lower end of the room before.
TEST_F(CavesAndShrines, TheSixRoomShrineGoesOnByItsStairsDownAndBackByItsStairsUp) {
    struct Case { int entry, x, y, move, to; } cases[] = {
        {2, 427, 855, 2, 4}, {4, 427, 855, 2, 6}, {6, 427, 855, 2, 8}, {8, 427, 855, 2, 10},
        {2, 607, 945, 1, 1}, {4, 607, 945, 1, 3}, {6, 607, 945, 1, 5}, {8, 607, 945, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + " to " + std::to_string(c.to));
        place::ContentPlace* p = at("Map87_1", 117, c.entry);
        // The walker starts one tile short of the stairs, at y 900 in every row: 855 + 45 for a
        // step down, 945 - 45 for a step up.
        stand(p, c.x, c.y + (c.move == 1 ? -45 : 45), 1);
        g.advance(2);
        walk(p, c.move, 1);
        ASSERT_TRUE(until_request(0.5));
        EXPECT_EQ(last_request(), (SceneRequest{"Map87_1", c.to, 2.0f}));
        EXPECT_EQ(g.music(), "");
        clear_scene_requests();
    }
}

}  // namespace
}  // namespace ril::test
