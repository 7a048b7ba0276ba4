// Urawa, the eighth castle town: arrivals and the keys of every build, the inn's price, the
// English raffle booth, the hidden treasure, and the king's audience at stage 70.
#include "komaba_fixture.hpp"

namespace ril::test {
namespace {

using UrawaTown = KomabaTest;

// Entry 99 is the revival point, while entry 5 has no point of its own and must land where entry 0
// does, at (877, 810).
TEST_F(UrawaTown, ArrivalsAndTheKeysOfEveryBuild) {
    struct Case { int entry, x, y; } cases[] = {{99, 1147, 1665}, {0, 877, 810}, {5, 877, 810}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Zeroing the three keys before each build keeps a value left by the previous case from
        // satisfying the checks below.
        set_int("lastmap", 0);
        set_int("ruura_check22", 0);
        set_int("death_return", 0);
        place::ContentPlace* p = at_stage("Map50_1", 70, c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->tmx, "map50_1.tmx");
        EXPECT_EQ(p->rec().pc_sprite1->picture(), "pc1_9.png");
        EXPECT_EQ(g.music(), "bgm_f2.mp3");
        EXPECT_EQ(get_int("lastmap"), 123);
        EXPECT_EQ(get_int("ruura_check22"), 1);
        EXPECT_EQ(get_int("death_return"), 14);
    }
}

TEST_F(UrawaTown, TheInnTakesAHundredAndFifty) {
    struct Night { int gold; int line, gold_after; } nights[] = {{150, 8, 0}, {149, 6, 149}};
    for (const Night& n : nights) {
        SCOPED_TRACE(n.gold);
        set_int("gold", n.gold);
        set_int("now_hp1", 3);
        place::ContentPlace* p = at_stage("Map50_1", 70, 0);
        on(p, 1102, 945, 9);  // across the counter
        ASSERT_EQ(p->kaiwa_no, 6);
        ok();
        next();
        next();
        answer(p, true);
        EXPECT_EQ(p->kaiwa_cnt, n.line);
        tap_out(p);
        g.advance_seconds(8.5);
        EXPECT_EQ(get_int("gold"), n.gold_after);
        // An empty purse stands for "stayed the night" here, which holds only because the paying
        // row is the one that ends at 0. A row with more gold than the price would need its own
        // flag.
        EXPECT_EQ(get_int("now_hp1"), n.gold_after == 0 ? 300 : 3);
        EXPECT_EQ(g.music(), "bgm_f2.mp3");
    }
}

TEST_F(UrawaTown, TheRaffleBoothAndTheHiddenTreasure) {
    // The booth's keeper: three lines in Japanese; in English one, closed by the second tap.
    for (int english : {0, 1}) {
        // The language is set before the build, so the line count read below belongs to a place
        // built in that language.
        set_int("english", english);
        place::ContentPlace* p = at_stage("Map50_1", 70, 0);
        on(p, 562, 1125, 5);
        ASSERT_EQ(p->kaiwa_no, 3);
        EXPECT_EQ(p->kaiwa_max, english ? 1 : 3);
        ok();
        next();
        EXPECT_EQ(p->kaiwa_cnt, english ? 0 : 2);
    }
    // The loop ends in English, so the language is put back before the treasure is tried.
    set_int("english", 0);
    // Treasure 9 has no picture, only its mark until it is taken.
    place::ContentPlace* p = at_stage("Map50_1", 70, 0);
    on(p, 1642, 1125, 9);
    ASSERT_EQ(p->kaiwa_no, 59);
    EXPECT_EQ(p->record().bikuri->picture(), "bikuri.png");
    EXPECT_EQ(p->record().bikuri->position(), (engine::Vec2{1642, 1240}));
    ok();
    tap_out(p);
    // The flag and the bag are checked together: a treasure marked as taken must also be carried.
    // The same square is then faced again to show that the spot and its mark are gone.
    EXPECT_EQ(get_int("item50_1_9"), 1);
    EXPECT_EQ(carried(1, 12), 1);
    on(p, 1642, 1125, 9);
    EXPECT_EQ(p->kaiwa_no, 0);
    EXPECT_FALSE(p->record().bikuri->visible());
}

TEST_F(UrawaTown, TheThroneRoomStartsTheAudienceAtStageSeventy) {
    // Tiles are 45 apart. The rows accept the columns 2857 to 2947 and the heights 1620 and 1665,
    // then step one tile outside to the left (2812), to the right (2992) and below (1575). The
    // last two stand on a good square at the stages just before and after 70.
    struct Case { int stage, x, y; bool starts; } cases[] = {
        {70, 2857, 1620, true},  {70, 2902, 1620, true},  {70, 2947, 1665, true},
        {70, 2812, 1620, false}, {70, 2992, 1620, false}, {70, 2902, 1575, false},
        {69, 2902, 1620, false}, {71, 2902, 1620, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        place::ContentPlace* p = at_stage("Map50_1", c.stage, 0);
        on(p, c.x, c.y, 9);
        // The map is held on the very tick that finds the trigger, before any line shows. The
        // conversation is looked for only after 2.5 s.
        EXPECT_EQ(get_int("eventstop"), c.starts ? 1 : 0);
        g.advance_seconds(2.5);
        EXPECT_EQ(p->kaiwa_no == 40 && p->kaiwa_cnt == 1, c.starts);
    }
}

TEST_F(UrawaTown, TheAudienceRunsToStageSeventyOne) {
    place::ContentPlace* p = at_stage("Map50_1", 70, 0);
    on(p, 2902, 1620, 9);
    next();  // taps wait while the curtain falls
    g.advance_seconds(1.0);
    next();
    g.advance_seconds(1.2);
    // Two taps have gone in by now, at 0 s and 1 s, and the count is still 1, so neither was kept
    // and played later.
    EXPECT_EQ(p->kaiwa_cnt, 1);
    // The scene itself moves the leader from the trigger at (2902, 1620) to (2812, 1845), two
    // tiles left and five up.
    EXPECT_EQ(p->pc_x, 2812);
    EXPECT_EQ(p->pc_y, 1845);
    EXPECT_EQ(get_int("voice_event"), 106);
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    g.advance_seconds(2.1);
    ASSERT_TRUE(step_to(p, "monsters_violent"));
    next();  // and again behind this line's curtain
    EXPECT_EQ(row_id(p), "monsters_violent");
    g.advance_seconds(4.2);
    ASSERT_TRUE(step_to_last(p));
    // The last line is still showing here. This tap closes it, and the stage, the music and the
    // released map are checked right after.
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("story_flg"), 71);
    EXPECT_EQ(g.music(), "bgm_f2.mp3");
    EXPECT_EQ(get_int("eventstop"), 0);
    // The leader stays where the audience put him, with no rebuild and no return to the trigger
    // square.
    EXPECT_EQ(p->pc_x, 2812);
    EXPECT_EQ(p->pc_y, 1845);
    // From now the king speaks his one line.
    on(p, 2812, 1890, 9);
    // The conversation keeps its number 40 after the audience, so only its length tells the two
    // apart.
    EXPECT_EQ(p->kaiwa_no, 40);
    EXPECT_EQ(p->kaiwa_max, 1);
}

TEST_F(UrawaTown, TheKingsOwnSpotAtSeventySpeaksTheAudiencesFirstLineAlone) {
    place::ContentPlace* p = at_stage("Map50_1", 70, 0);
    // Column 2812 is one tile left of the trigger's first column, 2857, so this square reaches
    // conversation 40 by facing the king and not by the trigger.
    on(p, 2812, 1890, 9);  // beside him, outside the trigger's columns
    ASSERT_EQ(p->kaiwa_no, 40);
    EXPECT_EQ(p->kaiwa_max, 1);
    ok();
    EXPECT_EQ(get_int("voice_event"), 106);
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0) << "the next tap closes it";
    EXPECT_EQ(get_int("eventstop"), 0);
    // The stage must stay at 70, since the trigger starts the audience at that stage alone and the
    // story would otherwise pass it by.
    EXPECT_EQ(get_int("story_flg"), 70);
}

}  // namespace
}  // namespace ril::test
