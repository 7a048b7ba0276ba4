// Actions: timing, sequences, fades (also on hidden nodes), stopping, frame animations.
#include <gtest/gtest.h>

#include "harness/harness.hpp"
#include "scene_support.hpp"

using namespace engine;

namespace {

// Members are built in declaration order, so the game exists before the scene is created, and the
// constructor body then runs that scene. Tests add nodes to s and step time through g, at 60
// frames a second.
struct Fixture {
    harness::Game g;
    Scene* s = Scene::create();
    Fixture() { g.run(s); }
};

TEST(Action, ZeroLengthActionCompletesAndCallsBackOnTheNextFrame) {
    Fixture f;
    auto* n = make<Node>();
    f.s->add_child(n);
    int calls = 0;
    n->run_action(sequence(move_to(0, {50, 60}), call_func([&] { ++calls; })));
    n->run_action(call_func([&] { ++calls; }));
    // Starting an action applies nothing by itself: even a zero-length move or a bare callback
    // waits for the next frame, so the node has not moved yet.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(n->position(), Vec2(0, 0));
    f.g.advance(1);
    // One frame is enough for the sequence to finish its zero-length move and go on to the
    // callback behind it, which with the separate callback makes two calls.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(n->position(), Vec2(50, 60));
    EXPECT_EQ(n->running_actions(), 0);
}

TEST(Action, SequenceRunsStepsInOrderOnTheFrameClock) {
    Fixture f;
    auto* n = make<Node>();
    f.s->add_child(n);
    std::vector<std::uint64_t> at;
    // Records the frame number at which a callback fires, to be compared with f0, the frame on
    // which the sequence was started.
    auto mark = [&] { at.push_back(Director::instance().frames()); };
    std::uint64_t f0 = Director::instance().frames();
    n->run_action(sequence(delay_time(0.5), call_func(mark), move_by(0.5, {60, 0}), call_func(mark)));
    // 45 frames are 0.75 s: the 0.5 s delay, then half of the 0.5 s move, so x is half of 60.
    f.g.advance(45);
    EXPECT_NEAR(n->position().x, 30, 0.01);
    f.g.advance(15);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0], f0 + 30);
    EXPECT_EQ(at[1], f0 + 60);
    EXPECT_FLOAT_EQ(n->position().x, 60);
}

