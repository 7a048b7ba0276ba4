// The walk tick, collision, camera, exits and encounters on a tiny map.
#include "game/scenes/place/Town.hpp"
#include "game/scenes/place/WorldMap.hpp"
#include "place_fake_view.hpp"

namespace ril::test {
namespace {

using namespace place;

// 8 x 8 tiles: a point (x, y) stands in column x / 45 and row 8 - y / 45 from the top.
PlaceGrid tiny() {
    // Each string is one row, top first. The point (157, 135) falls in column 157 / 45 = 3 and row
    // 8 - 135 / 45 = 5, which is the "1". Moving a character here moves what the spawns and exits
    // of tiny_field() stand next to.
    return grid_from({
        "########",
        "#......#",
        "#......#",
        "#..#...#",  // wall under (157, 225)
        "#......#",
        "#..1...#",  // encounter code 1 under (157, 135)
        "#......#",
        "########",
    });
}

// Every spawn is chosen for its neighbours: entry 1 has a wall to its right and an exit above,
// entry 2 is the bottom-left floor corner, entry 3 has two plain squares above it, and entry 4 is
// right above the coded tile. MapA and MapC share one square on purpose, so the order of the rows
// decides between them.
PlaceDef tiny_field() {
    PlaceDef d = world_map("TinyField", 499, "bgm_f1.mp3");
    d.choose_part = one_part("tiny.tmx");
    d.spawns = {{1, {112, 225}}, {2, {67, 90}}, {3, {112, 135}}, {4, {157, 180}}};
    d.spawn_default = {-1, {112, 180}};
    d.exits = {
        exit_to({Area::at(112, 270)}, "MapA", 0),
        exit_to({Area::row(157, 202, 270)}, "MapB", 3, {{"iriguti", 1}}),
        exit_to({Area::at(112, 270)}, "MapC", 0),
    };
    return d;
}

class PlaceWalk : public PlaceTest {
protected:
    // Builds the place from the def as it stands now, so a test changes def before calling this.
    // An entry with no spawn row, such as 0, lands on spawn_default.
    std::unique_ptr<PlaceCore> at_entry(int entry, int members = 1) {
        set_int("start_pos", entry);
        set_int("member", members);
        for (int i = 1; i <= 4; ++i) set_int(keys::member(i), i);
        return build(def, tiny());
    }
    PlaceDef def = tiny_field();
};

// Moves are coded 1 up, 2 down, 3 right, 4 left, 0 none and 5 OK. From (112, 225) a move right
// probes (157, 225), the wall, so the picture goes from 13 to 14 while position, camera and exits
// stay untouched.
TEST_F(PlaceWalk, AgainstAWallOnlyTheFramesCycle) {
    auto c = at_entry(1);
    press(3);
    c->moveupdate();
    EXPECT_EQ(c->pc_dir, 13);
    c->moveupdate();
    EXPECT_EQ(c->pc_dir, 14);
    EXPECT_EQ(view.picture[0], "pc1_14.png");
    EXPECT_EQ(view.pos[0], (Point{112, 225}));
    EXPECT_EQ(c->pc_x, 112);
    EXPECT_EQ(view.camera_moves, 0);
    EXPECT_TRUE(view.opened.empty());
}

// This grid has no walls, so a refused step can come from the map's edge alone. From (22, 360), up
// probes y 405, a row above the top one, and left probes x -23, while down stays on the map and is
// taken.
TEST_F(PlaceWalk, AProbeOutsideTheMapIsBlocked) {
    PlaceGrid open = grid_from(std::vector<std::string>(8, "........"));
    set_int("start_pos", 0);
    def.spawn_default = {-1, {22, 360}};  // top-left tile
    auto c = build(def, open);
    for (int move : {1, 4}) {
        press(move);
        c->moveupdate();
        EXPECT_EQ(view.pos[0], (Point{22, 360})) << "move " << move;
    }
    press(2);
    c->moveupdate();
    EXPECT_EQ(view.pos[0], (Point{22, 315}));
}

// Members take the square the one ahead has just left. The leader goes (67, 135), (67, 180), (112,
// 180), (157, 180), so after four steps the second stands one square back on that trail and the
// third two back, at the turn.
TEST_F(PlaceWalk, AFollowerStepsIntoTheCornerSquare) {
    auto c = at_entry(2, 3);
    for (int move : {1, 1, 3, 3}) {
        press(move);
        c->moveupdate();
    }
    EXPECT_EQ(view.pos[0], (Point{157, 180}));
    EXPECT_EQ(view.pos[1], (Point{112, 180}));
    EXPECT_EQ(view.pos[2], (Point{67, 180}));  // the corner, reached straight from below
}

// A roll of 49 is the one that starts a battle, so either queued roll would show up here if a tick
// without a direction used it. The camera still moves once on each of the two ticks.
TEST_F(PlaceWalk, StandingStillRecentresAndRollsNoEncounter) {
    auto c = at_entry(3);
    rolls({49, 49});
    press(0);
    c->moveupdate();
    c->moveupdate();
    EXPECT_EQ(view.camera_moves, 2);
    EXPECT_EQ(view.battles, 0);
    EXPECT_EQ(get_int("battle_flg"), 0);
}

// A talk left open: on a world map a direction closes it and the party walks on; in a town the
// tick does nothing until the talk ends, and OK opens nothing over it.
TEST_F(PlaceWalk, AnOpenTalkEndsUnderAWorldMapsStepAndHoldsATownsTick) {
    // talk_after is the expected kaiwa_cnt, where 0 means the talk has closed. move_after is what
    // the tick leaves in "move": a town keeps the press, while OK on a world map is used up.
    struct Case {
        bool world_map;
        int move;
        int talk_after;
        Point leader;
        int move_after;
    } cases[] = {
        {true, 1, 0, {112, 180}, 1},   // closed, one step up
        {true, 5, 1, {112, 135}, 0},   // OK over the talk: nothing opens, the press is used up
        {false, 1, 1, {112, 135}, 1},  // the town waits for the talk
        {false, 5, 1, {112, 135}, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "world map " << k.world_map << ", move " << k.move);
        if (!k.world_map) {
            def = town("TinyTown", 498);
            def.choose_part = one_part("tiny.tmx");
            def.spawns = {{3, {112, 135}}};
        } else {
            def = tiny_field();
        }
        auto c = at_entry(3);
        c->kaiwa_cnt = 1;
        c->kaiwa_max = 2;
        // The view outlives the cases and keeps counting, so the camera is judged by the
        // difference from here, taken after the build.
        const int cameras = view.camera_moves;
        press(k.move);
        c->moveupdate();
        EXPECT_EQ(c->kaiwa_cnt, k.talk_after);
        EXPECT_EQ(view.pos[0], k.leader);
        EXPECT_EQ(get_int("move"), k.move_after);
        EXPECT_EQ(view.camera_moves - cameras, k.world_map && k.move != 5 ? 1 : 0);
    }
}

TEST_F(PlaceWalk, TheFirstMatchingExitFiresOnceThoughTheDirectionIsHeld) {
    auto c = at_entry(1);
    set_int("area", 5);
    press(1);
    // The first tick steps onto (112, 270) and fires the exit. The other three run with the
    // direction still down and must not open the scene again.
    for (int i = 0; i < 4; ++i) c->moveupdate();
    ASSERT_EQ(view.opened.size(), 1u);
    EXPECT_EQ(view.opened[0].cls, "MapA");
    EXPECT_EQ(view.opened[0].fade, 2.0f);
    EXPECT_EQ(view.se, std::vector<std::string>{"se_kaidan.mp3"});
    EXPECT_EQ(view.bgm.back(), "0");
    EXPECT_GE(view.walk_stops, 1);
    EXPECT_EQ(get_int("start_pos"), 0);  // world-map exits write only what their row lists
    c->move_check();                     // a late camera arrival changes nothing either
    EXPECT_EQ(view.opened.size(), 1u);
}

TEST_F(PlaceWalk, ExitRowsWriteTheirKeysFirst) {
    set_int("start_pos", 0);
    // One step up reaches (202, 270), the right end of MapB's row, so the far bound of Area::row
    // belongs to the area. MapA's square at x 112 does not match, and the search goes on to the
    // second row.
    def.spawn_default = {-1, {202, 225}};
    auto c = build(def, tiny());
    press(1);
    c->moveupdate();
    ASSERT_EQ(view.opened.size(), 1u);
    EXPECT_EQ(view.opened[0].cls, "MapB");
    EXPECT_EQ(view.opened[0].entry, 3);
    EXPECT_EQ(get_int("iriguti"), 1);
}

TEST_F(PlaceWalk, AnExitThatOpensADoorPutsItsLayerAway) {
    set_int("start_pos", 0);
    def.spawn_default = {-1, {202, 225}};
    // Row 1 is the MapB exit reached from (202, 225). The layer must still be there after the
    // build and go when the exit fires.
    def.exits[1].hides = "tobira";
    auto c = build(def, tiny());
    EXPECT_TRUE(view.hidden_layers.empty());
    press(1);
    c->moveupdate();
    ASSERT_EQ(view.opened.size(), 1u);
    EXPECT_EQ(view.hidden_layers, std::vector<std::string>{"tobira"});
}

// The step up takes the 48 and passes; the step right takes the 49 and starts the battle at (157,
// 180). "bmove" keeps the leader's picture number, 13 for facing right, and "start_pos" goes back
// to 3 so that the rebuild finds the same part. A further press must not start a second battle.
TEST_F(PlaceWalk, AnEncounterHandsTheStepToTheBattle) {
    auto c = at_entry(3);
    rolls({48, 49});
    press(1);  // (112, 180): no roll of 49
    c->moveupdate();
    EXPECT_EQ(view.battles, 0);
    press(3);  // (157, 180)
    c->moveupdate();
    ASSERT_EQ(view.battles, 1);
    EXPECT_EQ(view.battle_fade, 3.0f);
    EXPECT_EQ(get_int("battle_flg"), 1);
    EXPECT_EQ(get_int("bposx"), 157);
    EXPECT_EQ(get_int("bposy"), 180);
    EXPECT_EQ(get_int("bmove"), 13);
    EXPECT_EQ(get_int("start_pos"), 3);  // the return rebuilds the same part
    EXPECT_EQ(get_int("encount"), 0);
    press(1);
    c->moveupdate();
    EXPECT_EQ(view.battles, 1);
}

// Entry 4 stands at (157, 180), so one step down lands on the tile coded 1 at (157, 135). A plain
// square leaves "encount" at 0, as the test above shows.
TEST_F(PlaceWalk, EncounterCodesComeFromTheProbedTile) {
    auto c = at_entry(4);
    rolls({49});
    press(2);  // down onto the coded tile
    c->moveupdate();
    ASSERT_EQ(view.battles, 1);
    EXPECT_EQ(get_int("encount"), 1);
    EXPECT_EQ(get_int("topography"), 7);
}

TEST_F(PlaceWalk, TheSceneRebuiltAfterABattleWaitsForARealStep) {
    set_int("battle_flg", 1);
    set_int("bposx", 112);
    set_int("bposy", 270);  // the battle began on an exit square
    set_int("bmove", 9);
    set_int("start_pos", 1);
    // A direction left over from before the battle. The build has to clear it, or the first tick
    // would walk without a new press.
    set_int("move", 1);
    auto c = at_entry(1);
    EXPECT_EQ(view.pos[0], (Point{112, 270}));
    EXPECT_EQ(view.picture[0], "pc1_9.png");
    EXPECT_EQ(get_int("battle_flg"), 0);
    EXPECT_EQ(get_int("start_pos"), 0);
    EXPECT_EQ(get_int("move"), 0);
    EXPECT_EQ(get_int("lastmap"), 499);
    // While change_flg is 1, standing on the exit square neither leaves nor rolls. The step down
    // to (112, 225) clears it, and that same step may already meet a battle.
    EXPECT_EQ(c->change_flg, 1);
    rolls({49, 49});
    c->moveupdate();
    c->moveupdate();
    EXPECT_TRUE(view.opened.empty());
    EXPECT_EQ(view.battles, 0);
    press(2);
    c->moveupdate();
    EXPECT_EQ(c->change_flg, 0);
    EXPECT_EQ(view.battles, 1);
}

TEST_F(PlaceWalk, AStoredBattlePositionOffTheMapOrInAWallFallsBackToTheEntrysSpawn) {
    // stands is where the leader must appear: entry 2's spawn (67, 90) when the stored point is
    // refused, or the stored point itself. The pair of int extremes checks that the test of the
    // bounds copes with values far beyond any map.
    struct Case {
        int x, y;
        Point stands;
    } cases[] = {
        {157, 225, {67, 90}},          // the wall tile
        {-400, 90, {67, 90}},          // left of the map
        {112, 100000, {67, 90}},       // far above it
        {2147483647, -2147483647, {67, 90}},
        {157, 180, {157, 180}},        // a floor tile is kept
    };
    for (const Case& k : cases) {
        // Set again for each case, because the build clears the flag whether or not it keeps the
        // stored position.
        set_int("battle_flg", 1);
        set_int("bposx", k.x);
        set_int("bposy", k.y);
        set_int("bmove", 9);
        auto c = at_entry(2);
        EXPECT_EQ(view.pos[0], k.stands) << k.x << "," << k.y;
        EXPECT_EQ(c->pc_x, static_cast<int>(k.stands.x)) << k.x;
        EXPECT_EQ(get_int("battle_flg"), 0);
        // The party can walk on from there.
        press(3);
        c->moveupdate();
        c->moveupdate();
        // Two steps of 45 to the right: 67 becomes 157, and 157 becomes 247. This shows the
        // party's own coordinates agree with the sprite after a fallback.
        EXPECT_EQ(c->pc_x, static_cast<int>(k.stands.x) + 2 * kStep) << k.x << "," << k.y;
        press(0);
    }
}

TEST_F(PlaceWalk, TheMenuPauseFreezesAndResumesWithTheNewSpeed) {
    // Has the people's timer restarted along with the walk's when the menu closes.
    def.restart_npc_timer = true;
    auto c = at_entry(3);
    set_int("menu", 1);
    press(1);
    c->moveupdate();
    EXPECT_TRUE(view.people_paused);
    EXPECT_FALSE(view.overlay(Overlay::Pad));
    EXPECT_TRUE(view.overlay(Overlay::Gold));
    EXPECT_EQ(view.pos[0], (Point{112, 135}));
    c->moveupdate();
    // Nothing restarts while the menu stays open. The tick that finds it closed restarts the
    // timers once, and the tick after that must leave the count at 1.
    EXPECT_EQ(view.restarts, 0);
    set_int("menu", 0);
    c->moveupdate();
    EXPECT_FALSE(view.people_paused);
    EXPECT_EQ(view.restarts, 1);
    EXPECT_EQ(view.people_restarts, 1);
    EXPECT_EQ(get_int("stopAnime"), 0);
    EXPECT_TRUE(view.overlay(Overlay::Pad));
    EXPECT_FALSE(view.overlay(Overlay::Gold));
    c->moveupdate();
    EXPECT_EQ(view.restarts, 1);
}

TEST_F(PlaceWalk, TheMenuPausesOnlyTheListedParts) {
    // A town whose menu pauses only part 2: in part 1 it neither freezes nor restarts anything.
    def = town("TinyTown", 498);
    def.choose_part = one_part("tiny.tmx");
    def.spawns = {{3, {112, 135}}};
    def.menu_pause_parts = {2};
    auto c = at_entry(3);
    // Starts from a known 0, so the later checks prove that an unlisted part never writes 1 here.
    // The gold and pad overlays follow the menu all the same.
    set_int("stopAnime", 0);
    set_int("menu", 1);
    c->moveupdate();
    EXPECT_FALSE(view.people_paused);
    EXPECT_TRUE(view.overlay(Overlay::Gold));
    EXPECT_EQ(get_int("stopAnime"), 0);
    set_int("menu", 0);
    c->moveupdate();
    EXPECT_EQ(view.restarts, 0);
    EXPECT_EQ(view.people_restarts, 0);
    EXPECT_EQ(get_int("stopAnime"), 0);
    EXPECT_FALSE(view.overlay(Overlay::Gold));
    EXPECT_TRUE(view.overlay(Overlay::Pad));

    // With part 1 listed, the same menu now pauses people and sets "stopAnime".
    def.menu_pause_parts = {1, 2};
    c = at_entry(3);
    set_int("menu", 1);
    c->moveupdate();
    EXPECT_TRUE(view.people_paused);
    EXPECT_EQ(get_int("stopAnime"), 1);
}

// "eventstop" holds the party although a direction is pressed. A refused warp restarts the timers
// and does not count as leaving; the second tick then succeeds without "ruura" being written
// again, so the request outlasts the refusal.
TEST_F(PlaceWalk, LocksAndSpellGates) {
    auto c = at_entry(3);
    set_int("eventstop", 1);
    press(1);
    c->moveupdate();
    EXPECT_EQ(view.pos[0], (Point{112, 135}));
    set_int("eventstop", 0);

    set_int("ruura", 99);
    view.warp_result = false;  // a number no table knows: the map keeps running
    c->moveupdate();
    EXPECT_EQ(view.warps, 1);
    EXPECT_EQ(view.restarts, 1);
    EXPECT_FALSE(c->leaving());
    view.warp_result = true;
    c->moveupdate();
    EXPECT_TRUE(c->leaving());
}

TEST_F(PlaceWalk, EscapeOpensTheEntranceNamedByIriguti) {
    def.form = Form::Dungeon;
    def.gate = SpellGate::Escape;
    def.escape_target = "FieldX";
    def.escape_entry = 4;
    def.escape_entry2 = 9;
    // The second mouth on the same world map, then on another one.
    struct Case {
        // Null means that both mouths open on escape_target. A name here applies to side 1 alone,
        // so side 0 still opens FieldX.
        const char* second_map;
        int side;
        const char* opens;
    } cases[] = {{nullptr, 0, "FieldX"}, {nullptr, 1, "FieldX"}, {"FieldY", 0, "FieldX"}, {"FieldY", 1, "FieldY"}};
    for (const Case& k : cases) {
        const int side = k.side;
        SCOPED_TRACE(side);
        def.escape_target2 = k.second_map;
        // The view is shared by the four cases, so the last case's opening must go before the
        // count of 1 is checked.
        view.opened.clear();
        auto c = at_entry(3);
        set_int("iriguti", side);
        set_int("riremito", 1);
        // The escape goes through with the menu open and closes it, clearing the spell's key too.
        // Its entry also replaces the 3 that at_entry() left in "start_pos".
        set_int("menu", 1);
        c->moveupdate();
        ASSERT_EQ(view.opened.size(), 1u);
        EXPECT_EQ(view.opened[0].cls, k.opens);
        EXPECT_EQ(view.opened[0].entry, side ? 9 : 4);
        EXPECT_EQ(view.opened[0].fade, 3.0f);
        EXPECT_EQ(get_int("start_pos"), side ? 9 : 4);
        EXPECT_EQ(get_int("riremito"), 0);
        EXPECT_EQ(get_int("menu"), 0);
    }
}

// With view_init_always off, the rebuild leaves "lastmap" at 77 instead of writing 499, yet the
// stored move right is still dropped, so the first tick stays at x 112 rather than going to 157.
TEST_F(PlaceWalk, ADungeonRebuiltAfterABattleKeepsLastmapButClearsThePad) {
    def.form = Form::Dungeon;
    def.view_init_always = false;
    set_int("lastmap", 77);
    set_int("battle_flg", 1);
    set_int("bposx", 112);
    set_int("bposy", 180);
    set_int("move", 3);
    auto c = at_entry(0);
    EXPECT_EQ(get_int("lastmap"), 77);
    EXPECT_EQ(get_int("move"), 0);
    c->moveupdate();
    EXPECT_EQ(view.pos[0], (Point{112, 180}));
}

}  // namespace
}  // namespace ril::test
