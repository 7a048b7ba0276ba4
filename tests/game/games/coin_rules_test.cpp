// The hall rules without a screen: counter prices and payments, the two games' draws, scores,
// pots and prizes, the stored coins after every stake and payout, and the way back to the hall.
#include <functional>

#include "../core/recording_store.hpp"
#include "../services/RulesFixture.hpp"
#include "game/games/rules/CoinRules.hpp"

namespace ril::coin_rules {
namespace {

// A draw that hands out the listed values in order (then zeros).
Draw script_of(std::deque<std::uint32_t> values) {
    auto q = std::make_shared<std::deque<std::uint32_t>>(std::move(values));
    return [q]() -> std::uint32_t {
        if (q->empty()) return 0;
        const std::uint32_t v = q->front();
        q->pop_front();
        return v;
    };
}

class CoinRules : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        prices();
    }
    static void prices() {
        S("max_gold", 9999999);
        S("max_item", 15);
        for (int r = 0; r < 5; ++r) S(keys::casino_nedan(r), 25 * kPackCoins[static_cast<std::size_t>(r)]);
        const int prices[7] = {100, 150, 1000, 3000, 7000, 15000, 50000};
        for (int r = 0; r < 7; ++r) S(keys::keihin_nedan(r), prices[r]);
    }
};

TEST_F(CoinRules, APackIsPaidFromThePurseInForceWithEveryKeyInOneFlush) {
    struct Case {
        int row, story, purse;
        Refusal expected;
    } cases[] = {
        {0, 3, 250, Refusal::None},          {0, 3, 249, Refusal::NotEnoughRil},
        {1, 3, 1000, Refusal::None},         {2, 40, 2499, Refusal::NotEnoughRil},
        {3, 84, 12500, Refusal::None},       {4, 124, 75000, Refusal::None},
        {4, 125, 74999, Refusal::NotEnoughRil},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row * 1000 + c.story);
        auto& rec = ril_test::use_recording_store();
        prices();
        const bool second = c.story >= 84 && c.story <= 124;
        S("story_flg", c.story);
        S(second ? "gold2" : "gold", c.purse);
        S(second ? "gold" : "gold2", 777);
        S("coin", 5);
        S("coin_backup", 20);
        rec.clear_log();
        EXPECT_EQ(Pack_Check(c.row), c.expected);
        EXPECT_EQ(Buy_Pack(c.row), c.expected);
        const int size = kPackCoins[static_cast<std::size_t>(c.row)];
        if (c.expected != Refusal::None) {
            EXPECT_TRUE(rec.writes.empty());
            EXPECT_EQ(Refusal_Text(c.expected), "リルが足りません");
            continue;
        }
        EXPECT_EQ(I(second ? "gold2" : "gold"), c.purse - 25 * size);
        EXPECT_EQ(I(second ? "gold" : "gold2"), 777);
        EXPECT_EQ(I("coin"), 5 + size);
        EXPECT_EQ(I("coin_backup"), 20 + size);
        EXPECT_EQ(I("coin_add"), size);
        EXPECT_EQ(rec.flush_at, std::vector<size_t>{4});
    }
    S("english", 1);
    EXPECT_EQ(Refusal_Text(Refusal::NotEnoughRil), "Not enough Ril.");
    EXPECT_EQ(Refusal_Text(Refusal::NotEnoughCoins), "Not enough coins.");
}

