// The path south of Nakagawa and the water dragon's shrine: their looks by story stage, the
// arrival talk, the flute cut-scene through white, the dragon's long talk and its crest.
#include <string>

#include "minuma_fixture.hpp"

namespace ril::test {
namespace {

using DragonShrine = MinumaTest;

// The map file changes between stages 64 and 65 and again between 69 and 70, so the rows sit on
// both sides of each border. The arrivals then show that entry 7 lands exactly where entry 0 does,
// and the last part that a press of OK on the open path leaves the message window shut.
TEST_F(DragonShrine, ThePathFollowsTheLakeAndOpensNothingOnOk) {
    struct Case { int stage; const char* tmx; } cases[] = {
        {64, "map45_1.tmx"}, {65, "map45_2.tmx"}, {69, "map45_2.tmx"}, {70, "map45_1.tmx"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        place::ContentPlace* p = at_stage("Map45_1", c.stage, 0);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(g.music(), "bgm_f6.mp3");
        EXPECT_EQ(get_int("lastmap"), 105);
    }
    struct Arrival { int entry, x, y; const char* picture; } arrivals[] = {
        {0, 697, 1935, "pc1_1.png"}, {1, 697, 945, "pc1_9.png"}, {7, 697, 1935, "pc1_1.png"}};
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE(a.entry);
        place::ContentPlace* p = at_stage("Map45_1", 66, a.entry);
        EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{float(a.x), float(a.y)}));
        EXPECT_EQ(p->rec().pc_sprite1->picture(), a.picture);
    }
    place::ContentPlace* p = at_stage("Map45_1", 66, 0);
    look(p, 697, 1395, 9);
    ok();
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_FALSE(p->record().mes_window->visible());
    EXPECT_TRUE(scene_requests().empty());
}

TEST_F(DragonShrine, BuildsByStageAndFlag) {
    enum Dragon { None, Flapping, Standing };
    struct Case {
        int stage, flag;
        const char* tmx;
        const char* music;  // "" : nothing new plays
        Dragon dragon;
    } cases[] = {
        {64, 0, "map46_1.tmx", "bgm_f6.mp3", None},
        {65, 0, "map46_2.tmx", "bgm_f6.mp3", None},
        {68, 0, "map46_2.tmx", "bgm_f6.mp3", None},
        {69, 0, "map46_2.tmx", "bgm_e5.mp3", Flapping},
        {69, 1, "map46_1.tmx", "", Flapping},
        {70, 0, "map46_1.tmx", "bgm_f6.mp3", Standing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " flag " + std::to_string(c.flag));
        // at_stage does not write this flag, so each row has to set its own before the shrine is
        // built.
        set_int("map46flg", c.flag);
        // Forgets what the row before played. The row at stage 69 with flag 1 checks that neither
        // tune was started, and an older entry in the log would break that.
        g.clear_audio();
        place::ContentPlace* p = at_stage("Map46_1", c.stage, 0);
        EXPECT_EQ(p->tmx, c.tmx);
        if (*c.music) EXPECT_EQ(g.music(), c.music);
        else EXPECT_FALSE(g.played("play_music", "bgm_f6.mp3") || g.played("play_music", "bgm_e5.mp3"));
        EXPECT_EQ(get_int("lastmap"), 106);
        // The dragon comes in two forms: at stage 69 a figure of the cut-scene, at stage 70 a
        // person on the map. No row has both.
        EXPECT_EQ(p->figure("dragon") != nullptr, c.dragon == Flapping);
        Human* dragon = p->person_of("person 1");
        EXPECT_EQ(dragon != nullptr, c.dragon == Standing);
        if (dragon) { EXPECT_EQ(dragon->figure()->position(), (engine::Vec2{787, 1665})); }
    }
    // Entry 1 is the rebuild below the dragon.
    set_int("map46flg", 0);
    place::ContentPlace* p = at_stage("Map46_1", 70, 1);
    EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{787, 1395}));
    // Added to the leader's position, the offset gives (320, 568): 787 - 467 and 1395 - 827.
    EXPECT_EQ(p->position(), (engine::Vec2{-467, -827}));
}

