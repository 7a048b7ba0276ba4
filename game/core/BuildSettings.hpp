#pragma once
// The game's outside addresses and the check-in spot coordinates. Each has a default here; a run
// can override any of them by name (the host's --set NAME=VALUE, tests pointing at a loopback
// server).
#include <string>
#include <string_view>

namespace ril {

struct BuildSetting {
    const char* name;
    const char* default_value;
};

// Voice archive N (1-14): the pattern is formatted with N.
inline constexpr BuildSetting kVoiceArchiveUrl{"voice_archive_url", "https://example.invalid/ril/voice%d.zip"};
// The coupon book's version check: the file whose body "1" lets the book open.
inline constexpr BuildSetting kCouponVersionUrl{"coupon_version_url", "https://example.invalid/ril/version3.txt"};
// Coupon pages of the partner shops, formatted with the shop kind; the general page has no number.
inline constexpr BuildSetting kCouponShopUrl{"coupon_shop_url", "https://example.invalid/ril/coupon/shop%d.html"};
inline constexpr BuildSetting kCouponMapUrl{"coupon_map_url", "https://example.invalid/ril/coupon/map%d.html"};
inline constexpr BuildSetting kCouponGeneralUrl{"coupon_general_url", "https://example.invalid/ril/coupon/"};
// The check-in page.
inline constexpr BuildSetting kCheckinPageUrl{"checkin_page_url", "https://example.invalid/ril/checkin/"};
// How long a check-in waits for a position fix before it gives up, in seconds.
inline constexpr BuildSetting kCheckinWaitSeconds{"checkin_wait_seconds", "30"};
// The review page stored in "reviewurl".
inline constexpr BuildSetting kReviewUrl{"review_page", "https://example.invalid/ril/review"};

// The value in force: the override of that name when one is set, else the default.
std::string build_setting(const BuildSetting& s);

// Check-in spot coordinates in degrees. Setting "gps_spot_<area>_<spot>" = "<lat>,<lon>"
// overrides a row; area 12 has one row, spot 1.
struct SpotPosition {
    double latitude;
    double longitude;
};
SpotPosition gps_spot_position(int area, int spot);

}  // namespace ril
