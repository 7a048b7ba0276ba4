// The forest altar: the stage-3 escort (turned back without the lumberjack, the two talks, the
// sword in both versions and with a full bag), the stage-8 fights, the guests and the escape spell.
#include "homeland_fixture.hpp"

#include <deque>
#include <memory>

#include "engine/random.hpp"

namespace ril::test {
namespace {

class Map9_1Test : public HomelandTest {
protected:
    // Stage 3 with two in the party and "map3flg" at 1 is the state in which the altar's own talks
    // run. The test of the escort being turned back sets the stage alone.
    void escort() {
        set_int("story_flg", 3);
        set_int("member", 2);
        set_int("map3flg", 1);
        flush();
    }
    // Stands before the sword's chest and opens it.
    place::ContentPlace* at_the_chest() {
        place::ContentPlace* altar = open_place("Map9_1", 4, 4);
        // The chest is opened from the tile below it, facing up. The same place, {922, 1575}, is
        // where the hero has to stand again after the sword scene.
        stand(altar, 922, 1575, 9);
        face_and_ok(altar, 1);
        return altar;
    }
};

TEST_F(Map9_1Test, WithoutTheLumberjackAnyRoomTurnsTheEscortBack) {
    // Entries from different parts of the forest, each on a new store, since the check must not
    // depend on the room the hero comes in by.
    for (int entry : {0, 2, 4}) {
        engine::set_store(engine::make_memory_store());
        SetUp();
        set_int("story_flg", 3);
        set_int("voice_event", 99);  // the scene before's voices must not play here
        place::ContentPlace* altar = open_place("Map9_1", entry, entry);
        g.advance_seconds(0.3);
        EXPECT_EQ(altar->kaiwa_no, 14) << entry;
        EXPECT_EQ(get_int("voice_event"), 14) << entry;
        EXPECT_EQ(get_int("eventstop"), 1);
        tap_out(altar);
        ASSERT_TRUE(until_request(2.5)) << entry;
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field1", 9, 2.0f}));
        // Being turned back must not count as progress: with "map9flg" still 0, the forest talk
        // can play once the lumberjack is along.
        EXPECT_EQ(get_int("map9flg"), 0);
    }
}

TEST_F(Map9_1Test, WithTheLumberjackTheForestTalkThenTheAltarRoomsTalk) {
    escort();
    place::ContentPlace* altar = open_place("Map9_1", 0, 0);
    g.advance_seconds(0.3);
    EXPECT_FALSE(altar->rec().key_layer->visible());
    EXPECT_EQ(altar->kaiwa_cnt, 0);  // the 2-s pause
    g.advance_seconds(2.0);
    EXPECT_EQ(altar->kaiwa_no, 6);
    EXPECT_EQ(altar->kaiwa_cnt, 1);
    EXPECT_EQ(get_int("voice_event"), 15);
    tap_out(altar);
    // "map9flg" counts the escort's talks: 0 before the forest talk, 1 after it and 2 after the
    // altar room's. It is written at the end of each talk.
    EXPECT_EQ(get_int("map9flg"), 1);
    EXPECT_EQ(get_int("eventstop"), 0);

    altar = open_place("Map9_1", 4, 4);
    // The altar room's talk has the same two-second pause, and 2.3 seconds is just past it. The
    // store is not reset, so the 1 left by the forest talk carries over.
    g.advance_seconds(2.3);
    EXPECT_EQ(altar->kaiwa_no, 7);
    tap_out(altar);
    EXPECT_EQ(get_int("map9flg"), 2);
}

TEST_F(Map9_1Test, TheAltarRoomRollsNoEncounterDuringTheEscort) {
    escort();
    set_int("map9flg", 2);
    // Written as 0 so that a cancelled encounter cannot be the reason why none is rolled.
    set_int("encount_cancel", 0);
    // Every draw gives 49, a value that does start a fight, as the stage-8 half shows on its first
    // step. The quiet steps before it are therefore the escort's doing and not luck.
    engine::set_random_source(std::make_unique<engine::ScriptedRandom>(std::deque<std::uint32_t>(400, 49)));
    place::ContentPlace* altar = open_place("Map9_1", 4, 4);
    for (int i = 0; i < 4; ++i) walk(altar, i % 2 ? 2 : 1, 1);
    EXPECT_TRUE(scene_requests().empty());
    // At stage 8 the same room rolls.
    set_int("story_flg", 8);
    // At 3 the stage-8 first look is already done, so its talk cannot take over the room before
    // the step is made.
    set_int("map9flg", 3);
    altar = open_place("Map9_1", 4, 4);
    walk(altar, 1, 1);
    ASSERT_FALSE(scene_requests().empty());
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 3.0f}));
}

