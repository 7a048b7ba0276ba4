/*
 * Checks the tile map reader from two sides: good fixture files must give one known map, and
 * faulty input must give no map and a message. load_tmx starts from a file on disk, while
 * parse_tmx takes the XML as text along with a path to name in its errors. The faulty documents
 * are mostly put together by map_with, so each case spells out little more than its own fault. In
 * both failing tests the message has to begin with the path, followed by a colon and a space.
 */
#include <gtest/gtest.h>

#include "engine/tilemap_data.hpp"

namespace {

// RIL_FIXTURES has to be defined by the build as a string; the slash is added where paths are
// joined.
const std::string kMapFixtures = RIL_FIXTURES;

TEST(Tmx, EveryLayerEncodingGivesTheSameMap) {
    for (const char* file : {"tiny_csv.tmx", "tiny_zlib.tmx", "tiny_gzip.tmx", "tiny_base64.tmx"}) {
        SCOPED_TRACE(file);
        std::string error;
        auto map = engine::load_tmx(kMapFixtures + "/" + file, &error);
        // Has to be an ASSERT: the map is dereferenced right after, and a failed load would crash
        // the test instead of reporting its error.
        ASSERT_TRUE(map) << error;
        EXPECT_EQ(map->width, 4);
        EXPECT_EQ(map->height, 3);
        EXPECT_EQ(map->tile_width, 45);
        EXPECT_EQ(map->tile_height, 45);
        ASSERT_EQ(map->layers.size(), 2u);  // the object group in between is skipped
        EXPECT_EQ(map->layers[0].name, "ground");
        EXPECT_TRUE(map->layers[0].visible);
        EXPECT_FALSE(map->layers[1].visible);
        EXPECT_FLOAT_EQ(map->layers[1].opacity, 0.5f);

        // Tiles are stored row by row, so (1, 1) in a map 4 wide is index 5. Its gid 6 falls in
        // the town set, which starts at 5.
        EXPECT_EQ(map->gid_at("ground", 1, 1), 6u);
        EXPECT_EQ(map->gid_at("meta", 1, 0), 1u);
        EXPECT_EQ(map->gid_at("meta", 0, 1), 2u);  // flip bit masked
        // Index 4 is the tile (0, 1) read just above: gid_at drops the top bit and gives 2, while
        // the raw array keeps 0x80000002 for code that needs the flip.
        EXPECT_EQ(map->layer("meta")->gids[4], 0x80000002u);  // but kept in the data
        EXPECT_EQ(map->gid_at("meta", 3, 2), 3u);  // last tile: row-major, y from the top
        // Each axis needs its own check. (4, 0) works out to index 4, a valid entry that belongs
        // to (0, 1), so testing the index alone would return 2 instead of 0.
        for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 3}}) EXPECT_EQ(map->gid_at("meta", x, y), 0u);
        EXPECT_EQ(map->gid_at("nope", 1, 1), 0u);
        EXPECT_EQ(map->layer("nope"), nullptr);

        ASSERT_EQ(map->tilesets.size(), 2u);
        const auto& meta = map->tilesets[0];
        // Four tiles from gid 1 take up 1 to 4, which is why the next set starts at 5.
        EXPECT_EQ(meta.first_gid, 1u);
        EXPECT_EQ(meta.image, "meta.png");
        EXPECT_EQ(meta.columns, 2);
        EXPECT_EQ(meta.tile_count, 4);
        const auto& town = map->tilesets[1];  // from the external town.tsx
        EXPECT_EQ(town.first_gid, 5u);
        EXPECT_EQ(town.name, "town");
        EXPECT_EQ(town.image, "town.png");
        EXPECT_EQ(town.spacing, 1);
        EXPECT_EQ(town.margin, 1);
        // A column takes 46 pixels, 45 of tile and 1 of spacing, and 139 / 46 rounds down to 3.
        // Six tiles then make two rows.
        EXPECT_EQ(town.columns, 3);  // derived from the picture: (139 - 1 + 1) / 46
        EXPECT_EQ(town.tile_count, 6);
    }
}

// Wraps the given XML in a small map that already holds one tile set. The second argument replaces
// the size and orientation attributes as a whole, so a case can leave one out or spoil it. The
// first may be any child of the map, not just a layer.
std::string map_with(const std::string& layer,
                     const std::string& map_attrs = R"(orientation="orthogonal" width="2" height="2")") {
    return R"(<?xml version="1.0"?><map )" + map_attrs +
           R"( tilewidth="45" tileheight="45"><tileset firstgid="1" name="t" tilewidth="45" tileheight="45"/>)" + layer +
           "</map>";
}

