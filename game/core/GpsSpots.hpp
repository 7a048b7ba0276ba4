#pragma once
// The check-in spots: (area, spot) → position and tolerance class. A pair without a row of its own
// answers with the row of area 1, spot 1; area 12 has one row for every spot number.
namespace ril {

struct GpsSpot {
    int area, spot, tolerance_class;
    double latitude, longitude;
};

GpsSpot gps_spot(int area, int spot);
// Half-width of the accepted window in millionths of a degree.
int gps_tolerance(int tolerance_class);

}  // namespace ril
