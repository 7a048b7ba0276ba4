// The Ohara underground path: the ice by story stage, the Red Gem's melting, and the spot that
// answers on its square whichever part is built.
#include "komaba_fixture.hpp"

namespace ril::test {
namespace {

using UndergroundPath = KomabaTest;

TEST_F(UndergroundPath, TheIceSpotByStageAndPart) {
    struct Case {
        int stage, entry, part;
        const char* tmx;
        int talk;  // at (832, 1080), 0: none
    } cases[] = {
        {73, 0, 1, "map53_1.tmx", 1}, {74, 1, 1, "map53_1.tmx", 1}, {75, 0, 1, "map53_2.tmx", 0},
        {74, 5, 2, "map53_3.tmx", 1}, {74, 3, 3, "map53_4.tmx", 1}, {73, 9, 1, "map53_1.tmx", 1},
        {75, 5, 2, "map53_3.tmx", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " entry " + std::to_string(c.entry));
        set_int("lastmap", 0);
        place::ContentPlace* p = at_stage("Map53_1", c.stage, c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->part, c.part);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(g.music(), "bgm_f6.mp3");
        EXPECT_EQ(get_int("lastmap"), 133);
        for (int dir : {1, 5, 9, 13}) {  // stood on, whatever the facing
            on(p, 832, 1080, dir);
            EXPECT_EQ(p->kaiwa_no, c.talk) << "facing " << dir;
        }
        if (c.talk == 0) continue;
        EXPECT_EQ(p->kaiwa_max, 2);
        EXPECT_TRUE(p->record().bikuri->visible());
        EXPECT_EQ(p->record().bikuri->position(), (engine::Vec2{832, 1140}));
        on(p, 832, 1125, 9);  // one step off the square: nothing, even facing it
        EXPECT_EQ(p->kaiwa_no, 0);
    }
}

TEST_F(UndergroundPath, TheIceLinesWriteNothing) {
    place::ContentPlace* p = at_stage("Map53_1", 73, 2);
    on(p, 832, 1080, 9);
    ok();
    EXPECT_EQ(p->kaiwa_cnt, 1);
    tap_out(p);
    EXPECT_EQ(get_int("story_flg"), 73);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_TRUE(scene_requests().empty());
}

TEST_F(UndergroundPath, TheRedGemMeltsTheIceOnce) {
    place::ContentPlace* p = at_stage("Map53_1", 74, 0);
    on(p, 832, 1080, 5);
    ok();
    EXPECT_EQ(get_int("eventstop"), 1);
    next();
    EXPECT_EQ(row_id(p), "ice_melts");
    EXPECT_TRUE(g.played("play_effect", "se_reddia.mp3"));
    EXPECT_TRUE(p->figure("glow")->visible());
    // Taps do nothing while the glow turns; it shows every one of its nine pictures.
    std::set<std::string> frames;
    for (int i = 0; i < 75; ++i) {
        if (i % 10 == 0) next();
        g.advance_seconds(0.1);
        frames.insert(p->figure("glow")->picture());
    }
    EXPECT_EQ(frames.size(), 9u);
    EXPECT_EQ(row_id(p), "ice_melts");
    EXPECT_EQ(get_int("story_flg"), 74);
    EXPECT_TRUE(scene_requests().empty());
    g.advance_seconds(0.7);
    EXPECT_EQ(get_int("story_flg"), 75);
    EXPECT_EQ(only_request(), (SceneRequest{"Map53_1", 2, 2.0f}));
    place::PlaceLayer* back = arrived();
    ASSERT_NE(back, nullptr);
    auto* path = static_cast<place::ContentPlace*>(back);
    EXPECT_EQ(path->tmx, "map53_2.tmx");
    EXPECT_EQ(back->pc_x, 832);
    EXPECT_EQ(back->pc_y, 1080);
    EXPECT_EQ(path->rec().pc_sprite1->picture(), "pc1_9.png");
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(get_int("animestop"), 0);
    on(back, 832, 1080, 9);
    EXPECT_EQ(back->kaiwa_no, 0);
}

}  // namespace
}  // namespace ril::test
