// The confectioner's village at stage 93: Kaya in the shop, whose talk opens the follow-up only
// once all sixteen villagers have been heard.
#include <string>

#include "kawagoe_fixture.hpp"

namespace ril::test {
namespace {

using Confectioner = KawagoeTest;

// Stage 92: the arrival starts on the first ticks of any build (continue replays it), its walk
// holds taps, and its end leaves the prince alone at stage 93, the village rebuilt at entry 0.
TEST_F(Confectioner, TheArrivalSendsKayaToTheShopAndThePrinceOnAlone) {
    for (int entry : {0, 99}) {
        SCOPED_TRACE(entry);
        // Set again for each entry, because the round played to its end leaves the count at 1.
        set_int("member", 2);
        place::ContentPlace* p = at("Map65_1", 92, entry);
        clear_scene_requests();
        g.advance_seconds(0.3);
        EXPECT_FALSE(p->talk.window_open()) << "the first line waits out a 2 s pause";
        // Together with the 0.3 s above this makes 2.3 s, just past the pause, so the talk has
        // opened by now.
        g.advance_seconds(2);
        ASSERT_EQ(p->kaiwa_no, 25);
        EXPECT_EQ(p->kaiwa_max, 32);
        EXPECT_EQ(get_int("voice_event"), 128);
        EXPECT_EQ(g.music(), "bgm_e11.mp3");
        ASSERT_NE(p->figure("kaya"), nullptr);
        EXPECT_FALSE(p->record().pc_sprite(1)->visible()) << "she acts as a figure";
        // Entry 99 only has to prove that the same scene starts; its course and ending are
        // followed once, through entry 0.
        if (entry == 99) continue;
        ASSERT_TRUE(step_to(p, "kaya_runs_off"));
        next();
        EXPECT_EQ(row_id(p), "kaya_runs_off") << "taps wait for her walk";
        // The walk has to finish before her position is read and before further taps can move the
        // talk on.
        g.advance_seconds(2.6);
        EXPECT_EQ(p->figure("kaya")->position(), (engine::Vec2{1282, 1305}));
        tap_out(p);
        ASSERT_TRUE(until_request(0.5));
        EXPECT_EQ(last_request(), (SceneRequest{"Map65_1", 0, 3.0f}));
        EXPECT_EQ(get_int("member"), 1);
        EXPECT_EQ(get_int("story_flg"), 93);
    }
    place::ContentPlace* p = at("Map65_1", 93, 0);
    g.advance_seconds(0.3);
    EXPECT_EQ(p->tmx, "map65_2.tmx");
    EXPECT_EQ(p->kaiwa_cnt, 0) << "the free village of stage 93";
    EXPECT_EQ(g.music(), "bgm_f3.mp3");
}

// Entry 1 at stage 93: the follow-up in the shop; its end brings Kaya back as the second member
// at stage 94, the village built again at entry 2.
TEST_F(Confectioner, TheFollowUpBringsKayaBackAtStage94) {
    // One member is the state the arrival's end leaves, so the 2 checked at the end must come from
    // this talk.
    set_int("member", 1);
    place::ContentPlace* p = at("Map65_1", 93, 1);
    clear_scene_requests();
    g.advance_seconds(0.3);
    EXPECT_FALSE(p->talk.window_open()) << "the first line waits out a 2 s pause";
    g.advance_seconds(2);
    ASSERT_EQ(p->kaiwa_no, 26);
    EXPECT_FALSE(p->rec().hum[17]->figure()->visible()) << "the confectioner's figure stands in for him";
    EXPECT_EQ(p->kaiwa_max, 64);
    EXPECT_EQ(get_int("voice_event"), 129);
    EXPECT_EQ(p->tmx, "map65_2.tmx");
    EXPECT_EQ(g.music(), "bgm_e11.mp3");
    EXPECT_FALSE(p->record().pc_sprite(0)->visible()) << "the figures act";
    ASSERT_TRUE(step_to(p, "this_way"));
    next();
    EXPECT_EQ(row_id(p), "this_way") << "taps wait for the confectioner's walk";
    // Each round taps and then lets 0.3 s pass, since taps alone cannot get through the walks. The
    // limit of 400 rounds, 120 s of game time, turns a talk that never ends into a failure at the
    // assertion below instead of a hang.
    for (int i = 0; i < 400 && scene_requests().empty(); ++i) {
        next();
        g.advance_seconds(0.3);
    }
    ASSERT_FALSE(scene_requests().empty());
    EXPECT_EQ(last_request(), (SceneRequest{"Map65_1", 2, 3.0f}));
    EXPECT_EQ(p->kaiwa_cnt, p->kaiwa_max) << "it ends on its last line";
    EXPECT_EQ(get_int("member"), 2);
    EXPECT_EQ(get_int("story_flg"), 94);

    p = at("Map65_1", 94, 2);
    g.advance_seconds(0.3);
    EXPECT_EQ(p->pc_x, 3082);
    EXPECT_EQ(p->pc_y, 945);
    EXPECT_TRUE(p->record().pc_sprite(1)->visible()) << "Kaya walks with him again";
    // rfind with start position 0 can only match at the very beginning, so this tests the
    // picture's prefix and accepts any of her frames.
    EXPECT_EQ(p->record().pc_sprite(1)->picture().rfind("pc7_", 0), 0u);
    EXPECT_EQ(p->kaiwa_cnt, 0);
}

TEST_F(Confectioner, KayasTalkOpensTheFollowUpOnlyWhenAllSixteenAreHeard) {
    // The missing column is the number of the one villager left unheard: 16 and 1 try both ends of
    // the range, and 0 matches none of them, so all sixteen are heard. Stages 91 and 94 have
    // everyone heard and still offer no talk, which shows the stage is checked separately.
    struct Case { int stage, missing, value; bool offered, opens; } cases[] = {
        {93, 16, 1, true, false}, {93, 1, 1, true, false}, {93, 0, 1, true, true},
        {93, 0, 2, true, true},   // any non-zero counts
        {91, 0, 1, false, false}, {94, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " missing " + std::to_string(c.missing));
        // All sixteen flags are rewritten for each case, so nothing heard in an earlier case
        // carries over.
        for (int f = 1; f <= 16; ++f) set_int(key("map65_kaiwa%d", f), f == c.missing ? 0 : c.value);
        place::PlaceLayer* p = build("Map65_1", c.stage, 2);
        g.advance_seconds(0.3);
        // Cleared after the first ticks, so a request found later can only come from the talk.
        clear_scene_requests();
        EXPECT_EQ(p->tmx, c.stage == 93 ? "map65_2.tmx" : "map65_1.tmx");
        // One square to the right of her spot, facing left.
        look(p, 3127 + 45, 945, 5);
        if (!c.offered) {
            EXPECT_EQ(p->kaiwa_no, 0) << "no talk and no mark outside stage 93";
            continue;
        }
        ASSERT_EQ(p->kaiwa_no, 24);
        ok();
        EXPECT_EQ(get_int("eventstop"), 1);
        tap_out(p);
        // Waits for a request only where one is due; the other cases pass straight on to the
        // checks below.
        ASSERT_TRUE(!c.opens || until_request(0.5));
        if (c.opens) {
            EXPECT_EQ(last_request(), (SceneRequest{"Map65_1", 1, 3.0f}));
            continue;
        }
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("eventstop"), 0);
        // A full second without a request shows that the talk closed with nothing pending, not
        // merely late.
        g.advance_seconds(1);
        EXPECT_TRUE(scene_requests().empty());
        look(p, 3127 + 45, 945, 5);
        EXPECT_EQ(p->kaiwa_no, 24) << "talking again repeats the test";
    }
}

}  // namespace
}  // namespace ril::test