TEST(Action, FadeOnAHiddenNodeStillTakesItsTime) {
    Fixture f;
    auto* label = Label::create("", "Verdana-Bold", 26);
    label->set_visible(false);
    label->set_opacity(0);
    f.s->add_child(label);
    bool done = false;
    label->run_action(sequence(fade_in(2.0), call_func([&] { done = true; })));
    // The 2 s fade takes 120 frames, so it must still be unfinished after 119, though the label is
    // invisible throughout.
    f.g.advance(119);
    EXPECT_FALSE(done);
    f.g.advance(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(label->opacity(), 255);
}

TEST(Action, FadeToStartsFromTheCurrentOpacityAndCascadesToChildren) {
    Fixture f;
    auto* parent = make<Node>();
    auto* child = make<Node>();
    parent->add_child(child);
    f.s->add_child(parent);
    parent->set_opacity(100);
    parent->run_action(fade_to(1.0, 200));
    f.g.advance(30);
    // Halfway through the 60 frames, from 100 towards 200.
    EXPECT_EQ(parent->opacity(), 150);
    child->set_opacity(128);
    // The child keeps its own opacity, and what is displayed is the product of both as fractions:
    // 0.588 * 0.502, about 0.295.
    EXPECT_NEAR(child->displayed_opacity(), (150 / 255.0) * (128 / 255.0), 1e-4);
}

TEST(Action, ScaleByMultipliesAndSpawnRunsSideBySide) {
    Fixture f;
    auto* n = make<Node>();
    f.s->add_child(n);
    n->set_scale(2);
    n->run_action(spawn(scale_by(0.2, 1.5f), move_to(0.5, {10, 0})));
    f.g.advance(12);
    // 12 frames are the whole 0.2 s of the scaling, which multiplies the starting scale: 2 * 1.5.
    EXPECT_FLOAT_EQ(n->scale(), 3);
    // The spawn counts as one action and stays until its longest part, the 30-frame move, has
    // ended.
    EXPECT_EQ(n->running_actions(), 1);
    f.g.advance(18);
    EXPECT_EQ(n->running_actions(), 0);
}

TEST(Action, StoppingFromInsideACallBackEndsTheSequence) {
    Fixture f;
    auto* n = make<Node>();
    f.s->add_child(n);
    int after = 0;
    // The first step removes the very sequence that is executing it, so the second step must not
    // follow, even within the same frame.
    n->run_action(sequence(call_func([&] { n->stop_all_actions(); }), call_func([&] { ++after; })));
    auto* tagged = n->run_action(repeat_forever(delay_time(0.1)));
    tagged->set_tag(7);
    f.g.advance(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n->running_actions(), 0);

    int ticks = 0;
    n->run_action(repeat(sequence(delay_time(0.1), call_func([&] { ++ticks; })), 3))->set_tag(3);
    // A callback has no length, so repeating it forever has to yield after one call a frame rather
    // than loop within the frame.
    n->run_action(repeat_forever(call_func([&] { ++ticks; })))->set_tag(4);
    f.g.advance(5);
    n->stop_action_by_tag(4);  // once a frame for 5 frames
    f.g.advance(60);
    // Five calls came from the endless repeat before it was stopped, and three from the counted
    // one, whose 3 * 0.1 s fit well within the 65 frames.
    EXPECT_EQ(ticks, 5 + 3);
    EXPECT_EQ(n->action_by_tag(3), nullptr);
}

TEST(Action, AnimateShowsFramesAndRestoresTheOriginalWhenStopped) {
    Fixture f;
    AnimationCache::instance().add("walk", Animation::from_pictures({"a.png", "b.png"}, 0.1f));
    // Adding a name again replaces the entry.
    AnimationCache::instance().add("walk", Animation::from_pictures({"w1.png", "w2.png", "w3.png"}, 0.1f));
    auto* sp = Sprite::create("stand.png");
    f.s->add_child(sp);
    Action* a = sp->run_action(animate("walk", true));
    f.g.advance(1);
    EXPECT_EQ(sp->picture(), "w1.png");
    f.g.advance(7);  // 0.133 s
    EXPECT_EQ(sp->picture(), "w2.png");
    // Stopped partway through its second picture, the animation puts back the one the sprite had
    // before it started.
    sp->stop_action(a);
    EXPECT_EQ(sp->picture(), "stand.png");

    sp->run_action(repeat_forever(animate("walk", false)));
    f.g.advance(20);  // 0.333 s: second loop, first frame
    EXPECT_EQ(sp->picture(), "w1.png");
    sp->stop_all_actions();
    EXPECT_EQ(sp->picture(), "w1.png");  // no restore asked for

    // Repeated with restore: the first picture never shows between loops, and a stop puts back
    // the picture shown as the latest loop began.
    sp->set_texture("stand.png");
    sp->run_action(repeat_forever(animate("walk", true)));
    // 60 frames are 1 s: three loops of 0.3 s and the start of a fourth, which began while w3.png
    // was showing.
    for (int i = 0; i < 60; ++i) {
        f.g.advance(1);
        ASSERT_NE(sp->picture(), "stand.png") << "frame " << i;
    }
    sp->stop_all_actions();
    EXPECT_EQ(sp->picture(), "w3.png");  // the last frame of the loop before
}

TEST(Action, AnimateFromRectsCutsOnePicture) {
    Fixture f;
    scenetest::solid_picture("sheet.png", 90, 360, {255, 0, 0, 255});
    AnimationCache::instance().add("npc", Animation::from_rects("sheet.png", {{0, 0, 45, 90}, {45, 0, 45, 90}}, 0.5f));
    // The sprite starts on the second row, which neither animation rectangle uses, so y = 90 can
    // later come only from the restore.
    auto* sp = Sprite::create("sheet.png", {0, 90, 45, 90});
    f.s->add_child(sp);
    sp->run_action(animate("npc", true));
    // Each rectangle lasts 0.5 s, or 30 frames, so frame 31 is already on the second one.
    f.g.advance(31);
    EXPECT_FLOAT_EQ(sp->texture_rect().x, 45);
    f.g.advance(29);  // done: the original frame comes back
    EXPECT_FLOAT_EQ(sp->texture_rect().y, 90);
    EXPECT_EQ(sp->content_size(), (Size{45, 90}));
}

}  // namespace
