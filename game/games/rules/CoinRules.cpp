/*
 * Keeps the coin counter and the two coin games, with every count and price held in the store. A
 * purchase or prize is checked first, then written and flushed once, so a refusal leaves the store
 * untouched. Each game works on its own coin_cnt, read from the store in start() and written back
 * after each stake and payout. Random numbers come in through the Draw passed by the caller. In
 * both games game_state 2 means a finished round waiting for a touch, which moves it to 3.
 */
#include "game/games/rules/CoinRules.hpp"

#include <algorithm>
#include <climits>

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril::coin_rules {

using rules_text::Text2;
using rules_text::tr;

namespace {
bool in_rows(int row, std::size_t n) { return row >= 0 && static_cast<std::size_t>(row) < n; }

// Every payout, purchase and stake is a 64-bit sum held to what a count can hold: it never wraps
// round nor goes below 0. The counter and the High-Low top pot cap nothing.
int coins_plus(long long have, long long add) { return capped_sum(have, add, 0, INT_MAX); }
// A collect and a Hit-and-Blow win then bring a count over "max_gold" down to it.
int coins_capped(long long have, long long add) { return std::min(coins_plus(have, add), max_gold()); }
}  // namespace

// ---- the counter ------------------------------------------------------------------------

int Pack_Price(int row) { return in_rows(row, kPackCoins.size()) ? price_of(keys::casino_nedan(row)) : 0; }
// An unknown row costs 0, which would pass as affordable, so the checks below test the row before
// the price.
int Prize_Price(int row) { return in_rows(row, kPrizeItems.size()) ? price_of(keys::keihin_nedan(row)) : 0; }
int Purse() { return get_int(active_purse_key()); }
int Coins() { return get_int(stored::coin); }

std::string Refusal_Text(Refusal r) {
    static constexpr Text2 kRil{"リルが足りません", "Not enough Ril."};
    static constexpr Text2 kCoins{"コインが足りません", "Not enough coins."};
    switch (r) {
        case Refusal::NotEnoughRil: return tr(kRil);
        case Refusal::NotEnoughCoins: return tr(kCoins);
        default: return {};
    }
}

Refusal Pack_Check(int row) {
    if (!in_rows(row, kPackCoins.size())) return Refusal::Gone;
    return Pack_Price(row) > Purse() ? Refusal::NotEnoughRil : Refusal::None;
}

Refusal Buy_Pack(int row) {
    // Repeats the check at the moment of buying, so a caller need not have called Pack_Check
    // first.
    if (Refusal r = Pack_Check(row); r != Refusal::None) return r;
    const int size = kPackCoins[static_cast<std::size_t>(row)];
    // Fetched once, so that the amount is read from and written to the same purse.
    const char* purse = active_purse_key();
    // Widened before the minus sign, so neither the negation nor the sum can overflow an int.
    set_int(purse, capped_sum(get_int(purse), -static_cast<long long>(Pack_Price(row)), 0, INT_MAX));
    set_int(stored::coin, coins_plus(Coins(), size));
    // The backup count grows by the same pack, while coin_add holds just the size of the latest
    // pack.
    set_int(stored::coin_backup, coins_plus(get_int(stored::coin_backup), size));
    set_int(stored::coin_add, size);
    flush();
    return Refusal::None;
}

Refusal Prize_Check(int row) {
    if (!in_rows(row, kPrizeItems.size())) return Refusal::Gone;
    return Prize_Price(row) > Coins() ? Refusal::NotEnoughCoins : Refusal::None;
}

// The story prize raises a story flag instead of filling a bag slot, so no member has to be chosen
// for it.
bool Needs_Carrier(int row) { return in_rows(row, kPrizeItems.size()) && kPrizeItems[static_cast<std::size_t>(row)] != kStoryPrize; }

bool Bag_Full(int character) { return get_int(keys::pc_item_cnt(character)) >= get_int(stored::max_item); }

Refusal Give_Prize(int row, int character) {
    // All refusals come before the first write; the item and its price then reach the store in the
    // same flush.
    if (Refusal r = Prize_Check(row); r != Refusal::None) return r;
    const int item = kPrizeItems[static_cast<std::size_t>(row)];
    if (item == kStoryPrize) {
        set_int(stored::map58flg, get_int(stored::map58flg) + 1);
    } else {
        // Character numbers start at 1. Having no carrier is answered like a full bag.
        if (character < 1 || Bag_Full(character)) return Refusal::BagFull;
        const int n = get_int(keys::pc_item_cnt(character));
        // Bag slots count from 1, so the new item goes right behind the last: with 4 items it
        // takes slot 5 and the count becomes 5.
        set_int(keys::pc_item(character, n + 1), item);
        set_int(keys::pc_item_cnt(character), n + 1);
    }
    set_int(stored::coin, coins_plus(Coins(), -static_cast<long long>(Prize_Price(row))));
    flush();
    return Refusal::None;
}

// ---- the way back -----------------------------------------------------------------------

HallReturn Return_Hall(Game game, int yuugi) {
    // In every hall the High-Low entry is one above the Hit-and-Blow entry. Values of yuugi other
    // than 2, 3 and 4 lead to Map16_1.
    const bool high_low = game == Game::HighLow;
    switch (yuugi) {
        case 2: return {"Map29_1", high_low ? 8 : 7};
        case 3: return {"Map35_1", high_low ? 6 : 5};
        case 4: return {"Map42_1", high_low ? 4 : 3};
        default: return {"Map16_1", high_low ? 6 : 5};
    }
}

HallReturn Leave_Game(Game game) {
    const HallReturn to = Return_Hall(game, get_int(stored::yuugi));
    set_int(stored::start_pos, to.entry);
    flush();
    return to;
}

// ---- High-Low ---------------------------------------------------------------------------

void HighLow::store_coins() const {
    set_int(stored::coin, coin_cnt);
    flush();
}

void HighLow::start(const Draw& draw) {
    // The result does not go below 0: a stored count of 20 becomes 0, not -10.
    coin_cnt = coins_plus(Coins(), -kStake);
    store_coins();
    game_state = 0;
    pot = 0;
    last_payout = 0;
    // The open card must be set before Card_No_Set, which draws the hidden one against it. Both
    // are 1-13.
    open_card = static_cast<int>(draw() % 13) + 1;
    Card_No_Set(draw);
}

void HighLow::Card_No_Set(const Draw& draw) {
    // Equal cards would make both answers wrong, so the draw repeats until they differ. It needs a
    // source that varies; one that keeps returning the open card's value would never leave the
    // loop.
    do {
        hidden_card = static_cast<int>(draw() % 13) + 1;
    } while (hidden_card == open_card);
}

HighLow::Outcome HighLow::guess(int tag) {
    // Tag 1 bets on a higher hidden card, tag 2 on a lower one; any other tag loses. With 5 open
    // and 9 hidden, tag 1 is right.
    const bool right = (tag == 1 && hidden_card > open_card) || (tag == 2 && hidden_card < open_card);
    bs_result = right ? 1 : 2;
    if (!right) {
        pot = 0;
        game_state = 3;
        return Outcome::Wrong;
    }
    // A pot of 0 marks the first right guess of a play; each further one doubles the pot.
    pot = pot == 0 ? kFirstPot : pot * 2;
    if (pot < kJackpot) {
        game_state = 1;
        return Outcome::Right;
    }
    // The top pot is paid at once, past the cap where it goes past it.
    last_payout = pot;
    coin_cnt = coins_plus(coin_cnt, pot);
    pot = 0;
    game_state = 2;
    store_coins();
    return Outcome::Jackpot;
}

void HighLow::go_on(const Draw& draw) {
    // Has to come before the new draw, which would overwrite the card just revealed. The pot
    // carries over.
    open_card = hidden_card;
    Card_No_Set(draw);
}

void HighLow::collect() {
    // Keeps the amount for the message, since pot is cleared below. It is the full pot even where
    // the cap lets fewer coins through.
    last_payout = pot;
    coin_cnt = coins_capped(coin_cnt, pot);
    pot = 0;
    game_state = 2;
    store_coins();
}

void HighLow::touch() {
    if (game_state == 2) game_state = 3;
}

bool HighLow::new_play(const Draw& draw) {
    // Refuses before anything changes, so coins, cards and last payout stay as they were.
    if (coin_cnt < kStake) return false;
    coin_cnt = coins_plus(coin_cnt, -kStake);
    store_coins();
    pot = 0;
    last_payout = 0;
    open_card = static_cast<int>(draw() % 13) + 1;
    Card_No_Set(draw);
    return true;
}

// ---- Hit-and-Blow -----------------------------------------------------------------------

int HitAndBlow::Prize_For(int misses) {
    // Indexed by the misses before the win: 8000 at the first try, 2000 after two misses, and 0
    // once the tries are used up.
    static constexpr int kPrizes[kMaxMisses] = {8000, 4000, 2000, 1000, 500, 300, 100, 50};
    return misses >= 0 && misses < kMaxMisses ? kPrizes[misses] : 0;
}

std::pair<int, int> HitAndBlow::Score(const std::array<int, 4>& secret, const std::array<int, 4>& guess) {
    int hits = 0, blows = 0;
    for (std::size_t p = 0; p < 4; ++p) {
        // Secret 4 7 1 9 against guess 4 1 7 2 gives 1 hit (the 4) and 2 blows (the 1 and the 7).
        // Each digit may count once only because neither side repeats one, which Atari_Set and
        // PushCheck ensure.
        if (guess[p] == secret[p])
            ++hits;
        else if (std::find(secret.begin(), secret.end(), guess[p]) != secret.end())
            ++blows;
    }
    return {hits, blows};
}

void HitAndBlow::store_coins() const {
    set_int(stored::coin, coin_cnt);
    flush();
}

void HitAndBlow::start(const Draw& draw) {
    coin_cnt = coins_plus(Coins(), -kStake);
    store_coins();
    prize = Prize_For(0);
    game_state = 0;
    miss_cnt = 0;
    last_payout = 0;
    // Index 0 is unused. Four equal digits are no valid guess, so a check returns Repeat until the
    // player has changed them.
    digit = {0, 1, 1, 1, 1};
    Atari_Set(draw);
}

void HitAndBlow::Atari_Set(const Draw& draw) {
    for (std::size_t p = 1; p <= 4; ++p) {
        bool repeat;
        do {
            answer[p] = static_cast<int>(draw() % 9) + 1;
            // Compares only with the positions already drawn: for p = 3 these are answer[1] and
            // answer[2]. Digits of the old secret in later positions do not count.
            repeat = std::find(answer.begin() + 1, answer.begin() + static_cast<long>(p), answer[p]) !=
                     answer.begin() + static_cast<long>(p);
        } while (repeat);
    }
}

int HitAndBlow::NumPush(int position) {
    if (position < 1 || position > 4) return 0;
    int& d = digit[static_cast<std::size_t>(position)];
    // Steps 1 to 9 and back to 1, the same range the secret is drawn from.
    d = d >= 9 ? 1 : d + 1;
    return d;
}

HitAndBlow::Check HitAndBlow::PushCheck() {
    const std::array<int, 4> guess{digit[1], digit[2], digit[3], digit[4]};
    // Comes before any field is changed, so a repeated digit leaves the misses, prize and phase
    // alone.
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = i + 1; j < 4; ++j)
            if (guess[i] == guess[j]) return Check::Repeat;
    const auto [hits, blows] = Score({answer[1], answer[2], answer[3], answer[4]}, guess);
    hit_cnt = hits;
    blow_cnt = blows;
    game_state = 1;
    if (hits == 4) {
        game_state = 2;
        // Copied before prize is cleared, because the win message needs it. It may exceed the
        // coins actually added when the cap applies.
        last_payout = prize;
        coin_cnt = coins_capped(coin_cnt, prize);
        prize = 0;
        store_coins();
        return Check::Win;
    }
    ++miss_cnt;
    // What a win at the next try would pay. After the last miss the table has no entry left and
    // the prize is 0.
    prize = Prize_For(miss_cnt);
    if (miss_cnt < kMaxMisses) return Check::Miss;
    game_state = 2;
    return Check::Lost;
}

void HitAndBlow::touch() {
    if (game_state == 2) game_state = 3;
}

bool HitAndBlow::new_game(const Draw& draw) {
    // Tested before the secret is drawn, so a refusal leaves the finished game as it was.
    if (coin_cnt < kStake) return false;
    Atari_Set(draw);
    coin_cnt = coins_plus(coin_cnt, -kStake);
    store_coins();
    prize = Prize_For(0);
    miss_cnt = 0;
    last_payout = 0;
    // The phase is not reset here; the next scored check sets it to 1 or 2.
    digit = {0, 1, 1, 1, 1};
    return true;
}

}  // namespace ril::coin_rules
