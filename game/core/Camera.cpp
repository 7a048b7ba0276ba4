/*
 * Turns a point on the map into the layer offset that shows it.
 */
#include "game/core/Camera.hpp"

#include <algorithm>

namespace ril {

ViewPoint camera_view(float px, float py, float map_w, float map_h, float view_w, float view_h) {
    float x = std::max(px, view_w / 2);
    x = static_cast<float>(static_cast<int>(x));
    // The far edge comes last and therefore wins. With px 1000 on a 1200 wide map, x becomes 880
    // and the offset -560.
    x = std::min(x, map_w - view_w / 2);
    x = static_cast<float>(static_cast<int>(x));
    float y = std::max(py, view_h / 2);
    y = static_cast<float>(static_cast<int>(y));
    y = std::min(y, map_h - view_h / 2);
    y = static_cast<float>(static_cast<int>(y));
    return {view_w / 2 - x, view_h / 2 - y};
}

}  // namespace ril
