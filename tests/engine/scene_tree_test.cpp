// The node tree: drawing order, geometry, and who owns and destroys nodes when.
#include <gtest/gtest.h>

#include "harness/harness.hpp"
#include "scene_support.hpp"

using namespace engine;
using scenetest::Watched;

namespace {

// Tags in the order of children(), which is the drawing order from back to front.
std::vector<int> tags(const Node* n) {
    std::vector<int> out;
    for (auto* c : n->children()) out.push_back(c->tag());
    return out;
}

TEST(Tree, EqualZDrawsInInsertionOrderAndReorderMovesToTheTop) {
    harness::Game g;
    auto* s = Scene::create();
    // The arguments after the node are z and tag. Sorted by z, then by insertion: 13 at -1, 11 and
    // 14 at 0, 10 and 12 at 1.
    s->add_child(make<Node>(), 1, 10);
    s->add_child(make<Node>(), 0, 11);
    s->add_child(make<Node>(), 1, 12);
    s->add_child(make<Node>(), -1, 13);
    s->add_child(make<Node>(), 0, 14);
    EXPECT_EQ(tags(s), (std::vector<int>{13, 11, 14, 10, 12}));
    // 11 was added before 12, yet lands after it: a changed z puts a node behind its new equals in
    // the list, and so on top of them.
    s->child_by_tag(11)->set_z(1);
    EXPECT_EQ(tags(s), (std::vector<int>{13, 14, 10, 12, 11}));
    s->reorder_child(s->child_by_tag(13), 5);
    EXPECT_EQ(tags(s), (std::vector<int>{14, 10, 12, 11, 13}));
}

// Both pictures cover the same point, so the pixel there tells which was drawn last.
TEST(Tree, LaterSiblingsAndHigherZDrawOnTop) {
    harness::Game g;
    scenetest::solid_picture("red.png", 100, 100, {255, 0, 0, 255});
    scenetest::solid_picture("blue.png", 100, 100, {0, 0, 255, 255});
    auto* s = Scene::create();
    auto* red = Sprite::create("red.png");
    auto* blue = Sprite::create("blue.png");
    red->set_position(300, 500);
    blue->set_position(300, 500);
    s->add_child(red, 2);
    s->add_child(blue, 1);
    g.run(s);
    EXPECT_EQ(scenetest::pixel(g.draw(), 300, 500).r, 255);
    // The z values are now equal, and blue wins because it was the last to be moved.
    blue->set_z(2);
    EXPECT_EQ(scenetest::pixel(g.draw(), 300, 500).b, 255);
    EXPECT_EQ(g.find_picture("blue.png"), blue);
    blue->set_visible(false);
    // The search passes over hidden nodes, though blue is still in the tree.
    EXPECT_EQ(g.find_picture("blue.png"), nullptr);
}

TEST(Tree, BoundingBoxFollowsAnchorScaleAndParents) {
    harness::Game g;
    scenetest::solid_picture("box.png", 40, 20, {255, 255, 255, 255});
    auto* parent = make<Node>();
    parent->set_anchor({0, 0});
    parent->set_position(100, 200);
    auto* sp = Sprite::create("box.png");
    sp->set_position(10, 10);
    sp->set_scale(2);
    parent->add_child(sp);
    // The box is in the parent's space. Scaled by 2 the sprite is 80 x 40 around its centre at
    // (10, 10), so it starts at 10 - 40 = -30 and 10 - 20 = -10. The world box adds the parent's
    // (100, 200).
    Rect b = sp->bounding_box();
    EXPECT_FLOAT_EQ(b.x, -30);
    EXPECT_FLOAT_EQ(b.y, -10);
    EXPECT_FLOAT_EQ(b.w, 80);
    EXPECT_FLOAT_EQ(b.h, 40);
    Rect w = sp->world_bounding_box();
    EXPECT_FLOAT_EQ(w.x, 70);
    EXPECT_FLOAT_EQ(w.y, 190);
    sp->set_anchor({0, 0});
    // With the anchor in the corner, the sprite's origin is its position plus the parent's: (110,
    // 210).
    EXPECT_EQ(sp->to_world({0, 0}), Vec2(110, 210));
    // The way back divides by the scale: 80 and 40 world points are 40 and 20 of the sprite's own,
    // its top right corner.
    EXPECT_EQ(sp->to_local({110 + 80, 210 + 40}), Vec2(40, 20));
}

TEST(Tree, RemovedNodeStopsItsCallBacksAndIsDestroyedAtTheEndOfTheFrame) {
    harness::Game g;
    auto* s = Scene::create();
    g.run(s);
    bool gone = false;
    auto* n = make<Watched<Layer>>(&gone);
    s->add_child(n);
    int timer = 0, action = 0, touch = 0;
    n->schedule("t", [&](float) { ++timer; }, 0);
    // Due after 0.1 s, about six frames, while the node is removed in the second, so the call must
    // not come.
    n->run_action(sequence(delay_time(0.1), call_func([&] { ++action; })));
    n->add_touch_listener({false, [&](const Touch&) { ++touch; return true; }, {}, {}, {}});
    g.advance(1);
    // The timer removes its own node and may still use it until the frame ends.
    n->schedule("bye", [&, n](float) {
        n->remove_from_parent();
        n->set_position(1, 2);
    }, 0);
    g.advance(1);
    EXPECT_TRUE(gone);
    // One fire in each of the two frames: "t" was scheduled before "bye" and still ran in the
    // frame that removed the node.
    EXPECT_EQ(timer, 2);
    g.tap(10, 10);
    // Half a second, long past the action's delay, so a leftover action would have shown itself.
    g.advance(30);
    EXPECT_EQ(action, 0);
    EXPECT_EQ(touch, 0);
}

TEST(Tree, RemovedNodeCanBeReaddedBeforeTheFrameEndsAndRefKeepsItAlive) {
    harness::Game g;
    auto* s = Scene::create();
    g.run(s);
    bool gone1 = false, gone2 = false;
    auto* a = make<Watched<>>(&gone1);
    s->add_child(a);
    a->remove_from_parent();
    // Back in the tree before the frame ends, so a survives: removal alone does not decide its
    // end.
    s->add_child(a, 3);
    auto* b = make<Watched<>>(&gone2);
    s->add_child(b);
    // b has no parent after the next line, and this reference alone carries it over the end of the
    // frame.
    Ref<Node> keep(b);
    b->remove_from_parent();
    g.advance(1);
    EXPECT_FALSE(gone1);
    EXPECT_FALSE(gone2);
    keep.reset();
    g.advance(1);
    EXPECT_TRUE(gone2);
    EXPECT_EQ(a->parent(), s);
}

TEST(Tree, BareLayersAreDestroyedSafely) {
    harness::Game g;
    bool stack_gone = false, pooled_gone = false;
    {
        // Lives on the stack and never enters a tree. The inner block ends its life with a timer
        // and an action still pending, before the check below.
        Watched<Layer> bare(&stack_gone);
        bare.schedule("t", [](float) {}, 1);
        bare.run_action(fade_out(1));
    }
    EXPECT_TRUE(stack_gone);
    // A node from make that nobody adds or holds is destroyed when the frame ends.
    make<Watched<Layer>>(&pooled_gone);  // made and never added
    g.advance(1);
    EXPECT_TRUE(pooled_gone);
}

TEST(Tree, DestroyingASceneDestroysItsSubtree) {
    harness::Game g;
    bool kid_gone = false;
    auto* s = Scene::create();
    auto* layer = Layer::create();
    layer->add_child(make<Watched<>>(&kid_gone), 0, 5);
    s->add_child(layer);
    g.run(s);
    EXPECT_NE(layer->child_by_tag(5), nullptr);
    g.run(Scene::create());
    // The old scene outlives the switch and goes, with its layer and grandchild, at the end of the
    // next frame.
    EXPECT_FALSE(kid_gone);
    g.advance(1);
    EXPECT_TRUE(kid_gone);
}

TEST(Tree, LetterboxMapsWindowPixelsToDesignPoints) {
    // w and h are the window's size, px and py a pixel counted from its top left, x and y the
    // expected design point counted from the bottom left.
    struct Case {
        int w, h;
        float px, py, x, y;
    };
    // At 1280 wide there are bars of 320 on both sides, so pixel 320 is x 0. At 320 x 1000 the
    // scale is a half and the picture 568 high, with bars of 216: pixel 500 is 284 below its top,
    // or 568 points, which leaves y 568.
    for (Case c : {Case{640, 1136, 0, 0, 0, 1136}, Case{1280, 1136, 320, 1136, 0, 0},
                   Case{320, 1000, 160, 500, 320, 568}, Case{320, 568, 0, 568, 0, 0}}) {
        Viewport v = letterbox(c.w, c.h);
        Vec2 p = window_to_design(v, c.px, c.py);
        EXPECT_NEAR(p.x, c.x, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(p.y, c.y, 0.01) << c.w << "x" << c.h;
    }
}

}  // namespace
