// The message window stays whole on the screen at every arrival of every built place, wherever
// its view stands: a view held at a map's edge leaves the leader off the screen's centre, and a
// window centred on him would run past the edge.
#include <gtest/gtest.h>

#include "engine/node.hpp"
#include "engine/render.hpp"
#include "engine/store.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "harness/harness.hpp"
#include "harness/places.hpp"

namespace {

class MessageWindow : public ::testing::TestWithParam<std::string> {};

TEST_P(MessageWindow, StaysOnScreenAtEveryArrival) {
    ril::place::register_place_scenes();
    const std::string& cls = GetParam();
    const ril::place::PlaceDef* def = ril::place::built_place(cls);
    if (!def) return;
    for (int entry = 0; entry < 100; ++entry) {
        if (!ril::place::defines_entry(*def, entry)) continue;
        SCOPED_TRACE(cls + " entry " + std::to_string(entry));
        harness::Game g;
        g.store().set_int("start_pos", entry);
        g.run(ril::scene_factory(cls)(entry), true);
        ril::place::PlaceLayer* layer = nullptr;
        for (engine::Node* n : g.scene()->children())
            if (auto* l = dynamic_cast<ril::place::PlaceLayer*>(n)) layer = l;
        auto* place = dynamic_cast<ril::place::talk::TalkPlace*>(layer);
        if (!place || !place->nodes.mes_window) continue;
        g.advance(3);  // an arrival's own talk opens on the first ticks
        if (!place->talk.window_open()) place->talk.start(999, 1);  // a talk at the leader
        const engine::Rect box = place->nodes.mes_window->world_bounding_box();
        EXPECT_GE(box.x, -0.5f);
        EXPECT_GE(box.y, -0.5f);
        EXPECT_LE(box.x + box.w, engine::kDesignWidth + 0.5f);
        EXPECT_LE(box.y + box.h, engine::kDesignHeight + 0.5f);
    }
}

// A story talk that recentres the view and opens at once (the arena's match announcement, on a
// floor whose arrival view leaves the leader right of centre) is placed for the view the glide
// arrives at, not for the one it leaves.
TEST(MessageWindowGlide, PlacedForTheViewTheCameraArrivesAt) {
    ril::place::register_place_scenes();
    harness::Game g;
    g.store().set_int("story_flg", 37);
    g.store().set_int("map24flg", 2);
    g.store().set_int("start_pos", 1);
    g.run(ril::scene_factory("Map24_4")(1), true);
    ril::place::talk::TalkPlace* place = nullptr;
    for (engine::Node* n : g.scene()->children())
        if (auto* l = dynamic_cast<ril::place::talk::TalkPlace*>(n)) place = l;
    ASSERT_NE(place, nullptr);
    g.advance_seconds(1.0);
    ASSERT_TRUE(place->talk.window_open());
    const engine::Rect box = place->nodes.mes_window->world_bounding_box();
    EXPECT_GE(box.x, -0.5f);
    EXPECT_LE(box.x + box.w, engine::kDesignWidth + 0.5f);
    // Centred on the leader, whom the view now centres.
    EXPECT_NEAR(box.x + box.w / 2, engine::kDesignWidth / 2.0f, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(BuiltPlaces, MessageWindow, ::testing::ValuesIn(ril::test::built_place_names()),
                         ril::test::place_param_name);

}  // namespace
