// Timers: interval, at most once a frame, rescheduling, once, and member-function keys.
#include <gtest/gtest.h>

#include "harness/harness.hpp"
#include "scene_support.hpp"

using namespace engine;

namespace {

struct IntervalCase {
    float interval;
    int frames;
    int fires;
};

class TimerInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(TimerInterval, FiresOncePerElapsedIntervalAndAtMostOnceAFrame) {
    harness::Game g;
    auto* s = Scene::create();
    g.run(s);
    int fires = 0;
    s->schedule("t", [&](float) { ++fires; }, GetParam().interval);
    g.advance(GetParam().frames);
    EXPECT_EQ(fires, GetParam().fires);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerInterval,
                         ::testing::Values(IntervalCase{0.01f, 30, 30},   // shorter than a frame: once a frame
                                           IntervalCase{0.0f, 5, 5},
                                           IntervalCase{0.1f, 60, 10},    // exactly 6 frames
                                           IntervalCase{0.135f, 60, 6},   // restarts at 0: every 9 frames
                                           IntervalCase{1.0f, 59, 0}));

TEST(Timer, ElapsedTimeIsPassedAndRescheduleKeepsElapsedButTakesNewInterval) {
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
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0], f0 + 31);
    EXPECT_NEAR(last_dt, 31 / 60.0, 1e-4);
    g.advance(15);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[1], f0 + 46);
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
