// The shops, inns and chests of the castle and the water town: each shop its kind of its town's
// stock; a hundred Ril a night, judged on "gold" itself, and the stage's music once the night is
// over; money chests marked at once, item chests left closed by full bags.
#include <string>

#include "game/services/ShopLayer.hpp"
#include "minuma_fixture.hpp"

namespace ril::test {
namespace {

using MinumaServices = MinumaTest;

// Every town has four shops, one for each kind from 1 to 4, and the stock number goes with the
// town: 103 for Map43_1, 104 for Map44_1. OK opens the shop at once, without a message window.
TEST_F(MinumaServices, EachShopOpensItsKindOfTheTownsStock) {
    struct Shop { const char* cls; int entry, x, y, spot, kind, stock; } shops[] = {
        {"Map43_1", 5, 472, 1350, 1, 3, 103}, {"Map43_1", 5, 652, 1350, 2, 1, 103},
        {"Map43_1", 5, 1102, 1350, 5, 2, 103}, {"Map43_1", 5, 1282, 1350, 6, 4, 103},
        {"Map44_1", 0, 652, 1620, 1, 2, 104}, {"Map44_1", 0, 1957, 1980, 2, 1, 104},
        {"Map44_1", 0, 652, 1125, 5, 4, 104}, {"Map44_1", 0, 832, 1125, 6, 3, 104},
    };
    for (const Shop& c : shops) {
        SCOPED_TRACE(std::string(c.cls) + " spot " + std::to_string(c.spot));
        place::ContentPlace* p = at_stage(c.cls, 66, c.entry);
        face_up_to(p, c.x, c.y);
        ASSERT_EQ(p->kaiwa_no, c.spot);
        ok();
        EXPECT_TRUE(p->record().shop_layer->visible());
        EXPECT_FALSE(p->record().mes_window->visible());
        EXPECT_EQ(sh.kind, c.kind);
        EXPECT_EQ(sh.stock_id, c.stock);
    }
}

TEST_F(MinumaServices, AHundredANightAndTheStagesMusicAfter) {
    struct Night {
        const char* cls;
        int entry, x, y, dir, spot;  // where the leader asks
        int stage, gold;
        bool yes;
        int line, gold_after;
        const char* music;  // after the night; none when nobody slept
    } nights[] = {
        {"Map43_1", 5, 1102, 945, 13, 15, 64, 100, true, 8, 0, "bgm_f2.mp3"},
        {"Map43_1", 5, 1102, 945, 13, 15, 64, 99, true, 6, 99, nullptr},
        {"Map43_1", 5, 1102, 945, 13, 15, 66, 150, true, 8, 50, "bgm_e5.mp3"},
        {"Map43_1", 5, 1102, 945, 13, 15, 70, 100, true, 8, 0, "bgm_f2.mp3"},
        {"Map44_1", 0, 1282, 1530, 9, 3, 64, 100, true, 8, 0, "bgm_f3.mp3"},
        {"Map44_1", 0, 1282, 1530, 9, 3, 64, 99, true, 6, 99, nullptr},
        {"Map44_1", 0, 1282, 1530, 9, 3, 64, 500, false, 4, 500, nullptr},
        {"Map44_1", 0, 1282, 1530, 9, 3, 66, 100, true, 8, 0, "bgm_e5.mp3"},
        {"Map44_1", 0, 1282, 1530, 9, 3, 70, 120, true, 8, 20, "bgm_f3.mp3"},
    };
    for (const Night& n : nights) {
        SCOPED_TRACE(std::string(n.cls) + " " + std::to_string(n.stage) + " " + std::to_string(n.gold) +
                     (n.yes ? " yes" : " no"));
        set_int("gold", n.gold);
        // Low enough to show the night's healing: a party that slept has the fixture's full 300,
        // one that did not still has 3.
        set_int("now_hp1", 3);
        place::ContentPlace* p = at_stage(n.cls, n.stage, n.entry);
        look(p, n.x, n.y, n.dir);
        ASSERT_EQ(p->kaiwa_no, n.spot);
        ok();
        next();
        next();
        // Cleared after the taps that lead to the question, so that the effect checked below can
        // only come from the answer.
        g.clear_audio();
        answer(p, n.yes);
        // The line tells the outcome: 8 for a night paid, 6 for too little gold, 4 for a no.
        EXPECT_EQ(p->kaiwa_cnt, n.line);
        // The sound follows the answer and not the outcome: a yes with 99 Ril plays the same one
        // as a yes that buys the night.
        EXPECT_TRUE(g.played("play_effect", n.yes ? "se_btn.mp3" : "battle_return.mp3"));
        tap_out(p);
        // Gives the night time to pass before gold, health, music and the two stop keys are read.
        g.advance_seconds(8.5);
        EXPECT_EQ(get_int("gold"), n.gold_after);
        // A row without music is one where nobody slept, so the same field also decides which
        // health to expect.
        EXPECT_EQ(get_int("now_hp1"), n.music ? 300 : 3);
        if (n.music) { EXPECT_EQ(g.music(), n.music); }
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_EQ(get_int("animestop"), 0);
    }
}

TEST_F(MinumaServices, MoneyChestsAreMarkedAtOnceItemChestsWaitForRoom) {
    // In each row one of the last two numbers is 0: a chest holds either money or an item. All the
    // rows use stage 66.
    check_chests({
        {"Map43_1", 66, 5, 1327, 1035, 16, "item43_1_1", 3200, 0},
        {"Map43_1", 66, 7, 877, 1215, 5, "item43_1_2", 0, 18},
        {"Map44_1", 66, 0, 742, 1620, 21, "item44_1_1", 1850, 0},
        {"Map44_1", 66, 4, 1102, 945, 6, "item44_1_2", 0, 6},
        {"Map44_1", 66, 4, 427, 1215, 7, "item44_1_3", 0, 16},
    });
}

}  // namespace
}  // namespace ril::test
