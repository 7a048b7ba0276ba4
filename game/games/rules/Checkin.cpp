/*
 * Answers which spots and photos an area has, waits for a position and turns a passed test into a
 * flower. A check runs in steps: PositionWait polls a LocationSource until it reports a fix or the
 * time runs out, Check_In tests that position, and Give_Flower counts the flower and marks the
 * spot. The stored "gpsget" mark ties the last two together, as both do nothing once it is set.
 * The text functions build their strings from the store and the current language at each call.
 */
#include "game/games/rules/Checkin.hpp"

#include <array>
#include <cstdlib>

#include "engine/platform.hpp"
#include "engine/settings.hpp"
#include "game/core/BuildSettings.hpp"
#include "game/core/GpsSpots.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril::checkin_rules {

using rules_text::fmt;
using rules_text::Text2;
using rules_text::tr;

namespace {

// Spots per area, with area 1 at index 0. Each count must match the filled columns of the area's
// row in kPhotos.
constexpr std::array<int, kAreas> kSpots{3, 3, 3, 2, 2, 3, 1, 3, 2, 1, 2};
// One row per area, one column per spot; 0 fills the columns of spots the area lacks. Area 4 has
// two spots, hence {3, 3, 0}.
constexpr int kPhotos[kAreas][3] = {
    {3, 1, 1}, {2, 3, 3}, {3, 3, 3}, {3, 3, 0}, {3, 3, 0}, {2, 2, 3},
    {3, 0, 0}, {3, 2, 3}, {3, 3, 0}, {1, 0, 0}, {3, 3, 0},
};

class EngineLocation : public LocationSource {
public:
    void start() override { engine::location_start(); }
    double latitude() override { return engine::location_latitude(); }
    double longitude() override { return engine::location_longitude(); }
    void reset() override { engine::location_reset(); }
};

}  // namespace

int Spot_Count(int area) { return area >= 1 && area <= kAreas ? kSpots[static_cast<size_t>(area - 1)] : 0; }

// Guards the table lookups: an area outside 1-11 has a spot count of 0, so no spot number passes.
bool Listed(int area, int spot) { return spot >= 1 && spot <= Spot_Count(area); }

int Photo_Count(int area, int spot) { return Listed(area, spot) ? kPhotos[area - 1][spot - 1] : 0; }

// Pages count from 0 and the division rounds up: 5 entries give (5 + 4) / 5 - 1 = 0, 6 entries
// give 10 / 5 - 1 = 1.
int Last_Page(int entries) { return entries <= 0 ? 0 : (entries + kRowsPerPage - 1) / kRowsPerPage - 1; }

// A spot without photos yields 1, so the result is at least 1 for every input.
int Wrap_Photo(int photo, int count) {
    if (count < 1) return 1;
    if (photo < 1) return count;
    if (photo > count) return 1;
    return photo;
}

bool Opens_Detail(int area) { return area != kClosedArea; }

std::string Spot_Page(int area, int spot) {
    if (!Listed(area, spot) || !Opens_Detail(area)) return {};
    const std::string pair = std::to_string(area) + "_" + std::to_string(spot);
    if (auto own = engine::setting("checkin_page_" + pair)) return *own;
    return build_setting(kCheckinPageUrl) + pair;
}

std::string Visited_Key(int area, int spot) { return key("gpsget%d_%d", area, spot); }
bool Visited(int area, int spot) { return get_int(Visited_Key(area, spot)) != 0; }

// ---- the wait --------------------------------------------------------------------------------

LocationSource& Engine_Location() {
    // Made on the first call and shared by every later one, so the returned reference stays valid
    // for a PositionWait to keep.
    static EngineLocation source;
    return source;
}

double Wait_Limit() {
    const std::string v = build_setting(kCheckinWaitSeconds);
    char* end = nullptr;
    const double s = std::strtod(v.c_str(), &end);
    // Text without a leading number, zero, a negative value, NaN or more than a day falls back to
    // 30. Anything after the number is ignored, so "45s" gives 45.
    if (end == v.c_str() || !(s > 0) || s > 24 * 3600.0) return 30;
    return s;
}

