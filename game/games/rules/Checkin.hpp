#pragma once
// Rules of the check-ins, apart from the overlay that shows them: the areas and their spots, the
// photos of each spot, the spot pages, the wait for a position fix and the spot test that gives a
// flower. Everything reads the store when it is used; the position comes from a source passed in
// (the engine's location calls in play, a fake in tests).
#include <string>

#include "game/core/Common.hpp"

namespace ril::checkin_rules {

inline constexpr int kAreas = 11;
inline constexpr int kRowsPerPage = 5;
// The area whose one spot opens no detail (no check-in, no page).
inline constexpr int kClosedArea = 10;

// Spots listed for an area (1-11); 0 outside.
int Spot_Count(int area);
// Photos of a spot ("pimg%d_%d_%d.jpg"); 0 for a spot that is not listed.
int Photo_Count(int area, int spot);
// Last page of a list of `entries` rows (5 a page), at least 0.
int Last_Page(int entries);
// The photo shown after stepping to `photo` (0 wraps to the last, count + 1 to the first).
int Wrap_Photo(int photo, int count);
bool Listed(int area, int spot);
bool Opens_Detail(int area);
// The spot's web page: setting "checkin_page_<area>_<spot>" when set (empty: the spot has none),
// else the check-in page setting followed by "<area>_<spot>"; empty for a spot not listed or
// without detail.
std::string Spot_Page(int area, int spot);

// "gpsget%d_%d": 1 once a check-in at the spot succeeded.
std::string Visited_Key(int area, int spot);
bool Visited(int area, int spot);

// ---- the wait for a position ---------------------------------------------------------------

class LocationSource {
public:
    virtual ~LocationSource() = default;
    virtual void start() = 0;
    virtual double latitude() = 0;  // 0 until a fix is known
    virtual double longitude() = 0;
    virtual void reset() = 0;
};
// The engine's location calls (a phone's fix; on the desktop the "gps_latitude" and
// "gps_longitude" settings).
LocationSource& Engine_Location();

// The check-in's time limit for a fix (build setting, 30 s unless set to a positive number).
double Wait_Limit();

// One wait for a fix, polled at the overlay's poll interval. The test runs one poll after the
// first non-zero latitude, on the values read then; with no fix the wait ends at the time limit
// or when cancelled, and the source is reset either way, so the next check starts from 0.
class PositionWait {
public:
    enum class Poll { Waiting, Fix, TimedOut };

    PositionWait(LocationSource& source, double limit_seconds) : source_(&source), limit_(limit_seconds) {}
    void begin();
    Poll poll(double dt);
    void cancel();
    bool waiting() const { return waiting_; }
    double latitude() const { return lat_; }
    double longitude() const { return lon_; }

private:
    LocationSource* source_;
    double limit_;
    double elapsed_ = 0;
    double lat_ = 0, lon_ = 0;
    bool waiting_ = false;
};

// ---- the test --------------------------------------------------------------------------------

struct CheckResult {
    bool passed = false;
    double target_lat = 0, target_lon = 0;
};
// Tests the position against the spot (`Common::gps_check`, which stores the target) and ends the
// check ("gps_stop" 0, flushed); a spot already visited is not tested again and nothing is
// written. The flower of a pass is given later, with its message (Give_Flower).
CheckResult Check_In(Common& common, int area, int spot, double latitude, double longitude);
// The flower of a passed check-in: "gps_point" + 1 and the spot marked visited, in one flush;
// nothing for a spot already visited.
bool Give_Flower(int area, int spot);
// The spot's target without testing or storing anything (the failure screen after no fix).
CheckResult Target_Of(int area, int spot);

// ---- texts -----------------------------------------------------------------------------------

// Fixed messages 1-5 of the overlay in the current language.
std::string Message(int kind);
// The top message with "gps_point".
std::string Top_Text();
// The failure screen's two lines; `have_fix` false shows "no position" for the device.
std::string Failure_Text(bool have_fix, double lat, double lon, double target_lat, double target_lon);

}  // namespace ril::checkin_rules
