// Scene changes: the fade through a colour, and the plain swap.
#include <gtest/gtest.h>

#include "harness/harness.hpp"
#include "scene_support.hpp"

using namespace engine;
using scenetest::pixel;
using scenetest::Watched;

namespace {

TEST(Fade, ThroughBlackKeepsOldTimersRunningBlocksTouchesAndDestroysOldSceneAtTheEnd) {
    harness::Game g;
    // Destruction is observed through this flag, since the scene pointer must not be used once the
    // scene is gone.
    bool old_gone = false;
    auto* old_scene = make<Watched<Scene>>(&old_gone);
    old_scene->add_child(ColorLayer::create({255, 0, 0, 255}));
    int old_ticks = 0, old_touches = 0, new_ticks = 0, new_touches = 0;
    old_scene->schedule("tick", [&](float) { ++old_ticks; }, 0);
    old_scene->add_touch_listener({true, [&](const Touch&) { ++old_touches; return true; }, {}, {}, {}});
    g.run(old_scene);
    g.advance(1);

    auto* new_scene = Scene::create();
    new_scene->add_child(ColorLayer::create({0, 0, 255, 255}));
    new_scene->schedule("tick", [&](float) { ++new_ticks; }, 0);
    new_scene->add_touch_listener({true, [&](const Touch&) { ++new_touches; return true; }, {}, {}, {}});
    // The 2 s make 120 frames: the cover thickens over the old scene for the first 60, then thins
    // over the new one for the other 60.
    Director::instance().replace_scene(new_scene, 2.0f, {0, 0, 0, 255});
    EXPECT_EQ(g.scene(), new_scene);  // entered at once
    EXPECT_TRUE(new_scene->running());

    // The old scene already ticked before the change, so its count during the fade is taken from
    // this baseline.
    int old_before = old_ticks;
    g.advance(30);  // a quarter: old scene under a half-strength cover
    Color4 c = pixel(g.draw(), 320, 568);
    // Half of the red 255 shows through the black, and no blue means that the new scene is not
    // drawn yet.
    EXPECT_NEAR(c.r, 128, 3);
    EXPECT_EQ(c.b, 0);
    // This tap and the one at three quarters fall inside the fade and must reach neither scene's
    // listener.
    g.tap(320, 568);
    g.advance(60);  // three quarters: the new scene under a half-strength cover
    c = pixel(g.draw(), 320, 568);
    EXPECT_NEAR(c.b, 128, 3);
    EXPECT_EQ(c.r, 0);
    g.tap(320, 568);
    // 30 + 60 + 29 = 119 frames, so both timers have ticked 119 times: the new scene's clock runs
    // from the first frame of the fade, even while the scene is not visible.
    g.advance(29);  // one frame before the end
    EXPECT_TRUE(g.in_transition());
    EXPECT_FALSE(old_gone);
    EXPECT_EQ(old_ticks - old_before, 119);
    EXPECT_EQ(new_ticks, 119);
    EXPECT_EQ(old_touches + new_touches, 0);

    g.advance(1);
    EXPECT_FALSE(g.in_transition());
    EXPECT_TRUE(old_gone);
    EXPECT_EQ(old_ticks - old_before, 120);  // it still fired on the last frame
    EXPECT_EQ(pixel(g.draw(), 320, 568).b, 255);
    // With the fade over, the same tap gets through, and to the new scene alone.
    g.tap(320, 568);
    EXPECT_EQ(new_touches, 1);
    EXPECT_EQ(old_touches, 0);
}

TEST(Fade, AFingerDownWhenTheFadeStartsIsForgotten) {
    harness::Game g;
    int ended = 0;
    auto* s = Scene::create();
    s->add_touch_listener({false, [](const Touch&) { return true; }, {}, [&](const Touch&) { ++ended; }, {}});
    g.run(s);
    g.press(10, 10);
    // The change starts with the finger still down, which drops the press that the listener had
    // accepted.
    Director::instance().replace_scene(Scene::create(), 1.0f);
    g.release(10, 10);
    g.finish_transition();
    // Neither the release during the fade nor this one after it may be delivered as the end of
    // that press.
    g.release(10, 10);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(Director::instance().finger_down(0));
}

TEST(Fade, ReplacingDuringAFadeFinishesTheFirstOne) {
    harness::Game g;
    bool first_gone = false, second_gone = false;
    auto* first = make<Watched<Scene>>(&first_gone);
    g.run(first);
    auto* second = make<Watched<Scene>>(&second_gone);
    Director::instance().replace_scene(second, 2.0f);
    g.advance(10);
    auto* third = Scene::create();
    // Only 10 of the first fade's 120 frames have passed; it is cut short, and its incoming scene
    // becomes the outgoing one of the new fade.
    Director::instance().replace_scene(third, 1.0f, {255, 255, 255, 255});
    EXPECT_EQ(Director::instance().outgoing_scene(), second);
    g.advance(1);
    EXPECT_TRUE(first_gone);
    // The second scene has to live on while it is being faded out, and goes when that fade
    // finishes.
    EXPECT_FALSE(second_gone);
    g.finish_transition();
    EXPECT_TRUE(second_gone);
    EXPECT_EQ(g.scene(), third);
}

TEST(Fade, ZeroSecondsIsAPlainSwap) {
    harness::Game g;
    bool gone = false;
    g.run(make<Watched<Scene>>(&gone));
    auto* next = Scene::create();
    Director::instance().replace_scene(next, 0.0f);
    // Without a duration there is no transition state to wait for: the next scene is current as
    // soon as the call returns, and the old one is found destroyed a frame later.
    EXPECT_FALSE(g.in_transition());
    EXPECT_EQ(g.scene(), next);
    g.advance(1);
    EXPECT_TRUE(gone);
}

}  // namespace
