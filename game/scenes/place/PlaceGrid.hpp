#pragma once
// The tile codes a place scene reads while walking: collision ("meta"), and on world maps the
// encounter group ("encount") and battle background ("topography"). Held apart from the drawn
// tile map so the walk tick reads plain arrays.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Camera.hpp"
#include "game/scenes/place/PlaceData.hpp"

namespace ril::place {

struct TileCoord {
    int x = 0;
    int y = 0;  // rows counted from the top of the map, as the tile map stores them
    bool operator==(const TileCoord&) const = default;
};

struct PlaceGrid {
    int width = 0, height = 0;          // in tiles
    int tile_width = kStep, tile_height = kStep;
    std::vector<std::uint32_t> meta, encount, topography;  // row-major from the top; may be empty
    bool placeholder = false;           // generated because the map file is missing
    // The scene point of the map's bottom-left corner. Loaded maps start at 0; a generated map
    // reaches below 0 where a named point lies too near the left or bottom edge for its margin.
    int origin_x = 0, origin_y = 0;

    float pixel_width() const { return static_cast<float>(width * tile_width); }
    float pixel_height() const { return static_cast<float>(height * tile_height); }

    // The tile under a point; false when the point lies outside the map.
    bool tile_at(float x, float y, TileCoord& out) const;
    static std::uint32_t gid(const std::vector<std::uint32_t>& layer, int w, int h, TileCoord t);
    std::uint32_t meta_gid(TileCoord t) const { return gid(meta, width, height, t); }
    std::uint32_t encount_gid(TileCoord t) const { return gid(encount, width, height, t); }
    std::uint32_t topography_gid(TileCoord t) const { return gid(topography, width, height, t); }
};

// The map drawn for a scene whose tile map file is missing: every point given lies on a free
// tile with at least two free tiles between it and the wall ring on "meta", on every side; at
// least 15 x 26 tiles, zero codes elsewhere.
PlaceGrid placeholder_grid(const PlaceDef& def);

// What a place is, for the floor of its generated map.
enum class FloorKind { Town, Castle, Cave, Tower, Shrine, World };
FloorKind floor_kind(const PlaceDef& def);
// The kind of a place by its class and the catalogue's region; `form` when the class says nothing.
FloorKind floor_kind(std::string_view class_name, Form form);
// "ground_town.png" …: the floor set the build cuts for the kind.
std::string floor_picture(FloorKind kind);
// What the generated floor marks besides floor and wall: the part and map variant in force, whose
// exits it marks, and the points people and chests stand on (closed to walking, drawn as floor).
struct FloorMarks {
    int part = 0, map = 0;
    std::vector<Pos> standing;
};
// Tile numbers of the generated floor, rows from the top as the map stores them: 1 floor, 2 wall,
// and on the squares one steps into an exit from, 4 stairs (to another floor of the place), 5 a
// doorway (out of it), 3 a road (out of it across a line: a gate, an open edge); the world maps: 1 grass, 2 forest, 3 mountain, 4 water, 5-7 the door marks
// of a town, a cave and a castle on each exit's point, by where it leads.
std::vector<std::uint32_t> floor_tiles(const PlaceGrid& g, const PlaceDef& def, const FloorMarks& marks = {});
// The floor as drawn: the map's tiles and, beyond its edge on every side, the ring going on as far
// as a view can reach past it (a generated map does not hold the view inside it).
constexpr int kGroundMarginX = 15, kGroundMarginY = 26;  // a whole screen of squares
struct Ground {
    int width = 0, height = 0;  // the map's, and twice the margin
    std::vector<std::uint32_t> tiles;
};
Ground floor_ground(const PlaceGrid& g, const PlaceDef& def, const FloorMarks& marks = {});
PlaceGrid placeholder_grid(const std::vector<Pos>& points);

// Every point the scene's place tables name (spawn points and exit areas; for an exit outside a
// box, a step beyond each side of it). Scenes with talk add their spots and chests
// (PlaceCore::map_points).
std::vector<Pos> named_points(const PlaceDef& def);

// The leader's point on square (cx, ry) of a grid: the middle of its column, the top of its row.
Pos square_point(const PlaceGrid& g, int cx, int ry);

// The bounded ends of an area (an open end reaches the map's edge and names no point).
void area_ends(const Area& a, std::vector<Pos>& out);

// Writes the walls' codes on a generated map's "meta", inside its ring: a point closes the
// square it lies in, a row, column or box every square whose leader point it holds. Later rows
// win where they overlap.
void put_walls(PlaceGrid& g, const std::vector<WallRow>& walls);
// What a loaded map's "meta" gets wrong against the walls: a wall that is free, a free tile that
// is closed, a tile of another code. Empty when it agrees.
std::vector<std::string> wall_faults(const PlaceGrid& g, const std::vector<WallRow>& walls);

// Camera: the view point that centres `p`, clamped so the view never leaves the map.
using ril::camera_view;
using ril::MapSize;
using ril::ViewPoint;
// The same on a grid, wherever its origin lies.
ViewPoint camera_view(const PlaceGrid& grid, float px, float py);
// The size a view left to its default is clamped to: a loaded tile map's; a generated map stands
// in for one the build lacks and gives none (its far edges follow the place's points, not the map).
MapSize map_size(const PlaceGrid& grid);

}  // namespace ril::place

namespace engine {
struct TileMapData;
}

namespace ril::place {

// The tile codes of a loaded tile map (its "meta", "encount" and "topography" layers).
PlaceGrid grid_of(const engine::TileMapData& map);
// Finds `tmx` in the asset folders and reads its codes; nullopt when the file is missing or
// unreadable (the scene then walks on the generated map).
std::optional<PlaceGrid> load_place_grid(const std::string& tmx);

}  // namespace ril::place
