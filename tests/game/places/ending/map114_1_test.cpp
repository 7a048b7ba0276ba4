// The drag-walk test scene: steps started by touches and by the end of the step before, while a
// pad arrow is held; no wall stops the party, and the view stops at the map's edges.
#include "game/places/ending/Map114_1.hpp"
#include "game/scenes/talk_scene_fixture.hpp"

namespace ril::test {
namespace {

const engine::Vec2 kRight{435, 191}, kLeft{205, 191};  // the pad's arrows (layout 2)

class Map114_1Test : public TalkSceneTest {
protected:
    Map114_1* scene() { return open<Map114_1>(0, 0); }
};

TEST_F(Map114_1Test, ItsBuildRecordsTheBorrowedIdAndTheStepTimes) {
    for (int entry : {0, 5}) {
        Map114_1* s = open<Map114_1>(entry, entry);
        EXPECT_EQ(s->rec().pc_sprite1->position(), (engine::Vec2{832, 900})) << entry;
        EXPECT_EQ(s->position(), (engine::Vec2{-512, -647})) << entry;
        EXPECT_EQ(get_int("lastmap"), 253);
        EXPECT_EQ(g.music(), "bgm_f6.mp3");
        EXPECT_FLOAT_EQ(get_float("amove"), 0.21f);
        EXPECT_FLOAT_EQ(get_float("amove2"), 0.23f);
        EXPECT_EQ(get_int("old_move"), 0);
    }
}

TEST_F(Map114_1Test, HoldingAnArrowStepsOnStepByStepAndLiftingEndsAfterTheRunningStep) {
    Map114_1* s = scene();
    // The walk timer alone takes no step.
    set_int("move", 3);
    flush();
    g.advance_seconds(1);
    EXPECT_EQ(s->pc_x, 832);
    set_int("move", 0);
    flush();

    g.press(kRight.x, kRight.y);
    g.advance();
    EXPECT_EQ(s->pc_x, 877) << "the touch starts a step at once";
    EXPECT_EQ(get_int("old_move"), 3);
    g.advance_seconds(1.0);
    EXPECT_GE(s->pc_x, 832 + 5 * 45) << "each step's end starts the next";
    g.release(kRight.x, kRight.y);
    const int last = s->pc_x;
    g.advance_seconds(1.0);
    EXPECT_EQ(s->pc_x, last);
    EXPECT_EQ(s->rec().pc_sprite1->position().x, static_cast<float>(last));
    EXPECT_EQ(get_int("old_move"), 0);
    EXPECT_EQ(get_int("move"), 0);
}

TEST_F(Map114_1Test, StepsAndTheViewKeepThePacesItsBuildWrote) {
    Map114_1* s = scene();
    g.press(kRight.x, kRight.y);
    g.release(kRight.x, kRight.y);  // one step: 0.21 s for the party, 0.23 s for the view
    g.advance(12);
    EXPECT_LT(s->rec().pc_sprite1->position().x, 877.0f);
    const float gliding = s->position().x;
    g.advance(2);
    EXPECT_EQ(s->rec().pc_sprite1->position().x, 877.0f);
    const float glided = s->position().x;
    g.advance(30);
    EXPECT_EQ(s->position().x, glided);
    EXPECT_NE(gliding, glided) << "the view is still on its way after 0.2 s";

    s = scene();
    g.press(kRight.x, kRight.y);
    g.advance_seconds(1.0);  // steps begin at 0, 0.21, 0.42, 0.63 and 0.84 s
    EXPECT_EQ(s->pc_x, 832 + 5 * 45);
    g.release(kRight.x, kRight.y);
}

TEST_F(Map114_1Test, NoWallStopsThePartyAndTheViewStopsAtTheMapsEdge) {
    Map114_1* s = scene();
    g.press(kLeft.x, kLeft.y);
    g.advance_seconds(5.0);
    g.release(kLeft.x, kLeft.y);
    g.advance_seconds(0.5);
    EXPECT_LT(s->pc_x, 0) << "past the wall ring and the map's edge";
    EXPECT_EQ(s->position().x, 0.0f) << "the view stops at the left edge";
}

}  // namespace
}  // namespace ril::test
