// Scenes not built yet open a labelled placeholder; a tap on it goes back to the title.
#include <gtest/gtest.h>

#include <functional>

#include "engine/director.hpp"
#include "engine/label.hpp"
#include "engine/store.hpp"
#include "game/core/registry/SceneOpener.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril {

namespace {

// Depth-first search for a label whose text holds `part`.
bool shows_text(engine::Node* n, const std::string& part) {
    // A null root counts as not found, so a test with no running scene fails its expectation
    // instead of crashing.
    if (!n) return false;
    if (n->text().find(part) != std::string::npos) return true;
    for (engine::Node* c : n->children())
        if (shows_text(c, part)) return true;
    return false;
}

// The tag carries the entry out of the factory: entry 4 gives 1004, which the test reads back from
// the running scene.
engine::Scene* built_scene(int entry) {
    engine::Scene* s = engine::Scene::create();
    s->set_tag(1000 + entry);
    return s;
}

}  // namespace

class PlaceholderTest : public ::testing::Test {
protected:
    // The director, the request log and the opener are shared by the whole process, so each test
    // starts from empty ones and TearDown() takes the opener out again.
    void SetUp() override {
        engine::director().reset();
        clear_scene_requests();
        install_scene_opener();
    }
    void TearDown() override {
        set_scene_opener(nullptr);
        engine::director().reset();
        clear_scene_requests();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::director().step_frame();
    }
};

TEST_F(PlaceholderTest, UnbuiltClassOpensALabelledPlaceholderThatReturnsToTheTitle) {
    open_scene("Map9_1_unbuilt", 3, 1.0f);
    engine::Scene* s = engine::director().running_scene();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(shows_text(s, "Map9_1_unbuilt"));
    EXPECT_TRUE(shows_text(s, "entry 3"));
    frames(2);
    engine::director().touch_began(1, {320, 568});
    engine::director().touch_ended(1, {320, 568});
    // Request 0 is the placeholder's own opening; the tap adds request 1, the title.
    ASSERT_EQ(scene_requests().size(), 2u);
    EXPECT_EQ(scene_requests()[1].class_name, "Newgame");
    EXPECT_FLOAT_EQ(scene_requests()[1].fade_seconds, 1.0f);
}

TEST_F(PlaceholderTest, ThePlaceholderSpeaksTheStoredLanguage) {
    engine::set_store(engine::make_memory_store());
    for (int english : {0, 1}) {
        // Written before the scene opens, because the labels take their language when they are
        // built. The class name and entry read the same in both.
        engine::store().set_int("english", english);
        open_scene("Map9_unbuilt", 1, 0.0f);
        engine::Scene* s = engine::director().running_scene();
        EXPECT_TRUE(shows_text(s, "Map9_unbuilt\nentry 1")) << english;
        EXPECT_EQ(shows_text(s, "タイトルに戻ります"), english == 0);
        EXPECT_EQ(shows_text(s, "Tap to return to the title."), english == 1);
        frames(1);
    }
    // Leaves an empty store, so the chosen language does not reach later tests.
    engine::set_store(engine::make_memory_store());
}

TEST_F(PlaceholderTest, RegisteredFactoryBuildsTheSceneWithItsEntryAndFade) {
    register_scene("Built_for_test", &built_scene);
    // Puts a scene on screen first, so that the next opening has something to fade from.
    open_scene("Placeholder_first", 0, 0.0f);
    frames(1);
    open_scene("Built_for_test", 4, 2.0f);
    EXPECT_TRUE(engine::director().in_transition());
    // The new scene is already the running one while the fade goes on.
    EXPECT_EQ(engine::director().running_scene()->tag(), 1004);
    // About 2.17 s at 60 frames a second, just past the 2 s fade.
    frames(130);
    EXPECT_FALSE(engine::director().in_transition());
}

}  // namespace ril
