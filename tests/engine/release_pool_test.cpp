// A tree built and dropped within one frame is freed once, parent and children alike.
#include <gtest/gtest.h>

#include "engine/director.hpp"

namespace {

// Counts live instances. The count is signed, so a leak leaves it above zero and a second
// destructor run would take it below.
struct Counted : engine::Layer {
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};

TEST(ReleasePool, SceneReplacedInTheFrameItWasBuiltFreesItsChildrenOnce) {
    engine::director().reset();
    Counted::alive = 0;
    engine::Scene* first = engine::Scene::create();
    first->add_child(engine::make<Counted>());
    first->add_child(engine::make<Counted>());
    engine::director().run_scene(first);
    // The first scene is replaced before any frame has run, so it is dropped in the same frame
    // that built it.
    engine::director().replace_scene(engine::Scene::create());
    engine::director().step_frame();
    EXPECT_EQ(Counted::alive, 0);

    engine::Scene* again = engine::Scene::create();
    again->add_child(engine::make<Counted>());
    engine::director().run_scene(again);
    // Here no frame is stepped: reset() alone must free the running scene and its child.
    engine::director().reset();
    EXPECT_EQ(Counted::alive, 0);
}

}  // namespace
