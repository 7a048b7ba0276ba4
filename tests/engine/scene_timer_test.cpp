// Timers: pace, several a frame, stalls, rescheduling, once, and member-function keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/harness.hpp"
#include "scene_support.hpp"

using namespace engine;

namespace {

struct IntervalCase {
    const char* name;
    float interval;
    bool once;
    std::vector<double> steps;  // each frame's time, one entry a frame
    int fires;
    int most_in_a_frame;
};

std::vector<double> frames(int n, double dt = kFrameSeconds) { return std::vector<double>(n, dt); }

std::vector<double> operator+(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class TimerInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(TimerInterval, KeepsItsPaceAcrossFramesAndBoundsAStall) {
    const IntervalCase& c = GetParam();
    harness::Game g;
    auto* s = Scene::create();
    g.run(s);
    int fires = 0, in_frame = 0, most = 0;
    float arg = -1;
    auto fn = [&](float dt) {
        ++fires;
        ++in_frame;
        arg = dt;
    };
    if (c.once)
        s->schedule_once("t", fn, c.interval);
    else
        s->schedule("t", fn, c.interval);
    for (double dt : c.steps) {
        in_frame = 0;
        Director::instance().step_frame(dt);
        most = std::max(most, in_frame);
    }
    EXPECT_EQ(fires, c.fires);
    EXPECT_EQ(most, c.most_in_a_frame);
    if (fires > 0) {
        EXPECT_FLOAT_EQ(arg, c.interval > 0 ? c.interval : static_cast<float>(kFrameSeconds));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimerInterval,
    ::testing::Values(
        // 0.135 s is 8.1 frames: 44 fires in 6 s, not one every 9th frame (40).
        IntervalCase{"walk", 0.135f, false, frames(360), 44, 1},
        IntervalCase{"whole_frames", 0.1f, false, frames(60), 10, 1},
        IntervalCase{"under_a_second", 1.0f, false, frames(59), 0, 0},
        // 0.01 s: 100 a second, one or two a frame.
        IntervalCase{"typewriter", 0.01f, false, frames(60), 100, 2},
        IntervalCase{"every_frame", 0.0f, false, frames(5), 5, 1},
        // A 5 s stall fires no more than one frame's worth, then the pace goes on from there.
        IntervalCase{"stall_short", 0.01f, false, frames(1, 5.0) + frames(6), 2 + 10, 2},
        IntervalCase{"stall_long", 0.135f, false, frames(1, 5.0) + frames(8), 1 + 1, 1},
        IntervalCase{"once", 0.05f, true, frames(60), 1, 1},
        IntervalCase{"once_in_a_stall", 0.01f, true, frames(1, 5.0) + frames(5), 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Timer, RescheduleKeepsElapsedButTakesNewIntervalDroppingWholeMissedIntervals) {
    harness::Game g;
    auto* s = Scene::create();
    g.run(s);
    std::vector<std::uint64_t> at;
    float last_dt = 0;
    auto fn = [&](float dt) {
        at.push_back(Director::instance().frames());
        last_dt = dt;
    };
    std::uint64_t f0 = Director::instance().frames();
    s->schedule("walk", fn, 1.0f);
    g.advance(30);
    EXPECT_TRUE(at.empty());
    s->schedule("walk", fn, 0.25f);  // half a second already elapsed
    g.advance(1);
    ASSERT_EQ(at.size(), 1u);  // two intervals are due: one fire, the rest carried is one frame
    EXPECT_EQ(at[0], f0 + 31);
    EXPECT_FLOAT_EQ(last_dt, 0.25f);
    g.advance(14);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[1], f0 + 45);
    EXPECT_TRUE(s->is_scheduled("walk"));
    s->unschedule("walk");
    g.advance(60);
    EXPECT_EQ(at.size(), 2u);
}

TEST(Timer, OnceFiresOnceAndATimerCanUnscheduleItselfOrScheduleOthers) {
    harness::Game g;
    auto* s = Scene::create();
    g.run(s);
    int once = 0, self = 0, born = 0;
    s->schedule_once("once", [&](float) { ++once; }, 0.05f);
    s->schedule("self", [&](float) {
        ++self;
        s->unschedule("self");
        // Scheduled during the frame: it starts counting on the next one.
        s->schedule("born", [&](float) { ++born; }, 0);
    }, 0);
    g.advance(1);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(born, 0);
    g.advance(5);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(born, 5);
    EXPECT_FALSE(s->is_scheduled("once"));
}

class Walker : public Layer {
public:
    int steps = 0, talks = 0;
    void walk(float) { ++steps; }
    void talk(float) { ++talks; }
};

TEST(Timer, MemberFunctionTimersAreKeyedByTheMember) {
    harness::Game g;
    auto* s = Scene::create();
    auto* w = make<Walker>();
    s->add_child(w);
    w->schedule(&Walker::walk, 0.0f);
    w->schedule(&Walker::talk, 0.0f);
    w->schedule(&Walker::walk, 0.1f);  // same member: only its interval changes
    g.run(s);
    g.advance(12);
    EXPECT_EQ(w->steps, 2);
    EXPECT_EQ(w->talks, 12);
    EXPECT_TRUE(w->is_scheduled(&Walker::talk));
    w->unschedule(&Walker::talk);
    g.advance(6);
    EXPECT_EQ(w->talks, 12);
    EXPECT_EQ(w->steps, 3);
}

TEST(Timer, WaitsUntilTheNodeIsInTheRunningScene) {
    harness::Game g;
    g.run(Scene::create());
    // Built ahead (kept alive by a Ref), its timer waits for the scene to run.
    Ref<Scene> next(Scene::create());
    auto* n = make<Node>();
    next->add_child(n);
    int fires = 0;
    n->schedule("t", [&](float) { ++fires; }, 0);
    g.advance(3);
    EXPECT_EQ(fires, 0);
    g.run(next.get());
    g.advance(3);
    EXPECT_EQ(fires, 3);
}

TEST(Timer, StoppedFrameLoopRunsNothingUntilRestarted) {
    harness::Game g;
    auto* s = Scene::create();
    g.run(s);
    int fires = 0;
    s->schedule("t", [&](float) { ++fires; }, 0);
    Director::instance().stop_animation();
    g.advance(10);
    EXPECT_EQ(fires, 0);
    Director::instance().start_animation();
    g.advance(2);
    EXPECT_EQ(fires, 2);
}

}  // namespace
