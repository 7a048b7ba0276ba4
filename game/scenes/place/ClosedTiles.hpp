#pragma once
// The closed tiles of a tile-map variant, given as data in scene points: single tiles, runs along
// a row or a column, door tiles with their own code, and tiles left open in a run. A generated
// floor (the map file is missing) is shaped by them; a loaded map's "meta" is checked against
// them, so a variant that carries a story gate (a guard's tile, a door) keeps carrying it.
#include <cstdint>
#include <string>
#include <vector>

#include "game/scenes/place/PlaceGrid.hpp"

namespace ril::place {

struct ClosedTiles {
    struct Run {
        enum class Kind { Row, Column } kind = Kind::Row;
        int at = 0;          // the row's y or the column's x
        int from = 0, to = 0;  // inclusive, in points
    };
    struct Door {
        Pos at;
        std::uint32_t gid = 0;
    };
    std::vector<Pos> points;
    std::vector<Run> runs;
    std::vector<Door> doors;
    std::vector<Pos> open;  // taken out of the runs and points

    bool empty() const { return points.empty() && runs.empty() && doors.empty(); }
    // Every closed tile as a point (runs stepped by one tile), without the open ones and the doors.
    std::vector<Pos> tiles() const;
    // Every point the floor must cover (the runs' ends, the doors, the open tiles).
    std::vector<Pos> extent() const;
    // Adds another variant's tiles (a variant "like" another).
    void merge(const ClosedTiles& other);
};

// Closes the tiles on a grid's "meta" (code 1; doors their own code). Tiles outside the grid are
// passed over.
void close_tiles(PlaceGrid& grid, const ClosedTiles& closed);

// What a loaded map's "meta" gets wrong: a closed tile that is free, an open tile that is closed,
// a door with another code. Empty when it agrees.
std::vector<std::string> check_meta(const PlaceGrid& grid, const ClosedTiles& closed);

}  // namespace ril::place
