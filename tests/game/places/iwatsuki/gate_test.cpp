// The border gate by story stage: the knight barring the passage, the report, the castle news
// that rebuilds the gate with him aside, Dyze found wounded, and the hidden item of every version.
#include "harness/places.hpp"
#include "iwatsuki_fixture.hpp"

namespace ril::test {
namespace {

using Gate = IwatsukiTest;

// Entry 0 is used throughout so that the stage alone is varied; the store carries over from case
// to case, and gate() rewrites story_flg each time.
TEST_F(Gate, EachStageBuildsItsVersionAndTheKnightsWord) {
    struct Case {
        int stage;
        const char* tmx;
        const char* music;
        int knight_x;  // 0: no knight
        int lines;     // his talk faced from below (0: nobody there)
    } cases[] = {
        {51, "map37_1.tmx", "bgm_f6.mp3", 652, 1},   // turned back
        {52, "map37_1.tmx", "bgm_f6.mp3", 652, 21},  // the report (its 21st row closes it)
        {53, "map37_1.tmx", "bgm_f6.mp3", 652, 1},
        {55, "map37_1.tmx", "bgm_f6.mp3", 652, 10},  // the castle news
        {56, "map37_2.tmx", "bgm_f6.mp3", 697, 1},
        {60, "map37_2.tmx", "bgm_f6.mp3", 697, 1},
        {62, "map37_3.tmx", "bgm_e13.mp3", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        place::ContentPlace* p = gate(0, c.stage);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(g.music(), c.music);
        EXPECT_EQ(get_int("lastmap"), 92);
        EXPECT_EQ(p->pc_x, 652);
        EXPECT_EQ(p->pc_y, 1035);
        // The knight is number 1 among the people, the same number his talk returns below. The
        // size is tested first because a version without him may hold no slot 1.
        Human* knight = p->rec().hum.size() > 1 ? p->rec().hum[1] : nullptr;
        if (c.knight_x == 0) {
            EXPECT_TRUE(knight == nullptr || !knight->figure()->visible());
            continue;
        }
        ASSERT_NE(knight, nullptr);
        EXPECT_EQ(knight->figure()->position(), (engine::Vec2{float(c.knight_x), 1215}));
        // He stands at y 1215, so 1170 puts the party one 45-unit step below him, in his own
        // column: 652 while he bars the way, 697 once aside.
        EXPECT_EQ(talk_at(p, c.knight_x, 1170, 9), 1);
        EXPECT_EQ(p->kaiwa_max, c.lines);
    }
}

TEST_F(Gate, TheReportSendsDyzeToTheFortAndKeepsItsMusic) {
    place::ContentPlace* p = gate(0, 52);
    ASSERT_EQ(talk_at(p, 652, 1170, 9), 1);
    EXPECT_EQ(get_int("voice_event"), 82);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(g.music(), "bgm_e9.mp3");
    ASSERT_TRUE(step_to_last(p));
    // Reaching the last row changes nothing yet; the tap that closes the talk moves the stage from
    // 52 to 53.
    EXPECT_EQ(get_int("story_flg"), 52);
    next();
    EXPECT_EQ(get_int("story_flg"), 53);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    // A second is left for a late change, to show that the talk's bgm_e9 stays and the gate's
    // bgm_f6 does not return.
    g.advance_seconds(1.0);
    EXPECT_EQ(g.music(), "bgm_e9.mp3");
    EXPECT_TRUE(scene_requests().empty());
    // The knight's post still closes the passage.
    hold(1, 0.5);
    EXPECT_EQ(p->pc_y, 1170);
}

TEST_F(Gate, TheCastleNewsRebuildsTheGateWithTheKnightAside) {
    place::ContentPlace* p = gate(0, 55);
    ASSERT_EQ(talk_at(p, 652, 1170, 9), 1);
    EXPECT_EQ(get_int("voice_event"), 85);
    ASSERT_TRUE(step_to_last(p));
    next();
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map37_1", 2, 3.0f}));
    EXPECT_EQ(get_int("story_flg"), 56);
    g.finish_transition();
    // The rebuild opens a new place, so p is fetched again before it is read.
    p = live_place();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(static_cast<place::PlaceLayer*>(p)->start_no, 2);  // "start_pos" as the rebuild read it
    EXPECT_EQ(p->tmx, "map37_2.tmx");
    // Entry 2 stands the party where the talk was held, still facing up; only the knight has
    // moved, from x 652 to 697.
    EXPECT_EQ(p->pc_x, 652);
    EXPECT_EQ(p->pc_y, 1170);
    EXPECT_EQ(p->rec().pc_sprite1->picture(), "pc1_9.png");
    EXPECT_EQ(p->rec().hum[1]->figure()->position(), (engine::Vec2{697, 1215}));
    // The way north is open now.
    walk(p, 1, 2);
    // Two steps of 45 from 1170 make 1260, past y 1215 where he stood before.
    EXPECT_EQ(p->pc_y, 1260);
}

TEST_F(Gate, DyzeFoundWoundedFromEitherEnd) {
    for (int entry : {0, 1}) {
        SCOPED_TRACE(entry);
        set_int("english", 1);
        place::ContentPlace* p = gate(entry, 61);
        EXPECT_EQ(g.music(), "bgm_e13.mp3");
        ASSERT_NE(p->figure("lying_dyze"), nullptr);
        EXPECT_EQ(p->figure("lying_dyze")->position(), (engine::Vec2{652, 1485}));
        // Kept to show that the talk opens by itself, with the party still on its entry spot.
        const int x = p->pc_x, y = p->pc_y;
        g.advance_seconds(0.3);
        ASSERT_EQ(p->kaiwa_no, 3);  // before any step
        EXPECT_EQ(p->pc_x, x);
        EXPECT_EQ(p->pc_y, y);
        EXPECT_EQ(get_int("voice_event"), 94);
        ASSERT_TRUE(step_to(p, "party_gathers"));
        // Six taps spread over 1.8 s fall while the party is still gathering and must not turn the
        // row; by 2.2 s everyone is in place.
        tap_through(1.8);
        EXPECT_EQ(row_id(p), "party_gathers");
        g.advance_seconds(0.4);
        EXPECT_EQ(p->pc_x, 652);
        EXPECT_EQ(p->pc_y, 1575);
        EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{652, 1575}));
        // The two companions end 45 to either side of x 652, level with the lying figure, while
        // the leader stops 90 below it.
        EXPECT_EQ(p->rec().pc_sprite2->position(), (engine::Vec2{607, 1485}));
        EXPECT_EQ(p->rec().pc_sprite3->position(), (engine::Vec2{697, 1485}));
        EXPECT_EQ(plate(p), "Loussier");
        ASSERT_TRUE(step_to_last(p));
        next();
        ASSERT_TRUE(until_request(0.5));
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field6", 4, 3.0f}));
        EXPECT_EQ(get_int("story_flg"), 62);
        g.finish_transition();
        ASSERT_NE(layer(), nullptr);
        EXPECT_EQ(layer()->start_no, 4);  // the world map read its entry's "start_pos"
    }
}

TEST_F(Gate, TheHiddenItemInEveryVersion) {
    // Stage 58 lies between 56 and 60, which both build map37_2.tmx in the first test, so the
    // three stages stand for the three maps.
    for (int stage : {51, 58, 62}) {
        SCOPED_TRACE(stage);
        // The stages share one store: without this reset the item taken at 51 would already be
        // gone at 58.
        set_int("item37_1_1", 0);
        bag(1, 0, 0);
        place::ContentPlace* p = gate(0, stage);
        ASSERT_EQ(talk_at(p, 562, 1485, 9), 10);
        tap_out(p);
        EXPECT_EQ(get_int("item37_1_1"), 1);
        EXPECT_EQ(get_int("pc1_item1"), 16);
    }
}

}  // namespace
}  // namespace ril::test
