/*
 * Decides whether a purchase or sale goes through and writes the result to the store. The check
 * functions return a refusal; the four deal functions run the matching check again, then change
 * goods and money and flush once, so an early check on screen is never what a deal relies on.
 * Abilities are owned flags tied to no character and traded in rubies, while goods sit in one
 * character's bag and are traded through the active purse. The remaining functions supply the
 * lists, page counts and shopkeeper's lines.
 */
#include "game/services/rules/ShopTrade.hpp"

#include <algorithm>
#include <climits>

#include "game/core/Common.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril::shop_rules {

using rules_text::fmt;
using rules_text::item_name;
using rules_text::Text2;
using rules_text::tr;

namespace {

bool is_ability(int item) { return item >= kAbilityFirst && item <= kAbilityLast; }

// Abilities block a sale when the shown party wears them; while the second party's chapter runs,
// when any of characters 1-6 wears them.
bool worn_in_party(int ability) {
    Common common;
    std::vector<int> wearers;
    if (common.story_flg_check() == 1) {
        wearers = {1, 2, 3, 4, 5, 6};
    } else {
        const menu_rules::MenuParty p = Shop_Party();
        for (int s = 1; s < p.pc_end; ++s) wearers.push_back(p.character(s));
    }
    // Takes the ability number without the 600 offset, as the worn slots store it. A character of
    // 0 is skipped before its slots are read.
    for (int c : wearers)
        for (int s = 1; s <= 6; ++s)
            if (c != 0 && get_int(keys::pc_abi(c, s)) == ability) return true;
    return false;
}

}  // namespace

menu_rules::MenuParty Shop_Party() {
    menu_rules::MenuParty p;
    for (int s = 1; s <= 4; ++s) p.member_id[static_cast<size_t>(s)] = party_member(s);
    // pc_end is one past the last used slot, as loops run while s < pc_end: a party of 3 gives 4,
    // and 2 leaves slot 1 alone.
    p.pc_end = party_size() + 1;
    if (lobby_solo_rule()) p.pc_end = 2;
    return p;
}

std::string Shop_Title(int kind) {
    static constexpr Text2 kTitles[4] = {
        {"武器屋", "Weapon Shop"},
        {"道具屋", "Item Shop"},
        {"アクセサリーショップ", "accessorie Shop"},
        {"アビリティショップ", "Ability Shop"},
    };
    if (kind < 1 || kind > 4) return {};
    return tr(kTitles[kind - 1]);
}

int Item_Price(int item, bool buying) { return price_of(buying ? keys::item_buy(item) : keys::item_sell(item)); }

int Shop_Max_Page(int count) { return menu_rules::Get_Max_Page(count, 5); }

std::optional<std::vector<int>> Item_Select(int stock_id, int kind) { return Shop_Stock(stock_id, kind); }

std::vector<int> Sell_Item_Set(int kind, int character) {
    std::vector<int> list;
    if (kind == kAbilityShop) {
        // Ownership flags are numbered 1-26 but listed as item ids, so owned ability 5 appears as
        // 605.
        for (int n = 1; n <= 26; ++n)
            if (get_bool(keys::abi_get(n))) list.push_back(600 + n);
    } else {
        // Entries are added without gaps from position 1, so list index i is bag position i + 1,
        // the number that Sell_Check and Sell_Goods expect. Entries past the 30th are not listed.
        const int n = std::min(bag_count(character), kShopListMax);
        for (int p = 1; p <= n; ++p) list.push_back(get_int(keys::pc_item(character, p)));
    }
    return list;
}

std::string Refusal_Text(Refusal r) {
    static constexpr Text2 kBagsFull{"持ち物がいっぱいでアイテムを\n持てないみたいだよ",
                                     "It looks like I can't carry anymore\nbecause I have too many items."};
    static constexpr Text2 kOwned{"既にそのアビリティは持っています", "You already have this ability."};
    static constexpr Text2 kRuby{"アビリティルビーが足りません", "Not enough Ruby."};
    static constexpr Text2 kRils{"リルが足りません", "Not enough Rils."};
    static constexpr Text2 kWornAbility{"装備中のアビリティは売れません", "You can't sell equipped abilities."};
    static constexpr Text2 kWornItem{"装備中のアイテムは売れません", "You can't sell equipped item."};
    switch (r) {
        case Refusal::BagsFull: return tr(kBagsFull);
        case Refusal::AbilityOwned: return tr(kOwned);
        case Refusal::NotEnoughRuby: return tr(kRuby);
        case Refusal::NotEnoughRils: return tr(kRils);
        case Refusal::EquippedAbility: return tr(kWornAbility);
        case Refusal::EquippedItem: return tr(kWornItem);
        // Gone gives the same empty text as None, so a caller must test the Refusal itself to tell
        // a vanished entry from an accepted deal.
        case Refusal::None:
        case Refusal::Gone: return {};
    }
    return {};
}

Refusal Buy_Start_Check(int kind) {
    Common common;
    // Abilities take no bag space, so their shop skips the bag test.
    return (kind != kAbilityShop && common.item_max_check() == 1) ? Refusal::BagsFull : Refusal::None;
}

