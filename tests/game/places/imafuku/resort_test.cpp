// The resort's story: the arrival talk at 103 by either gate or by continue, the shelter's two
// squares at 104 that start the meeting and the story fight, the cut-scene after a won fight that
// ends at the home castle, a lost fight that leaves the meeting to come again, and the treasure
// on the ground, taken once.
#include <string>

#include "imafuku_fixture.hpp"

namespace ril::test {
namespace {

class Resort : public ImafukuTest {
protected:
    place::ContentPlace* resort(int stage, int entry) {
        return static_cast<place::ContentPlace*>(build("Map75_1", stage, entry));
    }
    // Back from the won story fight, as the battle rebuilds the resort.
    place::ContentPlace* after_the_fight() {
        set_int("battle_flg", 1);
        set_int("bposx", 877);
        set_int("bposy", 1305);
        set_int("bmove", 13);
        return resort(104, 2);
    }
    static bool people_shown(place::ContentPlace* p) {
        const auto& hum = p->rec().hum;
        int shown = 0;
        for (const auto& h : hum) shown += h && h->figure()->visible();
        return shown == 11;
    }
};

TEST_F(Resort, TheArrivalTalkOpensOnTheFirstTickByEitherGateOrContinue) {
    for (int entry : {0, 1}) {
        SCOPED_TRACE(entry);
        place::ContentPlace* p = resort(103, entry);
        g.advance_seconds(0.2);
        ASSERT_EQ(p->kaiwa_no, 1);
        EXPECT_EQ(get_int("voice_event"), 147);
        EXPECT_TRUE(people_shown(p));
        ASSERT_TRUE(step_to_last(p));
        EXPECT_EQ(get_int("story_flg"), 103);
        next();
        EXPECT_EQ(get_int("story_flg"), 104);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_TRUE(people_shown(p)) << "the townspeople stay in place";
    }
}

TEST_F(Resort, OnlyTheShelterRowsTwoSquaresStartTheMeeting) {
    struct Case { int from_x, from_y, move; bool starts; } cases[] = {
        {1102, 1305, 3, true},   // onto (1147, 1305) from the west
        {1192, 1260, 1, true},   // onto (1192, 1305) from below
        {1147, 1350, 2, true},   // onto (1147, 1305) from above
        {1057, 1305, 3, false},  // (1102, 1305): the same row
        {1192, 1395, 2, false},  // (1192, 1350): beside the townspeople
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from_x) + "," + std::to_string(c.from_y));
        place::ContentPlace* p = resort(104, 0);
        look(p, c.from_x, c.from_y, 13);
        walk(p, c.move, 1);
        g.advance_seconds(0.3);
        EXPECT_EQ(p->kaiwa_no == 2, c.starts) << p->pc_x << "," << p->pc_y;
        if (c.starts) { EXPECT_EQ(get_int("voice_event"), 148); }
    }
}

TEST_F(Resort, TheMeetingEndsInTheStoryFightWithoutAWord) {
    place::ContentPlace* p = resort(104, 0);
    look(p, 1102, 1305, 13);
    walk(p, 3, 1);
    ASSERT_EQ(p->kaiwa_no, 2);
    EXPECT_EQ(g.music(), "bgm_e9.mp3");
    ASSERT_TRUE(step_to(p, "attacker_shows"));
    // The attacker shows himself: taps wait until his fade-in gives the talk back.
    EXPECT_EQ(get_int("animestop"), 1);
    EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc6_5.png");
    next();
    EXPECT_EQ(row_id(p), "attacker_shows");
    g.advance_seconds(1.2);
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_EQ(g.music(), "bgm_e7.mp3");
    EXPECT_TRUE(g.shown(p->figure("attacker")));
    ASSERT_TRUE(step_to(p, "ready"));
    EXPECT_TRUE(p->record().name_label->visible());
    EXPECT_TRUE(scene_requests().empty());
    next();
    EXPECT_FALSE(p->record().name_label->visible()) << "the fight opens with no speaker over the window";
    EXPECT_EQ(get_int("event_battle"), 1);
    EXPECT_EQ(get_int("battle_flg"), 1);
    EXPECT_EQ(get_int("bposx"), 877);
    EXPECT_EQ(get_int("bposy"), 1305);
    EXPECT_EQ(get_int("bmove"), 13);
    EXPECT_EQ(get_int("story_flg"), 104);
    ASSERT_TRUE(until_request(3.5));
    EXPECT_EQ(last_request(), (SceneRequest{"Battle", 0, 3.0f}));
}

