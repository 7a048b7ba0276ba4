// Tile maps and pictures as hostile files make them: huge declared sizes, many layers, old forms.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "engine/files.hpp"
#include "engine/render.hpp"
#include "engine/tilemap.hpp"
#include "harness/harness.hpp"
#include "render/image.hpp"
#include "support/temp_dir.hpp"

using namespace engine;

namespace {

std::string map_of(const std::string& tileset, const std::string& layers, int w = 2, int h = 1) {
    return R"(<?xml version="1.0"?><map orientation="orthogonal" width=")" + std::to_string(w) + R"(" height=")" +
           std::to_string(h) + R"(" tilewidth="16" tileheight="16">)" + tileset + layers + "</map>";
}

std::string csv_layer(const std::string& csv, const std::string& name = "ground") {
    return R"(<layer name=")" + name + R"("><data encoding="csv">)" + csv + "</data></layer>";
}

std::string base64(const std::string& in) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8 | (unsigned char)in[i + 2];
        for (int k = 18; k >= 0; k -= 6) out += abc[(v >> k) & 63];
    }
    if (i < in.size()) {
        unsigned v = (unsigned char)in[i] << 16 | (i + 1 < in.size() ? (unsigned char)in[i + 1] << 8 : 0);
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += i + 1 < in.size() ? abc[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// The bytes of a PNG that declares w x h and holds nothing else: a header is all a check may read.
std::string png_header(std::uint32_t w, std::uint32_t h) {
    auto be = [](std::uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    std::string ihdr = "IHDR" + be(w) + be(h) + std::string{8, 6, 0, 0, 0};
    auto crc = crc32(0, reinterpret_cast<const Bytef*>(ihdr.data()), static_cast<uInt>(ihdr.size()));
    return std::string("\x89PNG\r\n\x1a\n", 8) + be(13) + ihdr + be(static_cast<std::uint32_t>(crc));
}

}  // namespace

TEST(PictureLimits, PicturesLargerThanAnyScreenNeedsAreRefusedFromTheHeader) {
    testsupport::TempDir assets;
    engine::clear_asset_paths();
    engine::add_asset_path(assets.path());
    TextureCache::instance().clear();
    std::ofstream(assets.file("huge.png"), std::ios::binary) << png_header(12000, 12000);
    std::vector<std::uint8_t> row(4097 * 2 * 4, 200);
    ASSERT_TRUE(engine::write_png(assets.file("wide.png"), 4097, 2, row.data()));
    ASSERT_TRUE(engine::write_png(assets.file("edge.png"), 4096, 2, row.data()));

    struct Case {
        const char* file;
        bool loads;
        const char* why;
    };
    for (const Case& c : {Case{"huge.png", false, "12000x12000 is larger than 4096x4096"},
                          Case{"wide.png", false, "4097x2 is larger"}, Case{"edge.png", true, ""}}) {
        auto bytes = engine::read_file(assets.file(c.file));
        ASSERT_TRUE(bytes);
        std::string why;
        auto img = render::decode_image(bytes->data(), bytes->size(), &why);
        EXPECT_EQ(img.has_value(), c.loads) << c.file;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.file << ": " << why;
        EXPECT_EQ(TextureCache::instance().get(c.file)->is_placeholder(), !c.loads) << c.file;
    }
    EXPECT_EQ(TextureCache::instance().get("huge.png")->width(), 120);  // the default placeholder
    TextureCache::instance().clear();
    engine::clear_asset_paths();
}

TEST(TmxLimits, TheCountOfATileSetWithoutOneFollowsTheEditorsMarginRule) {
    struct Case {
        int image_w, image_h, margin, spacing, columns, count;
    };
    // Tiles of 16: the far edge needs no margin of its own.
    const Case cases[] = {
        {50, 18, 2, 0, 3, 3},   // 2 + 3 x 16: three across
        {52, 52, 2, 0, 3, 9},   // a margin on both sides: still three
        {53, 18, 1, 2, 3, 3},   // 1 + 16 + 2 + 16 + 2 + 16
        {15, 16, 0, 0, 0, 0},   // narrower than a tile
    };
    for (const auto& c : cases) {
        std::string ts = R"(<tileset firstgid="1" name="t" tilewidth="16" tileheight="16" margin=")" +
                         std::to_string(c.margin) + R"(" spacing=")" + std::to_string(c.spacing) +
                         R"("><image source="t.png" width=")" + std::to_string(c.image_w) + R"(" height=")" +
                         std::to_string(c.image_h) + R"("/></tileset>)";
        std::string error;
        auto map = parse_tmx(map_of(ts, csv_layer("1,0")), "m.tmx", &error);
        ASSERT_TRUE(map) << error;
        EXPECT_EQ(map->tilesets[0].columns, c.columns) << c.image_w;
        EXPECT_EQ(map->tilesets[0].tile_count, c.count) << c.image_w;
    }
}