TEST_F(DragonShrine, TheArrivalTalkStartsOnceAtTheStepsAndMovesTheStory) {
    place::ContentPlace* p = at_stage("Map46_1", 65, 0);
    // One step short of the line: at y 1305 nothing starts, at 1350 the talk does. The 0.3 s give
    // the place time to notice where the leader stands.
    stand(p, 1012, 1305, 1);
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 0);
    stand(p, 1012, 1350, 1);  // any x
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 2);
    EXPECT_EQ(p->kaiwa_cnt, 1);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(get_int("voice_event"), 100);
    tap_out(p);
    EXPECT_EQ(get_int("story_flg"), 66);
    EXPECT_EQ(get_int("eventstop"), 0);
    // The leader still stands past the line, so only the new stage 66 keeps the talk from starting
    // over.
    g.advance_seconds(0.5);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    // Stages 66-68: walking up the shrine does nothing, and nothing answers at the dragon's tile.
    for (int stage : {66, 68}) {
        p = at_stage("Map46_1", stage, 0);
        // This is the tile from which the dragon answers at stage 70, and it also lies beyond the
        // line that started the arrival talk.
        look(p, 787, 1530, 9);
        EXPECT_EQ(p->kaiwa_no, 0);
        ok();
        EXPECT_EQ(p->kaiwa_cnt, 0);
    }
}

TEST_F(DragonShrine, TheDragonAnswersOnlyOnItsTileFacingUp) {
    // The first row talks. Each of the others changes just one thing: x by one step of 45, the
    // direction, or y by one step of 45.
    struct Case { int x, y, dir; bool talks; } cases[] = {
        {787, 1530, 9, true}, {742, 1530, 9, false}, {787, 1530, 5, false}, {787, 1485, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " dir " + std::to_string(c.dir));
        place::ContentPlace* p = at_stage("Map46_1", 70, 0);
        look(p, c.x, c.y, c.dir);
        EXPECT_EQ(p->kaiwa_no, c.talks ? 1 : 0);
        EXPECT_EQ(p->record().bikuri->visible(), c.talks);
        // The balloon's picture and place and the number of lines mean something only for the row
        // that talks.
        if (!c.talks) continue;
        EXPECT_EQ(p->record().bikuri->picture(), "hanasu.png");
        EXPECT_EQ(p->record().bikuri->position(), (engine::Vec2{787, 1755}));
        EXPECT_EQ(p->kaiwa_max, 4);
    }
}

TEST_F(DragonShrine, TheFluteCutSceneEndsInARebuildThroughWhite) {
    place::ContentPlace* p = at_stage("Map46_1", 69, 0);
    stand(p, 1102, 1350, 1);
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 3);
    EXPECT_EQ(get_int("voice_event"), 104);
    EXPECT_EQ(get_int("eventstop"), 1);
    // The black cover: taps are free again as it begins to lift.
    g.advance_seconds(2.5);
    next();
    EXPECT_EQ(p->kaiwa_cnt, 2);
    EXPECT_TRUE(p->figure("dragon")->visible());
    g.advance_seconds(2.0);
    ASSERT_TRUE(step_to(p, "flute_flies"));
    // The flute flies from (787, 1395) to the dragon; then the white cover. No tap counts.
    engine::Sprite* flute = p->figure("flute");
    EXPECT_TRUE(flute->visible());
    EXPECT_EQ(flute->position().x, 787);
    // The flight has only just begun: the flute is less than 25 above its start at y 1395.
    EXPECT_LT(flute->position().y, 1420);
    // Runs frame by frame for at most 360 frames, 6 s at 60 a second, and stops at the first scene
    // request. Every 30th frame taps, and the row must not change.
    for (int f = 0; f < 6 * 60 && scene_requests().empty(); ++f) {
        if (f % 30 == 29) {
            next();
            ASSERT_EQ(row_id(p), "flute_flies");
        }
        g.advance();
    }
    // The loop also ends when its time runs out, so this tells a missing request from a real one
    // before the checks that read it.
    ASSERT_FALSE(scene_requests().empty());
    EXPECT_FALSE(flute->visible());
    EXPECT_TRUE(g.played("play_effect", "efse38.mp3"));
    // With stage 69 this flag makes the rebuilt shrine use map46_1.tmx and start the dragon's talk
    // instead of the flute scene.
    EXPECT_EQ(get_int("map46flg"), 1);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map46_1", 1, 0.1f, true}));
    // Later calls of the chain do nothing.
    int steps = p->event_cnt;
    // Calls the finished chain once more by hand: neither its step count nor the number of
    // requests may grow, or the shrine would be rebuilt twice.
    p->run_chain("flute");
    EXPECT_EQ(p->event_cnt, steps);
    EXPECT_EQ(scene_requests().size(), 1u);
    place::PlaceLayer* next_scene = arrived();
    ASSERT_NE(next_scene, nullptr);
    EXPECT_EQ(next_scene->start_no, 1);
}

