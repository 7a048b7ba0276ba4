// Touch dispatch: order, claiming, swallowing, and the visibility rules of layers and menus.
#include <gtest/gtest.h>

#include "harness/harness.hpp"
#include "scene_support.hpp"

using namespace engine;

namespace {

// One record shared by several listeners, so the order of lines is the order of calls between
// layers. The listeners keep a pointer to it, so it must stay in place while touches can reach
// them.
struct Log {
    std::vector<std::string> lines;
    // claim is what began returns: a listener that returns false hears nothing more of that touch.
    // swallow takes effect only together with a claim in these tests.
    TouchListener listener(const std::string& who, bool swallow, bool claim) {
        TouchListener l;
        l.swallow = swallow;
        // who is captured by copy, because the listener outlives the string passed in.
        l.began = [this, who, claim](const Touch& t) {
            lines.push_back(who + " began " + std::to_string(t.id));
            return claim;
        };
        l.moved = [this, who](const Touch&) { lines.push_back(who + " moved"); };
        l.ended = [this, who](const Touch&) { lines.push_back(who + " ended"); };
        return l;
    }
};

// The layers are added out of z order to show that z, not insertion, decides who hears a touch
// first.
TEST(Touch, TopmostFirstClaimsGetMovedAndEndedSwallowStopsTheRest) {
    harness::Game g;
    Log log;
    auto* s = Scene::create();
    auto* low = Layer::create();
    auto* mid = Layer::create();
    auto* top = Layer::create();
    s->add_child(low, 1);
    s->add_child(top, 3);
    s->add_child(mid, 2);
    low->add_touch_listener(log.listener("low", false, true));
    // mid declines the touch, so it logs a began but no moved or ended.
    mid->add_touch_listener(log.listener("mid", false, false));
    top->add_touch_listener(log.listener("top", false, true));
    g.run(s);
    g.press(10, 10);
    g.drag(20, 20);
    g.release(20, 20);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"top began 0", "mid began 0", "low began 0", "top moved", "low moved",
                                                   "top ended", "low ended"}));
    log.lines.clear();
    // Without this the old listener would stay beside the new one and mid would log began twice.
    mid->remove_touch_listeners();
    mid->add_touch_listener(log.listener("mid", true, true));
    // Touch id 2, with no drag and so no moved lines. mid now claims and swallows, so low, which
    // is beneath it, hears nothing.
    g.tap(5, 5, 2);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"top began 2", "mid began 2", "top ended", "mid ended"}));
}

TEST(Touch, LayerListenerFiresWhileHiddenButMenuButtonsNeedEveryAncestorVisible) {
    harness::Game g;
    scenetest::solid_picture("yes.png", 100, 50, {0, 255, 0, 255});
    Log log;
    auto* s = Scene::create();
    auto* under = Layer::create();
    under->add_touch_listener(log.listener("under", false, true));
    under->set_visible(false);
    s->add_child(under, 0);
    auto* holder = Layer::create();
    int pushed = 0;
    auto* item = MenuItemImage::create("yes.png", "yes.png", [&](Node* sender) {
        // The callback gets the button itself as sender. The tag is set after the button is
        // created, but well before a tap can run this.
        EXPECT_EQ(sender->tag(), 1);
        ++pushed;
    });
    item->set_tag(1);
    auto* menu = Menu::create({item});
    // The single button is centred on the menu, so it covers x 270 to 370 and y 275 to 325.
    menu->set_position(320, 300);
    holder->add_child(menu);
    s->add_child(holder, 5);
    g.run(s);

    // Hides the grandparent of the button, not the menu or the button. That is enough to stop the
    // push, and the touch goes on to the hidden layer under it.
    holder->set_visible(false);
    g.tap(320, 300);
    EXPECT_EQ(pushed, 0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"under began 0", "under ended"}));

    log.lines.clear();
    holder->set_visible(true);
    g.tap(320, 300);
    EXPECT_EQ(pushed, 1);
    EXPECT_TRUE(log.lines.empty());  // swallowed by the menu

    // 500 is right of the button's edge at 370, so the menu lets the touch pass and the layer
    // beneath logs began and ended.
    g.tap(500, 300);  // misses the button
    EXPECT_EQ(pushed, 1);
    EXPECT_EQ(log.lines.size(), 2u);

    g.press(320, 300);
    g.drag(600, 900);
    g.release(600, 900);  // slid off the button: no push
    EXPECT_EQ(pushed, 1);
    EXPECT_TRUE(g.tap_picture("yes.png"));
    EXPECT_EQ(pushed, 2);
    EXPECT_FALSE(g.tap_picture("no.png"));
}

