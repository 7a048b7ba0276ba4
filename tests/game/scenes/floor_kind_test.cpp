// The generated floor of a place without its tile map shows what the place is.
#include <gtest/gtest.h>

#include "game/scenes/place/PlaceGrid.hpp"

namespace ril::test {
namespace {

using namespace place;

TEST(FloorKind, APlaceGetsTheFloorSetOfItsKind) {
    struct Case {
        const char* class_name;
        Form form;
        FloorKind kind;
        const char* picture;
    };
    const Case cases[] = {
        {"Field1", Form::WorldMap, FloorKind::World, "ground_world.png"},
        {"Map3_1", Form::Town, FloorKind::Town, "ground_town.png"},
        {"Map2_1", Form::Town, FloorKind::Castle, "ground_castle.png"},
        {"Map5_1", Form::Dungeon, FloorKind::Cave, "ground_cave.png"},
        {"Map30_1", Form::Dungeon, FloorKind::Tower, "ground_tower.png"},
        {"Map1", Form::Town, FloorKind::Shrine, "ground_shrine.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(floor_kind(c.class_name, c.form), c.kind) << c.class_name;
        EXPECT_EQ(floor_picture(floor_kind(c.class_name, c.form)), c.picture) << c.class_name;
    }
}

TEST(FloorKind, WorldMapsShowHillsSeaWoodsAndADoorMarkByWhereTheExitLeads) {
    PlaceDef def;
    def.class_name = "FieldTest";
    def.form = Form::WorldMap;
    def.exits = {exit_to({Area::at(202, 450)}, "Map5_1", 0), exit_to({Area::at(292, 450)}, "Map2_1", 0),
                 exit_to({Area::at(382, 450)}, "Map3_1", 0)};
    PlaceGrid g = placeholder_grid(def);
    auto tiles = floor_tiles(g, def);
    auto at = [&](int x, int y) {
        TileCoord t;
        EXPECT_TRUE(g.tile_at(static_cast<float>(x), static_cast<float>(y), t));
        return tiles[static_cast<std::size_t>(t.y) * g.width + t.x];
    };
    EXPECT_EQ(at(202, 450), 6u);  // a cave
    EXPECT_EQ(at(292, 450), 7u);  // a castle
    EXPECT_EQ(at(382, 450), 5u);  // a town
    EXPECT_EQ(tiles[0], 3u);                                         // hills in the top ring
    EXPECT_EQ(tiles[tiles.size() - 1], 4u);                          // the sea along the bottom
    EXPECT_EQ(tiles[static_cast<std::size_t>(g.width) + 1], 2u);     // woods inside the ring
    // A town's floor is floor inside and wall on the ring, nothing else.
    def.form = Form::Town;
    for (std::uint32_t t : floor_tiles(g, def)) EXPECT_TRUE(t == 1u || t == 2u);
}

}  // namespace
}  // namespace ril::test
