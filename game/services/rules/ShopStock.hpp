#pragma once
// What each town's shops offer, by the town's map id and the shop kind.
#include <optional>
#include <vector>

namespace ril::shop_rules {

enum ShopKind { kWeaponShop = 1, kItemShop = 2, kAccessoryShop = 3, kAbilityShop = 4 };

inline constexpr int kAbilityFirst = 601;
inline constexpr int kAbilityLast = 626;
inline constexpr int kShopListMax = 30;  // the shop's list holds at most 30 entries

// The goods of (stock id, kind) in display order, or nothing when the pair has no row (the shop
// then keeps the list it had). The ability shop lists only abilities 601-626, the other kinds
// only goods below 600.
std::optional<std::vector<int>> Shop_Stock(int stock_id, int kind);

}  // namespace ril::shop_rules