TEST_F(Map9_1Test, TheSwordChestWithAFullBagOnlySaysSo) {
    escort();
    set_int("map9flg", 2);
    set_int("pc1_item_cnt", 16);  // past the limit: full too
    place::ContentPlace* altar = at_the_chest();
    // The talk number is the sword's own, but with two lines instead of the full scene. Chest,
    // stage and item count stay as they were, so the hero can come back with room in the bag.
    EXPECT_EQ(altar->kaiwa_no, 5);
    EXPECT_EQ(altar->kaiwa_max, 2);
    tap_out(altar);
    EXPECT_EQ(get_int("item9_1_5"), 0);
    EXPECT_EQ(get_int("story_flg"), 3);
    EXPECT_EQ(get_int("pc1_item_cnt"), 16);
    EXPECT_EQ(altar->figure("chest5")->picture(), "takara1.png");
}

TEST_F(Map9_1Test, TheSwordChestBeforeTheEscortIsSealed) {
    set_int("story_flg", 2);
    place::ContentPlace* altar = at_the_chest();
    EXPECT_EQ(altar->kaiwa_max, 1);
    tap_out(altar);
    // The sword scene opens with a cover and ends in a scene change. Four quiet seconds show that
    // the sealed chest starts nothing after its one line.
    g.advance_seconds(4);
    EXPECT_TRUE(scene_requests().empty());
    EXPECT_EQ(get_int("story_flg"), 2);
    EXPECT_EQ(get_int("item9_1_5"), 0);
}

TEST_F(Map9_1Test, TheSwordSceneInBothVersionsEndsTheEscort) {
    struct Case {
        bool jobchange;
        // "jobchange1" picks the version, and both the voice set and the number of lines follow
        // from it: 17 with 51 lines, or 18 with 55. The state they end in is the same.
        int voice;
        int lines;
    } cases[] = {{true, 17, 51}, {false, 18, 55}};
    for (const Case& c : cases) {
        engine::set_store(engine::make_memory_store());
        SetUp();
        escort();
        set_int("map9flg", 2);
        set_bool("jobchange1", c.jobchange);
        // Three items are held, so the sword must land in slot 3 + 1 = 4 and the count must become
        // 4.
        set_int("pc1_item_cnt", 3);
        set_int("max_hp1", 90);
        // HP and MP start far below their maximum, which makes the healing at the end visible: 12
        // must become 90 and 1 must become 30.
        set_int("now_hp1", 12);
        set_int("max_mp1", 30);
        set_int("now_mp1", 1);
        set_int("map4flg", 0);
        flush();
        place::ContentPlace* altar = at_the_chest();
        EXPECT_EQ(altar->kaiwa_max, c.lines);
        EXPECT_EQ(get_int("voice_event"), c.voice);
        EXPECT_EQ(get_int("animestop"), 1);
        g.advance_seconds(4.5);  // the cover in and out
        EXPECT_EQ(altar->figure("chest5")->picture(), "takara2.png");
        EXPECT_EQ(get_int("animestop"), 0);
        ASSERT_TRUE(step_to(altar, "sword_found"));
        EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
        // This tap comes during the jingle and must leave the row unchanged. The wait of 7.2
        // seconds below outlasts the lock, after which the talk can be stepped on.
        next();
        EXPECT_EQ(row_id(altar), "sword_found") << "taps wait for the jingle";
        g.advance_seconds(7.2);
        EXPECT_EQ(g.music(), "bgm_e2.mp3");
        EXPECT_TRUE(step_to_last(altar)) << c.voice;
        ASSERT_TRUE(until_request(8.0)) << c.voice;
        // The scene asks for its own map again at entry 5. The checks that follow read the store
        // before that transition is finished, so the results must be written by then.
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map9_1", 5, 3.0f}));
        EXPECT_EQ(get_int("story_flg"), 4);
        EXPECT_EQ(get_int("member"), 1);
        EXPECT_EQ(get_int("pc1_item4"), 108);
        EXPECT_EQ(get_int("pc1_item_cnt"), 4);
        EXPECT_EQ(get_int("now_hp1"), 90);
        EXPECT_EQ(get_int("now_mp1"), 30);
        EXPECT_EQ(get_int("map4flg"), 1);
        EXPECT_EQ(get_int("item9_1_5"), 1);
        g.finish_transition();
        // The transition replaces the place, so the new one is fetched and the altar pointer from
        // before is no longer used.
        place::ContentPlace* after = live_place();
        EXPECT_EQ(after->rec().pc_sprite1->position(), (engine::Vec2{922, 1575}));
        EXPECT_FALSE(after->rec().pc_sprite2->visible());
        EXPECT_EQ(after->rec().hum.size(), 2u);  // Loussier stays by the altar
        clear_scene_requests();
    }
    // A later errand step is kept.
    engine::set_store(engine::make_memory_store());
    SetUp();
    escort();
    set_int("map9flg", 2);
    // The sword raises "map4flg" from 0 to 1 in the cases above. Starting from 2 shows that it
    // lifts the value and does not simply write 1, which would set the errand back.
    set_int("map4flg", 2);
    place::ContentPlace* altar = at_the_chest();
    g.advance_seconds(4.5);
    ASSERT_TRUE(step_to(altar, "sword_found"));
    g.advance_seconds(7.2);
    ASSERT_TRUE(step_to_last(altar));
    ASSERT_TRUE(until_request(8.0));
    EXPECT_EQ(get_int("map4flg"), 2);
}

