// A window draws a frame only when it differs from the one it shows: a still scene is drawn
// once, whatever its timers do, and every real change is drawn, leaving the pixels a full draw
// would leave.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "harness/harness.hpp"
#include "scene_support.hpp"

using namespace engine;
using scenetest::solid_picture;

namespace {

bool same_pixels(const Canvas& a, const Canvas& b) {
    return std::memcmp(a.pixels(), b.pixels(), static_cast<std::size_t>(a.width()) * a.height() * 4) == 0;
}

// Held, so the idle timer may still touch a node a case takes out.
struct Still {
    Scene* scene = Scene::create();
    Ref<Sprite> back{Sprite::create("redraw_red.png")};
    Ref<Sprite> front{Sprite::create("redraw_blue.png")};
    Ref<Label> label{Label::create("a", "Verdana-Bold", 30)};
    Ref<ColorLayer> shade{ColorLayer::create({0, 0, 0, 100}, 100, 100)};

    Still() {
        solid_picture("redraw_red.png", 60, 60, {255, 0, 0, 255});
        solid_picture("redraw_blue.png", 60, 60, {0, 0, 255, 255});
        solid_picture("redraw_green.png", 60, 60, {0, 255, 0, 255});
        back->set_position(300, 500);
        front->set_position(330, 530);
        label->set_position(100, 900);
        shade->set_position(400, 200);
        scene->add_child(back.get(), 1);
        scene->add_child(front.get(), 2);
        scene->add_child(label.get(), 3);
        scene->add_child(shade.get(), 4);
        // A walk tick, a clock: fires every frame and leaves everything as it is.
        scene->schedule("idle", [this](float) {
            front->set_position(front->position());
            label->set_text(label->text());
            back->set_visible(true);
            shade->set_opacity(shade->opacity());
        }, 0);
    }
};

TEST(Redraw, AStillSceneIsDrawnOnceWhateverItsTimersDo) {
    harness::Game g;
    Still s;
    g.run(s.scene);
    const std::uint64_t before = Director::instance().frames_drawn();
    EXPECT_EQ(g.advance_drawn(120), 1);
    EXPECT_EQ(Director::instance().frames_drawn() - before, 1u);
    Canvas full;
    Director::instance().draw(full);
    EXPECT_TRUE(same_pixels(g.window(), full));

    // What a canvas holds is its own: another one is drawn.
    Canvas other;
    EXPECT_TRUE(Director::instance().draw_if_changed(other));
    EXPECT_FALSE(Director::instance().draw_if_changed(other));
}

TEST(Redraw, EveryChangeOnScreenIsDrawnOnceAndLeavesWhatAFullDrawLeaves) {
    struct Case {
        const char* what;
        std::function<void(Still&)> change;
    };
    const Case cases[] = {
        {"a label's new text of the same size", [](Still& s) { s.label->set_text("b"); }},
        {"a sprite shows another picture", [](Still& s) { s.front->set_texture("redraw_green.png"); }},
        {"a node moves by a point", [](Still& s) { s.front->set_position(331, 530); }},
        {"a node is hidden", [](Still& s) { s.front->set_visible(false); }},
        {"a node's opacity", [](Still& s) { s.back->set_opacity(128); }},
        {"two nodes swap their order", [](Still& s) { s.back->set_z(5); }},
        {"a node is scaled", [](Still& s) { s.front->set_scale(2); }},
        {"a node leaves", [](Still& s) { s.front->remove_from_parent(); }},
        {"a node arrives", [](Still& s) { s.scene->add_child(Sprite::create("redraw_green.png"), 9); }},
        {"a colour layer's colour", [](Still& s) { s.shade->set_color({255, 255, 0, 255}); }},
        {"a sprite's tint", [](Still& s) { s.back->set_color({128, 128, 128, 255}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::Game g;
        Still s;
        g.run(s.scene);
        ASSERT_EQ(g.advance_drawn(5), 1);
        // The change comes from a timer, as the game's do.
        s.scene->schedule_once("change", [&](float) { c.change(s); }, 0);
        EXPECT_EQ(g.advance_drawn(30), 1);
        Canvas full;
        Director::instance().draw(full);
        EXPECT_TRUE(same_pixels(g.window(), full));
    }
}

TEST(Redraw, MotionAndFadesAreDrawnEveryFrameTheyRunAndWaitsNever) {
    harness::Game g;
    Still s;
    g.run(s.scene);
    g.advance_drawn(2);
    s.front->run_action(move_by(0.5, {60, 0}));
    EXPECT_EQ(g.advance_drawn(60), 30);

    // The game waits on fades of hidden nodes.
    s.label->set_visible(false);
    g.advance_drawn(2);
    s.label->run_action(fade_out(1.0));
    EXPECT_EQ(g.advance_drawn(60), 0);

    auto* next = Scene::create();
    next->add_child(ColorLayer::create({0, 0, 255, 255}));
    Director::instance().replace_scene(next, 1.0f);
    EXPECT_GE(g.advance_drawn(90), 59);
    EXPECT_EQ(g.advance_drawn(30), 0);
}

}  // namespace
