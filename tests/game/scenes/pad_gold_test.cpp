// The pad's codes and layouts, and the money display's texts.
#include "engine/audio.hpp"
#include "game/scenes/GoldLayer.hpp"
#include "game/scenes/KeyLayer.hpp"
#include "place_fake_view.hpp"

namespace ril::test {
namespace {

using PadTest = PlaceTest;

// The pad is driven by direct touch calls, and each step reads back the code it left in "move": 1
// for up, 3 for right.
TEST_F(PadTest, SlidingFromUpToRightTurnsWithoutStopping) {
    KeyPad pad;
    std::vector<int> seen;
    pad.touch_began({320, 300});
    seen.push_back(get_int("move"));
    pad.touch_moved({380, 250});  // between the arrows: the last code holds
    seen.push_back(get_int("move"));
    // The gap drops the pushed look while "move" keeps 1, so picture and code are checked apart.
    EXPECT_FALSE(pad.pushed(1));
    pad.touch_moved({435, 190});
    seen.push_back(get_int("move"));
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(pad.picture(1), "ue.png");
    EXPECT_EQ(pad.picture(3), "migi_pushed.png");
    EXPECT_FALSE(pad.ok_visible());
    pad.touch_ended();
    EXPECT_EQ(get_int("move"), 0);
    EXPECT_TRUE(pad.ok_visible());
    EXPECT_FALSE(pad.pushed(3));
}

TEST_F(PadTest, ATouchOutsideIsClaimedAndChangesNothing) {
    KeyPad pad;
    set_int("move", 0);
    // Claiming the touch matters for the slide below: the same finger then reaches the left arrow
    // and writes 4 without a new press.
    EXPECT_TRUE(pad.touch_began({600, 1000}));
    EXPECT_EQ(get_int("move"), 0);
    EXPECT_TRUE(pad.ok_visible());
    pad.touch_moved({205, 190});
    EXPECT_EQ(get_int("move"), 4);
}

TEST_F(PadTest, TwoFingersShareTheArrowsAndEitherReleaseStops) {
    KeyPad pad;
    pad.touch_began({320, 300});
    pad.touch_began({205, 190});  // a second finger: the first arrow keeps its look
    EXPECT_EQ(get_int("move"), 4);
    EXPECT_TRUE(pad.pushed(1));
    EXPECT_TRUE(pad.pushed(4));
    // The call names no finger, so one release zeroes "move" and lifts both arrows although two
    // touches began.
    pad.touch_ended();
    EXPECT_EQ(get_int("move"), 0);
    EXPECT_FALSE(pad.pushed(1));
    EXPECT_FALSE(pad.pushed(4));
}

TEST_F(PadTest, OkWritesFiveAndPlaysItsSound) {
    // The event log outlives a pad, so earlier sounds must go before the checks below can mean
    // anything.
    engine::clear_audio_events();
    KeyPad pad;
    pad.PushOk();
    EXPECT_EQ(get_int("move"), 5);
    ASSERT_FALSE(engine::audio_events().empty());
    EXPECT_EQ(engine::audio_events().back().name, "se_btn2.mp3");
}

TEST_F(PadTest, LayoutsFollowKeyPos) {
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
        // Without a fresh store the last row would still read the 2 stored by the row before it.
        engine::set_store(engine::make_memory_store());
        if (r.stored) set_int("key_pos", r.key_pos);
        KeyPad pad;
        EXPECT_EQ(pad.layout().up, r.up) << r.key_pos;
        EXPECT_EQ(pad.layout().ok, r.ok) << r.key_pos;
    }
    KeyPad pad;
    set_int("key_pos", 1);
    pad.relayout();  // the menu's settings page moves the live pad
    // Layout 1 puts up at x 220 instead of 320, so the right arrow touched at x 435 in the first
    // test is now hit at 335.
    pad.touch_began({335, 190});
    EXPECT_EQ(get_int("move"), 3);
}

TEST_F(PadTest, TheMoneyDisplayShowsThePurseInForce) {
    EXPECT_EQ(GoldLayer::gold_text(), "0 R");  // no purse stored
    EXPECT_EQ(GoldLayer::orb_text(), "×0");
    set_int("gold", 9999999);
    set_int("gold2", 120);
    set_int("ruby", 4);
    struct Row {
        int story;
        const char* text;
    } rows[] = {{83, "9999999 R"}, {84, "120 R"}, {124, "120 R"}, {125, "9999999 R"}};
    // The rows stand on both sides of each switch: story_flg 84 and 124 show "gold2", 83 and 125
    // show "gold".
    for (const auto& r : rows) {
        set_int("story_flg", r.story);
        EXPECT_EQ(GoldLayer::gold_text(), r.text) << r.story;
    }
    EXPECT_EQ(GoldLayer::ruby_text(), "×4");
}

}  // namespace
}  // namespace ril::test
