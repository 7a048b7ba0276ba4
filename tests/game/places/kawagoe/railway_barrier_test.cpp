// The old railway line into the third chapter and the barrier gate: where each entry stands the
// party, the line's way back east, its researchers, and the gate shut or open by the story.
#include <string>

#include "../nishi/nishi_fixture.hpp"

namespace ril::test {
namespace {

class RailwayLine : public NishiTest {
protected:
    // Opens the talk in reach and taps it closed: the lines it showed.
    int lines_of(place::PlaceLayer* p) {
        ok();
        int shown = 1;
        for (; shown < 10 && p->kaiwa_cnt != 0; ++shown) next();
        return shown - 1;
    }
};
using Barrier = RailwayLine;

TEST_F(RailwayLine, EachEntryStandsThePartyOnItsPart) {
    check_entries("Map97_1", "bgm_e2.mp3",
                  {
                      {126, 3, 2, "map97_2.tmx", 2722, 1935, 5, 229},  // from the town across the water
                      {126, 0, 1, "map97_1.tmx", 922, 810, 9, 229},    // from the world map; continue
                      {127, 1, 1, "map97_1.tmx", 922, 2385, 1, 229},
                      {127, 2, 2, "map97_2.tmx", 877, 1035, 9, 229},
                      {127, 7, 1, "map97_1.tmx", 922, 810, 9, 229},    // no caller stores it: the world map's
                  });
    auto* p = static_cast<place::ContentPlace*>(build("Map97_1", 126, 3));
    EXPECT_EQ(p->position(), (engine::Vec2{-2402, -1367}));
    EXPECT_EQ(get_int("start_pos"), 0);
}

TEST_F(RailwayLine, ThreeStepsEastLeadBackToTheTownAcrossTheWater) {
    place::PlaceLayer* p = build("Map97_1", 126, 3);
    walk(p, 3, 2);
    EXPECT_EQ(p->pc_x, 2812);
    g.advance_seconds(0.5);
    EXPECT_TRUE(scene_requests().empty()) << "still on the line";
    walk(p, 3, 1);
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(last_request(), (SceneRequest{"Map61_1", 4, 2.0f}));
}

// The researchers say the same at every stage, in both languages, and write nothing.
TEST_F(RailwayLine, TheResearchersTalkAtEveryStageAndWriteNothing) {
    struct Case { int stage, english, x, y, talk, lines; } cases[] = {
        {126, 0, 967, 1260, 1, 3}, {126, 1, 1012, 1215, 2, 2}, {140, 1, 967, 1260, 1, 3}, {140, 0, 1012, 1215, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " english " << c.english << " talk " << c.talk);
        set_int("english", c.english);
        place::PlaceLayer* p = build("Map97_1", c.stage, 0);
        face_up_to(p, c.x, c.y);
        ASSERT_EQ(p->kaiwa_no, c.talk);
        EXPECT_EQ(p->record().bikuri->picture(), "hanasu.png");
        EXPECT_EQ(p->record().bikuri->position(), (engine::Vec2{float(c.x), float(c.y + 90)}));
        EXPECT_EQ(lines_of(p), c.lines);
        EXPECT_EQ(get_int("story_flg"), c.stage);
        EXPECT_EQ(get_int("eventstop"), 0);
    }
}

// The gate by the story: shut until the king's leave and the scholar's account are both given,
// its guard in the gateway; open, the guard aside and the way south through.
TEST_F(Barrier, TheStoryAndTheScholarsAccountOpenTheGate) {
    struct Case {
        int stage, map95flg;
        const char* tmx;
        int guard_x, guard_y;
        const char* anime;
        int lines;
        bool through;
    } cases[] = {
        {126, 0, "map98_1.tmx", 832, 1260, "BACK1", 1, false},
        {126, 1, "map98_1.tmx", 832, 1260, "BACK1", 1, false},
        {127, 0, "map98_1.tmx", 832, 1260, "BACK1", 4, false},
        {127, 1, "map98_2.tmx", 787, 1170, "FRONT1", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " map95flg " << c.map95flg);
        set_int("map95flg", c.map95flg);
        auto* p = static_cast<place::ContentPlace*>(build("Map98_1", c.stage, 0));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(get_int("lastmap"), 230);
        EXPECT_EQ(g.music(), "bgm_f6.mp3");
        const Human* guard = p->rec().hum[1];
        EXPECT_EQ(guard->figure()->position(), (engine::Vec2{float(c.guard_x), float(c.guard_y)}));
        EXPECT_EQ(guard->anime(), c.anime);
        // The guard, from two squares above (the way the party comes down from the north).
        look(p, c.guard_x, c.guard_y + 90, 1);
        ASSERT_EQ(p->kaiwa_no, 1);
        EXPECT_EQ(lines_of(p), c.lines);
        // South, down the middle to the way out.
        stand(p, 832, 1305, 1);
        walk(p, 2, 15);
        const bool left = until_request(2.5);
        EXPECT_EQ(left, c.through);
        if (c.through) EXPECT_EQ(last_request(), (SceneRequest{"Field13_2", 1, 2.0f}));
        else EXPECT_EQ(p->pc_y, 1305) << "the shut gate holds the way";
    }
}

TEST_F(Barrier, EachSideStandsThePartyFacingAway) {
    struct Case { int entry, stage, map95flg, x, y, dir, view_y; } cases[] = {
        {1, 127, 1, 832, 675, 9, -107}, {0, 127, 1, 832, 1575, 1, -1007},
        {6, 126, 0, 832, 1575, 1, -1007}, {1, 126, 0, 832, 675, 9, -107},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        set_int("map95flg", c.map95flg);
        auto* p = static_cast<place::ContentPlace*>(build("Map98_1", c.stage, c.entry));
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), leader_picture(c.dir));
        EXPECT_EQ(p->position(), (engine::Vec2{-512, float(c.view_y)}));
    }
}

// The hidden garment, under its mark in either gate state, is taken once; full bags leave it.
TEST_F(Barrier, TheHiddenGarmentIsTakenOnceInEitherGateState) {
    check_chests({{"Map98_1", 126, 1, 922, 1215, 3, "item98_1_1", 0, 222}});  // shut, from the south
    set_int("map95flg", 1);
    set_int("item98_1_1", 0);
    fill_bags({1, 2, 3, 4}, 14);
    place::PlaceLayer* p = build("Map98_1", 127, 0);
    face_up_to(p, 922, 1215);
    ASSERT_EQ(p->kaiwa_no, 3);
    EXPECT_EQ(p->record().bikuri->picture(), "bikuri.png");
    EXPECT_EQ(p->record().bikuri->position(), (engine::Vec2{922, 1285}));
    ok();
    tap_out(p);
    EXPECT_EQ(get_int("item98_1_1"), 1);
    p = build("Map98_1", 127, 0);
    face_up_to(p, 922, 1215);
    EXPECT_EQ(p->kaiwa_no, 0) << "taken";
}

}  // namespace
}  // namespace ril::test
