// The captor's cave: its floors, the captor scene and fight at stage 34, the rescue, the chest
// monster and the escape spell.
#include "kita_town_fixture.hpp"

namespace ril::test {
namespace {

using Cave = KitaTownTest;

TEST_F(Cave, TheFloorsComeFromStartPos) {
    struct Case {
        int start_pos, part;
        const char* tmx;
        engine::Vec2 at;
        int lastmap;
    } cases[] = {
        {0, 1, "map20_1.tmx", {652, 810}, 35}, {1, 1, "map20_1.tmx", {652, 990}, 35},
        {2, 2, "map20_2.tmx", {1957, 2070}, 36}, {3, 2, "map20_2.tmx", {607, 900}, 36},
        {4, 3, "map20_3.tmx", {652, 945}, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start_pos);
        place::ContentPlace* cave = open_place("Map20_1", c.start_pos, c.start_pos);
        EXPECT_EQ(cave->part, c.part);
        EXPECT_EQ(cave->tmx, c.tmx);
        EXPECT_EQ(cave->rec().pc_sprite1->position(), c.at);
        EXPECT_EQ(get_int("lastmap"), c.lastmap);
        EXPECT_EQ(g.music(), "bgm_d1.mp3");
    }
}

TEST_F(Cave, TheCaptorsFloorShowsThePairInTheCostumeSet) {
    set_int("story_flg", 34);
    sid_and_dyze();
    set_int("map20flg", 1);
    set_int("dlc", 1);
    set_int("member1_dlc1", 7);
    set_int("member2_dlc1", 8);
    flush();
    place::ContentPlace* cave = open_place("Map20_1", 4, 4);
    EXPECT_EQ(cave->figure("sid")->picture(), "pc7_9.png");
    EXPECT_EQ(cave->figure("dyze")->picture(), "pc8_9.png");
}

TEST_F(Cave, TheCaptorTheFightAndTheRescue) {
    set_int("story_flg", 34);
    sid_and_dyze();
    place::ContentPlace* cave = open_place("Map20_1", 3, 3);
    walk(cave, 2, 1);  // down to floor 3
    ASSERT_EQ(last_request(), (SceneRequest{"Map20_1", 4, 2.0f}));
    cave = live_place();
    EXPECT_EQ(get_int("map20flg"), 1);
    EXPECT_FALSE(cave->rec().pc_sprite1->visible());
    EXPECT_FALSE(cave->rec().pc_sprite2->visible());
    wait_out(2.5);
    ASSERT_EQ(cave->kaiwa_no, 5);  // at once: the party cannot move first
    EXPECT_EQ(cave->kaiwa_max, 18);
    EXPECT_EQ(g.music(), "bgm_e7.mp3");
    ASSERT_TRUE(read_to(cave, "sid_steps_in"));
    EXPECT_EQ(get_int("animestop"), 1);
    wait_out(2.0);
    EXPECT_EQ(cave->figure("sid")->position(), (engine::Vec2{652, 1170}));
    EXPECT_EQ(cave->figure("dyze")->position(), (engine::Vec2{652, 1125}));
    EXPECT_EQ(get_int("animestop"), 0);
    clear_scene_requests();
    ASSERT_TRUE(read_through(cave));
    EXPECT_EQ(last_request(), (SceneRequest{"Battle", 0, 1.0f}));
    EXPECT_EQ(get_int("bposx"), 652);
    EXPECT_EQ(get_int("bposy"), 1170);
    EXPECT_EQ(get_int("bmove"), 9);
    EXPECT_EQ(get_int("battle_flg"), 1);
    EXPECT_EQ(get_int("event_battle"), 1);

    // Lost: the set-up stays; the next descent from floor 2 plays the scene again.
    for (const char* k : {"eventstop", "animestop", "battle_flg", "event_battle"}) set_int(k, 0);
    EXPECT_EQ(get_int("map20flg"), 1);
    cave = open_place("Map20_1", 3, 3);
    walk(cave, 2, 1);
    cave = live_place();
    EXPECT_EQ(get_int("map20flg"), 1);  // cleared by the descent, set up again by the build
    wait_out(2.5);
    EXPECT_EQ(cave->kaiwa_no, 5);

    // Won: the battle's return at entry 4 with the captor beaten.
    set_int("eventstop", 0);
    set_int("map20flg", 2);
    clear_scene_requests();
    cave = open_place("Map20_1", 4, 4);
    wait_out(0.5);
    ASSERT_EQ(cave->kaiwa_no, 6);
    EXPECT_EQ(cave->kaiwa_max, 9);
    EXPECT_FALSE(cave->rec().hum[1]->figure()->visible());
    EXPECT_FALSE(cave->figure("captive")->visible());
    ASSERT_NE(cave->figure("freed"), nullptr);
    ASSERT_TRUE(read_to_last(cave));
    EXPECT_EQ(get_int("story_flg"), 34);
    wait_out(7.5);
    EXPECT_EQ(get_int("story_flg"), 35);
    EXPECT_EQ(get_int("member"), 3);
    EXPECT_EQ(get_int("member2"), 2);
    EXPECT_EQ(get_int("member3"), 4);
    EXPECT_EQ(last_request(), (SceneRequest{"Map20_1", 4, 3.0f}));
    cave = live_place();
    wait_out(3.5);
    EXPECT_EQ(cave->kaiwa_cnt, 0);
    EXPECT_TRUE(cave->rec().pc_sprite3->visible());
    EXPECT_TRUE(cave->rec().hum.size() < 2 || cave->rec().hum[1] == nullptr);
    EXPECT_EQ(cave->figure("captive"), nullptr);
}

// A continue during the rescue talk: every descent sets the floor's story up afresh, so the
// captor waits again.
TEST_F(Cave, ADescentAlwaysSetsTheCaptorSceneUpAgain) {
    set_int("story_flg", 34);
    set_int("map20flg", 2);
    sid_and_dyze();
    place::ContentPlace* cave = open_place("Map20_1", 3, 3);
    walk(cave, 2, 1);
    EXPECT_EQ(get_int("map20flg"), 1);  // cleared by the descent, set up again by the build
    cave = live_place();
    wait_out(2.5);
    EXPECT_EQ(cave->kaiwa_no, 5);
}

TEST_F(Cave, ChestThreePaysThenLetsItsMonsterOut) {
    set_int("gold", 100);
    place::ContentPlace* cave = open_place("Map20_1", 2, 2);
    EXPECT_EQ(opens(cave->talk.host(), 3)->count(true), 3);
    approach(cave, 1237, 1575, 1);
    ok();
    ASSERT_EQ(cave->kaiwa_no, 3);
    EXPECT_EQ(get_int("gold"), 1100);
    EXPECT_EQ(get_int("item20_1_3"), 1);
    clear_scene_requests();
    next();  // the monster line
    next();  // the fight (the cave is let go once the battle's fade ends)
    ASSERT_FALSE(scene_requests().empty());
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 3.0f}));
    EXPECT_EQ(get_int("takara_battle"), 1);
    EXPECT_EQ(get_int("eno5"), 97);
    EXPECT_EQ(get_int("enemy_cnt"), 1);
    EXPECT_EQ(get_int("start_pos"), 2);
}

TEST_F(Cave, TheEscapeSpellFadesToTheWorldMapByTheCave) {
    set_int("story_flg", 37);
    clear_scene_requests();
    open_place("Map20_1", 2, 2);
    set_int("riremito", 1);
    g.advance(20);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field3", 3, 3.0f}));
}

}  // namespace
}  // namespace ril::test
