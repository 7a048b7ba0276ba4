// The walls of a place's tables: the generated floor takes them, a real map is checked against
// them.
#include <gtest/gtest.h>

#include "engine/files.hpp"
#include "game/scenes/place/PlaceGrid.hpp"

namespace ril::test {
namespace {

using namespace place;

std::uint32_t meta(const PlaceGrid& g, int x, int y) {
    TileCoord t;
    return g.tile_at(static_cast<float>(x), static_cast<float>(y), t) ? g.meta_gid(t) : 999u;
}

WallRow wall(Area a, int code = 1) { return WallRow{{a}, 0, 0, {}, code}; }

TEST(Walls, RowsColumnsPointsAndFreeTilesShapeTheGeneratedFloor) {
    std::vector<WallRow> walls = {
        wall(Area::row(202, 562, 450)),
        wall(Area::column(450, 630, 607)),
        wall(Area::at(337, 900)),
        wall(Area::at(382, 450), 0),    // a later row opens a gap
        wall(Area::at(292, 450), 482),  // a tile of its own code
        wall(Area::row(-kNoLimit, kNoLimit, 1260)),
        wall(Area{Area::Kind::Box, 472, 562, 1080, 1125}),
    };
    std::vector<Pos> pts;
    for (const WallRow& w : walls) area_ends(w.where[0], pts);
    EXPECT_EQ(pts.size(), 12u);  // the open row names no point
    pts.push_back({400, 1400});
    PlaceGrid g = placeholder_grid(pts);
    put_walls(g, walls);
    EXPECT_EQ(meta(g, 202, 450), 1u);
    EXPECT_EQ(meta(g, 562, 450), 1u);    // both ends of a row
    EXPECT_EQ(meta(g, 382, 450), 0u);    // the gap
    EXPECT_EQ(meta(g, 292, 450), 482u);
    EXPECT_EQ(meta(g, 607, 630), 1u);
    EXPECT_EQ(meta(g, 337, 900), 1u);
    EXPECT_EQ(meta(g, 337, 855), 0u);
    EXPECT_EQ(meta(g, 517, 1080), 1u);   // inside the box
    EXPECT_EQ(meta(g, 607, 1080), 0u);
    for (int x = g.origin_x + 22; x < g.origin_x + g.width * 45; x += 45) EXPECT_EQ(meta(g, x, 1260), 1u) << x;
    EXPECT_TRUE(wall_faults(g, walls).empty());

    // The ring stays whatever a row opens, and a point off the map is passed over.
    put_walls(g, {wall(Area::row(-kNoLimit, kNoLimit, 1260), 0), wall(Area::at(90000, 90000))});
    EXPECT_EQ(meta(g, g.origin_x + 22, 1260), 1u);
    EXPECT_EQ(meta(g, 337, 1260), 0u);

    WallRow only{{}, 2, 0, {"a.tmx", "b.tmx"}, 1};
    EXPECT_TRUE(only.applies(2, 5, "b.tmx"));
    EXPECT_FALSE(only.applies(1, 5, "b.tmx"));
    EXPECT_FALSE(only.applies(2, 5, "c.tmx"));
}

TEST(Walls, ARealMapThatDisagreesIsReported) {
    engine::clear_asset_paths();
    engine::add_asset_path(std::string(RIL_FIXTURES) + "/maps");
    auto g = load_place_grid("tiny_field.tmx");
    engine::clear_asset_paths();
    ASSERT_TRUE(g.has_value());
    // The ring's top row, the door of row 2, a free tile.
    std::vector<WallRow> right = {wall(Area::row(22, 247, 180)), wall(Area::at(157, 135), 482),
                                  wall(Area::at(67, 135), 0)};
    EXPECT_TRUE(wall_faults(*g, right).empty());

    std::vector<WallRow> wrong = {wall(Area::at(112, 90)),       // free on the map
                                  wall(Area::at(22, 135), 0),    // the ring
                                  wall(Area::at(157, 135), 484)};  // another code
    std::vector<std::string> want = {"(22, 135) should be open", "(157, 135) should be tile 484, is 482",
                                     "(112, 90) should be closed"};
    EXPECT_EQ(wall_faults(*g, wrong), want);
}

}  // namespace
}  // namespace ril::test