TEST_F(DragonShrine, TheDragonsTalkGivesTheCrestThenTheStage) {
    // The state the flute scene leaves behind: stage 69, flag 1, entry 1.
    set_int("map46flg", 1);
    place::ContentPlace* p = at_stage("Map46_1", 69, 1);
    EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{787, 1395}));
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 4);
    // Cleared as soon as the talk starts, while the stage stays 69 until its end.
    EXPECT_EQ(get_int("map46flg"), 0);
    EXPECT_EQ(get_int("voice_event"), 105);
    EXPECT_TRUE(p->figure("dragon")->visible());
    // The talk has begun but its window is hidden, and the first tap brings it up.
    EXPECT_FALSE(p->record().mes_window->visible());
    next();
    EXPECT_TRUE(p->record().mes_window->visible());
    ASSERT_TRUE(step_to(p, "in_time"));
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    // Sid's account behind the cover; taps wait for the black, not for the fade-back.
    ASSERT_TRUE(step_to(p, "account"));
    // The tap at 1.0 s is ignored and the one at 3.0 s counts.
    g.advance_seconds(1.0);
    next();
    EXPECT_EQ(row_id(p), "account");
    g.advance_seconds(2.0);
    next();
    EXPECT_EQ(row_id(p), "castle_fell");
    ASSERT_TRUE(step_to(p, "crest_given"));
    EXPECT_EQ(get_int("hmj3"), 1);
    // The crest is already stored, but the stage must wait: it becomes 70 only when the last line
    // is tapped away.
    EXPECT_EQ(get_int("story_flg"), 69);
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    EXPECT_EQ(g.music(), "");
    // The tap at 6.5 s is too early. At 7.1 s the jingle is over, the shrine's music plays and the
    // next tap counts.
    g.advance_seconds(6.5);
    next();
    EXPECT_EQ(row_id(p), "crest_given") << "taps wait for the jingle";
    g.advance_seconds(0.6);
    EXPECT_EQ(g.music(), "bgm_f6.mp3");
    next();
    EXPECT_EQ(row_id(p), "the_reason");
    tap_out(p);
    EXPECT_EQ(get_int("story_flg"), 70);
    EXPECT_EQ(get_int("eventstop"), 0);
    // A game left mid-talk (flag already cleared, stage still 69) plays the flute scene again.
    set_int("hmj3", 0);
    p = at_stage("Map46_1", 69, 0);
    stand(p, 787, 1395, 9);
    g.advance_seconds(0.3);
    // Talk 3 is the flute scene. Talk 4, the dragon's, would need the flag that its own start
    // cleared.
    EXPECT_EQ(p->kaiwa_no, 3);
}

}  // namespace
}  // namespace ril::test
