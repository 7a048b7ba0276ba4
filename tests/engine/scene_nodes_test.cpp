// Drawing nodes: tile maps (lookups, hidden layers, culled drawing), labels and bars.
#include <gtest/gtest.h>

#include "harness/harness.hpp"
#include "scene_support.hpp"

using namespace engine;
using scenetest::pixel;

namespace {

// A tile set of two 10 x 10 tiles: 1 red, 2 green.
void two_tile_sheet() {
    // Four bytes a pixel, red first, rows from the top: 20 x 10 x 4 = 800 bytes.
    std::vector<std::uint8_t> px(20 * 10 * 4);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            std::uint8_t* p = &px[(y * 20 + x) * 4];
            p[0] = x < 10 ? 255 : 0;
            p[1] = x < 10 ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    // The key is the string small_map puts in ts.image, which ties the map to this picture, so the
    // tests put the sheet here before they create a map.
    TextureCache::instance().put("tiles.png", std::make_shared<Texture>("tiles.png", 20, 10, std::move(px)));
}

// Builds a w x h map with two layers over one tile set. The order matters: "ground" is index 0 and
// drawn first, "meta" is index 1 and drawn over it. "meta" starts empty, so a test puts in just
// the tiles it needs.
TileMapData small_map(int w, int h) {
    TileMapData d;
    d.width = w;
    d.height = h;
    d.tile_width = d.tile_height = 10;
    TileSet ts;
    // Gids count from here: 1 is the red tile, 2 the green one, and 0 stands for no tile.
    ts.first_gid = 1;
    ts.name = "t";
    ts.image = "tiles.png";
    ts.tile_width = ts.tile_height = 10;
    ts.image_width = 20;
    ts.image_height = 10;
    ts.columns = 2;
    ts.tile_count = 2;
    d.tilesets.push_back(ts);
    TileLayerData ground{"ground", w, h, true, 1.0f, std::vector<std::uint32_t>(std::size_t(w) * h, 1)};
    TileLayerData meta{"meta", w, h, true, 1.0f, std::vector<std::uint32_t>(std::size_t(w) * h, 0)};
    d.layers = {ground, meta};
    return d;
}

TEST(TileMapNode, LooksUpTilesAndDrawsRowZeroAtTheTop) {
    harness::Game g;
    two_tile_sheet();
    TileMapData d = small_map(4, 3);
    // The flip flag shares the 32-bit value with the tile number. gid_at must return plain 2
    // below, with the flag taken off.
    d.layers[1].gids[0] = 2 | kGidFlipHorizontal;  // top-left tile of "meta", flipped
    auto* s = Scene::create();
    auto* map = TileMap::create(std::move(d));
    s->add_child(map);
    g.run(s);
    EXPECT_EQ(map->map_size(), (Size{4, 3}));
    EXPECT_EQ(map->tile_size(), (Size{10, 10}));
    ASSERT_NE(map->layer("meta"), nullptr);
    EXPECT_EQ(map->layer("nope"), nullptr);
    EXPECT_EQ(map->layer("meta")->gid_at(0, 0), 2u);
    // Columns run from 0 to 3, so 4 is outside the map and reads as an empty tile.
    EXPECT_EQ(map->layer("meta")->gid_at(4, 0), 0u);
    EXPECT_EQ(map->gid_at("ground", 3, 2), 1u);

    const Canvas& c = g.draw();
    // Three rows of 10 points make the map 30 high, and y grows upwards: row 0 covers y 20 to 30,
    // row 2 covers y 0 to 10.
    EXPECT_EQ(pixel(c, 5, 25).g, 255);  // tile (0, 0): top row, from "meta"
    EXPECT_EQ(pixel(c, 5, 5).r, 255);   // tile (0, 2): bottom row, ground only
    map->layer("meta")->set_visible(false);
    // With "meta" hidden the red ground tile beneath shows at the same point.
    EXPECT_EQ(pixel(g.draw(), 5, 25).r, 255);
}

// Counts draw calls to show that tiles off the screen are skipped. The map covers x -700 to 1300
// and y -300 to 1700, so it fills the 640 x 1136 screen on all sides.
TEST(TileMapNode, DrawsOnlyTilesInsideTheScreen) {
    harness::Game g;
    two_tile_sheet();
    auto* s = Scene::create();
    auto* map = TileMap::create(small_map(200, 200));  // 2000 x 2000 points, 40000 tiles a layer
    // Leaves "ground" as the one layer that adds to the count.
    map->layer("meta")->set_visible(false);
    map->set_position(-700, -300);
    s->add_child(map);
    g.run(s);
    const Canvas& c = g.draw();
    // 64 x 114 tiles show; a ring of one tile may be drawn around them.
    EXPECT_LT(c.draw_calls(), 67 * 117 + 5);
    // The lower bound, 7232 calls, catches skipping too much; the upper one, 7844, is far below
    // the 40000 of a full draw.
    EXPECT_GT(c.draw_calls(), 64 * 113);
    // The far top right corner, where a range cut one tile short would leave a gap.
    EXPECT_EQ(pixel(c, 639, 1135).r, 255);
}

TEST(TileMapNode, MissingFileGivesNullWithTheName) {
    harness::Game g;
    std::string err;
    EXPECT_EQ(TileMap::create("no_such_map.tmx", &err), nullptr);
    EXPECT_NE(err.find("no_such_map.tmx"), std::string::npos);
}

TEST(LabelNode, RendersOnChangeOnlyAndSizesToTheText) {
    harness::Game g;
    auto* l = Label::create("Hi", "Verdana-Bold", 26);
    // Holding the old texture keeps it alive, so the new one cannot get the same address and pass
    // for it.
    TexturePtr first = l->texture();
    ASSERT_TRUE(first);
    EXPECT_EQ(l->texture(), first);  // cached
    float short_w = l->content_size().width;
    l->set_text("Hello there");
    // The size follows the new text at once, with no frame or draw in between.
    EXPECT_GT(l->content_size().width, short_w);
    EXPECT_NE(l->texture(), first);
    EXPECT_EQ(l->text(), "Hello there");
    TexturePtr t = l->texture();
    // Setting the same text again must keep the texture, so a timer may do it each frame at no
    // cost.
    l->set_text("Hello there");
    EXPECT_EQ(l->texture(), t);
    l->set_font_size(52);
    EXPECT_GT(l->content_size().height, t->height());
}

TEST(LabelNode, ACondensedLabelDrawsALongLineNarrowerInsteadOfWrapping) {
    harness::Game g;
    // The box is 200 wide. The text is too long for that at this size, so it first wraps, which
    // gives the height to compare with.
    auto* l = Label::create("Next, you decide your action to take", "Verdana-Bold", 28, {200, 0});
    const float wrapped_h = l->content_size().height;
    l->set_condensed(true);
    EXPECT_FLOAT_EQ(l->content_size().width, 200);
    EXPECT_LT(l->content_size().height, wrapped_h / 2) << "one line";
    auto* s = Scene::create();
    l->set_anchor({0, 0});
    l->set_position(100, 500);
    s->add_child(l);
    g.run(s);
    // The ink stays inside the 200 points from x 100.
    const Canvas& c = g.draw();
    // Scans the label's whole height in two strips, with red above 100 counted as ink. The box
    // spans x 100 to 300: ink from 270 on shows the line reaches its right end, and the second
    // strip starts at 302 to leave the edge a little room.
    bool inside = false, beyond = false;
    for (float y = 500; y < 500 + l->content_size().height; y += 1) {
        for (float x = 270; x < 300; x += 1) inside = inside || pixel(c, x, y).r > 100;
        for (float x = 302; x < 400; x += 1) beyond = beyond || pixel(c, x, y).r > 100;
    }
    EXPECT_TRUE(inside);
    EXPECT_FALSE(beyond);
    // A short line is drawn as it is, in its box.
    l->set_text("Next");
    EXPECT_FLOAT_EQ(l->content_size().width, 200);
    EXPECT_EQ(l->texture()->width(), 200);
}

TEST(ProgressNode, BarShowsItsPercentageFromTheChosenSide) {
    harness::Game g;
    scenetest::solid_picture("bar.png", 200, 20, {255, 255, 255, 255});
    auto* s = Scene::create();
    auto* bar = ProgressTimer::create("bar.png");
    bar->set_anchor({0, 0});
    bar->set_position(100, 100);
    // Values above 100 are held at 100.
    bar->set_percentage(140);
    EXPECT_FLOAT_EQ(bar->percentage(), 100);
    bar->set_percentage(25);
    s->add_child(bar);
    g.run(s);
    // A quarter of 200 points is 50. From the left that fills x 100 to 150, so 140 is lit and 160
    // dark; from the right it fills 250 to 300, so 140 is dark and 290 lit.
    EXPECT_EQ(pixel(g.draw(), 140, 110).r, 255);
    EXPECT_EQ(pixel(g.draw(), 160, 110).r, 0);
    bar->set_direction(BarDirection::RightToLeft);
    EXPECT_EQ(pixel(g.draw(), 140, 110).r, 0);
    EXPECT_EQ(pixel(g.draw(), 290, 110).r, 255);
}

}  // namespace
