#include "game/core/BuildSettings.hpp"

#include <cstdio>
#include <optional>

#include "engine/settings.hpp"
#include "game/core/GpsSpots.hpp"
#include "game/games/rules/Checkin.hpp"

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

std::vector<std::string> setting_names() {
    std::vector<std::string> names{"gps_latitude", "gps_longitude"};
    for (const BuildSetting* s : {&kVoiceArchiveUrl, &kCouponVersionUrl, &kCouponShopUrl, &kCouponMapUrl,
                                  &kCouponGeneralUrl, &kCheckinPageUrl, &kCheckinWaitSeconds, &kReviewUrl})
        names.push_back(s->name);
    char name[48];
    for (int area = 1; area <= 12; ++area)
        for (int spot = 1; spot <= 9; ++spot) {
            // A spot off the table reads as area 1's first.
            const GpsSpot g = gps_spot(area, spot);
            if (g.area == area && g.spot == spot) {
                std::snprintf(name, sizeof name, "gps_spot_%d_%d", area, spot);
                names.push_back(name);
            }
            if (checkin_rules::Listed(area, spot) && checkin_rules::Opens_Detail(area)) {
                std::snprintf(name, sizeof name, "checkin_page_%d_%d", area, spot);
                names.push_back(name);
            }
        }
    return names;
}

}  // namespace ril
