#pragma once
// The drawn form of a place whose tile map is missing: the generated grid as a floor of tiles.
#include "engine/tilemap_data.hpp"
#include "game/scenes/place/PlaceGrid.hpp"

namespace ril::place {

// The drawn form of a generated grid: a "ground" layer of floor and wall tiles reaching a margin
// past the map on every side, and the hidden code layers. The floor set of the place's kind when
// the build cut one, else the plain tiles (where a world map's hills and sea are wall).
engine::TileMapData placeholder_map_data(const PlaceGrid& g, const PlaceDef& def, const FloorMarks& marks);

}  // namespace ril::place