TEST(TmxLimits, LayersThatTogetherPassTheBudgetAreRefusedBeforeTheyAreRead) {
    // 64 layers of 2048 x 2048 zeros: about 1.4 MB of file for 1 GB of tiles.
    std::string zeros(std::size_t(2048) * 2048 * 4, '\0');
    std::string packed(compressBound(static_cast<uLong>(zeros.size())), '\0');
    uLongf n = static_cast<uLongf>(packed.size());
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &n, reinterpret_cast<const Bytef*>(zeros.data()),
                        static_cast<uLong>(zeros.size()), 9),
              Z_OK);
    packed.resize(n);
    const std::string data = R"("><data encoding="base64" compression="zlib">)" + base64(packed) + "</data></layer>";
    std::string layers;
    for (int i = 0; i < 64; ++i) layers += R"(<layer name="l)" + std::to_string(i) + data;
    std::string error;
    EXPECT_FALSE(parse_tmx(map_of("", layers, 2048, 2048), "deep.tmx", &error));
    EXPECT_NE(error.find("deep.tmx: 64 layers of 2048x2048"), std::string::npos) << error;
    // Two such layers are a map of ours' size at most; they still load.
    std::string two = R"(<layer name="a)" + data + R"(<layer name="b)" + data;
    auto ok = parse_tmx(map_of("", two, 2048, 2048), "two.tmx", &error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->layers.size(), 2u);
}

// An older tile set gives no count, no columns and no picture size: the picture gives them.
TEST(TileMapLimits, AnOlderTileSetIsCutFromItsPicture) {
    harness::Game g;
    testsupport::TempDir dir;
    // 2 x 2 tiles of 16 with a margin of 1 and a spacing of 2: 1 + 16 + 2 + 16 = 35.
    std::vector<std::uint8_t> px(35 * 35 * 4, 255);
    ASSERT_TRUE(engine::write_png(dir.file("old.png"), 35, 35, px.data()));
    std::ofstream(dir.file("old.tmx"))
        << map_of(R"(<tileset firstgid="1" name="old" tilewidth="16" tileheight="16" margin="1" spacing="2">)"
                  R"(<image source="old.png"/></tileset>)",
                  csv_layer("1,4"));
    engine::add_asset_path(dir.path());
    std::string error;
    TileMap* map = TileMap::create("old.tmx", &error);
    ASSERT_NE(map, nullptr) << error;
    EXPECT_EQ(map->data().tilesets[0].tile_count, 0);
    const auto& first = map->tile_image(1);
    const auto& last = map->tile_image(4);
    ASSERT_NE(first.texture, nullptr);
    ASSERT_NE(last.texture, nullptr);
    EXPECT_FALSE(last.texture->is_placeholder());
    EXPECT_EQ(last.src.x, 19);
    EXPECT_EQ(last.src.y, 19);
    EXPECT_EQ(map->tile_image(5).texture, nullptr);  // past the picture
}

// A missing picture declared huge, of tiny tiles: the placeholder holds the used tiles alone.
TEST(TileMapLimits, AMissingPictureGetsPlaceholderCellsOnlyForTheTilesInUse) {
    harness::Game g;
    TileMapData d;
    d.width = 3;
    d.height = 1;
    d.tile_width = d.tile_height = 1;
    TileSet ts;
    ts.image = "nowhere/dots.png";
    ts.tile_width = ts.tile_height = 1;
    ts.image_width = ts.image_height = 8192;
    ts.columns = 8192;
    ts.tile_count = 8192 * 8192;
    d.tilesets.push_back(ts);
    TileSet second = ts;
    second.first_gid = 1000100;
    second.image = "nowhere/more.png";
    second.tile_width = second.tile_height = 16;
    second.tile_count = 0;  // unknown: the ids up to the next set are its own
    second.columns = 0;
    second.image_width = second.image_height = 0;
    d.tilesets.push_back(second);
    d.layers.push_back({"ground", 3, 1, true, 1.0f, {7, 1000000u, 1000100 + 5}});
    TileMap* map = TileMap::create(std::move(d));
    const auto& a = map->tile_image(7);
    const auto& b = map->tile_image(1000000u);
    ASSERT_NE(a.texture, nullptr);
    ASSERT_NE(b.texture, nullptr);
    EXPECT_TRUE(a.texture->is_placeholder());
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_LE(a.texture->width() * a.texture->height(), 4);  // two cells, not 8192 x 8192
    EXPECT_NE(a.src.x + a.src.y * 2, b.src.x + b.src.y * 2);
    const auto& c = map->tile_image(1000105);
    ASSERT_NE(c.texture, nullptr);
    EXPECT_EQ(c.texture->width(), 16);
    EXPECT_EQ(map->tile_image(6).texture, nullptr);  // not in any layer
}