TEST_F(Map9_1Test, TheSwordScenesFiguresWearTheCostumeSet) {
    escort();
    set_int("map9flg", 2);
    set_int("dlc", 1);
    // The two numbers differ, so that swapped figures would be noticed: 7 must lead to the pc7_
    // sheets for the first and 8 to the pc8_ sheets for the second.
    set_int("member1_dlc1", 7);
    set_int("member2_dlc1", 8);
    flush();
    place::ContentPlace* altar = at_the_chest();
    g.advance_seconds(4.5);  // the cover in and out: the two stand by the chest
    // They mark time (walk codes 9 and 10) in the set's sheets.
    EXPECT_EQ(altar->figure("sid")->picture().rfind("pc7_", 0), 0u) << altar->figure("sid")->picture();
    EXPECT_EQ(altar->figure("lou")->picture().rfind("pc8_", 0), 0u) << altar->figure("lou")->picture();
}

TEST_F(Map9_1Test, StageEightTheFirstLookThenTheFirstFight) {
    set_int("story_flg", 8);
    // 2 is the value the escort leaves behind. The first look raises it to 3, which keeps that
    // talk from coming again after a lost fight.
    set_int("map9flg", 2);
    place::ContentPlace* altar = open_place("Map9_1", 4, 4);
    EXPECT_EQ(g.music(), "bgm_e5.mp3");
    g.advance_seconds(1.0);
    EXPECT_EQ(altar->kaiwa_cnt, 0);
    g.advance_seconds(1.3);
    EXPECT_EQ(altar->kaiwa_no, 8);
    tap_out(altar);
    EXPECT_EQ(get_int("map9flg"), 3);
    // Up the room: nothing below 2115.
    stand(altar, 922, 2070, 9);
    g.advance_seconds(0.5);
    EXPECT_EQ(altar->kaiwa_cnt, 0);
    // One step from 2070 reaches 2070 + 45 = 2115, the row where the soldiers' talk starts.
    // Standing just below it for half a second must do nothing.
    walk(altar, 1, 1);
    EXPECT_EQ(altar->kaiwa_no, 9);
    EXPECT_EQ(get_int("voice_event"), 23);
    tap_out(altar);
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 3.0f}));
    // Asking for the battle does not count as winning it. As "map9flg2" is still 0, a defeat leads
    // back to the same talk.
    EXPECT_EQ(get_int("map9flg2"), 0);
    EXPECT_EQ(get_int("event_battle"), 1);
    EXPECT_EQ(get_int("bposx"), 922);
    // The stored return row is 2430, not the 2115 where the hero stood: the scene chooses the
    // place he comes back to.
    EXPECT_EQ(get_int("bposy"), 2430);
    EXPECT_EQ(get_int("bmove"), 1);

    // Lost: the revival; back in the room the same talk plays again.
    set_int("battle_flg", 0);
    set_int("event_battle", 0);
    altar = open_place("Map9_1", 4, 4);
    stand(altar, 922, 2070, 9);
    walk(altar, 1, 1);
    EXPECT_EQ(altar->kaiwa_no, 9);
}

