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
#include "game/scenes/registry/PlaceCatalogue.hpp"
#include "game/scenes/registry/SceneRegistry.hpp"
#include "harness/harness.hpp"

namespace {

using Spot = std::tuple<std::string, int, int>;  // class, x, y

TEST(ChestSprites, EverySpriteChestStandsBelowItsSpotInABuildOfItsPlace) {
    ril::place::register_place_scenes();
    std::set<Spot> wanted;
    for (const ril::PlaceRow& row : ril::places()) {
        const ril::place::PlaceDef* def = ril::place::built_place(row.class_name);
        const ril::content::PlaceContent* c = def ? ril::content::place_content(row.class_name) : nullptr;
        if (!c) continue;
        std::set<Spot> spots;
        std::size_t left = 0;  // this place's sprites not seen yet
        for (const ril::content::ChestDef& ch : c->chests) {
            if (!ch.sprite) continue;
            const ril::content::Point2 at =
                ch.sprite_apart ? ch.sprite_at : ril::content::Point2{ch.at.x, ch.at.y - ril::place::talk::kChestSpriteBelowSpot};
            left += wanted.emplace(row.class_name, at.x, at.y).second ? 1 : 0;
            spots.emplace(row.class_name, ch.at.x, ch.at.y);
        }
        if (spots.empty()) continue;
        std::vector<int> entries;
        for (int e = 0; e < 100; ++e)
            if (ril::place::defines_entry(*def, e)) entries.push_back(e);
        // Builds of its entries until every sprite of the place has shown.
        for (int entry : entries) {
            if (left == 0) break;
            harness::Game g;
            g.store().set_int("start_pos", entry);
            g.run(ril::scene_factory(row.class_name)(entry), true);
            for (const char* picture : {"takara1.png", "takara2.png"})
                for (const engine::Node* n : g.find_all_pictures(picture)) {
                    const Spot seen{row.class_name, static_cast<int>(n->position().x), static_cast<int>(n->position().y)};
                    left -= wanted.erase(seen);
                    EXPECT_EQ(spots.count(seen), 0u) << row.class_name << " entry " << entry << ": a chest sprite on its spot ("
                                                     << std::get<1>(seen) << ", " << std::get<2>(seen) << ")";
                }
        }
    }
    for (const auto& [cls, x, y] : wanted) ADD_FAILURE() << cls << ": no chest sprite at (" << x << ", " << y << ")";
}

}  // namespace
