#include "game/core/BuildSettings.hpp"

#include <cstdio>
#include <optional>

#include "engine/settings.hpp"

namespace ril {

namespace {

// Placeholder coordinates: a grid of spots on one meridian, 0.01 degrees apart per spot and
// 0.1 per area, so that no two spots' windows overlap.
SpotPosition default_spot(int area, int spot) {
    return {35.0 + 0.1 * area + 0.01 * spot, 139.5 + 0.1 * area};
}

std::optional<std::string> override_of(const char* name) { return engine::setting(name); }

}  // namespace

std::string build_setting(const BuildSetting& s) {
    if (auto v = override_of(s.name)) return *v;
    return s.default_value;
}

SpotPosition gps_spot_position(int area, int spot) {
    char name[48];
    std::snprintf(name, sizeof name, "gps_spot_%d_%d", area, spot);
    if (auto v = override_of(name)) {
        SpotPosition p{};
        if (std::sscanf(v->c_str(), "%lf,%lf", &p.latitude, &p.longitude) == 2) return p;
    }
    return default_spot(area, spot);
}

}  // namespace ril