TEST_F(Map9_1Test, StageEightTheSecondFightTheAutoFightAndTheGuests) {
    set_int("story_flg", 8);
    set_int("map9flg", 3);
    // Won the first fight: the soldiers stand back down the room.
    set_int("map9flg2", 1);
    // Together with the position below this is what a won battle hands back.
    set_int("battle_flg", 1);
    set_int("bposx", 922);
    set_int("bposy", 2430);
    set_int("bmove", 1);
    place::ContentPlace* altar = open_place("Map9_1", 6, 6);
    EXPECT_EQ(altar->figure("soldier2")->position(), (engine::Vec2{922, 1800}));
    g.advance_seconds(0.3);
    EXPECT_EQ(altar->kaiwa_no, 10);
    EXPECT_EQ(altar->kaiwa_max, 18);
    ASSERT_TRUE(step_to_last(altar));
    // The walk is caught between two arrivals. Soldier 2 is in place after 3.7 seconds, having
    // gone from 1800 to 2295, yet no battle may be asked for until soldier 4 has arrived too.
    g.advance_seconds(3.7);
    EXPECT_EQ(altar->figure("soldier2")->position(), (engine::Vec2{877, 2295}));
    EXPECT_TRUE(scene_requests().empty());
    ASSERT_TRUE(until_request(1.0));
    // The two end one tile to either side of column 922, at 922 - 45 = 877 and 922 + 45 = 967.
    EXPECT_EQ(altar->figure("soldier4")->position(), (engine::Vec2{967, 2295}));
    EXPECT_EQ(altar->figure("soldier4")->picture(), "npc19_5.png");
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 3.0f}));
    // The second fight leaves the step at 1 when it starts; the battle's own end moves it to 2.
    EXPECT_EQ(get_int("map9flg2"), 1);

    // Won or lost, the battle leaves "map9flg2" 2 and entry 6 (and the map free again).
    clear_scene_requests();
    set_int("eventstop", 0);
    set_int("animestop", 0);
    set_int("map9flg2", 2);
    set_int("battle_flg", 1);
    altar = open_place("Map9_1", 6, 6);
    EXPECT_EQ(g.music(), "bgm_e7.mp3");
    ASSERT_NE(altar->figure("sid_lying"), nullptr);
    EXPECT_EQ(altar->figure("sid_lying")->position(), (engine::Vec2{922, 2340}));
    // The lying figure stands in for the hero, so the ordinary sprite must be hidden or he would
    // be seen twice.
    EXPECT_FALSE(altar->rec().pc_sprite1->visible());
    g.advance_seconds(0.3);
    EXPECT_EQ(altar->kaiwa_no, 11);
    tap_out(altar);
    ASSERT_TRUE(until_request(0.5));
    // This fight goes to the separate scene "Battle2", where the two before it used "Battle".
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle2", 0, 3.0f}));

    // The auto-played fight's end.
    clear_scene_requests();
    set_int("map9flg2", 3);
    altar = open_place("Map9_1", 6, 6);
    EXPECT_EQ(g.music(), "");
    EXPECT_EQ(altar->figure("guest12")->position(), (engine::Vec2{922, 1665}));
    EXPECT_EQ(altar->figure("guest13")->position(), (engine::Vec2{922, 1620}));
    EXPECT_EQ(altar->figure("soldier3")->picture(), "npc5_5.png");
    EXPECT_FALSE(altar->rec().pc_sprite1->visible());
    g.advance_seconds(0.3);
    EXPECT_EQ(altar->kaiwa_no, 12);
    ASSERT_TRUE(step_to_last(altar));
    // Guest 12 walks from 1665 to 2295, fourteen tiles up, and guest 13 from 1620, one tile more.
    // That is why guest 13 is checked after the request: the scene change waits for the last to
    // arrive.
    g.advance_seconds(4.6);
    EXPECT_EQ(altar->figure("soldier2")->position(), (engine::Vec2{877, 2385}));
    EXPECT_EQ(altar->figure("soldier3")->position(), (engine::Vec2{967, 2385}));
    EXPECT_EQ(altar->figure("guest12")->position(), (engine::Vec2{877, 2295}));
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(altar->figure("guest13")->position(), (engine::Vec2{967, 2295}));
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map2_1", 8, 1.0f}));
    // The stage is already 9 when the next map is asked for, so that map is built for the new
    // stage.
    EXPECT_EQ(get_int("story_flg"), 9);
}

TEST_F(Map9_1Test, TheEscapeSpellFadesToTheWorldMapByTheForest) {
    open_place("Map9_1", 2, 2);
    set_int("riremito", 1);
    ASSERT_TRUE(until_request(0.5));
    // The same spot on the world map, 9, to which the escort without the lumberjack is sent back.
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field1", 9, 3.0f}));
}

}  // namespace
}  // namespace ril::test
