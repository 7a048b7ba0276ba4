// The opening castle's prologue: the errand, the lap and the tutorial, the commission, the report,
// the inn, the woodcutter, the alarm and the waking.
#include "map2_1_fixture.hpp"

namespace ril::test {
namespace {

// SetUp stores "opning" 5, so the test puts it back to 0 before the castle opens. Each closed talk
// then moves it on by one, 0 to 3, and the next spot is offered only because the talk before it
// was finished.
TEST_F(Map2_1Test, ANewGameRunsTheErrandTheBookAndTheProfessorsThanks) {
    set_int("opning", 0);
    Map2_1* m = castle(0, 0, 0);
    ticks();
    EXPECT_EQ(m->position(), (engine::Vec2{-1592, -1187}));
    EXPECT_EQ(m->kaiwa_no, 16);
    EXPECT_EQ(get_int("voice_event"), 1);
    tap_through(m);
    EXPECT_EQ(get_int("opning"), 1);
    EXPECT_EQ(get_int("eventstop"), 0);

    // Code 9 faces up and the tile ahead is 45 away, at 1845. The mark expected at 1935 is
    // therefore 90 above the shelf's tile, in the leader's own column.
    stand(m, 2092, 1800, 9);  // below the bookshelf
    EXPECT_EQ(m->kaiwa_no, 24);
    EXPECT_EQ(m->rec().bikuri->picture(), "bikuri.png");
    EXPECT_EQ(m->rec().bikuri->position(), (engine::Vec2{2092, 1935}));
    talk_to(m);
    tap_through(m);
    EXPECT_EQ(get_int("opning"), 2);

    stand(m, 1912, 1755, 5);  // beside the professor
    EXPECT_EQ(m->kaiwa_no, 16);
    // The opening talk and the thanks share number 16, so the line count is what tells them apart.
    EXPECT_EQ(m->kaiwa_max, 9);
    EXPECT_EQ(m->rec().bikuri->picture(), "hanasu.png");
    talk_to(m);
    EXPECT_EQ(get_int("voice_event"), 2);
    tap_through(m);
    EXPECT_EQ(get_int("opning"), 3);
    // The shelf has nothing more to offer.
    stand(m, 2092, 1800, 9);
    EXPECT_EQ(m->kaiwa_no, 0);
}

TEST_F(Map2_1Test, TheLapThenYesOpensTheTutorialWhoseReturnStartsTheSecondTalk) {
    set_int("opning", 3);
    Map2_1* m = castle(6, 0);
    stand(m, 922, 1080, 13);
    EXPECT_EQ(m->kaiwa_max, 10);
    talk_to(m);
    EXPECT_EQ(get_int("voice_event"), 3);
    tap_through(m);
    EXPECT_EQ(get_int("opning"), 4);

    // Standing on the same tile again reruns the mark check, which now reads "opning" 4 and offers
    // 16 lines in place of 10.
    stand(m, 922, 1080, 13);
    EXPECT_EQ(m->kaiwa_max, 16);
    talk_to(m);
    ASSERT_TRUE(step_to(m, "ask"));
    ASSERT_TRUE(g.tap_picture("yes.png"));
    g.advance();
    EXPECT_TRUE(g.played("play_effect", "se_btn.mp3"));
    EXPECT_EQ(row_id(m), "agreed");
    next();
    next();
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle2", 0, 3.0f}));
    // Agreeing only queues the battle. The stage stays at 0 until the talk after the return has
    // closed.
    EXPECT_EQ(get_int("story_flg"), 0);

    // The tutorial comes back at entry 9.
    clear_scene_requests();
    // The store still holds "opning" 4 from the first visit, and entry 9 starts the talk from the
    // walk ticks, with no spot to face and no OK.
    m = castle(9, 0);
    ticks();
    EXPECT_EQ(m->kaiwa_no, 2);
    EXPECT_EQ(get_int("voice_event"), 5);
    // The limit counts taps, including those that move no line, so a long talk needs more than the
    // default 200. If it ran out, the talk would still be open and the checks below would fail.
    tap_through(m, 600);
    EXPECT_EQ(get_int("opning"), 5);
    EXPECT_EQ(get_int("story_flg"), 1);
}

// The refusal stays in the castle: it must reach the same "opning" 5 and stage 1 as the battle's
// return, but without any scene request.
TEST_F(Map2_1Test, NoRunsTheSparringWithTheMessengerAndEndsTheSameWay) {
    set_int("opning", 4);
    set_int("english", 1);
    Map2_1* m = castle(6, 0);
    stand(m, 922, 1080, 13);
    talk_to(m);
    ASSERT_TRUE(step_to(m, "ask"));
    ASSERT_TRUE(g.tap_picture("no.png"));
    g.advance();
    EXPECT_TRUE(g.played("play_effect", "battle_return.mp3"));
    EXPECT_EQ(row_id(m), "declined");
    ASSERT_TRUE(step_to(m, "messenger"));
    // The messenger walks in: taps wait, then his line types with his plate.
    EXPECT_FALSE(window_shown(m));
    engine::Sprite* messenger = m->figure("figure0");
    ASSERT_NE(messenger, nullptr);
    EXPECT_TRUE(messenger->visible());
    next();
    EXPECT_EQ(row_id(m), "messenger") << "taps wait for the walk";
    g.advance_seconds(1.0);
    EXPECT_TRUE(window_shown(m));
    // He stops 225 short of the leader's x of 922, which is five tiles of 45.
    EXPECT_EQ(messenger->position(), (engine::Vec2{697, 1080}));
    EXPECT_EQ(m->rec().name_label->text(), "Soldier2");
    ASSERT_TRUE(step_to(m, "practice_over"));
    g.advance_seconds(1.0);
    EXPECT_FALSE(messenger->visible());
    EXPECT_EQ(m->rec().name_label->text(), "Soldier");
    tap_through(m, 600);
    EXPECT_EQ(get_int("opning"), 5);
    EXPECT_EQ(get_int("story_flg"), 1);
    EXPECT_TRUE(scene_requests().empty());
}

// The king pays his 1000 Ril whole, past the purse's cap.
TEST_F(Map2_1Test, TheCommissionPaysItsMoneyWholeAndRubiesWithTheStageOnTheLastTap) {
    // With "newgameplus" 0 the rubies go from 3 to 5, with 1 they stay at 3. The last case starts
    // at 99500 gold and must end at 100500, so the payment may not be clamped.
    struct Case {
        int plus, gold, want_gold, want_ruby;
    } cases[] = {{0, 100, 1100, 5}, {1, 100, 1100, 3}, {0, 99500, 100500, 5}};
    for (const Case& c : cases) {
        set_int("newgameplus", c.plus);
        set_int("gold", c.gold);
        set_int("ruby", 3);
        // Opening the castle also writes stage 1 back, undoing the 2 that the previous case left
        // in the store.
        Map2_1* m = castle(4, 1);
        stand(m, 787, 1305, 9);
        ASSERT_EQ(m->kaiwa_no, 5);
        talk_to(m);
        EXPECT_EQ(g.music(), "bgm_e1.mp3");
        EXPECT_EQ(get_int("voice_event"), 6);
        ASSERT_TRUE(step_to_last(m));
        // Reaching the last line must change nothing yet. Stage, gold and rubies move together on
        // the tap that closes the talk.
        EXPECT_EQ(get_int("story_flg"), 1);
        EXPECT_EQ(get_int("gold"), c.gold);
        next();
        EXPECT_EQ(m->kaiwa_cnt, 0);
        EXPECT_FALSE(window_shown(m));
        EXPECT_EQ(get_int("story_flg"), 2);
        EXPECT_EQ(get_int("gold"), c.want_gold);
        EXPECT_EQ(get_int("ruby"), c.want_ruby);
        EXPECT_EQ(g.music(), "bgm_f2.mp3");
        EXPECT_EQ(get_int("eventstop"), 0);
    }
}

// Before the summons and on the evening of the rest the king's talk shows an empty line, and the
// next touch closes it where the hero stands.
TEST_F(Map2_1Test, TheKingHasNoWordAtStagesZeroAndSix) {
    for (int stage : {0, 6}) {
        Map2_1* m = castle(4, stage);
        stand(m, 787, 1305, 9);
        talk_to(m);
        EXPECT_EQ(m->kaiwa_max, 1) << stage;
        EXPECT_TRUE(window_shown(m));
        // The window is open although its text is empty, so the one tap below is still needed to
        // close the talk.
        EXPECT_TRUE(m->talk.text().empty());
        next();
        EXPECT_EQ(m->kaiwa_cnt, 0);
        EXPECT_TRUE(scene_requests().empty());
        EXPECT_EQ(get_int("story_flg"), stage);
    }
}

TEST_F(Map2_1Test, TheReportFadesForTwoSecondsThenRetypesTheLine) {
    Map2_1* m = castle(4, 4);
    stand(m, 787, 1305, 9);
    EXPECT_EQ(m->kaiwa_max, 20);
    talk_to(m);
    EXPECT_EQ(get_int("voice_event"), 19);
    ASSERT_TRUE(step_to(m, "report_fade"));
    EXPECT_FALSE(window_shown(m));
    // Halfway through the fade, a tap must leave the row where it is.
    g.advance_seconds(1.0);
    next();
    EXPECT_EQ(row_id(m), "report_fade") << "taps wait for the fade";
    // Stepping frame by frame stops at the first frame that shows the window again. A fixed longer
    // wait could let the line finish typing, and the check on mes_cnt would then fail.
    for (int f = 0; f < 90 && !window_shown(m); ++f) g.advance();
    EXPECT_TRUE(window_shown(m));
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    EXPECT_LT(m->mes_cnt, m->mes_len);  // typed again from its start
    tap_through(m);
    EXPECT_EQ(get_int("story_flg"), 5);
}

TEST_F(Map2_1Test, TheInnIsFreeAndOnlyTheNightAfterTheReportMovesTheStory) {
    // Stage 5 must become 6 while stage 3 stays 3. An empty purse shows that no gold is asked, and
    // HP is set back to 1 because the round before refilled it.
    for (int stage : {5, 3}) {
        set_int("gold", 0);
        set_int("now_hp1", 1);
        set_int("max_hp1", 30);
        Map2_1* m = castle(1, stage);
        stand(m, 877, 1755, 9);
        ASSERT_EQ(m->kaiwa_no, 1);
        talk_to(m);
        ASSERT_TRUE(step_to(m, "ask"));
        ASSERT_TRUE(g.tap_picture("yes.png"));
        g.advance();
        EXPECT_EQ(row_id(m), "agreed");
        next();
        next();
        g.advance_seconds(8.2);
        EXPECT_EQ(m->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("story_flg"), stage == 5 ? 6 : 3);
        EXPECT_EQ(get_int("now_hp1"), 30);
        EXPECT_EQ(get_int("gold"), 0);
        EXPECT_TRUE(g.played("play_effect", "yado.mp3"));
        EXPECT_EQ(get_int("animestop"), 0);
    }
}

TEST_F(Map2_1Test, TheWoodcutterRunsWhenTheHeroStepsIntoTheBand) {
    // The cases bracket the band: x 1372 fires and 1327 does not, y 1395 to 1485 fires, while 1350
    // and 1530, one tile of 45 beyond on either side, do not.
    struct Case {
        int x, y;
        bool fires;
    } cases[] = {{1372, 1395, true}, {1372, 1440, true}, {1597, 1485, true}, {1327, 1440, false},
                 {1372, 1530, false}, {1372, 1350, false}};
    for (const Case& c : cases) {
        Map2_1* m = castle(1, 6);
        stand(m, c.x, c.y, 1);
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        engine::Sprite* w = m->figure("figure0");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->visible(), c.fires);
        if (!c.fires) continue;
        EXPECT_EQ(get_int("animestop"), 1);
        // The two waits pin the end of the run: 3.9 s after stand() the stage is still 6, and by
        // 4.1 s it is 7.
        g.advance_seconds(3.9);
        EXPECT_EQ(get_int("story_flg"), 6);
        g.advance_seconds(0.2);
        EXPECT_EQ(get_int("story_flg"), 7);
        EXPECT_FALSE(w->visible());
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_EQ(get_int("animestop"), 0);
    }
}

TEST_F(Map2_1Test, TheAlarmTurnsTheHeroUpWalksHimForwardAndEndsAtStageEight) {
    Map2_1* m = castle(4, 7);
    ticks(1);
    // Dividing by 4 keeps the facing and drops the step within it, so codes 8 to 11 all count as
    // up whichever step he is on.
    EXPECT_EQ(m->pc_dir / 4, 9 / 4);  // turned up, marking time
    EXPECT_EQ(m->kaiwa_no, 5);
    EXPECT_EQ(g.music(), "bgm_e5.mp3");
    EXPECT_EQ(get_int("voice_event"), 20);
    ASSERT_TRUE(step_to(m, "sid_steps_forward"));
    // The stored position already holds the target when the step begins. The sprite is compared
    // only after the wait, once it has caught up.
    EXPECT_EQ(m->pc_x, 787);
    EXPECT_EQ(m->pc_y, 1125);
    EXPECT_FALSE(window_shown(m));
    next();
    EXPECT_EQ(row_id(m), "sid_steps_forward") << "taps wait for the step";
    g.advance_seconds(1.05);
    EXPECT_EQ(m->rec().pc_sprite1->position(), (engine::Vec2{787, 1125}));
    EXPECT_TRUE(window_shown(m));
    next();
    EXPECT_EQ(row_id(m), "king_startled");
    EXPECT_EQ(m->rec().hum[6]->anime(), "FRONT6");
    tap_through(m, 600);  // through the fanfare's 7 s before Sid answers
    EXPECT_EQ(get_int("story_flg"), 8);
    EXPECT_FALSE(m->is_scheduled("figures"));  // the people tick has stopped
}

TEST_F(Map2_1Test, WakingPausesThreeSecondsThenRefillsTheHeroAtStageTen) {
    set_int("now_hp1", 2);
    set_int("max_hp1", 40);
    set_int("now_mp1", 0);
    set_int("max_mp1", 12);
    Map2_1* m = castle(0, 9, 0);
    ticks(1);
    EXPECT_EQ(m->position(), (engine::Vec2{-512, -1232}));
    EXPECT_EQ(m->kaiwa_no, 25);
    EXPECT_EQ(get_int("voice_event"), 26);
    // This tap falls inside the three-second pause, so the count must stay at 1. The same tap
    // after 3.1 s moves on to the soldier.
    next();
    EXPECT_EQ(m->kaiwa_cnt, 1);
    g.advance_seconds(3.1);
    next();
    EXPECT_EQ(row_id(m), "soldier_sees");
    tap_through(m);
    EXPECT_EQ(get_int("story_flg"), 10);
    // Both values are refilled to their stored maxima, HP from 2 to 40 and MP from 0 to 12.
    EXPECT_EQ(get_int("now_hp1"), 40);
    EXPECT_EQ(get_int("now_mp1"), 12);
}

TEST_F(Map2_1Test, ClosingTheMenuNeverCrashesAndTheHeroMarksTimeOnlyInAStoryTalk) {
    // Entry 4 at stage 7 is left out because the alarm starts there by itself. It is the contrast
    // checked after the loop.
    struct Case {
        int entry, stage;
    } cases[] = {{1, 0}, {4, 0}, {5, 0}, {6, 0}, {1, 6}, {4, 6}, {5, 6}, {6, 6}, {1, 7}, {5, 7}, {6, 7}};
    for (const Case& c : cases) {
        Map2_1* m = castle(c.entry, c.stage);
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << " stage " << c.stage);
        // The ticks after each write let the castle see the menu open and then closed before the
        // picture is taken.
        set_int("menu", 1);
        ticks();
        set_int("menu", 0);
        ticks();
        std::string pic = m->rec().pc_sprite1->picture();
        g.advance_seconds(1.5);
        EXPECT_EQ(m->rec().pc_sprite1->picture(), pic);
    }
    // In the alarm, he does.
    Map2_1* m = castle(4, 7);
    ticks();
    std::string pic = m->rec().pc_sprite1->picture();
    // The wait has to end on a different step picture from the one saved. If the stepping pace
    // changes, 1.5 s could land on the same picture again.
    g.advance_seconds(1.5);
    EXPECT_NE(m->rec().pc_sprite1->picture(), pic);
}

}  // namespace
}  // namespace ril::test