TEST_F(CoinRules, PrizesGoIntoTheCarriersBagExceptTheStone) {
    S("member", 2);
    S("member1", 1);
    S("member2", 3);
    S("pc1_item_cnt", 15);
    S("pc3_item_cnt", 2);
    S("coin", 15100);
    // The stone: no carrier, "map58flg" counts up, no bag changes.
    EXPECT_FALSE(Needs_Carrier(5));
    EXPECT_EQ(Give_Prize(5, 0), Refusal::None);
    EXPECT_EQ(I("map58flg"), 1);
    EXPECT_EQ(I("coin"), 100);
    EXPECT_EQ(I("pc3_item_cnt"), 2);
    EXPECT_EQ(Give_Prize(5, 0), Refusal::NotEnoughCoins);
    // A full bag refuses and keeps the coins; another member takes it; equal coins are enough.
    EXPECT_TRUE(Bag_Full(1));
    EXPECT_EQ(Give_Prize(0, 1), Refusal::BagFull);
    EXPECT_EQ(I("coin"), 100);
    EXPECT_EQ(Give_Prize(0, 3), Refusal::None);
    EXPECT_EQ(I("pc3_item3"), 10);
    EXPECT_EQ(I("pc3_item_cnt"), 3);
    EXPECT_EQ(I("coin"), 0);
    EXPECT_EQ(Prize_Check(0), Refusal::NotEnoughCoins);
    // Over "max_item" (a damaged count) is full too.
    S("pc3_item_cnt", 16);
    EXPECT_TRUE(Bag_Full(3));
    EXPECT_EQ(Prize_Check(7), Refusal::Gone);
    EXPECT_EQ(Pack_Check(-1), Refusal::Gone);
}

TEST_F(CoinRules, HighLowNeverHidesTheOpenCardAndDoublesThePotToTheTop) {
    // 5 % 13 + 1 = 6 is open; the hidden draws 6 again (5, 18) before 12 (11).
    HighLow h;
    S("coin", 30);
    h.start(script_of({5, 5, 18, 11}));
    EXPECT_EQ(h.open_card, 6);
    EXPECT_EQ(h.hidden_card, 12);
    EXPECT_EQ(h.coin_cnt, 0);
    EXPECT_EQ(I("coin"), 0);  // the stake is stored at once
    // Seeded: the hidden card never equals the open one.
    engine::SeededRandom seeded(7);
    Draw draw = [&] { return seeded.next_u32(); };
    for (int i = 0; i < 500; ++i) {
        h.go_on(draw);
        ASSERT_NE(h.open_card, h.hidden_card);
        ASSERT_GE(h.hidden_card, 1);
        ASSERT_LE(h.hidden_card, 13);
    }
    // Eight right guesses: 10, 20 ... 640, then 1280 paid at once.
    S("max_gold", 2000);
    h = HighLow{};
    S("coin", 40);
    h.start(script_of({0, 1}));  // open 1, hidden 2
    std::vector<int> pots;
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(h.guess(h.hidden_card > h.open_card ? 1 : 2), HighLow::Outcome::Right);
        pots.push_back(h.pot);
        EXPECT_EQ(h.game_state, 1);
        h.go_on(draw);
        EXPECT_EQ(h.coin_cnt, 10);  // going on is free
    }
    EXPECT_EQ(pots, (std::vector<int>{10, 20, 40, 80, 160, 320, 640}));
    EXPECT_EQ(h.guess(h.hidden_card > h.open_card ? 1 : 2), HighLow::Outcome::Jackpot);
    EXPECT_EQ(h.coin_cnt, 1290);
    EXPECT_EQ(I("coin"), 1290);
    EXPECT_EQ(h.pot, 0);
    EXPECT_EQ(h.game_state, 2);
}

