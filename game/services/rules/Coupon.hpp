#pragma once
// The coupon book's data: which coupons are in the book, its pages of twelve, the buttons each
// kind shows, removal, and the version-check answer. The request itself and the pictures are the
// screen's.
#include <string>
#include <vector>

namespace ril::menu_rules {

inline constexpr int kCouponsPerPage = 12;
inline constexpr int kCouponKindsMax = 50;  // the book's capacity

// Kinds whose "coupon_get%i" is 1, in increasing order (at most 50, kinds 1 to "max_coupon").
std::vector<int> Coupon_Set();

// Last page for a count of coupons (0 for an empty book).
int Coupon_Max_Page(int count);

// The page after a turn by delta, kept between 0 and the last page, so fast repeated presses
// never reach a page that does not exist.
int Coupon_Page_Turn(int page, int delta, int count);

// The kinds shown on one page (up to twelve), in thumbnail order.
std::vector<int> Coupon_Page(const std::vector<int>& kinds, int page);

// Kind of the coupon at thumbnail t of a page; 0 when there is none.
int Coupon_Kind_At(const std::vector<int>& kinds, int page, int thumb);

// Buttons of a shown coupon: the shop-page and the map-page button.
struct CouponButtons {
    bool url;
    bool map;
};
CouponButtons Coupon_Img_Buttons(int kind);

// Which build-setting address a button opens for a kind.
enum class CouponPage { Shop, Map, General };
CouponPage Coupon_URL_Page(int kind);
CouponPage Coupon_MAP_Page(int kind);

// Removes a coupon from the book for good ("coupon_get%i" := 2) and flushes; the removal stands
// whatever the version check answers afterwards. Kinds outside 1-"max_coupon" change nothing.
void Coupon_Remove(int kind);

// Only the exact body "1" lets the book open.
inline bool Coupon_Version_Ok(const std::string& body) { return body == "1"; }

// The update alert, in the current language.
struct Alert {
    std::string title;
    std::string message;
};
Alert Coupon_Version_Alert();

// The removal question, in the current language.
std::string Coupon_Delete_Question();

}  // namespace ril::menu_rules