Refusal Buy_Check(int kind, int item) {
    const int price = Item_Price(item, true);
    if (kind == kAbilityShop) {
        // The range test comes first because item - 600 is an ability number only for 601-626.
        // Ownership comes before price, so an owned ability is reported as owned even when the
        // rubies would not cover it.
        if (!is_ability(item)) return Refusal::Gone;
        if (get_bool(keys::abi_get(item - 600))) return Refusal::AbilityOwned;
        // Having exactly the price is enough: 50 rubies buy an ability costing 50.
        if (price > get_int(stored::ruby)) return Refusal::NotEnoughRuby;
        return Refusal::None;
    }
    // Only money is tested for goods; room in the bag is left to Buy_Start_Check and Buy_Goods.
    if (price > get_int(active_purse_key())) return Refusal::NotEnoughRils;
    return Refusal::None;
}

int Sell_NgItem_Check(int kind, int item, int character, int position) {
    // For abilities the character and position are ignored, since the whole party is searched.
    if (kind == kAbilityShop) return worn_in_party(item - 600) ? 1 : 0;
    Common common;
    return common.emark_check(character, position);
}

Refusal Sell_Check(int kind, int item, int character, int position) {
    if (kind == kAbilityShop) {
        if (!is_ability(item) || !get_bool(keys::abi_get(item - 600))) return Refusal::Gone;
        return Sell_NgItem_Check(kind, item, character, position) ? Refusal::EquippedAbility : Refusal::None;
    }
    // The position must still hold the item the caller saw, or the entry counts as Gone. The range
    // is tested first, so no key is read for a position outside the bag.
    if (position < 1 || position > bag_count(character) ||
        get_int(keys::pc_item(character, position)) != item)
        return Refusal::Gone;
    return Sell_NgItem_Check(kind, item, character, position) ? Refusal::EquippedItem : Refusal::None;
}

Refusal Buy_Ability(int item) {
    const Refusal r = Buy_Check(kAbilityShop, item);
    if (r != Refusal::None) return r;
    set_bool(keys::abi_get(item - 600), true);
    // Buy_Check has just shown that the price does not exceed the rubies, so the difference cannot
    // drop below zero.
    set_int(stored::ruby, get_int(stored::ruby) - Item_Price(item, true));
    flush();
    return Refusal::None;
}

Refusal Buy_Goods(int item, int carrier) {
    const int n = bag_count(carrier);
    if (n >= max_item()) return Refusal::BagsFull;
    // An ability must not pass through here: it would be paid for in Ril and put in a bag instead
    // of setting its owned flag.
    if (is_ability(item)) return Refusal::Gone;
    // kItemShop stands for all shops that sell goods, because the checks only tell the ability
    // shop from the rest.
    const Refusal r = Buy_Check(kItemShop, item);
    if (r != Refusal::None) return r;
    bag_add(carrier, item);
    const char* purse = active_purse_key();
    set_int(purse, get_int(purse) - Item_Price(item, true));
    flush();
    return Refusal::None;
}

Refusal Sell_Goods(int character, int position) {
    // Whatever the position holds now is what gets sold, so the refusals that matter here are a
    // position outside the bag and a worn entry. Reading the id before the removal also keeps the
    // price below tied to the item sold.
    const int item = get_int(keys::pc_item(character, position));
    const Refusal r = Sell_Check(kItemShop, item, character, position);
    if (r != Refusal::None) return r;
    Common common;
    common.bag_remove(position, bag_count(character), character);
    const char* purse = active_purse_key();
    // A sale never lifts the purse above "max_gold".
    set_int(purse, capped_sum(get_int(purse), Item_Price(item, false), 0, max_gold()));
    flush();
    return Refusal::None;
}

Refusal Sell_Ability(int item) {
    // The zeros are placeholders, as the ability branch uses neither character nor position.
    const Refusal r = Sell_Check(kAbilityShop, item, 0, 0);
    if (r != Refusal::None) return r;
    set_bool(keys::abi_get(item - 600), false);
    // Rubies are not held to max_gold; their only ceiling here is the largest int.
    set_int(stored::ruby, capped_sum(get_int(stored::ruby), Item_Price(item, false), 0, INT_MAX));
    flush();
    return Refusal::None;
}

void Shop_Close() {
    set_int(stored::eventstop, 0);
    set_int(stored::animestop, 0);
    set_int(stored::shop, 1);
    flush();
}

std::string Item_Name_Line(int item) {
    static constexpr Text2 kText{"%sだね", "%s, isn't it?"};
    return fmt(tr(kText), item_name(item).c_str());
}

std::string Price_Line(int kind, bool buying, int price) {
    static constexpr Text2 kBuyRil{"%dリルだけど、いいかい？", "That's %d Rils, OK?"};
    static constexpr Text2 kBuyRuby{"%dルビーだけど、いいかい？", "That's %d Ruby, OK?"};
    static constexpr Text2 kSellRil{"%dリルで買い取るけど、いいかい？", "I'm going to purchase %d with Rils,\nIs that okay?"};
    static constexpr Text2 kSellRuby{"%dルビーで買い取るけど、いいかい？",
                                     "I'm going to purchase %d with Ruby,\nIs that okay?"};
    const bool ruby = kind == kAbilityShop;
    const Text2& t = buying ? (ruby ? kBuyRuby : kBuyRil) : (ruby ? kSellRuby : kSellRil);
    // The pattern is picked at run time, so the compiler cannot match it to its argument: each
    // text, in both languages, must keep exactly one %d.
    return fmt(tr(t), price);
}

}  // namespace ril::shop_rules
