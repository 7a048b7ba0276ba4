// The check-in spot test.
#include <cmath>

#include "game/core/BuildSettings.hpp"
#include "game/core/Common.hpp"
#include "game/core/CommonTrace.hpp"
#include "game/core/GpsSpots.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

namespace {

struct SpotRow {
    int area, spot, tolerance_class;
};

constexpr SpotRow kSpots[] = {
    {1, 1, 3}, {1, 2, 2}, {1, 3, 2}, {2, 1, 2}, {2, 2, 2}, {2, 3, 2}, {3, 1, 3}, {3, 2, 2},
    {3, 3, 3}, {3, 4, 2}, {4, 1, 3}, {4, 2, 2}, {5, 1, 2}, {5, 2, 2}, {6, 1, 3}, {6, 2, 2},
    {6, 3, 2}, {7, 1, 2}, {8, 1, 2}, {8, 2, 2}, {8, 3, 2}, {9, 1, 2}, {9, 2, 2}, {11, 1, 2},
    {11, 2, 2},
};

}  // namespace

// Area 12 ignores the spot number: it gives its spot 1 with class 4, which gps_tolerance turns
// into 5000.
GpsSpot gps_spot(int area, int spot) {
    if (area == 12) {
        SpotPosition p = gps_spot_position(12, 1);
        return {12, 1, 4, p.latitude, p.longitude};
    }
    for (const SpotRow& r : kSpots) {
        if (r.area == area && r.spot == spot) {
            SpotPosition p = gps_spot_position(area, spot);
            return {area, spot, r.tolerance_class, p.latitude, p.longitude};
        }
    }
    // An unknown pair falls back to spot 1 of area 1. That row must stay in kSpots, or this call
    // would repeat itself without end.
    return gps_spot(1, 1);
}

int gps_tolerance(int tolerance_class) {
    switch (tolerance_class) {
        case 2: return 500;
        case 3: return 1000;
        default: return 5000;
    }
}

int Common::gps_check(int area, int spot, double latitude, double longitude) {
    GpsSpot row = gps_spot(area, spot);
    // The spot is stored before the test, so both keys are set even when the answer is 0.
    set_double(stored::gpsla, row.latitude);
    set_double(stored::gpslo, row.longitude);
    flush();
    double dlat = latitude - row.latitude;
    double dlon = longitude - row.longitude;
    common_trace("a:%f   b:%f", dlat, dlon);
    // A position that is no number or lies a world away is simply not at the spot (and must not
    // reach the integer conversion).
    if (!std::isfinite(dlat) || !std::isfinite(dlon) || std::fabs(dlat) > 1000.0 || std::fabs(dlon) > 1000.0)
        return 0;
    // The offset becomes whole millionths, cut toward zero: 0.0005004 gives 500 and still passes
    // class 2. The limit of 1000 above keeps the product within 1,000,000,000, which fits an int.
    int h = static_cast<int>(dlat * 1000000.0);
    int i = static_cast<int>(dlon * 1000000.0);
    common_trace("c:%d   d:%d", h, i);
    int j = gps_tolerance(row.tolerance_class);
    // Both offsets are tested separately, so the accepted area is a box, edges included.
    return (h >= -j && h <= j && i >= -j && i <= j) ? 1 : 0;
}

}  // namespace ril
