// The keys' focus over the tappable buttons: which buttons it walks, in which order, where each
// move lands, and where a new screen starts it.
#include <gtest/gtest.h>

#include <map>

#include "engine/focus.hpp"
#include "harness/harness.hpp"
#include "scene_support.hpp"

using namespace engine;

namespace {

// A screen of known 100 x 50 buttons on its top layer (F hidden, H disabled, J under K), with a
// button Z on the layer below:
//   A(100,900)  B(320,900)  C(540,900)
//   D(100,700)  [F(320,700)] E(540,700)
//               G(320,500)  K(540,510) over J(540,500)   [H(100,500) disabled]
struct Screen {
    Scene* scene = Scene::create();
    Layer* top = Layer::create();
    std::map<const Node*, std::string> names;
    std::vector<std::string> taps;

    Screen() {
        scenetest::solid_picture("b.png", 100, 50, {0, 0, 255, 255});
        Layer* below = Layer::create();
        scene->add_child(below);
        scene->add_child(top);
        menu(below, "Z", 320, 800);
        for (auto [n, x, y] : {std::tuple{"A", 100, 900}, {"B", 320, 900}, {"C", 540, 900}, {"D", 100, 700},
                               {"F", 320, 700}, {"E", 540, 700}, {"G", 320, 500}, {"H", 100, 500}, {"J", 540, 500}})
            menu(top, n, static_cast<float>(x), static_cast<float>(y));
        menu(top, "K", 540, 510);
        item("F")->set_visible(false);
        item("H")->set_enabled(false);
    }
    MenuItemImage* menu(Node* layer, const std::string& name, float x, float y) {
        auto* it = MenuItemImage::create("b.png", "b.png", [this, name](Node*) { taps.push_back(name); });
        Menu* m = Menu::create({it});
        m->set_position(x, y);
        layer->add_child(m);
        names[it] = name;
        return it;
    }
    MenuItemImage* item(const std::string& name) const {
        for (auto& [n, s] : names)
            if (s == name) return static_cast<MenuItemImage*>(const_cast<Node*>(n));
        return nullptr;
    }
    std::string order() const {
        std::string s;
        for (const FocusTarget& t : focus_targets(scene)) s += names.at(t.item);
        return s;
    }
};

TEST(Focus, WalksTheTopLayersShownButtonsInReadingOrder) {
    harness::Game g;
    Screen s;
    g.run(s.scene);
    EXPECT_EQ(s.order(), "ABCDEGK") << "F hidden, H disabled, J covered, Z on the layer below";
    s.top->set_visible(false);
    EXPECT_EQ(s.order(), "Z") << "a hidden layer gives the keys to the one below";
    s.top->set_visible(true);
    s.item("K")->parent()->set_visible(false);
    EXPECT_EQ(s.order(), "ABCDEGJ") << "a hidden menu uncovers what it hid";
}

TEST(Focus, EachMoveGoesToTheNearestButtonThatWay) {
    harness::Game g;
    Screen s;
    g.run(s.scene);
    struct Case {
        const char* from;
        FocusMove move;
        const char* to;
    } cases[] = {
        {"A", FocusMove::Right, "B"},    {"B", FocusMove::Right, "C"},    {"C", FocusMove::Right, "C"},  // no wrap
        {"A", FocusMove::Up, "A"},       {"A", FocusMove::Left, "A"},     {"A", FocusMove::Down, "D"},
        {"D", FocusMove::Right, "E"},    // over the hidden F
        {"B", FocusMove::Down, "G"},     // straight below beats the nearer rows aside
        {"G", FocusMove::Up, "B"},       {"G", FocusMove::Right, "K"},    {"E", FocusMove::Down, "K"},
        {"D", FocusMove::Down, "G"},     // H is disabled
        {"K", FocusMove::Next, "A"},     {"A", FocusMove::Previous, "K"},  // Tab wraps round
        {"C", FocusMove::Next, "D"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(focus().focus(s.item(c.from))) << c.from;
        focus().move(c.move);
        EXPECT_EQ(s.names.at(focus().current()), c.to) << c.from << " " << static_cast<int>(c.move);
    }
    EXPECT_EQ(focus_step({}, 0, FocusMove::Next), -1);
    EXPECT_EQ(focus_step({{0, 0, 10, 10}}, 5, FocusMove::Up), 0);
}

TEST(Focus, ANewScreenStartsOnItsFirstButtonOrTheOneItLastHadThere) {
    harness::Game g;
    Screen s;
    g.run(s.scene);
    EXPECT_EQ(s.names.at(focus().current()), "A");
    focus().focus(s.item("E"));
    // A page over the screen: its own first button; back from it, the button the screen had.
    Layer* page = Layer::create();
    s.scene->add_child(page);
    s.menu(page, "P", 320, 300);
    s.menu(page, "Q", 320, 200);
    focus().move(FocusMove::Down);
    EXPECT_EQ(s.names.at(focus().current()), "Q");
    page->set_visible(false);
    EXPECT_EQ(s.names.at(focus().current()), "E");
    page->set_visible(true);
    EXPECT_EQ(s.names.at(focus().current()), "Q");
    // The focused button hidden: the screen's first again.
    page->remove_from_parent();
    s.item("E")->set_visible(false);
    EXPECT_EQ(s.names.at(focus().current()), "A");
    // Another scene starts afresh.
    focus().focus(s.item("C"));
    Screen next;
    g.run(next.scene);
    EXPECT_EQ(focus().current(), next.item("A"));
}

TEST(Focus, TheFrameIsDrawnRoundTheFocusedButtonOnlyWhileShown) {
    harness::Game g;
    Screen s;
    g.run(s.scene);
    focus().focus(s.item("B"));
    const Color4 frame = scenetest::pixel(g.draw(), 320, 927);  // just above B's top edge
    focus().set_shown(true);
    const Color4 shown = scenetest::pixel(g.draw(), 320, 927);
    EXPECT_EQ(frame.r, 0);
    EXPECT_GT(shown.r, 200);
    EXPECT_GT(shown.g, 150);
    EXPECT_LT(shown.b, 100);
    EXPECT_EQ(scenetest::pixel(g.draw(), 320, 900).b, 255) << "the button itself is not covered";
    focus().set_shown(false);
}

}  // namespace
