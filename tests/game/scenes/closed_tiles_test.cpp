// A tile-map variant's closed tiles: the generated floor takes them, a real map is checked
// against them.
#include <gtest/gtest.h>

#include "engine/files.hpp"
#include "game/scenes/place/ClosedTiles.hpp"

namespace ril::test {
namespace {

using namespace place;

std::uint32_t meta(const PlaceGrid& g, int x, int y) {
    TileCoord t;
    return g.tile_at(static_cast<float>(x), static_cast<float>(y), t) ? g.meta_gid(t) : 999u;
}

TEST(ClosedTiles, RunsPointsDoorsAndGapsShapeTheGeneratedFloor) {
    ClosedTiles c;
    c.runs = {{ClosedTiles::Run::Kind::Row, 450, 202, 562}, {ClosedTiles::Run::Kind::Column, 607, 450, 630}};
    c.points = {{337, 900}};
    c.open = {{382, 450}};
    c.doors = {{{292, 450}, 482}};
    std::vector<Pos> pts = c.extent();
    pts.push_back({400, 700});
    PlaceGrid g = placeholder_grid(pts);
    close_tiles(g, c);
    EXPECT_EQ(meta(g, 202, 450), 1u);
    EXPECT_EQ(meta(g, 562, 450), 1u);   // both ends of a run
    EXPECT_EQ(meta(g, 382, 450), 0u);   // the gap
    EXPECT_EQ(meta(g, 292, 450), 482u); // the door keeps its code
    EXPECT_EQ(meta(g, 607, 630), 1u);
    EXPECT_EQ(meta(g, 337, 900), 1u);
    EXPECT_EQ(meta(g, 337, 855), 0u);
    EXPECT_TRUE(check_meta(g, c).empty());
    // A tile the grid does not reach is passed over.
    ClosedTiles far;
    far.points = {{90000, 90000}};
    close_tiles(g, far);
}

TEST(ClosedTiles, ARealMapThatDisagreesIsReported) {
    engine::clear_asset_paths();
    engine::add_asset_path(std::string(RIL_FIXTURES) + "/maps");
    auto g = load_place_grid("tiny_field.tmx");
    engine::clear_asset_paths();
    ASSERT_TRUE(g.has_value());
    ClosedTiles right;  // the ring's top row, the door of row 2, a free tile
    right.runs = {{ClosedTiles::Run::Kind::Row, 180, 22, 247}};
    right.doors = {{{157, 135}, 482}};
    right.open = {{67, 135}};
    EXPECT_TRUE(check_meta(*g, right).empty());

    ClosedTiles wrong;
    wrong.points = {{112, 90}};          // free on the map
    wrong.open = {{22, 135}};            // the ring
    wrong.doors = {{{157, 135}, 484}};   // another door code
    auto faults = check_meta(*g, wrong);
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0], "(112, 90) should be closed");
    EXPECT_EQ(faults[1], "(22, 135) should be open");
    EXPECT_EQ(faults[2], "(157, 135) should be door 484, is 482");
}

}  // namespace
}  // namespace ril::test