TEST_F(Resort, BackFromTheFightTheCutSceneRunsAtOnceAndEndsAtTheHomeCastle) {
    place::ContentPlace* p = after_the_fight();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(people_shown(p)) << "no townspeople after the fight";
    EXPECT_NE(g.music(), "bgm_e13.mp3") << "silence";
    g.advance_seconds(0.2);
    ASSERT_EQ(p->kaiwa_no, 3) << "at once, before any step";
    EXPECT_EQ(get_int("voice_event"), 149);
    EXPECT_FALSE(g.shown(p->record().pc_sprite(0))) << "the figures play the party";
    // Each action line holds taps until its action gives the talk back.
    for (const char* row : {"kaya_look_out", "struck", "kaya_falls", "groan", "stop_it", "you", "prince_look_out",
                            "vermin", "everyone", "take_this", "stop", "prince", "orb", "got_away"}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(play_to(p, row));
        const int line = p->kaiwa_cnt;
        EXPECT_EQ(get_int("animestop"), 1);
        next();
        EXPECT_EQ(row_id(p), row) << "taps wait for the action";
        wait_out_action();
        EXPECT_EQ(get_int("animestop"), 0);
        next();
        EXPECT_EQ(p->kaiwa_cnt, line + 1) << "the next touch after the window returns";
    }
    ASSERT_TRUE(play_to(p, "to_home_castle"));
    EXPECT_EQ(get_int("story_flg"), 104);
    ASSERT_TRUE(until_request(4.0));
    EXPECT_EQ(last_request(), (SceneRequest{"Map62_1", 9, 2.0f}));
    EXPECT_EQ(get_int("story_flg"), 105);
}

TEST_F(Resort, TheTownspeopleFormTheirWallInOrderAndTheStrikesRunEachStepOnce) {
    place::ContentPlace* p = after_the_fight();
    g.advance_seconds(0.2);
    ASSERT_TRUE(play_to(p, "everyone"));
    // After the strike before it the fallen prince was dragged clear once, and Solvite speaks.
    EXPECT_EQ(p->figure("zuz_down")->position(), (engine::Vec2{967, 1035}));
    EXPECT_EQ(p->figure("zuz")->position(), (engine::Vec2{967, 1035}));
    wait_out_action(15);
    ASSERT_EQ(get_int("animestop"), 0);
    struct Figure { const char* name; int x, y; const char* picture; } wall[] = {
        {"t35", 967, 1215, "npc35_5.png"}, {"t36", 922, 1215, "npc36_5.png"}, {"t38", 877, 1170, "npc38_5.png"},
        {"t46", 877, 1125, "npc46_5.png"}, {"t39", 1012, 1215, "npc39_5.png"}, {"t44", 922, 1170, "npc44_5.png"},
        {"t41", 922, 1125, "npc41_5.png"}, {"t48", 1012, 1170, "npc48_5.png"}, {"t42", 967, 1125, "npc42_5.png"},
    };
    for (const Figure& f : wall) {
        SCOPED_TRACE(f.name);
        engine::Sprite* s = p->figure(f.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->position(), (engine::Vec2{float(f.x), float(f.y)}));
        EXPECT_EQ(s->picture(), f.picture);
    }
    next();
    EXPECT_EQ(row_id(p), "stand_back");
}

TEST_F(Resort, ALostFightOrACutSceneCutShortBringsTheMeetingBack) {
    // A lost fight revives the party elsewhere at 104; a game stopped in the cut-scene continues
    // at entry 0, still at 104. Either way the townspeople stand and the meeting comes again.
    for (int entry : {1, 0}) {
        SCOPED_TRACE(entry);
        place::ContentPlace* p = resort(104, entry);
        EXPECT_TRUE(people_shown(p));
        g.advance_seconds(0.5);
        EXPECT_EQ(p->kaiwa_no, 0) << "no talk on arrival at 104";
        look(p, 1102, 1305, 13);
        walk(p, 3, 1);
        EXPECT_EQ(p->kaiwa_no, 2);
    }
}

TEST_F(Resort, EnglishTownspeopleSpeakWithoutAPlate) {
    for (int english : {0, 1}) {
        SCOPED_TRACE(english);
        set_int("english", english);
        place::ContentPlace* p = resort(104, 0);
        look(p, 1102, 1305, 13);
        walk(p, 3, 1);
        ASSERT_EQ(p->kaiwa_no, 2);
        ASSERT_TRUE(step_to(p, "who_goes_there"));
        EXPECT_EQ(g.shown(p->record().name_window), english == 0);
        if (english == 0) { EXPECT_EQ(p->record().name_label->text(), "村人"); }
    }
}

TEST_F(Resort, TheTreasureOnTheGroundIsTakenOnce) {
    check_chests({{"Map75_1", 105, 0, 1462, 1395, 11, "item75_1_1", 0, 10},
                  {"Map75_1", 105, 0, 1417, 1440, 12, "item75_1_2", 0, 18}},
                 "gold2", {6, 7}, 7);
}

}  // namespace
}  // namespace ril::test
