// The hall counter on screen: packs bought with the purse in force, prizes handed to a member
// or counted into "map58flg", the refusals, and the close that hands the screen back.
#include "../core/recording_store.hpp"
#include "../services/ScreenFixture.hpp"
#include "game/games/CasinoLayer.hpp"
#include "game/services/GoldLayer.hpp"

namespace ril::test {
namespace {

// Drives the casino counter by tapping and checks the state number, the labels and the stored
// coins, purses and bags along the way. The fixture stores the party and the prices, then opens
// the counter in mode 1 for buying coins or mode 2 for prizes. to_list() expects the greeting on
// screen, and choose() expects the list. The widgets are read through the shared ca and go, while
// the call that opens the counter is made on a bare object outside the scene.
class CasinoScreen : public ScreenTest {
protected:
    void SetUp() override { prepare({1, 2}); }
    void prepare(std::vector<int> members) {
        party(members);
        set_int("lastmap", 26);
        set_int("max_gold", 9999999);
        // A pack costs 25 per coin, which gives 250, 1000, 2500, 12500 and 75000 for the five
        // rows.
        for (int r = 0; r < 5; ++r) set_int(keys::casino_nedan(r), 25 * std::array{10, 40, 100, 500, 3000}[r]);
        const int prices[7] = {100, 150, 1000, 3000, 7000, 15000, 50000};
        for (int r = 0; r < 7; ++r) set_int(keys::keihin_nedan(r), prices[r]);
        flush();
    }
    // A hall's money display and counter, opened in `mode` on a bare object as a hall does.
    void open(int mode) {
        engine::Scene* hall = engine::Scene::create();
        hall->add_child(GoldLayer::scene());
        hall->add_child(CasinoLayer::scene());
        g.run(hall);
        g.advance(1);
        bare.Casino_select("Welcome.", mode);
        g.advance(1);
    }
    // From the greeting to the list (coins: states 0-3, prizes: 20-23).
    void to_list() {
        tap_anywhere();
        tap(ca.koukan_item);
        tap_anywhere();
        tap_anywhere();
    }
    // Two taps on a row and the two taps to the yes/no question.
    void choose(int row) {
        tap(ca.row_item[static_cast<size_t>(row)]);
        tap(ca.row_item[static_cast<size_t>(row)]);
        tap_anywhere();
        tap_anywhere();
    }
    CasinoLayer bare;
};

// Covers the five packs with the exact price or one short, and story values at both ends of the
// range 84 to 124, where "gold2" is the purse; outside it "gold" pays. Row 0 at story 3: 250 gold
// becomes 0, coins go from 7 to 17, the backup from 50 to 60, and "coin_add" is 10.
TEST_F(CasinoScreen, EveryPackIsSoldForItsPriceFromThePurseInForce) {
    const int sizes[5] = {10, 40, 100, 500, 3000};
    struct Case {
        int row, story, short_by;
    } cases[] = {{0, 3, 0}, {1, 40, 1}, {2, 84, 0}, {3, 124, 1}, {4, 10, 0}, {4, 90, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row * 1000 + c.story);
        auto& rec = ril_test::use_recording_store();
        // The recording store is a new one, so the party and prices from SetUp have to be stored
        // again.
        prepare({1, 2});
        const int size = sizes[c.row];
        const bool second = c.story >= 84 && c.story <= 124;
        const char* purse = second ? "gold2" : "gold";
        set_int("story_flg", c.story);
        set_int(purse, 25 * size - c.short_by);
        // The purse not in force holds plenty: were it charged by mistake, a short purchase would
        // go through and the later check for 999999 would fail.
        set_int(second ? "gold" : "gold2", 999999);
        set_int("coin", 7);
        set_int("coin_backup", 50);
        flush();
        open(1);
        to_list();
        ASSERT_EQ(ca.casino_state, 3);
        EXPECT_FALSE(shown(ca.row_menu[5]));
        tap(ca.row_item[static_cast<size_t>(c.row)]);
        EXPECT_EQ(ca.row_item[static_cast<size_t>(c.row)]->picture(), "item_btn_pushed.png");
        EXPECT_EQ(text(ca.price_label), std::to_string(25 * size) + " R");
        // Drops the writes of the first tap, so that the log holds just what the ordering tap
        // causes.
        rec.clear_log();
        tap(ca.row_item[static_cast<size_t>(c.row)]);
        if (c.short_by) {
            EXPECT_EQ(text(ca.data_label), "Not enough Ril.");
            EXPECT_EQ(ca.casino_state, 3);
            EXPECT_EQ(rec.written_keys(), std::set<std::string>{"sename"});  // the button's sound only
            continue;
        }
        EXPECT_EQ(ca.casino_state, 4);
        tap_anywhere();
        EXPECT_EQ(text(ca.mes_label), "That's " + std::to_string(25 * size) + "Rils, OK?");
        tap_anywhere();
        rec.clear_log();
        tap(ca.yes_item);
        EXPECT_EQ(ca.casino_state, 6);
        // After the button's sound: the four keys of the purchase, then one flush.
        ASSERT_EQ(rec.flush_at.size(), 2u);
        std::set<std::string> bought;
        // flush_at gives the length of the write log at each flush, so the writes between its
        // first two values belong to the purchase. Four writes and four different keys mean that
        // each key is written once.
        for (size_t w = rec.flush_at[0]; w < rec.flush_at[1]; ++w) bought.insert(rec.writes[w].key);
        EXPECT_EQ(bought, (std::set<std::string>{purse, "coin", "coin_backup", "coin_add"}));
        EXPECT_EQ(rec.flush_at[1] - rec.flush_at[0], 4u);
        EXPECT_EQ(get_int(purse), 0);
        EXPECT_EQ(get_int(second ? "gold" : "gold2"), 999999);
        EXPECT_EQ(get_int("coin"), 7 + size);
        EXPECT_EQ(get_int("coin_backup"), 50 + size);
        EXPECT_EQ(get_int("coin_add"), size);
        EXPECT_EQ(text(go.gold_label), "0 R");
        // Yes: the list again with the same pack selected; one tap asks again.
        tap(ca.yes_item);
        EXPECT_EQ(ca.casino_state, 3);
        EXPECT_EQ(ca.row_item[static_cast<size_t>(c.row)]->picture(), "item_btn_pushed.png");
        tap(ca.row_item[static_cast<size_t>(c.row)]);
        EXPECT_EQ(text(ca.data_label), "Not enough Ril.");
    }
}

TEST_F(CasinoScreen, ClosingHandsTheScreenBackOnTheFarewellTap) {
    set_int("eventstop", 1);
    set_int("animestop", 1);
    open(1);
    tap_anywhere();
    tap(ca.yameru_item);
    EXPECT_EQ(ca.casino_state, 90);
    EXPECT_EQ(text(ca.mes_label), "Please come again.");
    // The farewell keeps the screen locked; the handover of "shop", "eventstop" and "animestop"
    // waits for the next tap.
    EXPECT_EQ(get_int("shop"), 0);
    tap_anywhere();
    EXPECT_EQ(ca.casino_state, 0);
    EXPECT_EQ(get_int("shop"), 1);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(get_int("animestop"), 0);
    // From the list, the return button closes the same way.
    open(2);
    set_int("coin", 0);
    to_list();
    EXPECT_EQ(ca.casino_state, 23);
    tap(ca.return_item);
    EXPECT_EQ(ca.casino_state, 90);
    EXPECT_FALSE(shown(ca.row_menu[0]));
    EXPECT_TRUE(shown(ca.mes_window));
}

// Row 5 costs 15000, the whole of the coins held. This prize raises "map58flg" from 2 to 3 and
// goes from state 25 straight to 28, past the choice of a member in state 27, so the bag still
// counts 2.
TEST_F(CasinoScreen, TheStoneCountsUpItsFlagAndNeedsNoCarrier) {
    set_int("coin", 15000);
    set_int("map58flg", 2);
    bag(1, {1, 2});
    open(2);
    to_list();
    choose(5);
    EXPECT_EQ(ca.casino_state, 25);
    tap(ca.yes_item);
    EXPECT_EQ(ca.casino_state, 28);
    EXPECT_EQ(get_int("map58flg"), 3);
    EXPECT_EQ(get_int("coin"), 0);
    EXPECT_EQ(get_int("pc1_item_cnt"), 2);
    EXPECT_FALSE(shown(ca.pick_menu[1]));
    EXPECT_EQ(text(ca.mes_label), "Thank you very much.");
}

TEST_F(CasinoScreen, AFullBagIsRefusedAnotherMemberAndAKnockedOutOneReceive) {
    // Member 2 starts knocked out with one item, member 1 gets a full bag of fifteen. The refusal
    // costs no coins; the prize then goes into slot 2 of member 2 for 100, leaving 250 - 100 =
    // 150.
    hero(2, 10, 0, 0);
    set_int("coin", 250);
    bag(1, std::vector<int>(15, 1));
    bag(2, {3});
    open(2);
    to_list();
    tap(ca.row_item[0]);
    EXPECT_TRUE(shown(ca.dead_mark[2]));
    EXPECT_FALSE(shown(ca.dead_mark[1]));
    tap(ca.row_item[0]);
    tap_anywhere();
    tap_anywhere();
    tap(ca.yes_item);
    EXPECT_EQ(ca.casino_state, 27);
    EXPECT_EQ(ca.pick_item[1]->picture(), "sc_btn_ng1.png");
    EXPECT_EQ(ca.pick_item[2]->picture(), "sc_btn2.png");
    tap(ca.pick_item[1]);
    EXPECT_EQ(text(ca.mes_label), "It looks like I can't carry anymore\nbecause I have too many items.");
    EXPECT_EQ(ca.casino_state, 27);
    EXPECT_EQ(get_int("coin"), 250);
    tap(ca.pick_item[2]);
    EXPECT_EQ(ca.casino_state, 28);
    EXPECT_EQ(get_int("pc2_item2"), 10);
    EXPECT_EQ(get_int("pc2_item_cnt"), 2);
    EXPECT_EQ(get_int("coin"), 150);
    tap_anywhere();
    EXPECT_EQ(text(ca.mes_label), "Right now, you have 150 coins.\nWould you like to exchange\nsomething else?");
    // Yes again: the list with nothing selected.
    tap(ca.yes_item);
    EXPECT_EQ(ca.casino_state, 23);
    EXPECT_EQ(ca.row_item[0]->picture(), "item_btn.png");
    EXPECT_EQ(text(ca.price_label), "");
    // Not enough coins: the shortage line takes the description's place; a price equal to the
    // coins held passes.
    tap(ca.row_item[2]);
    // With 150 coins left, row 2 at 1000 is refused and row 1 at exactly 150 goes on to state 24.
    tap(ca.row_item[2]);
    EXPECT_EQ(text(ca.data_label), "Not enough coins.");
    EXPECT_EQ(ca.casino_state, 23);
    tap(ca.row_item[1]);
    tap(ca.row_item[1]);
    EXPECT_EQ(ca.casino_state, 24);
}

TEST_F(CasinoScreen, ExchangeIsRefusedWhileNoBagHasRoomAndOneMemberGetsOneButton) {
    prepare({1});
    set_int("coin", 500);
    bag(1, std::vector<int>(15, 1));
    open(2);
    tap_anywhere();
    tap(ca.koukan_item);
    EXPECT_EQ(ca.casino_state, 21);
    EXPECT_EQ(text(ca.mes_label), "It looks like I can't carry anymore\nbecause I have too many items.");
    // Lowering the stored count is enough to let the exchange go on without opening the counter
    // again, so the room is looked up at the tap.
    set_int("pc1_item_cnt", 3);
    tap(ca.koukan_item);
    EXPECT_EQ(ca.casino_state, 22);
    tap_anywhere();
    tap_anywhere();
    choose(0);
    tap(ca.yes_item);
    EXPECT_EQ(ca.casino_state, 27);
    EXPECT_EQ(harness::Game::centre(ca.pick_item[1]).x, 90);
    EXPECT_EQ(harness::Game::centre(ca.pick_item[1]).y, 450);
    EXPECT_EQ(ca.pick_menu[2], nullptr);
}

}  // namespace
}  // namespace ril::test
