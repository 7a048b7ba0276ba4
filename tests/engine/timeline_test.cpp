// The run's timeline: how values are written, the tree's changes once a frame, what covers a
// node, and the engine's own events (touches, fades, sounds, stored keys).
#include <gtest/gtest.h>

#include <sstream>

#include "engine/audio.hpp"
#include "engine/files.hpp"
#include "engine/timeline.hpp"
#include "harness/harness.hpp"
#include "scene_support.hpp"

using namespace engine;

namespace {

// An empty value and one holding a space, an equals sign, a quote, a backslash or a line break are
// quoted, since each would blur where a value ends in a line of key=value pairs. Inside quotes the
// quote, backslash and line break are escaped. Japanese text with none of these is written bare.
TEST(Timeline, ValuesAreQuotedOnlyWhereTheyMustBe) {
    const std::pair<const char*, const char*> cases[] = {
        {"area17.jpg", "area17.jpg"},   {"", "\"\""},
        {"Well then, Sid.", "\"Well then, Sid.\""}, {"a=b", "\"a=b\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},   {"back\\slash", "\"back\\\\slash\""},
        {"two\nlines", "\"two\\nlines\""},       {"よし。", "よし。"},
    };
    for (const auto& [value, written] : cases) EXPECT_EQ(Timeline::quote(value), written) << value;
}

// Points the engine at a timeline that writes into a string for the length of one test. The engine
// is told of it by pointer, so TearDown has to clear that pointer before the fixture's members are
// destroyed.
class TimelineRun : public ::testing::Test {
protected:
    void SetUp() override { set_timeline(&tl); }
    void TearDown() override { set_timeline(nullptr); }
    // Returns what was written since the last call and empties the stream. Calling it and dropping
    // the result discards the lines that setting up a scene produces.
    std::string lines() {
        std::string s = out.str();
        out.str("");
        return s;
    }
    harness::Game g;
    // Must stay declared above tl: members are built in order of declaration, and tl is built from
    // this stream.
    std::ostringstream out;
    Timeline tl{out};
};

TEST_F(TimelineRun, TheTreesChangesAreListedOnceAFrameAndHiddenOnesWhenTheyShow) {
    auto* scene = Scene::create();
    auto* layer = Layer::create();
    scene->add_child(layer);
    auto* hero = Sprite::create("pc1_1.png");
    hero->set_position(100, 200);
    // Ids follow drawing order, not creation: the box at z 1 and its coin become 3 and 4, and the
    // hero at z 3 becomes 5 although it was made first. The tag 7 appears as #7 after its name.
    layer->add_child(hero, 3, 7);
    auto* box = Layer::create();
    layer->add_child(box, 1);
    auto* coin = Sprite::create("coin.png");
    box->add_child(coin);
    g.run(scene);
    g.advance();
    lines();

    // These changes all fall in one frame and come out sorted by node, box before hero. Within the
    // hero the order is picture, moved, z, faded, whatever order the setters were called in, so
    // the later lines already carry the new picture's name.
    hero->set_position(110, 200);
    hero->set_opacity(128);
    hero->set_z(5);
    hero->set_texture("pc1_2.png");
    box->set_visible(false);
    g.advance();
    coin->set_position(50, 50);  // under a hidden node: told when it shows
    // This is the third frame, T=0.050, and it must write nothing at all.
    g.advance();
    // The shown line restates the box's place, z and opacity, and the coin's held-back move
    // follows in the same frame.
    box->set_visible(true);
    g.advance();
    // A given name replaces the picture's name from here on, but the tag is still added: leader#7.
    tl.name(hero, "leader");
    hero->set_visible(false);
    coin->remove_from_parent();
    g.advance();
    EXPECT_EQ(lines(),
              "T=0.033 node.hidden id=3 name=layer\n"
              "T=0.033 node.picture id=5 picture=pc1_2.png was=pc1_1.png\n"
              "T=0.033 node.moved id=5 name=pc1_2.png#7 at=110,200\n"
              "T=0.033 node.z id=5 name=pc1_2.png#7 z=5\n"
              "T=0.033 node.faded id=5 name=pc1_2.png#7 opacity=128\n"
              "T=0.067 node.shown id=3 name=layer at=0,0 z=1 opacity=255\n"
              "T=0.067 node.moved id=4 name=coin.png at=50,50\n"
              "T=0.083 node.removed id=4\n"
              "T=0.083 node.hidden id=5 name=leader#7\n");
}

// A cover is drawn above the node, shows, is not clear, draws something, and holds its whole box.
TEST_F(TimelineRun, CoversAreTheVisibleOpaquePicturesAboveThatHoldTheWholeBox) {
    scenetest::solid_picture("win.png", 200, 100, {255, 255, 255, 255});
    scenetest::solid_picture("full.png", 640, 1136, {0, 0, 0, 255});
    scenetest::solid_picture("small.png", 50, 50, {0, 0, 0, 255});
    auto* scene = Scene::create();
    auto* layer = Layer::create();
    scene->add_child(layer);
    // Builds pictures that differ only in name, so each one below passes or fails on the single
    // property changed after it.
    auto full = [](const char* name) {
        auto* s = Sprite::create("full.png");
        s->set_position(320, 568);
        s->set_name(name);
        return s;
    };
    // Large enough to cover the window, but at z 0 it is drawn beneath it.
    layer->add_child(full("below"), 0);
    auto* window = Sprite::create("win.png");
    window->set_position(320, 300);
    layer->add_child(window, 1);
    layer->add_child(full("cover"), 2);
    Sprite* hidden = full("hidden");
    hidden->set_visible(false);
    layer->add_child(hidden, 2);
    Sprite* clear = full("clear");
    clear->set_opacity(0);
    layer->add_child(clear, 2);
    // Shares the window's position, yet 50x50 cannot hold a 200x100 box, so it overlaps without
    // covering.
    auto* small = Sprite::create("small.png");
    small->set_position(320, 300);
    layer->add_child(small, 3);
    layer->add_child(Layer::create(), 4);  // a bare layer draws nothing
    // Has no picture, but its opaque fill counts as drawing something. It is listed after "cover"
    // because z 5 lies above z 2.
    auto* dark = ColorLayer::create({0, 0, 0, 255});
    dark->set_name("dark");
    layer->add_child(dark, 5);
    g.run(scene);
    EXPECT_EQ(tl.cover_list(window), "cover,dark");
    dark->set_opacity(0);
    // The front child is "below". It was never a cover, so hiding it must not change the answer.
    layer->children().front()->set_visible(false);
    auto* next = Scene::create();
    next->add_child(Layer::create());
    director().replace_scene(next, 1.0f);
    // Ten frames are about 0.17 s of a one-second fade, so the old scene with the window is still
    // in place and the fade itself lies over it. "dark" has dropped out because its opacity is now
    // 0.
    g.advance(10);
    EXPECT_EQ(tl.cover_list(window), "cover,fade");
}

TEST_F(TimelineRun, TouchesFadesSoundsAndStoredKeysAreTold) {
    auto* scene = Scene::create();
    auto* layer = Layer::create();
    layer->set_name("pad");
    scene->add_child(layer);
    // Returning true claims the touch, which is what produces the touch.taken line with this
    // layer's name.
    layer->add_touch_listener({true, [](const Touch&) { return true; }, {}, {}, {}});
    // A fresh store holds no "gold" yet, so the first set_int below is a real change and is told.
    set_store(make_memory_store());
    g.run(scene);
    g.advance();
    lines();
    g.tap(10, 20);
    store().set_int("gold", 50);
    store().set_int("gold", 50);  // the same value is no write
    // The data folder is written as $DATA, which keeps the expected text the same on any machine.
    store().set_string("voicename", data_folder() + "/event3_2.mp3");
    store().flush();
    play_music("bgm_t1.mp3", true);
    play_effect("se_btn.mp3");
    // The same call as the line before, but a file from the data folder is told as sound.voice,
    // with the path cut down to the file name.
    play_effect(data_folder() + "/event3_2.mp3");
    auto* next = Scene::create();
    director().replace_scene(next, 0.05f, {255, 255, 255, 255});
    // The fade starts at T=0.017 and lasts 0.05 s, three frames at 60 a second, so it ends at
    // T=0.067. The old scene's nodes 1 and 2 are reported removed only then, while the new scene
    // appears one frame after the start.
    g.advance(3);
    EXPECT_EQ(lines(),
              "T=0.017 touch.began finger=0 at=10,20\n"
              "T=0.017 touch.taken finger=0 by=pad\n"
              "T=0.017 touch.ended finger=0 at=10,20\n"
              "T=0.017 store.write key=gold type=int value=50\n"
              "T=0.017 store.write key=voicename type=string value=$DATA/event3_2.mp3\n"
              "T=0.017 store.commit commits=1\n"
              "T=0.017 sound.music name=bgm_t1.mp3 loop=1\n"
              "T=0.017 sound.effect name=se_btn.mp3 id=-1\n"
              "T=0.017 sound.voice name=event3_2.mp3 id=-1\n"
              "T=0.017 scene.opened scene=scene how=fade\n"
              "T=0.017 fade.start seconds=0.05 colour=255,255,255 from=pad to=scene\n"
              "T=0.033 node.made id=3 parent=0 kind=scene name=scene at=0,0 z=0 opacity=255 visible=1\n"
              "T=0.067 fade.end to=scene\n"
              "T=0.067 node.removed id=1\n"
              "T=0.067 node.removed id=2\n");
}

}  // namespace