TEST(Touch, MenuLaysButtonsOutAroundItsOrigin) {
    harness::Game g;
    scenetest::solid_picture("b1.png", 100, 40, {255, 255, 255, 255});
    scenetest::solid_picture("b2.png", 60, 20, {255, 255, 255, 255});
    auto* a = MenuItemImage::create("b1.png", "b1.png");
    auto* b = MenuItemImage::create("b2.png", "b2.png");
    auto* menu = Menu::create({a, b});
    // A new menu stands at the middle of the 640 x 1136 design area, and its buttons are placed
    // relative to that.
    EXPECT_EQ(menu->position(), Vec2(320, 568));
    menu->align_items_horizontally(20);
    // The row is 100 + 20 + 60 = 180 wide and runs from -90 to 90. The centres are -90 + 50 = -40
    // and 90 - 30 = 60.
    EXPECT_FLOAT_EQ(a->position().x, -40);
    EXPECT_FLOAT_EQ(b->position().x, 60);
    menu->align_items_vertically(10);
    // The column is 40 + 10 + 20 = 70 high, with the first button on top: 35 - 20 = 15 and -35 +
    // 10 = -25. The x left over from the row goes back to 0.
    EXPECT_FLOAT_EQ(a->position().y, 15);
    EXPECT_FLOAT_EQ(b->position().y, -25);
    EXPECT_FLOAT_EQ(a->position().x, 0);
    Scene::create()->add_child(menu);
}

TEST(Touch, ListenerThatChangesTheSceneEndsTheGesture) {
    harness::Game g;
    Log log;
    auto* s = Scene::create();
    s->add_touch_listener(log.listener("old", false, true));
    g.run(s);
    auto* next = Scene::create();
    next->add_touch_listener(log.listener("new", false, true));
    TouchListener change;
    // Replaces the scene in the middle of a touch. It claims the touch but has no moved or ended
    // callback, so these stay empty.
    change.began = [&](const Touch&) {
        Director::instance().replace_scene(next);
        return true;
    };
    auto* top = Layer::create();
    top->add_touch_listener(change);
    s->add_child(top, 1);
    g.press(1, 1);
    g.release(1, 1);
    // Neither scene hears any of this gesture: the old listener is not reached after the change,
    // and the release does not go to the new scene.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(g.scene(), next);
    g.advance(1);
    g.tap(1, 1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"new began 0", "new ended"}));
}

}  // namespace

namespace {

// Whatever one touch or one frame makes the game write is one commit, however often it flushes;
// a message box in the middle of it stores what came before the box first.
TEST(Touch, EachTouchAndEachFrameIsOneCommitAndAMessageBoxStoresWhatCameBefore) {
    harness::Game g;
    auto* s = Scene::create();
    auto* layer = Layer::create();
    s->add_child(layer);
    Store& st = g.store();
    TouchListener l;
    // Two flushes within one touch callback, which must end up as a single commit.
    l.began = [&](const Touch&) {
        st.set_int("move", 1);
        st.flush();
        st.set_string("sename", "se_btn2.mp3");
        st.flush();
        return true;
    };
    l.ended = [&](const Touch&) {
        st.set_int("gold", 15);
        st.flush();
        // The box cuts the touch's batch: gold is committed before it, and the write to move after
        // it makes a second commit.
        show_alert("Error", "Download Failed");
        st.set_int("move", 0);
        st.flush();
    };
    layer->add_touch_listener(l);
    int step = 0;
    layer->schedule("walk", [&](float) {
        // The timer fires every frame but writes in the first alone, which leaves the second frame
        // with nothing to commit.
        if (step++ > 0) return;
        st.set_int("pcx", 3);
        st.flush();
        st.set_int("pcy", 4);
        st.flush();
    }, 0);
    g.run(s);
    // Taken after run, so the counts below start here: 1 for the first frame, 0 for the second, 1
    // for the press and 2 for the release.
    const long commits = st.commit_count();
    g.advance();
    EXPECT_EQ(st.commit_count(), commits + 1) << "the frame's two flushes";
    EXPECT_EQ(st.get_int("pcy"), 4);
    g.advance();
    EXPECT_EQ(st.commit_count(), commits + 1) << "a frame that writes nothing commits nothing";
    g.press(10, 10);
    EXPECT_EQ(st.commit_count(), commits + 2);
    g.release(10, 10);
    EXPECT_EQ(st.commit_count(), commits + 4) << "the box parts the touch in two";
    // Each batch that was opened has been closed, also the one parted by the box.
    EXPECT_EQ(st.batch_depth(), 0);
}

}  // namespace
