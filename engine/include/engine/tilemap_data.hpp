#pragma once
// TMX tile maps as data (no drawing): orthogonal maps, several tile sets, tile layers as CSV or
// base64 (uncompressed, zlib or gzip).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Global tile ids carry flip flags in their top bits.
constexpr std::uint32_t kGidFlipHorizontal = 0x80000000u;
constexpr std::uint32_t kGidFlipVertical = 0x40000000u;
constexpr std::uint32_t kGidFlipDiagonal = 0x20000000u;
constexpr std::uint32_t kGidMask = 0x1fffffffu;

struct TileSet {
    std::uint32_t first_gid = 1;
    std::string name, image;  // image as written in the file (relative to the map)
    int tile_width = 0, tile_height = 0;
    int image_width = 0, image_height = 0;
    int columns = 0, spacing = 0, margin = 0, tile_count = 0;
};

// Tiles across / down a tile set's picture of that size, by the editor's rule: from the margin,
// in steps of tile plus spacing (the far edge needs no margin).
int tileset_columns(const TileSet& ts, int image_width);
int tileset_rows(const TileSet& ts, int image_height);

struct TileLayerData {
    std::string name;
    int width = 0, height = 0;
    bool visible = true;
    float opacity = 1.0f;
    std::vector<std::uint32_t> gids;  // row-major, width * height, flags kept
};

struct TileMapData {
    int width = 0, height = 0;            // in tiles
    int tile_width = 0, tile_height = 0;  // in pixels
    std::vector<TileSet> tilesets;        // sorted by first_gid
    std::vector<TileLayerData> layers;    // in file order

    const TileLayerData* layer(std::string_view name) const;
    // The tile id at (x, y), y counted from the top row, flip bits masked; 0 outside the map or
    // for a missing layer.
    std::uint32_t gid_at(std::string_view layer, int x, int y) const;
};

// Beyond this many tiles in all layers together a map is refused before its layers are read.
constexpr long long kMaxMapTiles = 1LL << 23;

// Errors name the file and say what is wrong with it.
std::optional<TileMapData> load_tmx(const std::string& path, std::string* error);
// `name` is used in errors and to resolve external tile sets (relative to its folder).
std::optional<TileMapData> parse_tmx(std::string_view xml, const std::string& name, std::string* error);

}  // namespace engine
