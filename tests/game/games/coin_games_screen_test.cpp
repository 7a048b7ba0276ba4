// The two coin games on screen: stakes, pots and prizes through their buttons, the coins stored
// at every stake and payout, and the way back to the hall of "yuugi".
#include "../services/ScreenFixture.hpp"
#include "game/games/Game1.hpp"
#include "game/games/Game2.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril::test {
namespace {

// Plays both coin games through their built scenes: it taps the real buttons, then compares the
// game's own state, the labels and the stored coins. Coins are stored and flushed before a scene
// runs, because entering it takes the stake at once, 30 for High-Low and 100 for Hit-and-Blow.
// Fixed rolls must be queued before that too, as the opening cards or the secret are drawn on
// entry. The helpers return a reference into the live layer, and the tests read it to choose the
// next tap.
class CoinGames : public ScreenTest {
protected:
    void SetUp() override {
        party({1});
        // High enough that no payout here meets the cap; the tests about the cap lower it
        // themselves.
        set_int("max_gold", 9999999);
        flush();
        clear_scene_requests();
    }
    // The stake is already gone when this returns: 100 coins read 70. The reference belongs to the
    // running scene, so don't keep it once another scene is run.
    coin_rules::HighLow& high_low(int coins) {
        set_int("coin", coins);
        flush();
        g.run(Game1::createScene());
        g.advance(1);
        return g1.game_layer->game;
    }
    coin_rules::HitAndBlow& hit_blow(int coins) {
        set_int("coin", coins);
        flush();
        g.run(Game2::createScene());
        g.advance(1);
        return g2.game_layer->game;
    }
    void right_guess(coin_rules::HighLow& h) {
        // Peeks at the hidden card to pick the winning button. The two cards must differ, since an
        // equal pair would tap small.png.
        ASSERT_TRUE(g.tap_picture(h.hidden_card > h.open_card ? "big.png" : "small.png")) << g.dump();
        g.advance(1);
    }
    void yes_no(bool yes) {
        ASSERT_TRUE(g.tap_picture(yes ? "yes.png" : "no.png")) << g.dump();
        g.advance(1);
    }
    // Sets the four digit buttons by pressing each from its current digit.
    void enter(coin_rules::HitAndBlow& hb, std::array<int, 4> digits) {
        // The game's digits count from 1 and the guess from 0, hence the p - 1. A button steps 1
        // to 9 and then back to 1, so a target outside that range would never end the loop.
        for (int p = 1; p <= 4; ++p)
            while (hb.digit[static_cast<size_t>(p)] != digits[static_cast<size_t>(p - 1)]) tap(g2.digit_item[static_cast<size_t>(p)]);
    }
    void check() { tap(g2.check_item); }
};

TEST_F(CoinGames, HighLowPotsDoubleToTheTopWhichIsPaidAtOncePastTheCap) {
    // 70 + 1280 passes this cap, which shows that the jackpot ignores it.
    set_int("max_gold", 1000);
    rolls({0, 1});  // open 1, hidden 2; the rest from the seeded source
    coin_rules::HighLow& h = high_low(100);
    EXPECT_EQ(get_int("coin"), 70);
    std::vector<int> pots;
    // Seven right guesses, each answered with yes, bring the pot to 640; the eighth below is paid
    // without a question.
    for (int i = 0; i < 7; ++i) {
        ASSERT_NE(h.hidden_card, h.open_card);
        right_guess(h);
        pots.push_back(h.pot);
        EXPECT_EQ(text(g1.pot_label), std::to_string(h.pot));
        yes_no(true);
        EXPECT_EQ(h.coin_cnt, 70);  // going on is free
    }
    EXPECT_EQ(pots, (std::vector<int>{10, 20, 40, 80, 160, 320, 640}));
    right_guess(h);
    EXPECT_EQ(h.game_state, 2);
    EXPECT_EQ(get_int("coin"), 1350);  // 70 + 1280: the top pot caps nothing
    EXPECT_EQ(text(g1.coin_label), "1350");
    EXPECT_FALSE(shown(g1.yes_no_menu));
    // State 2 waits for a tap after a payout; state 3 then offers a new play with the yes/no pair.
    tap_anywhere();
    EXPECT_EQ(h.game_state, 3);
    EXPECT_TRUE(shown(g1.yes_no_menu));
}

TEST_F(CoinGames, HighLowCollectsCappedAndANewPlayCosts30) {
    // 100 - 30 + 10 would be 80, so the collect is cut to 75. The new play then leaves 75 - 30 =
    // 45.
    set_int("max_gold", 75);
    // A play draws two cards, so four rolls cover the first play and the one bought after it.
    rolls({12, 0, 12, 0});  // open 13, hidden 1, twice
    coin_rules::HighLow& h = high_low(100);
    right_guess(h);
    yes_no(false);
    EXPECT_EQ(h.game_state, 2);
    EXPECT_EQ(get_int("coin"), 75);
    EXPECT_EQ(text(g1.pot_label), "10");  // what was collected, until the next play
    tap_anywhere();
    yes_no(true);
    EXPECT_EQ(get_int("coin"), 45);
    EXPECT_EQ(text(g1.pot_label), "0");
    EXPECT_TRUE(shown(g1.big_small_menu));
}

TEST_F(CoinGames, HighLowEnteredWith30CoinsLeavesOnlyLeavingAfterALoss) {
    rolls({12, 0});  // BIG against 13 is wrong
    coin_rules::HighLow& h = high_low(30);
    EXPECT_EQ(get_int("coin"), 0);  // a kill now keeps the stake paid
    EXPECT_EQ(text(g1.coin_label), "0");
    ASSERT_TRUE(g.tap_picture("big.png"));
    g.advance(1);
    EXPECT_EQ(h.game_state, 3);
    // Yes with 0 coins is refused: the pair stays, no cards are dealt and no scene is asked for,
    // so only no leads out.
    yes_no(true);
    EXPECT_EQ(h.game_state, 3);
    EXPECT_TRUE(shown(g1.yes_no_menu));
    EXPECT_FALSE(shown(g1.big_small_menu));
    EXPECT_TRUE(scene_requests().empty());
    yes_no(false);
    EXPECT_EQ(scene_requests().back(), (SceneRequest{"Map16_1", 6, 3}));
}

TEST_F(CoinGames, HitAndBlowScoresAGuessAndRefusesARepeatedDigit) {
    // Against 1234, the guess 1324 has 1 and 4 in place and 3 and 2 swapped: two hits, two blows.
    struct Case {
        std::array<int, 4> guess;
        int hits, blows;
    } cases[] = {{{1, 3, 2, 4}, 2, 2}, {{4, 3, 2, 1}, 0, 4}, {{5, 6, 7, 8}, 0, 0}};
    rolls({0, 1, 2, 3});  // 1234
    coin_rules::HitAndBlow& hb = hit_blow(100);
    EXPECT_EQ(get_int("coin"), 0);
    // The buttons start at 1111, which repeats a digit, so the check is refused without costing a
    // miss.
    check();  // 1111
    EXPECT_EQ(hb.miss_cnt, 0);
    EXPECT_EQ(hb.game_state, 0);
    // Nine steps are one full round, 1 up to 9 and back to 1, and the picture must follow.
    for (int i = 0; i < 9; ++i) tap(g2.digit_item[1]);
    EXPECT_EQ(hb.digit[1], 1);
    EXPECT_EQ(g2.digit_item[1]->picture(), "no1.png");
    for (const Case& c : cases) {
        enter(hb, c.guess);
        check();
        EXPECT_EQ(hb.hit_cnt, c.hits);
        EXPECT_EQ(hb.blow_cnt, c.blows);
    }
    // The three scored guesses count and the refused 1111 doesn't, so the prize has fallen 8000,
    // 4000, 2000, 1000.
    EXPECT_EQ(hb.miss_cnt, 3);
    EXPECT_EQ(text(g2.prize_label), "1000");
}

TEST_F(CoinGames, HitAndBlowPaysByMissesAndTheEighthMissShowsTheAnswer) {
    // Indexed by the misses made before the win; the eighth miss loses, so it has no entry.
    const int prizes[] = {8000, 4000, 2000, 1000, 500, 300, 100, 50};
    for (int misses = 0; misses <= 8; ++misses) {
        SCOPED_TRACE(misses);
        rolls({0, 1, 2, 3});
        coin_rules::HitAndBlow& hb = hit_blow(250);
        // 5678 shares no digit with 1234, and the same guess may be checked again, so each check
        // adds one miss.
        enter(hb, {5, 6, 7, 8});
        for (int m = 0; m < misses; ++m) check();
        if (misses == 8) {
            EXPECT_EQ(hb.game_state, 2);
            EXPECT_EQ(text(g2.prize_label), "0");
            EXPECT_FALSE(shown(g2.check_menu));
            // The first seven misses leave history lines; the losing one writes none, and the
            // message gives the answer instead.
            for (int n = 1; n <= 7; ++n) EXPECT_NE(text(g2.hist_label[static_cast<size_t>(n)]), "");
            EXPECT_EQ(text(g2.hist_label[8]), "");
            EXPECT_NE(text(g2.mes_label).find("1234"), std::string::npos);
            EXPECT_EQ(get_int("coin"), 150);
            continue;
        }
        enter(hb, {1, 2, 3, 4});
        check();
        EXPECT_EQ(get_int("coin"), 150 + prizes[misses]);  // stored at the win
        EXPECT_EQ(text(g2.prize_label), std::to_string(prizes[misses > 0 ? misses : 0]));
    }
}

TEST_F(CoinGames, AnotherHitAndBlowGameCosts100) {
    // The first four rolls make the secret 1234, the next four 5678 for the second game.
    rolls({0, 1, 2, 3, 4, 5, 6, 7});
    coin_rules::HitAndBlow& hb = hit_blow(199);
    enter(hb, {1, 2, 3, 4});
    check();
    tap_anywhere();
    yes_no(true);
    // 199 - 100 + 8000 - 100.
    EXPECT_EQ(get_int("coin"), 7999);
    EXPECT_EQ(text(g2.prize_label), "8000");
    EXPECT_TRUE(shown(g2.check_menu));
    EXPECT_EQ(hb.digit[1], 1);
    // Set on the game itself, one coin short of the stake. The loss that follows pays nothing, so
    // 99 is still the count when yes is tapped.
    hb.coin_cnt = 99;
    enter(hb, {1, 2, 3, 4});  // the secret is 5678 now
    check();
    // With the check above this makes eight misses, which ends the game.
    for (int m = 1; m < 8; ++m) check();
    tap_anywhere();
    yes_no(true);
    EXPECT_EQ(hb.coin_cnt, 99);
    EXPECT_TRUE(shown(g2.yes_no_menu));
}

// Later pieces are drawn over earlier ones: Hit-and-Blow's yes/no pair over the history lines it
// lands on, the messages over the cards and the pair; BIG/SMALL and CHECK stand one level up.
TEST_F(CoinGames, TheYesNoPairAndTheMessageAreDrawnOverTheGamesPieces) {
    // A node's place among the layer's children; a node that isn't a direct child gets the child
    // count and so sorts last.
    const auto order = [](const engine::Node* layer, const engine::Node* n) {
        const auto& c = layer->children();
        return std::find(c.begin(), c.end(), n) - c.begin();
    };
    high_low(100);
    const engine::Node* l1 = g1.game_layer;
    // High-Low is the other way round from Hit-and-Blow: its pair comes before the cards.
    EXPECT_LT(order(l1, g1.yes_no_menu), order(l1, g1.open_card_sprite));
    EXPECT_LT(order(l1, g1.hidden_card_sprite), order(l1, g1.mes_window));
    EXPECT_EQ(g1.big_small_menu->z(), 1);
    EXPECT_LT(order(l1, g1.mes_window), order(l1, g1.mes_label));
    hit_blow(100);
    const engine::Node* l2 = g2.game_layer;
    for (int n = 1; n <= 8; ++n) EXPECT_LT(order(l2, g2.hist_label[static_cast<size_t>(n)]), order(l2, g2.yes_no_menu));
    EXPECT_EQ(g2.check_menu->z(), 1);
    EXPECT_LT(order(l2, g2.yes_no_menu), order(l2, g2.mes_window));
    EXPECT_LT(order(l2, g2.mes_window), order(l2, g2.mes_label));
}

TEST_F(CoinGames, BothGamesReturnToTheHallOfYuugi) {
    // The two numbers are the entries into the hall, one per game. A "yuugi" of 0 falls back to
    // the first hall.
    struct Case {
        int yuugi;
        const char* hall;
        int high_low, hit_blow;
    } cases[] = {{1, "Map16_1", 6, 5}, {2, "Map29_1", 8, 7}, {3, "Map35_1", 6, 5}, {4, "Map42_1", 4, 3},
                 {0, "Map16_1", 6, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yuugi);
        set_int("yuugi", c.yuugi);
        // Open 13, hidden 1: BIG loses at once and leads straight to the yes/no pair.
        rolls({12, 0});
        high_low(30);
        ASSERT_TRUE(g.tap_picture("big.png"));
        g.advance(1);
        yes_no(false);
        EXPECT_FALSE(shown(g1.yes_no_menu));  // High-Low puts its pair away before the fade
        EXPECT_EQ(scene_requests().back(), (SceneRequest{c.hall, c.high_low, 3}));
        EXPECT_EQ(get_int("start_pos"), c.high_low);
        rolls({0, 1, 2, 3});
        coin_rules::HitAndBlow& hb = hit_blow(100);
        enter(hb, {1, 2, 3, 4});
        check();
        tap_anywhere();
        yes_no(false);
        EXPECT_TRUE(shown(g2.yes_no_menu));  // Hit-and-Blow leaves its pair standing through it
        EXPECT_EQ(scene_requests().back(), (SceneRequest{c.hall, c.hit_blow, 3}));
        EXPECT_EQ(get_int("start_pos"), c.hit_blow);
        // The 100 coins went on the stake, so the 8000 is the prize for a win without a miss.
        EXPECT_EQ(get_int("coin"), 8000);
    }
}

}  // namespace
}  // namespace ril::test
