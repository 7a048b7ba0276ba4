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

namespace {

// A 170 x 80 button picture whose left 65 columns are clear, as the battle's Attack is cut.
void margin_picture(const std::string& name) {
    std::vector<std::uint8_t> px(170 * 80 * 4, 0);
    for (int y = 0; y < 80; ++y)
        for (int x = 65; x < 170; ++x) {
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * 170 + x) * 4];
            p[2] = 255, p[3] = 255;
        }
    TextureCache::instance().put(name, std::make_shared<Texture>(name, 170, 80, std::move(px)));
}

}  // namespace

TEST(Focus, AButtonIsThePartItsPictureDraws) {
    harness::Game g;
    margin_picture("cut.png");
    scenetest::solid_picture("whole.png", 170, 80, {0, 0, 255, 255});
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->add_child(layer);
    std::vector<std::string> taps;
    auto add = [&](const char* picture, const char* name, float x, float y) {
        auto* it = MenuItemImage::create(picture, picture, [&taps, name](Node*) { taps.push_back(name); });
        Menu* m = Menu::create({it});
        m->set_position(x, y);
        layer->add_child(m);
        return it;
    };
    // The battle's commands: Attack and Defense cut with a clear margin, Spell and Items whole.
    MenuItemImage* attack = add("cut.png", "attack", 335, 450);
    MenuItemImage* spell = add("whole.png", "spell", 203, 350);
    MenuItemImage* items = add("whole.png", "items", 417, 350);
    add("cut.png", "defense", 305, 240);
    g.run(scene);

    const Rect drawn = attack->drawn_box();
    EXPECT_FLOAT_EQ(drawn.x, 335 - 85 + 65);
    EXPECT_FLOAT_EQ(drawn.w, 105);
    EXPECT_FLOAT_EQ(drawn.h, 80);

    // A touch on the clear margin passes by; one on the drawn part presses it.
    g.tap(270, 450);
    EXPECT_TRUE(taps.empty());
    g.tap(330, 450);
    EXPECT_EQ(taps, std::vector<std::string>{"attack"});

    // Right from Spell goes to Items beside it, not to the buttons above and below.
    ASSERT_TRUE(focus().focus(spell));
    focus().move(FocusMove::Right);
    EXPECT_EQ(focus().current(), items);

    // The frame goes round the drawn part: the margin stays as it was drawn.
    focus().focus(attack);
    focus().set_shown(true);
    const Canvas& c = g.draw();
    EXPECT_GT(scenetest::pixel(c, drawn.x - 2, 450).r, 200) << "the frame left of the drawn part";
    EXPECT_LT(scenetest::pixel(c, 255, 450).r, 50) << "nothing at the box's own left edge";
    focus().set_shown(false);
}

TEST(Focus, APictureDrawnOverAButtonHidesIt) {
    harness::Game g;
    Screen s;
    scenetest::solid_picture("list.png", 640, 1136, {20, 20, 20, 255});
    // A frame: drawn only at its edges, clear inside.
    std::vector<std::uint8_t> ring(120 * 70 * 4, 0);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 120; ++x)
            if (x < 4 || y < 4 || x >= 116 || y >= 66) ring[(static_cast<std::size_t>(y) * 120 + x) * 4 + 3] = 255;
    TextureCache::instance().put("ring.png", std::make_shared<Texture>("ring.png", 120, 70, std::move(ring)));
    g.run(s.scene);

    // A full-screen list on a layer of its own, with no button of its own: nothing left to focus.
    Layer* over = Layer::create();
    Sprite* list = Sprite::create("list.png");
    list->set_position(320, 568);
    over->add_child(list);
    s.scene->add_child(over);
    EXPECT_EQ(s.order(), "");
    list->set_opacity(0);
    EXPECT_EQ(s.order(), "ABCDEGK") << "a picture drawn fully transparent hides nothing";
    list->set_opacity(255);
    over->set_visible(false);
    EXPECT_EQ(s.order(), "ABCDEGK");

    // On the buttons' own layer: a colour layer over the top row's A and B only, a frame round C.
    ColorLayer* band = ColorLayer::create({0, 0, 0, 255}, 400, 100);
    band->set_position(0, 850);
    s.top->add_child(band);
    Sprite* frame = Sprite::create("ring.png");
    frame->set_position(540, 900);
    s.top->add_child(frame);
    EXPECT_EQ(s.order(), "CDEGK") << "the frame leaves C in sight";
    // A smaller picture over part of a button leaves it to the finger.
    band->set_content_size({400, 30});
    EXPECT_EQ(s.order(), "ABCDEGK");
}
