// The place catalogue: one row per place class, each built or marked unbuilt, one row per map id.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/Keys.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril {

TEST(PlaceCatalogue, EveryRowIsBuiltOrMarkedUnbuilt) {
    place::register_place_scenes();
    EXPECT_EQ(places().size(), 143u);
    for (const PlaceRow& r : places())
        EXPECT_EQ(scene_factory(r.class_name) != nullptr, r.built)
            << r.class_name << (r.built ? " is marked built but has no factory" : " has a factory but is marked unbuilt");
}

TEST(PlaceCatalogue, ClassesAndMapIdsHaveOneRowEach) {
    const std::set<std::string> regions = {"world",   "homeland", "greatshrine", "kita",   "colosseum",
                                           "sakura",  "urawa",    "halls",       "iwatsuki", "minuma",
                                           "komaba",  "nishi",    "kawagoe",     "imafuku", "yono",
                                           "neverendingcave", "ending"};
    std::set<std::string> classes;
    for (const PlaceRow& r : places()) {
        EXPECT_TRUE(classes.insert(r.class_name).second) << r.class_name << " has two rows";
        EXPECT_EQ(find_place(r.class_name), &r);
        EXPECT_TRUE(regions.count(std::string(place_region(r.class_name))))
            << r.class_name << ": region " << place_region(r.class_name);
        EXPECT_LE(r.first_map, r.last_map) << r.class_name;
        if (r.shop_map != 0) {
            EXPECT_TRUE(r.has_map(r.shop_map)) << r.class_name;
        }
    }
    // Every id a scene may record in "lastmap" has exactly one row, and no other id has any.
    for (int id = -1; id <= 800; ++id) {
        int claims = 0;
        for (const PlaceRow& r : places()) claims += r.has_map(id);
        EXPECT_EQ(claims, valid_map_id(id) ? 1 : 0) << "map id " << id;
        if (claims == 1) {
            EXPECT_TRUE(place_of_map(id)->has_map(id));
        }
    }
    EXPECT_EQ(find_place("Battle"), nullptr);
    EXPECT_EQ(find_place(""), nullptr);
}

TEST(PlaceCatalogue, RevivalTownsAndShopsAreTheChurchAndShopTowns) {
    std::set<int> revivals;
    for (const PlaceRow& r : places())
        if (const int revival = place_revival(r.class_name); revival != 0) {
            EXPECT_TRUE(revivals.insert(revival).second) << "two towns revive for " << revival;
            EXPECT_EQ(&revival_place(revival), &r);
            EXPECT_NE(r.first_map, 0) << r.class_name;
        }
    EXPECT_EQ(revivals.size(), 30u);
    // Read from the content: the town's build sets it; a place that sets it in a story scene revives no one.
    EXPECT_EQ(place_revival("Map58_1"), 16);
    EXPECT_EQ(place_revival("Map61_1"), 0);
    EXPECT_EQ(place_revival("NoSuchPlace"), 0);
    EXPECT_STREQ(revival_place(99).class_name, "Map1");
    EXPECT_EQ(place_region("Map24_1"), "colosseum");
    EXPECT_EQ(place_region("NoSuchPlace"), "");
    EXPECT_EQ(*revivals.begin(), 1);
    EXPECT_EQ(*revivals.rbegin(), 30);
    EXPECT_STREQ(find_place("Map24_1")->class_name, "Map24_1");
    EXPECT_EQ(find_place("Map24_1")->shop_map, 43);  // the arena's shop is on its third floor
}

}  // namespace ril
