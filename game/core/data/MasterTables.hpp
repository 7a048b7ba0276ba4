#pragma once
// Numeric master data the new game writes: prices, equipment values and spell costs.
#include <span>

namespace ril::data {

struct ItemPrice {
    int id;
    int buy;   // "item_buy%d": money, abilities in rubies; 0 = not sold in shops
    int sell;  // "item_sell%d"
};

struct IdValue {
    int id;
    int value;
};

std::span<const ItemPrice> item_prices();     // all 208 item ids, ascending
std::span<const IdValue> weapon_attack();     // "buki_at%i"
std::span<const IdValue> armour_defence();    // "yoroi_df%i"
std::span<const IdValue> shield_defence();    // "tate_df%i"
std::span<const IdValue> helmet_defence();    // "kabuto_df%i"
std::span<const IdValue> accessory_value();   // "akuse_st%d"
std::span<const IdValue> spell_costs();       // "mahou_mp%i"

}  // namespace ril::data
