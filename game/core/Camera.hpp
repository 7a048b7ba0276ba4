#pragma once
// The camera's one rule: the layer's offset that centres a point on the screen, clamped so the
// view never leaves the map. The walking camera follows the leader by it, and a view no content
// row gives is the one it makes of the entry's spawn.
#include <limits>

namespace ril {

struct ViewPoint {
    float x = 0, y = 0;
};

// A map's size in points, its corner at (0, 0). A far edge no tile map gives is unknown
// (infinite): the view is clamped at the corner's edges alone.
struct MapSize {
    float width = std::numeric_limits<float>::infinity();
    float height = std::numeric_limits<float>::infinity();
    bool operator==(const MapSize&) const = default;
};

// A map smaller than the screen puts its far edge on the screen's far edge.
ViewPoint camera_view(float px, float py, float map_w, float map_h, float view_w = 640.0f, float view_h = 1136.0f);
inline ViewPoint camera_view(float px, float py, MapSize map) { return camera_view(px, py, map.width, map.height); }

}  // namespace ril
