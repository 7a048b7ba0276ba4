// A game hall's two counters, played on their own buttons: coin packs bought for Ril, then a
// prize taken for coins into the bag of the member it is for.
#include <algorithm>

#include "game/core/Keys.hpp"
#include "game/games/CasinoLayer.hpp"
#include "game/games/rules/CoinRules.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "tools/route/Runner.hpp"

namespace ril::route {

namespace cr = coin_rules;

namespace {

// The counter's list rows stand after the greeting's lines (the state the list waits in).
constexpr int kCoinList = 3, kPrizeList = 23, kGoodbye = 90;

}  // namespace

bool Runner::open_counter(const char* which) {
    const int spot = counter_spot(which);
    if (!spot) return fail(std::string("no ") + which + " counter in " + g_.where());
    if (!talk(spot, true)) return false;
    const int list = std::string(which) == "coins" ? kCoinList : kPrizeList;
    // The greeting, the question (exchange: yes), the lines before the list.
    for (int k = 0; k < 20 && ca.casino_state != list; ++k) {
        if (ca.casino_state == list - 2) press(ca.koukan_item);
        else tap_on();
    }
    return ca.casino_state == list ||
           fail(std::string("the ") + which + " counter in " + g_.where() + " showed no list (step " +
                std::to_string(ca.casino_state) + ")");
}

bool Runner::leave_counter() {
    if (ca.casino_state == kCoinList || ca.casino_state == kPrizeList) press(ca.return_item);
    for (int k = 0; k < 10 && ca.casino_state == kGoodbye; ++k) tap_on();
    for (int k = 0; k < 600 && shown(g_.place() ? g_.place()->record().casino_layer : nullptr); ++k) frame();
    return settle();
}

bool Runner::buy_coins(int coins) {
    if (!open_counter("coins")) return false;
    const int gold = get_int(active_purse_key()), before = get_int("coin");
    // The packs all cost the same a coin: the biggest that the shortfall fills, else the smallest.
    while (get_int("coin") - before < coins) {
        const int short_of = coins - (get_int("coin") - before);
        int row = 0;
        for (size_t r = 0; r < cr::kPackCoins.size(); ++r)
            if (cr::kPackCoins[r] <= short_of) row = static_cast<int>(r);
        if (cr::Pack_Check(row) != cr::Refusal::None) break;  // the purse is short
        const int had = get_int("coin");
        press(ca.row_item[static_cast<size_t>(row)]);
        press(ca.row_item[static_cast<size_t>(row)]);
        for (int k = 0; k < 4 && ca.casino_state == 4; ++k) tap_on();  // the pack, its price
        press(ca.yes_item);
        if (ca.casino_state == 6) press(ca.yes_item);  // more? yes: the list again
        if (get_int("coin") == had || ca.casino_state != kCoinList)
            return fail("the coin counter in " + g_.where() + " sold no pack (step " + std::to_string(ca.casino_state) + ")");
    }
    if (!leave_counter()) return false;
    note("hall", "bought " + std::to_string(get_int("coin") - before) + " coins in " + g_.where() + " (" +
                     std::to_string(gold - get_int(active_purse_key())) + " Ril)");
    return true;
}

bool Runner::prize(int item, int count) {
    if (!settle() || !wait_place(60)) return false;
    const auto it = std::find(cr::kPrizeItems.begin(), cr::kPrizeItems.end(), item);
    if (it == cr::kPrizeItems.end()) return fail("item " + std::to_string(item) + " is no prize of the halls");
    const int row = static_cast<int>(it - cr::kPrizeItems.begin());
    // Each member with room tops up to the count.
    int wanted = 0;
    for (int s = 1; s <= party_size(); ++s) {
        const int c = get_int(keys::member(s));
        wanted += std::clamp(count - held(c, item), 0, std::max(0, max_item() - bag_count(c)));
    }
    hall_ = {g_.where(), g_.place()->start_no, item, count};
    if (wanted == 0) return note("hall", "every member with room carries " + std::to_string(count) + " of item " + std::to_string(item)), true;
    // Coins for them all, as far as the purse goes.
    const int short_of = wanted * cr::Prize_Price(row) - get_int("coin");
    if (short_of > 0 && !buy_coins(short_of)) return false;
    if (!open_counter("prizes")) return false;
    // The member who carries the fewest of it, with room; 0 when all carry the count.
    auto next_carrier = [&] {
        int slot = 0, fewest = count;
        for (int s = 1; s <= party_size(); ++s) {
            const int c = get_int(keys::member(s));
            if (bag_count(c) < max_item() && held(c, item) < fewest) slot = s, fewest = held(c, item);
        }
        return cr::Prize_Check(row) == cr::Refusal::None ? slot : 0;
    };
    int given = 0;
    for (int slot = next_carrier(); slot != 0;) {
        press(ca.row_item[static_cast<size_t>(row)]);
        press(ca.row_item[static_cast<size_t>(row)]);
        for (int k = 0; k < 4 && ca.casino_state == 24; ++k) tap_on();  // the prize, its price
        press(ca.yes_item);
        if (ca.casino_state == 27) press(ca.pick_item[static_cast<size_t>(slot)]);  // who carries it
        for (int k = 0; k < 4 && ca.casino_state == 28; ++k) tap_on();
        if (ca.casino_state != 29)
            return fail("the prize counter in " + g_.where() + " gave nothing (step " + std::to_string(ca.casino_state) + ")");
        ++given;
        slot = next_carrier();
        press(slot ? ca.yes_item : ca.no_item);  // another? yes: the list again; no: goodbye
    }
    if (!leave_counter()) return false;
    note("hall", "took " + std::to_string(given) + " of item " + std::to_string(item) + " in " + g_.where());
    return true;
}

}  // namespace ril::route
