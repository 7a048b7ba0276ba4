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
    // Map3_1, Map2_1 and Map1 share Form::Town, and Map5_1 and Map30_1 share Form::Dungeon, yet
    // each expects its own kind: within a form the class name decides.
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
    // The doors sit 90 apart, two squares of 45, so one plain square separates each pair. Each
    // mark follows from the target's name alone, as nothing else about the destination is given
    // here.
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
    // Tiles are stored row by row from the top, although world y grows upwards. Index 0 is
    // therefore the top left corner, the last index the bottom right, and width + 1 is column 1 of
    // row 1, the first square inside the ring.
    EXPECT_EQ(tiles[0], 3u);                                         // hills in the top ring
    EXPECT_EQ(tiles[tiles.size() - 1], 4u);                          // the sea along the bottom
    EXPECT_EQ(tiles[static_cast<std::size_t>(g.width) + 1], 2u);     // woods inside the ring
}

// A place's generated floor, drawn tile by tile (1 floor, 2 wall, 3 a road, 4 stairs, 5 a doorway).
struct Floor {
    PlaceGrid g;
    std::vector<std::uint32_t> tiles;
    std::uint32_t at(int x, int y) const {
        TileCoord t;
        EXPECT_TRUE(g.tile_at(static_cast<float>(x), static_cast<float>(y), t)) << x << ", " << y;
        return tiles[static_cast<std::size_t>(t.y) * static_cast<std::size_t>(g.width) + static_cast<std::size_t>(t.x)];
    }
    // A point off the grid gives false just as an open square does, and meta_gid is then not
    // called, since tile_at has found no square to ask about.
    bool closed(int x, int y) const {
        TileCoord t;
        return g.tile_at(static_cast<float>(x), static_cast<float>(y), t) && g.meta_gid(t) != 0;
    }
};

// The walls go into the grid first because floor_tiles is not handed them: it can learn of them
// only through f.g.
Floor town_floor(const PlaceDef& def, const std::vector<WallRow>& walls, const FloorMarks& marks) {
    Floor f{placeholder_grid(def), {}};
    put_walls(f.g, walls);
    f.tiles = floor_tiles(f.g, def, marks);
    return f;
}

TEST(FloorKind, APersonsSquareIsFloorThatStaysClosed) {
    PlaceDef def;
    def.class_name = "Map2_1";
    def.spawn_default.at = {337, 450};
    def.spawns = {{1, {652, 900}, 0}};
    const std::vector<WallRow> walls = {WallRow{{Area::at(517, 720), Area::at(427, 720)}, 0, 0, {}, 1},
                                        WallRow{{Area::row(337, 652, 1080)}, 0, 0, {}, 1}};
    // Both squares at y 720 come from the same wall row. Only 517 is listed in the marks, so it
    // alone is drawn as floor, while the grid keeps it closed.
    Floor f = town_floor(def, walls, {1, 1, {{517, 720}}});
    EXPECT_EQ(f.at(517, 720), 1u);  // someone stands there
    EXPECT_TRUE(f.closed(517, 720));
    EXPECT_EQ(f.at(427, 720), 2u);  // a pillar
    EXPECT_EQ(f.at(472, 1080), 2u);
    EXPECT_EQ(f.at(337, 450), 1u);
}

TEST(FloorKind, EachExitOfThePartShowsStairsADoorwayOrARoadOnItsThreshold) {
    PlaceDef def;
    def.class_name = "Map2_1";
    def.spawn_default.at = {337, 900};
    // The last argument is the part an exit belongs to. A "self" target stays in the place and
    // shows stairs, while another map shows a doorway.
    def.exits = {exit_to({Area::row(292, 382, 1260)}, "self", 4, {}, 1),  // stairs up, three squares
                 exit_to({Area::at(607, 900)}, "Map3_1", 0, {}, 1),        // a door out
                 exit_to({Area::at(157, 900)}, "self", 2, {}, 2),          // another part's
                 // the gate: all below 631, through the gap of the wall row at 630
                 exit_to({Area::outside(-kNoLimit, kNoLimit, 631, kNoLimit)}, "Field1", 0, {}, 1)};
    // The wall stops at 247 and resumes at 427, leaving 292, 337 and 382 open. Row 630 is the
    // first one below the gate's limit of 631, so the road is drawn there and not at 585, which
    // lies in the exit area too.
    const std::vector<WallRow> walls = {WallRow{{Area::row(-kNoLimit, 247, 630), Area::row(427, kNoLimit, 630)}, 0, 0, {}, 1}};
    Floor f = town_floor(def, walls, {1, 1, {}});
    for (int x : {292, 337, 382}) EXPECT_EQ(f.at(x, 1260), 4u) << x;
    EXPECT_EQ(f.at(607, 900), 5u);
    EXPECT_EQ(f.at(157, 900), 1u);
    for (int x : {292, 337, 382}) EXPECT_EQ(f.at(x, 630), 3u) << x;  // the gap, a road out
    EXPECT_EQ(f.at(247, 630), 2u);
    EXPECT_EQ(f.at(337, 585), 1u);  // the land beyond the gate is plain floor
    EXPECT_EQ(f.at(337, 675), 1u);
    // Drawn for part 2, the same definition turns the square at 157 from plain floor into stairs.
    EXPECT_EQ(town_floor(def, walls, {2, 1, {}}).at(157, 900), 4u);
}

TEST(FloorKind, BeyondTheMapsEdgeTheRingGoesOn) {
    PlaceDef def;
    def.class_name = "FieldTest";
    def.form = Form::WorldMap;
    def.spawn_default.at = {337, 450};
    PlaceGrid g = placeholder_grid(def);
    std::vector<std::uint32_t> inside = floor_tiles(g, def);
    Ground drawn = floor_ground(g, def);
    // The margin is added on both sides, so grid square (x, y) lands at (x + kGroundMarginX, y +
    // kGroundMarginY). A wrong size must stop the test here, as the indexes below are computed
    // from it.
    ASSERT_EQ(drawn.width, g.width + 2 * kGroundMarginX);
    ASSERT_EQ(drawn.height, g.height + 2 * kGroundMarginY);
    auto tile = [&](int x, int y) { return drawn.tiles[static_cast<std::size_t>(y) * static_cast<std::size_t>(drawn.width) + static_cast<std::size_t>(x)]; };
    EXPECT_EQ(tile(0, 0), 3u);                              // hills past the top corner
    EXPECT_EQ(tile(drawn.width / 2, drawn.height - 1), 4u);  // the sea past the foot
    EXPECT_EQ(tile(kGroundMarginX + 1, kGroundMarginY + 1), inside[static_cast<std::size_t>(g.width) + 1]);
    // Only the form changes; the grid is still the one built for the world map. The tile lambda
    // holds drawn by reference, so after the reassignment it reads the town's ground, where wall
    // replaces hills and sea.
    def.form = Form::Town;
    drawn = floor_ground(g, def);
    EXPECT_EQ(tile(0, 0), 2u);
    EXPECT_EQ(tile(drawn.width - 1, drawn.height / 2), 2u);
}

}  // namespace
}  // namespace ril::test
