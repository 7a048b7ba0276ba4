// The pad on screen: codes written to "move", pushed pictures, the OK button, layouts.
#include <gtest/gtest.h>

#include "engine/audio.hpp"
#include "engine/store.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/KeyLayer.hpp"
#include "harness/harness.hpp"

namespace ril::test {
namespace {

class PadLayer : public ::testing::Test {
protected:
    void SetUp() override { g.run(KeyLayer::scene(), true); }
    int move() const { return get_int("move"); }
    bool ok_shown() const { return harness::Game::shown(btn_iok); }
    harness::Game g;
};

TEST_F(PadLayer, SlidingFromUpToRightTurnsWithoutStopping) {
    std::vector<int> seen;
    g.press(320, 300);
    seen.push_back(move());
    EXPECT_EQ(btn_ue->picture(), "ue_pushed.png");
    EXPECT_FALSE(ok_shown());
    g.drag(380, 250);  // between the arrows: the last code holds, every arrow looks normal
    seen.push_back(move());
    EXPECT_EQ(btn_ue->picture(), "ue.png");
    g.drag(435, 190);
    seen.push_back(move());
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(btn_ue->picture(), "ue.png");
    EXPECT_EQ(btn_migi->picture(), "migi_pushed.png");
    EXPECT_FALSE(ok_shown());
    g.release(435, 190);
    EXPECT_EQ(move(), 0);
    EXPECT_TRUE(ok_shown());
    EXPECT_EQ(btn_migi->picture(), "migi.png");
}

TEST_F(PadLayer, ATouchOutsideIsClaimedAndChangesNothing) {
    g.press(600, 1000);
    EXPECT_EQ(move(), 0);
    EXPECT_TRUE(ok_shown());
    g.drag(205, 190);
    EXPECT_EQ(move(), 4);
    g.release(205, 190);
    EXPECT_EQ(move(), 0);
}

TEST_F(PadLayer, TwoFingersShareTheArrowsAndEitherReleaseStops) {
    g.press(320, 300, 0);
    g.press(205, 190, 1);  // a second finger: the first arrow keeps its look
    EXPECT_EQ(move(), 4);
    EXPECT_EQ(btn_ue->picture(), "ue_pushed.png");
    EXPECT_EQ(btn_hidari->picture(), "hidari_pushed.png");
    g.release(205, 190, 1);
    EXPECT_EQ(move(), 0);
    EXPECT_EQ(btn_ue->picture(), "ue.png");
    EXPECT_EQ(btn_hidari->picture(), "hidari.png");
    EXPECT_TRUE(ok_shown());
}

TEST_F(PadLayer, OkWritesFiveAndPlaysItsSoundButNotWhileAnArrowIsHeld) {
    g.press(320, 80, 0);
    g.clear_audio();
    g.tap(435, 410, 1);  // OK is hidden while "down" is held; the lifted finger stops the walk
    EXPECT_EQ(move(), 0);
    EXPECT_FALSE(g.played("play_effect", "se_btn2.mp3"));
    g.release(320, 80, 0);
    g.tap(435, 410);
    EXPECT_EQ(move(), 5);
    EXPECT_TRUE(g.played("play_effect", "se_btn2.mp3"));
}

TEST_F(PadLayer, LayoutsFollowKeyPos) {
    struct Row {
        int key_pos;
        bool stored;
        PadPoint up, ok;
    } rows[] = {
        {1, true, {220, 300}, {105, 410}},
        {3, true, {420, 300}, {535, 410}},
        {2, true, {320, 300}, {435, 410}},
        {0, false, {320, 300}, {435, 410}},  // never set: the middle
    };
    for (const auto& r : rows) {
        engine::set_store(engine::make_memory_store());
        if (r.stored) set_int("key_pos", r.key_pos);
        g.run(KeyLayer::scene(), true);
        EXPECT_EQ(btn_ue->position(), (engine::Vec2{r.up.x, r.up.y})) << r.key_pos;
        EXPECT_EQ(btn_ok->position(), (engine::Vec2{r.ok.x, r.ok.y})) << r.key_pos;
    }
    // The menu's settings page moves the live pad without a rebuild.
    set_int("key_pos", 1);
    KeyLayer::Key_Pos_Change();
    g.press(335, 190);
    EXPECT_EQ(move(), 3);
}

}  // namespace
}  // namespace ril::test
