/*
 * Reads the coupon book from the stored state of each kind, cuts it into pages and tells which
 * buttons and addresses a kind has. Coupon_Set builds a list that the paging functions take as an
 * argument, so after Coupon_Remove the caller needs a new list to see the change. Pages and
 * thumbnails count from 0, kinds from 1, which leaves 0 free to mean no coupon.
 */
#include "game/services/rules/Coupon.hpp"

#include <algorithm>

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/rules/MenuParty.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril::menu_rules {

using rules_text::tr;

std::vector<int> Coupon_Set() {
    std::vector<int> kinds;
    const int max_coupon = get_int(stored::max_coupon);
    for (int kind = 1; kind <= max_coupon && static_cast<int>(kinds.size()) < kCouponKindsMax; ++kind) {
        if (get_int(keys::coupon_get(kind)) == 1) kinds.push_back(kind);
    }
    return kinds;
}

int Coupon_Max_Page(int count) { return Get_Max_Page(count, kCouponsPerPage); }

int Coupon_Page_Turn(int page, int delta, int count) {
    return std::clamp(page + delta, 0, Coupon_Max_Page(count));
}

// The list has no gaps, so the first 0 ends the page. With 14 kinds, page 1 holds the entries at
// index 12 and 13, and thumbnail 2 (index 14) stops the loop.
std::vector<int> Coupon_Page(const std::vector<int>& kinds, int page) {
    std::vector<int> out;
    for (int t = 0; t < kCouponsPerPage; ++t) {
        const int kind = Coupon_Kind_At(kinds, page, t);
        if (kind == 0) break;
        out.push_back(kind);
    }
    return out;
}

int Coupon_Kind_At(const std::vector<int>& kinds, int page, int thumb) {
    if (page < 0 || thumb < 0 || thumb >= kCouponsPerPage) return 0;
    const long index = static_cast<long>(page) * kCouponsPerPage + thumb;
    if (index >= static_cast<long>(kinds.size())) return 0;
    return kinds[static_cast<size_t>(index)];
}

// Must agree with the two address functions below: kind 3 has only the shop-page button, kinds 4
// and 5 only the map-page button, and kind 6 neither. Kinds from 11 up show both, and both open
// the General page.
CouponButtons Coupon_Img_Buttons(int kind) {
    switch (kind) {
        case 3:
            return {true, false};
        case 4:
        case 5:
            return {false, true};
        case 6:
            return {false, false};
        default:
            return {true, true};
    }
}

CouponPage Coupon_URL_Page(int kind) {
    switch (kind) {
        case 1: case 2: case 3: case 7: case 8: case 9: case 10:
            return CouponPage::Shop;
        default:
            return CouponPage::General;
    }
}

CouponPage Coupon_MAP_Page(int kind) {
    switch (kind) {
        case 1: case 2: case 4: case 5: case 7: case 8: case 9: case 10:
            return CouponPage::Map;
        default:
            return CouponPage::General;
    }
}

void Coupon_Remove(int kind) {
    if (kind < 1 || kind > get_int(stored::max_coupon)) return;
    // Coupon_Set lists only kinds whose value is 1, so 2 takes the coupon out of the book.
    // Removing it twice leaves the same value.
    set_int(keys::coupon_get(kind), 2);
    flush();
}

Alert Coupon_Version_Alert() {
    static constexpr rules_text::Text2 kTitle{"バージョンチェック", "Version Check"};
    static constexpr rules_text::Text2 kMessage{"アプリのバージョンを最新のものにアップデートして下さい",
                                                "Please update the app to the latest version."};
    return {tr(kTitle), tr(kMessage)};
}

std::string Coupon_Delete_Question() {
    static constexpr rules_text::Text2 kText{"クーポンをアプリから削除しますか？",
                                             "Would you like to delete this\ncoupon from the app?"};
    return tr(kText);
}

}  // namespace ril::menu_rules
