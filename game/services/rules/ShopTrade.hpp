#pragma once
// Shop rules: prices, the buy and sell lists, the checks that refuse a deal and the payments.
// Every payment reads the purse or the rubies from the store at the moment it is made, so money
// gained elsewhere in the same scene is never overwritten by a stale copy.
#include <string>
#include <vector>

#include "game/services/rules/MenuParty.hpp"
#include "game/services/rules/ShopStock.hpp"

namespace ril::shop_rules {

// The shop's party: "member" slots, only slot 1 in the arena's single fight ("story_flg" 37,
// "map24flg" above 1, "lastmap" 43).
menu_rules::MenuParty Shop_Party();

// Title on the shop's name plate; empty for an unknown kind.
std::string Shop_Title(int kind);

// Price of an item: "item_buy%d" when buying, "item_sell%d" when selling. Abilities count in
// rubies, everything else in Ril from the active purse.
int Item_Price(int item, bool buying);

// The list's last page for count entries, five to a page (0 for an empty list).
int Shop_Max_Page(int count);

// The goods to buy; nothing for a (stock id, kind) pair without a row.
std::optional<std::vector<int>> Item_Select(int stock_id, int kind);

// The sell list: owned abilities in the ability shop, else the character's bag in bag order.
std::vector<int> Sell_Item_Set(int kind, int character);

enum class Refusal {
    None,
    BagsFull,         // no member (or not the chosen carrier) has room
    AbilityOwned,
    NotEnoughRuby,
    NotEnoughRils,
    EquippedAbility,  // worn in the party
    EquippedItem,     // the bag entry is worn
    Gone,             // the entry is no longer there
};

// The refusal's line in the current language (empty for None).
std::string Refusal_Text(Refusal r);

// Pressing buy (and "yes" to "Anything else?"): refused when no member has a free bag slot,
// except in the ability shop.
Refusal Buy_Start_Check(int kind);

// Second tap on a row while buying / selling (bag position counts from 1).
Refusal Buy_Check(int kind, int item);
Refusal Sell_Check(int kind, int item, int character, int position);

// 1 when the entry may not be sold: an ability worn in the party, or a worn bag entry.
int Sell_NgItem_Check(int kind, int item, int character, int position);

// The deals. Each checks again with the values stored now and changes nothing when refused.
Refusal Buy_Ability(int item);
Refusal Buy_Goods(int item, int carrier);
Refusal Sell_Goods(int character, int position);
Refusal Sell_Ability(int item);

// Leaving the shop or the church: the place scene hides the overlay on its next walk tick.
void Shop_Close();

// Shopkeeper's lines.
std::string Item_Name_Line(int item);                       // "%s, isn't it?"
std::string Price_Line(int kind, bool buying, int price);   // "That's %d Rils, OK?" ...

}  // namespace ril::shop_rules
