// The forest maze: its rooms joined edge to edge, the battle's return and the two mouths of the
// escape, room 21's chests, and the story of stages 93 to 97 (the way in, the soldiers, the fight
// in room 42 and the report after it).
#include "../komaba/komaba_fixture.hpp"
#include "game/scenes/content/BattleReturns.hpp"

namespace ril::test {
namespace {

// Builds the forest maze, Map68_1, at a chosen entry and story stage, then steers the leader or
// taps through talk and compares the scene requests and stored keys with what is expected. A table
// of rooms holds the expected joins; the passage test crosses edges against it, while the story
// tests share the helper that builds a room and checks which talk opened. Test and place
// communicate through the integer store, so keys that shape a build must be set before it. Stage
// 97 serves wherever the woods are needed without their talks.
class ForestMaze : public KomabaTest {
protected:
    void SetUp() override {
        KomabaTest::SetUp();
        second_party();
        set_int("encount_cancel", 1);
        flush();
    }
    // The order matters: the values index the starting points in cross() and, in the passage test,
    // both the row of exits and the row of opposite edges.
    enum Edge { Top, Bottom, Left, Right };
    // Steps from just inside `edge` of the room built now across it; true when a scene is asked for.
    bool cross(place::PlaceLayer* p, Edge edge, int room) {
        // y grows upwards, so the top edge has the larger value. Rooms 21 and 42 are taller: a Top
        // crossing starts at 1620 - 45 = 1575 there and at 1350 - 45 = 1305 elsewhere, while the
        // other three starting points suit both sizes.
        const int top = room == 21 || room == 42 ? 1620 : 1350;
        struct Way { int x, y, move; } ways[] = {{697, top - 45, 1}, {697, 765, 2}, {427, 1035, 4}, {967, 1035, 3}};
        const Way& w = ways[edge];
        look(p, w.x, w.y, 1);
        // Cleared after the leader is placed and before he moves, so that a request left by an
        // earlier build or crossing cannot pass for this one.
        clear_scene_requests();
        set_int("move", w.move);
        // Holds the direction for at most 30 frames and lets go at the first request. Against a
        // walled edge the frames run out, the short wait below finds nothing either, and the
        // result is false.
        for (int f = 0; f < 30 && scene_requests().empty(); ++f) g.advance();
        set_int("move", 0);
        return until_request(0.3);
    }
    // The maze at `stage` built at `entry`, whose first walk ticks open talk `talk` (voice scene `voice`).
    place::ContentPlace* story_at(int stage, int entry, int talk, int voice) {
        // Twenty ticks are enough for talks that open on arrival. The talk of stage 94 opens
        // later, so its test builds the place itself. Both checks are non-fatal, and the place is
        // returned even when the wrong talk opened.
        place::ContentPlace* p = at_stage("Map68_1", stage, entry);
        g.advance(20);
        EXPECT_EQ(p->kaiwa_no, talk);
        EXPECT_EQ(get_int("voice_event"), voice);
        return p;
    }
};

// The rooms as the woods join them: entries, and the entry each edge leads to (0: walled, or one of
// the two ways out of the woods).
struct Room {
    int no, first, last, top, bottom, left, right;
};
// The ranges run on without gap or overlap from 0 to 127, so an entry belongs to exactly one room.
// Room 2, for example, owns entries 2 to 4; its left edge leads to entry 5, which is room 3, and
// room 3's right edge leads back to entry 3. A changed range must keep this chain, or room_of()
// names the wrong room.
const Room kRooms[] = {
    {1, 0, 1, 0, 2, 0, 0},          {2, 2, 4, 1, 16, 5, 0},          {3, 5, 7, 0, 19, 8, 3},
    {4, 8, 10, 0, 23, 11, 6},       {5, 11, 13, 0, 27, 14, 9},       {6, 14, 15, 0, 31, 0, 12},
    {7, 16, 18, 4, 34, 20, 0},      {8, 19, 22, 7, 37, 24, 17},      {9, 23, 26, 10, 41, 28, 21},
    {10, 27, 30, 13, 45, 32, 25},   {11, 31, 33, 15, 49, 0, 29},     {12, 34, 36, 18, 51, 38, 0},
    {13, 37, 40, 22, 53, 42, 35},   {14, 41, 44, 26, 56, 46, 39},    {15, 45, 48, 30, 60, 50, 43},
    {16, 49, 50, 33, 0, 0, 47},     {17, 51, 52, 36, 0, 54, 0},      {18, 53, 55, 40, 0, 57, 52},
    {19, 56, 59, 44, 62, 61, 55},   {20, 60, 61, 48, 0, 0, 58},      {21, 62, 63, 59, 64, 0, 0},
    {22, 64, 65, 63, 66, 0, 0},     {23, 66, 68, 65, 80, 0, 69},     {24, 69, 71, 0, 83, 67, 72},
    {25, 72, 74, 0, 87, 70, 75},    {26, 75, 77, 0, 91, 73, 78},     {27, 78, 79, 0, 95, 76, 0},
    {28, 80, 82, 68, 98, 0, 84},    {29, 83, 86, 71, 101, 81, 88},   {30, 87, 90, 74, 105, 85, 92},
    {31, 91, 94, 77, 109, 89, 96},  {32, 95, 97, 79, 113, 93, 0},    {33, 98, 100, 82, 115, 0, 102},
    {34, 101, 104, 86, 117, 99, 106}, {35, 105, 108, 90, 120, 103, 110}, {36, 109, 112, 94, 124, 107, 114},
    {37, 113, 114, 97, 0, 111, 0},  {38, 115, 116, 100, 0, 0, 118},  {39, 117, 119, 104, 0, 116, 121},
    {40, 120, 123, 108, 126, 119, 125}, {41, 124, 125, 112, 0, 122, 0}, {42, 126, 127, 123, 0, 0, 0},
};
const Room& room_of(int entry) {
    for (const Room& r : kRooms)
        if (entry >= r.first && entry <= r.last) return r;
    // An entry outside 0 to 127 falls back to room 1, the same room the maze itself chooses for
    // 128 and -1.
    return kRooms[0];
}

TEST_F(ForestMaze, EveryPassageLeadsToItsRoomAndTheWayBackToTheRoomLeft) {
    set_int("story_flg", 97);
    // One counter per entry, 0 to 127, raised whenever an edge asks for that entry.
    std::vector<int> reached(128, 0);
    // The opposite of each edge in Edge order: having left through Top, the party returns through
    // Bottom.
    const Edge back[] = {Bottom, Top, Right, Left};
    for (const Room& r : kRooms) {
        const int to[] = {r.top, r.bottom, r.left, r.right};
        for (Edge e : {Top, Bottom, Left, Right}) {
            SCOPED_TRACE(testing::Message() << "room " << r.no << " edge " << e);
            place::ContentPlace* p = at_stage("Map68_1", 97, r.first);
            ASSERT_EQ(p->part, r.no);
            // These two edges carry 0 in the table yet do leave the maze, so they must be told
            // apart from walls. Here it is enough that they ask for some scene; the target is not
            // compared.
            const bool out = (r.no == 1 && e == Top) || (r.no == 42 && e == Bottom);
            if (to[e] == 0 && !out) {
                EXPECT_FALSE(cross(p, e, r.no)) << "a walled edge";
                continue;
            }
            ASSERT_TRUE(cross(p, e, r.no));
            if (out) continue;
            EXPECT_EQ(only_request(), (SceneRequest{"Map68_1", to[e], 2.0f}));
            ++reached[to[e]];
            // The crossing has only asked for the next room, so the test builds it itself before
            // walking back.
            p = at_stage("Map68_1", 97, to[e]);
            const Room& there = room_of(to[e]);
            EXPECT_EQ(p->part, there.no);
            ASSERT_TRUE(cross(p, back[e], there.no));
            const int home = scene_requests()[0].entry;
            // The way back need not end at the entry first built, only at one of the same room.
            // From room 2, built at entry 2, the left edge and back gives entry 3, within 2 to 4.
            EXPECT_TRUE(home >= r.first && home <= r.last) << "back at entry " << home;
        }
    }
    // A second passage to the same entry, or one that no edge reaches, fails here. Entries 0 and
    // 127 are the mouths, entered from outside, so no inner edge may lead to them.
    for (int e = 1; e <= 126; ++e) EXPECT_EQ(reached[e], 1) << "entry " << e;
    EXPECT_EQ(reached[0] + reached[127], 0);
}

TEST_F(ForestMaze, EntriesChooseTheRoomArrivalAndView) {
    struct Case { int entry, room, x, y, dir; } cases[] = {
        {0, 1, 877, 1260, 1},   {1, 1, 517, 810, 9},    {5, 3, 922, 1035, 5},  {3, 2, 427, 1035, 13},
        {62, 21, 832, 1530, 1}, {63, 21, 832, 810, 9},  {79, 27, 877, 810, 9}, {113, 37, 472, 1260, 1},
        {126, 42, 832, 1530, 1}, {127, 42, 832, 810, 9},
        {128, 1, 427, 1035, 13}, {-1, 1, 427, 1035, 13},  // no room of the woods: room 1, the default spot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        place::ContentPlace* p = at_stage("Map68_1", 97, c.entry);
        EXPECT_EQ(p->part, c.room);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        // The walk code is 0 until the first step; the picture faces the arrival's way.
        EXPECT_EQ(p->record().pc_sprite1->picture(), "pc6_" + std::to_string(c.dir) + ".png");
        EXPECT_EQ(get_int("lastmap"), 163);
        EXPECT_EQ(g.music(), "bgm_d4.mp3");
    }
    // The layer shifts against the leader: at the default spot (427, 1035) an offset of (-107,
    // -467) puts him at (320, 568) on the screen.
    g.run(place::ContentPlace::create_named("Map68_1", 128), true);
    EXPECT_EQ(live_place()->position(), (engine::Vec2{-107, -467}));
}

TEST_F(ForestMaze, ABattleReturnsToItsRoomAndTheEscapeToTheMouthEntered) {
    check_battle_return_and_escape("Map68_1", 97, 87, 30, 697, 1035, "Field10_1", 6);
    clear_scene_requests();
    set_int("iriguti", 1);
    // Zeroed so that a write during the build would show; an ordinary build stores 163 here.
    set_int("lastmap", 0);
    set_int("riremito", 0);
    flush();
    back_from_battle(97, 697, 1035);
    open_place("Map68_1", 87, 0);
    EXPECT_EQ(get_int("lastmap"), 0) << "a battle's return writes no map id";
    // Raised after the room is built, so the running place has to notice it. With iriguti at 1 the
    // escape leads to Field10_2, not to the Field10_1 of the first check.
    set_int("riremito", 1);
    flush();
    g.advance(10);
    EXPECT_EQ(only_request(), (SceneRequest{"Field10_2", 1, 3.0f}));
}

TEST_F(ForestMaze, RoomTwentyOnesChests) {
    check_chests({
        {"Map68_1", 97, 62, 922, 1215, 6, "item68_1_1", 0, 15},
        {"Map68_1", 97, 62, 922, 1080, 7, "item68_1_2", 150, 0},
    }, "gold2", {6, 7}, 7);
    // The money's line names its sum in full-width digits in both languages.
    for (int english : {0, 1}) {
        SCOPED_TRACE(english);
        set_int("english", english);
        // The chest has been opened by the checks above or by the previous language, so its flag
        // goes back to 0 to let it be opened again.
        set_int("item68_1_2", 0);
        flush();
        place::ContentPlace* p = at_stage("Map68_1", 97, 62);
        face_up_to(p, 922, 1080);
        ASSERT_EQ(p->kaiwa_no, 7);
        ok();
        tap();
        g.advance();
        EXPECT_NE(g.find_text_containing("１５０"), nullptr);
        EXPECT_EQ(g.find_text_containing("150"), nullptr);
        tap_out(p);
    }
}

TEST_F(ForestMaze, BeforeTheVillagersWordThePartyTurnsBackFromEitherMouth) {
    // Both mouths send the party to the same place, Field10_1 at entry 6, even though entry 127
    // lies at the far end of the woods.
    for (int entry : {0, 127}) {
        SCOPED_TRACE(entry);
        clear_scene_requests();
        tap_out(story_at(93, entry, 1, 130));
        ASSERT_TRUE(until_request(0.5));
        EXPECT_EQ(only_request(), (SceneRequest{"Field10_1", 6, 3.0f}));
    }
}

TEST_F(ForestMaze, TheWayInOpensAfterTheWindowFadesIn) {
    place::ContentPlace* p = at_stage("Map68_1", 94, 0);
    g.advance(20);
    // A tap at this point must neither open the talk nor be saved up: the count stays 0 until the
    // fade is over, and the talk then starts on its first line.
    next();  // the window is still fading in: nothing opens yet
    EXPECT_EQ(p->kaiwa_cnt, 0);
    g.advance_seconds(2.1);
    ASSERT_EQ(p->kaiwa_no, 2);
    EXPECT_EQ(p->kaiwa_cnt, 1);
    tap_out(p);
    EXPECT_EQ(get_int("story_flg"), 95);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_TRUE(scene_requests().empty());
}

TEST_F(ForestMaze, TheSoldiersOfRoomTwentyOne) {
    // From below the talk opens on arrival; from above once the leader is down to row 1260.
    story_at(95, 63, 3, 132);
    // The talk just opened was never finished, so the story is still at 95 and the room can be
    // built again from its upper entry.
    place::ContentPlace* p = at_stage("Map68_1", 95, 62);
    ASSERT_NE(p->figure("soldier_a"), nullptr);
    g.advance(20);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    // A step is 45 units: from the arrival at 1530 five steps down give 1530 - 225 = 1305, one
    // short of the row that starts the talk, and the sixth reaches 1260.
    walk(p, 2, 5);
    EXPECT_EQ(p->pc_y, 1305);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    walk(p, 2, 1);
    ASSERT_EQ(p->kaiwa_no, 3);
    EXPECT_EQ(get_int("voice_event"), 132);
    EXPECT_EQ(g.music(), "bgm_e9.mp3");
    // The soldiers leave; no tap counts until the line shows again.
    ASSERT_TRUE(to_line(p, "soldiers_leave"));
    EXPECT_EQ(get_int("animestop"), 1);
    // The tap after 3.5 seconds must be ignored; after 4.5 the stop is lifted, both soldiers are
    // hidden and the maze's own music is back.
    g.advance_seconds(3.5);
    next();
    EXPECT_EQ(row_id(p), "soldiers_leave");
    g.advance_seconds(1.0);
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_FALSE(g.shown(p->figure("soldier_a")));
    EXPECT_FALSE(g.shown(p->figure("soldier_b")));
    EXPECT_EQ(g.music(), "bgm_d4.mp3");
    next();
    EXPECT_EQ(row_id(p), "kaya_agrees");
    tap_out(p);
    EXPECT_EQ(get_int("story_flg"), 96);
    EXPECT_EQ(get_int("eventstop"), 0);
}

// map68flg is 0 before the fight, 1 once it has been started and 2 in the tests of the report
// after it.
TEST_F(ForestMaze, RoomFortyTwoByTheFightsFlag) {
    // Not begun: the fight from either side of room 42; begun and lost: quiet.
    for (int entry : {127, 126}) {
        SCOPED_TRACE(entry);
        clear_scene_requests();
        // The previous round left the flag at 1, which would keep the second entry quiet.
        set_int("map68flg", 0);
        tap_out(story_at(96, entry, 4, 133));
        ASSERT_TRUE(until_request(3.5));
        EXPECT_EQ(only_request(), (SceneRequest{"Battle", 0, 3.0f}));
        struct Kv { const char* k; int v; } keys[] = {{"map68flg", 1}, {"event_battle", 1}, {"battle_flg", 1},
                                                      {"bposx", 832}, {"bposy", 1215},   {"bmove", 1},
                                                      {"eventstop", 0}};
        for (const Kv& k : keys) EXPECT_EQ(get_int(k.k), k.v) << k.k;
        // The battle's keys are cleared by hand because no battle is run here, while map68flg
        // stays at 1. The build after the loop therefore meets a fight begun but not won.
        set_int("battle_flg", 0);
        set_int("event_battle", 0);
    }
    place::ContentPlace* p = at_stage("Map68_1", 96, 127);
    g.advance(20);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    // The way in from room 40 starts the fight afresh.
    p = at_stage("Map68_1", 96, 120);
    ASSERT_TRUE(cross(p, Bottom, 40));
    EXPECT_EQ(only_request(), (SceneRequest{"Map68_1", 126, 2.0f}));
    // Leaving room 40 downwards puts the flag back from 1 to 0, so a party that lost can meet the
    // fight again by walking in from there.
    EXPECT_EQ(get_int("map68flg"), 0);
}

TEST_F(ForestMaze, TheWonFightsReport) {
    set_int("map68flg", 1);
    set_int("event_battle", 1);
    set_int("lastmap", 163);
    flush();
    // Looked up while the keys still describe the fight in progress; the row must lead back to
    // entry 126 of this same map. Only then are the keys changed to those of a won fight.
    const content::BattleReturnRow* back = content::battle_return_for(96);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->entry, 126);
    EXPECT_TRUE(back->to.empty() || back->to == "Map68_1");
    set_int("event_battle", 0);
    set_int("map68flg", 2);
    back_from_battle(96, 832, 1215, 1);
    set_int("english", 1);
    flush();
    place::ContentPlace* p = story_at(96, 126, 5, 134);
    EXPECT_EQ(p->part, 42);
    // Entry 126 normally arrives at (832, 1530). The return uses the battle position instead, the
    // same 832 and 1215 that the fight stored when it began.
    EXPECT_EQ(p->pc_x, 832);
    EXPECT_EQ(p->pc_y, 1215);
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    // The pair leave; no tap counts until both have gone.
    ASSERT_TRUE(to_line(p, "pair_leave"));
    // At 4.0 seconds the music has already changed but taps are still refused; by 4.3 the stop is
    // lifted and the next tap moves on.
    g.advance_seconds(4.0);
    next();
    EXPECT_EQ(row_id(p), "pair_leave");
    EXPECT_EQ(g.music(), "bgm_d4.mp3") << "the corporal is gone";
    g.advance_seconds(0.3);
    EXPECT_EQ(get_int("animestop"), 0);
    next();
    EXPECT_EQ(row_id(p), "no_need_to_worry");
    EXPECT_TRUE(g.shown(g.find_picture("face7_21.png"))) << "Kaya's face of the English lines";
    tap_out(p);
    EXPECT_EQ(get_int("story_flg"), 97);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_TRUE(scene_requests().empty());
}

// The language key is left alone here, and the same line shows face7_1.png where English shows
// face7_21.png.
TEST_F(ForestMaze, KayasFaceAfterThePairLeaveInJapanese) {
    set_int("map68flg", 2);
    back_from_battle(96, 832, 1215, 1);
    place::ContentPlace* p = story_at(96, 126, 5, 134);
    ASSERT_TRUE(to_line(p, "pair_leave"));
    g.advance_seconds(4.5);
    next();
    ASSERT_EQ(row_id(p), "no_need_to_worry");
    EXPECT_TRUE(g.shown(g.find_picture("face7_1.png")));
}

TEST_F(ForestMaze, NoStoryFromStageNinetySeven) {
    // The two mouths and the lower entry of room 21 are places where earlier stages open a talk on
    // arrival.
    for (int entry : {0, 63, 127}) {
        SCOPED_TRACE(entry);
        place::ContentPlace* p = at_stage("Map68_1", 97, entry);
        g.advance(20);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("eventstop"), 0);
    }
}

}  // namespace
}  // namespace ril::test
