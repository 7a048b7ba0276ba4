// Every chest drawn as a sprite, in every built place, stands where the one rule puts it: just
// below its talk spot (or where its row says), found in a build of some entry of its place.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/node.hpp"
#include "engine/store.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/scenes/place/talk/Chests.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "harness/harness.hpp"
#include "harness/places.hpp"

namespace {

using Spot = std::tuple<std::string, int, int>;  // class, x, y

class ChestSprites : public ::testing::TestWithParam<std::string> {};

TEST_P(ChestSprites, EverySpriteChestStandsBelowItsSpotInABuildOfItsPlace) {
    ril::place::register_place_scenes();
    const std::string& cls = GetParam();
    const ril::place::PlaceDef* def = ril::place::built_place(cls);
    const ril::content::PlaceContent* c = def ? ril::content::place_content(cls) : nullptr;
    if (!c) return;
    std::set<Spot> wanted, spots;
    for (const ril::content::ChestDef& ch : c->chests) {
        if (!ch.sprite) continue;
        const ril::content::Point2 at =
            ch.sprite_apart ? ch.sprite_at : ril::content::Point2{ch.at.x, ch.at.y - ril::place::talk::kChestSpriteBelowSpot};
        wanted.emplace(cls, at.x, at.y);
        spots.emplace(cls, ch.at.x, ch.at.y);
    }
    // Builds of its entries until every sprite of the place has shown.
    for (int entry = 0; entry < 100 && !wanted.empty(); ++entry) {
        if (!ril::place::defines_entry(*def, entry)) continue;
        harness::Game g;
        g.store().set_int("start_pos", entry);
        g.run(ril::scene_factory(cls)(entry), true);
        for (const char* picture : {"takara1.png", "takara2.png"})
            for (const engine::Node* n : g.find_all_pictures(picture)) {
                const Spot seen{cls, static_cast<int>(n->position().x), static_cast<int>(n->position().y)};
                wanted.erase(seen);
                EXPECT_EQ(spots.count(seen), 0u) << cls << " entry " << entry << ": a chest sprite on its spot ("
                                                 << std::get<1>(seen) << ", " << std::get<2>(seen) << ")";
            }
    }
    for (const auto& [place, x, y] : wanted) ADD_FAILURE() << place << ": no chest sprite at (" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(BuiltPlaces, ChestSprites, ::testing::ValuesIn(ril::test::built_place_names()),
                         ril::test::place_param_name);

}  // namespace