void PositionWait::begin() {
    elapsed_ = 0;
    // A latitude left from an earlier wait would make the first poll report a fix at once.
    lat_ = lon_ = 0;
    waiting_ = true;
    source_->start();
}

PositionWait::Poll PositionWait::poll(double dt) {
    if (!waiting_) return Poll::Waiting;
    // Reports the position read by an earlier poll: one poll reads a latitude of 35.5 and returns
    // Waiting, the next returns Fix. lat_ and lon_ are kept for the caller after the source is
    // reset. A latitude of exactly 0 counts as no fix.
    if (lat_ != 0) {
        source_->reset();
        waiting_ = false;
        return Poll::Fix;
    }
    lat_ = source_->latitude();
    lon_ = source_->longitude();
    elapsed_ += dt;
    // A latitude that arrives in the very poll that reaches the limit still wins, and the next
    // poll reports it.
    if (lat_ == 0 && elapsed_ >= limit_) {
        cancel();
        return Poll::TimedOut;
    }
    return Poll::Waiting;
}

void PositionWait::cancel() {
    // After a Fix the wait is already over, so a late cancel does not wipe the position.
    if (!waiting_) return;
    source_->reset();
    waiting_ = false;
    lat_ = lon_ = 0;
}

// ---- the test --------------------------------------------------------------------------------

CheckResult Check_In(Common& common, int area, int spot, double latitude, double longitude) {
    CheckResult r;
    // The result then keeps its defaults: passed false and a target of 0, 0.
    if (Visited(area, spot)) return r;
    r.passed = common.gps_check(area, spot, latitude, longitude) == 1;
    // Read only after gps_check, which stores the target of this spot.
    r.target_lat = get_double(stored::gpsla);
    r.target_lon = get_double(stored::gpslo);
    set_int(stored::gps_stop, 0);
    flush();
    return r;
}

bool Give_Flower(int area, int spot) {
    // Keeps one spot from being counted twice, however often the call is repeated.
    if (Visited(area, spot)) return false;
    set_int(stored::gps_point, get_int(stored::gps_point) + 1);
    set_int(Visited_Key(area, spot), 1);
    flush();
    return true;
}

CheckResult Target_Of(int area, int spot) {
    const GpsSpot s = gps_spot(area, spot);
    return {false, s.latitude, s.longitude};
}

// ---- texts -----------------------------------------------------------------------------------

std::string Message(int kind) {
    static constexpr Text2 kTexts[] = {
        {"アイテムがもう持てないようだ\n整理してから来るといい。",
         "You can't carry anymore items.\nCome back once you've sorted\nthem out."},
        {"GPS・ネットワーク通信をして位置情報を\n取得します。よろしいですか？",
         "Connecting to network and GPS\nto find your location. Is this okay?"},
        {"ヒルデナの花を1枚手に入れた！", "Sid got 1 Bellwort flower!"},
        {"現実世界で訪問するエリアを選択して下さい。", "Select the area you wish to visit\nin the real world."},
        {"また来るといい", "Come again."},
    };
    // Kinds count from 1, the table from 0; other kinds give an empty string.
    if (kind < 1 || kind > 5) return {};
    return tr(kTexts[kind - 1]);
}

std::string Top_Text() {
    static constexpr Text2 kTop{"そなたはこれまで\n%i枚のヒルデナを集めている", "You've collected %i Bellwort\nflowers so far."};
    return fmt(tr(kTop), get_int(stored::gps_point));
}

std::string Failure_Text(bool have_fix, double lat, double lon, double target_lat, double target_lon) {
    static constexpr Text2 kBoth{"現在地　緯度：%f   経度：%f\n目的地　緯度：%f   経度：%f",
                                 "Current Location, Lat:%f Lng:%f\nDestination, Lat:%f Lng:%f"};
    static constexpr Text2 kNoFix{"現在地　位置情報なし\n目的地　緯度：%f   経度：%f",
                                  "Current Location, no position\nDestination, Lat:%f Lng:%f"};
    // The two texts take four and two numbers, so each needs its own argument list.
    if (have_fix) return fmt(tr(kBoth), lat, lon, target_lat, target_lon);
    return fmt(tr(kNoFix), target_lat, target_lon);
}

}  // namespace ril::checkin_rules