TEST(Tmx, BadInputGivesAnErrorNamingTheFileAndTheFault) {
    struct Case {
        const char* what;
        std::string xml;
        const char* expect;
    };
    // Leaves the layer open on purpose: each case adds its data and closing tag, except
    // "truncated", which stops midway to make the XML itself unreadable.
    const std::string two_by_two = R"(<layer name="g" width="2" height="2">)";
    // Each fault must be told by its own words, so the cases sit close to the limits. 65536 x
    // 65536 is 2^32 tiles, which wraps to 0 in 32 bits, and 99999999999 does not fit a 32-bit gid.
    // Three and five values around the needed four check both directions of a wrong count.
    const Case cases[] = {
        {"not xml", "PK\x03\x04 garbage", "not a readable tile map"},
        {"no map", "<tileset/>", "no <map>"},
        {"truncated", map_with(two_by_two + R"(<data encoding="csv">1,2,)"), "not a readable tile map"},
        {"isometric", map_with("", R"(orientation="isometric" width="2" height="2")"), "orientation"},
        {"no width", map_with("", R"(height="2")"), "has no width"},
        {"negative size", map_with("", R"(width="-2" height="2")"), "bad width"},
        {"huge", map_with("", R"(width="65536" height="65536")"), "too large"},
        {"layer size", map_with(R"(<layer name="g" width="3" height="2"><data encoding="csv">1,1,1,1,1,1</data></layer>)"),
         "layer \"g\" is 3x2, the map is 2x2"},
        {"too few csv", map_with(two_by_two + R"(<data encoding="csv">1,2,3</data></layer>)"), "3 tiles, the layer needs 4"},
        {"too many csv", map_with(two_by_two + R"(<data encoding="csv">1,2,3,4,5</data></layer>)"), "more tiles"},
        {"bad csv", map_with(two_by_two + R"(<data encoding="csv">1,x,3,4</data></layer>)"), "bad CSV"},
        {"csv overflow", map_with(two_by_two + R"(<data encoding="csv">1,2,3,99999999999</data></layer>)"), "bad CSV"},
        {"unknown encoding", map_with(two_by_two + R"(<data encoding="hex">00</data></layer>)"), "unknown encoding \"hex\""},
        {"unknown compression", map_with(two_by_two + R"(<data encoding="base64" compression="zstd">AAAA</data></layer>)"),
         "unknown compression \"zstd\""},
        {"bad base64", map_with(two_by_two + R"(<data encoding="base64">AA*A</data></layer>)"), "bad base64"},
        {"short base64", map_with(two_by_two + R"(<data encoding="base64">AQAAAAIAAAA=</data></layer>)"),
         "2 tiles, the layer needs 4"},
        {"damaged zlib", map_with(two_by_two + R"(<data encoding="base64" compression="zlib">eJxjZWBg</data></layer>)"),
         "damaged or truncated (zlib)"},
        {"gzip that is zlib", map_with(two_by_two + R"(<data encoding="base64" compression="gzip">eJxjZGBgYAJiZiBmAWIAAGAACw==</data></layer>)"),
         "(gzip)"},
        {"no data", map_with(R"(<layer name="g" width="2" height="2"></layer>)"), "has no data"},
        {"chunks", map_with(two_by_two + R"(<data encoding="csv"><chunk x="0" y="0" width="2" height="2">1,1,1,1</chunk></data></layer>)"),
         "not supported"},
        {"missing tsx", map_with(R"(<tileset firstgid="9" source="nowhere.tsx"/>)"), "cannot read tile set \"nowhere.tsx\""},
    };
    for (const auto& c : cases) {
        std::string error;
        // The XML comes from memory; the path serves here as the name the message must carry.
        auto map = engine::parse_tmx(c.xml, "maps/map62_3.tmx", &error);
        EXPECT_FALSE(map) << c.what;
        // rfind with position 0 can match only at the very start, so this is a starts-with test.
        EXPECT_EQ(error.rfind("maps/map62_3.tmx: ", 0), 0u) << c.what << ": " << error;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.what << ": " << error;
    }
}

TEST(Tmx, FilesThatCannotBeReadNameTheFile) {
    // Damaged content and a missing file fail at different stages, but both must name the full
    // path as it was passed in.
    for (const char* file : {"tiny_truncated.tmx", "no_such_map.tmx"}) {
        std::string path = kMapFixtures + "/" + file;
        std::string error;
        EXPECT_FALSE(engine::load_tmx(path, &error));
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    }
}

}  // namespace