// One rule for the coin count: whatever pays coins or takes them stops at the same bound, the
// money cap, and never below 0.
// The counter and the top pot cap nothing; a collect and a Hit-and-Blow win bring the coins down
// to "max_gold".
TEST_F(CoinRules, OnlyACollectAndAHitAndBlowWinStopAtTheCap) {
    S("gold", 100000);
    S("coin_backup", 0);
    const auto right = [](HighLow& h) { return h.guess(h.hidden_card > h.open_card ? 1 : 2); };
    struct Case {
        const char* what;
        int cap;  // what a collect of the first pot (10) after the stake (30) crosses
        int coins;  // what the count is after it
        std::function<void()> pay;
    } cases[] = {
        {"a pack", 1000, 1495, [] { EXPECT_EQ(Buy_Pack(3), Refusal::None); }},
        {"the High-Low jackpot", 1000, 2245,
         [&] {
             HighLow h;
             engine::SeededRandom seeded(3);
             const Draw draw = [&] { return seeded.next_u32(); };
             h.start(draw);
             for (int i = 0; i < 7; ++i) {
                 right(h);
                 h.go_on(draw);
             }
             EXPECT_EQ(right(h), HighLow::Outcome::Jackpot);
         }},
        {"a High-Low collect", 970, 970,
         [&] {
             HighLow h;
             h.start(script_of({0, 1}));
             right(h);
             h.collect();
         }},
        {"a Hit-and-Blow win", 1000, 1000,
         [] {
             HitAndBlow g;
             g.start(script_of({0, 1, 2, 3}));
             g.digit = {0, 1, 2, 3, 4};
             EXPECT_EQ(g.PushCheck(), HitAndBlow::Check::Win);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        S("max_gold", c.cap);
        S("coin", 995);
        c.pay();
        EXPECT_EQ(I("coin"), c.coins);
    }
    // Stored counts at a count's bound are held there, with no sum wrapping round.
    S("max_gold", 9999999);
    S("coin", 2147483647);
    S("gold", 2147483647);
    EXPECT_EQ(Buy_Pack(3), Refusal::None);
    EXPECT_EQ(I("coin"), 2147483647);
    EXPECT_EQ(I("gold"), 2147483647 - 12500);
}

// A damaged price pays the player nothing: a negative one reads as free.
TEST_F(CoinRules, NoDamagedPriceGivesRilOrCoins) {
    S("gold", 1000);
    S("coin", 50);
    S(keys::casino_nedan(3), -12500);
    EXPECT_EQ(Pack_Price(3), 0);
    EXPECT_EQ(Buy_Pack(3), Refusal::None);
    EXPECT_EQ(I("gold"), 1000);
    EXPECT_EQ(I("coin"), 550);
    S(keys::keihin_nedan(0), -100);
    EXPECT_EQ(Prize_Price(0), 0);
    S("member", 1);
    S("member1", 1);
    S("pc1_item_cnt", 0);
    EXPECT_EQ(Give_Prize(0, 1), Refusal::None);
    EXPECT_EQ(I("coin"), 550);
    // A price of -1 on a full purse.
    S("gold", 2147483647);
    S(keys::casino_nedan(0), -1);
    EXPECT_EQ(Buy_Pack(0), Refusal::None);
    EXPECT_EQ(I("gold"), 2147483647);
}

TEST_F(CoinRules, HighLowCollectsCappedChargesANewPlayAndLeavesOnlyLeavingWhenShort) {
    S("max_gold", 50);
    S("coin", 60);
    HighLow h;
    h.start(script_of({12, 0}));  // open 13, hidden 1: BIG is always wrong
    EXPECT_EQ(h.guess(2), HighLow::Outcome::Right);
    h.collect();
    EXPECT_EQ(h.coin_cnt, 40);
    EXPECT_EQ(h.last_payout, 10);
    EXPECT_EQ(h.game_state, 2);
    h.touch();
    EXPECT_EQ(h.game_state, 3);
    ASSERT_TRUE(h.new_play(script_of({12, 0})));
    EXPECT_EQ(I("coin"), 10);
    EXPECT_EQ(h.guess(1), HighLow::Outcome::Wrong);
    EXPECT_EQ(h.pot, 0);
    EXPECT_EQ(h.game_state, 3);
    S("coin", 999);  // only the game's own count decides
    EXPECT_FALSE(h.new_play(script_of({})));
    EXPECT_EQ(h.coin_cnt, 10);
    EXPECT_EQ(I("coin"), 999);
}

TEST_F(CoinRules, HitAndBlowScoresHitsBeforeBlows) {
    struct Case {
        std::array<int, 4> secret, guess;
        int hits, blows;
    } cases[] = {
        {{1, 2, 3, 4}, {1, 3, 2, 4}, 2, 2}, {{1, 2, 3, 4}, {4, 3, 2, 1}, 0, 4},
        {{1, 2, 3, 4}, {1, 2, 3, 4}, 4, 0}, {{1, 2, 3, 4}, {5, 6, 7, 8}, 0, 0},
        {{9, 8, 7, 6}, {6, 8, 1, 2}, 1, 1},
    };
    for (const Case& c : cases) {
        const auto [h, b] = HitAndBlow::Score(c.secret, c.guess);
        EXPECT_EQ(h, c.hits);
        EXPECT_EQ(b, c.blows);
    }
}

TEST_F(CoinRules, HitAndBlowDrawsFourDifferentDigitsAndStepsEachDigitRound) {
    HitAndBlow g;
    S("coin", 100);
    // 0 → 1; 0 again → redrawn as 1 → 2 ... every repeat is drawn again.
    g.start(script_of({0, 0, 1, 1, 0, 2, 8}));
    EXPECT_EQ(g.answer, (std::array<int, 5>{0, 1, 2, 3, 9}));
    EXPECT_EQ(I("coin"), 0);
    for (int i = 0; i < 8; ++i) g.NumPush(2);
    EXPECT_EQ(g.digit[2], 9);
    EXPECT_EQ(g.NumPush(2), 1);
    // 1111 is refused and counts no miss.
    EXPECT_EQ(g.PushCheck(), HitAndBlow::Check::Repeat);
    EXPECT_EQ(g.miss_cnt, 0);
    EXPECT_EQ(g.game_state, 0);
}

TEST_F(CoinRules, HitAndBlowPrizesFallWithEachMissAndTheEighthMissPaysNothing) {
    const int prizes[] = {8000, 4000, 2000, 1000, 500, 300, 100, 50};
    for (int misses = 0; misses <= 8; ++misses) {
        SCOPED_TRACE(misses);
        S("coin", 100);
        S("max_gold", 9999999);
        HitAndBlow g;
        g.start(script_of({0, 1, 2, 3}));  // 1234
        g.digit = {0, 5, 6, 7, 8};
        for (int m = 0; m < misses; ++m) {
            const auto r = g.PushCheck();
            EXPECT_EQ(r, m == 7 ? HitAndBlow::Check::Lost : HitAndBlow::Check::Miss);
        }
        if (misses == 8) {
            EXPECT_EQ(g.prize, 0);
            EXPECT_EQ(g.game_state, 2);
            EXPECT_EQ(I("coin"), 0);
            continue;
        }
        EXPECT_EQ(g.prize, prizes[misses]);
        g.digit = {0, 1, 2, 3, 4};
        EXPECT_EQ(g.PushCheck(), HitAndBlow::Check::Win);
        EXPECT_EQ(g.coin_cnt, prizes[misses]);
        EXPECT_EQ(I("coin"), prizes[misses]);  // stored at the win
    }
    // The win is capped at "max_gold"; a new game needs 100 coins.
    S("coin", 150);
    S("max_gold", 5000);
    HitAndBlow g;
    g.start(script_of({0, 1, 2, 3}));
    g.digit = {0, 1, 2, 3, 4};
    g.PushCheck();
    EXPECT_EQ(g.coin_cnt, 5000);
    g.touch();
    ASSERT_TRUE(g.new_game(script_of({4, 5, 6, 7})));
    EXPECT_EQ(I("coin"), 4900);
    EXPECT_EQ(g.prize, 8000);
    g.coin_cnt = 99;
    EXPECT_FALSE(g.new_game(script_of({})));
}

TEST_F(CoinRules, EachGameReturnsToTheHallOfItsYuugi) {
    struct Case {
        int yuugi;
        const char* hall;
        int high_low, hit_blow;
    } cases[] = {
        {1, "Map16_1", 6, 5}, {2, "Map29_1", 8, 7}, {3, "Map35_1", 6, 5},
        {4, "Map42_1", 4, 3}, {0, "Map16_1", 6, 5}, {9, "Map16_1", 6, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yuugi);
        S("yuugi", c.yuugi);
        const HallReturn hl = Leave_Game(Game::HighLow);
        EXPECT_STREQ(hl.class_name, c.hall);
        EXPECT_EQ(hl.entry, c.high_low);
        EXPECT_EQ(I("start_pos"), c.high_low);
        const HallReturn hb = Leave_Game(Game::HitAndBlow);
        EXPECT_STREQ(hb.class_name, c.hall);
        EXPECT_EQ(hb.entry, c.hit_blow);
    }
}

}  // namespace
}  // namespace ril::coin_rules
