// West Bazaar: the keys every build writes and where it stands the party, the inn paid from the
// second purse, the church and the four shops on the town's stock, the money spot once, and the
// lottery clerk's talk by language.
#include <string>

#include "game/services/ShopLayer.hpp"
#include "kawagoe_fixture.hpp"

namespace ril::test {
namespace {

using Bazaar = KawagoeTest;

// The view follows the party: each expected view is 320 minus x and 568 minus y, so 1147, 1170
// gives -827, -602 and 922, 900 gives -602, -332. Entry 7 shares the position of entries 0 and 1.
TEST_F(Bazaar, EveryBuildWritesTheRevivalTownAndStandsThePartyByEntry) {
    struct Case { int entry, x, y, view_x, view_y; } cases[] = {
        {99, 1147, 1170, -827, -602}, {0, 922, 900, -602, -332}, {1, 922, 900, -602, -332},
        {7, 922, 900, -602, -332},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Both keys start from values the build must change. Without this reset, the 18 and 1 left
        // by the previous round would satisfy the checks even if this build wrote nothing.
        set_int("death_return", 1);
        set_int("ruura_check102", 0);
        place::PlaceLayer* p = build("Map63_1", 89, c.entry);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc6_9.png");
        EXPECT_EQ(p->position(), (engine::Vec2{float(c.view_x), float(c.view_y)}));
        EXPECT_EQ(p->tmx, "map63_1.tmx");
        EXPECT_EQ(g.music(), "bgm_f5.mp3");
        EXPECT_EQ(get_int("death_return"), 18);
        EXPECT_EQ(get_int("ruura_check102"), 1);
        EXPECT_EQ(get_int("lastmap"), 155);
    }
}

TEST_F(Bazaar, FifteenANightFromTheSecondPurseAndTheFallenStayDown) {
    // The price is 15, tried at its edge: 15 pays exactly and leaves 0, 14 is one short and stays
    // whole, 100 leaves 85.
    struct Night { int gold2; bool stays; int gold2_after; } nights[] = {
        {15, true, 0}, {14, false, 14}, {100, true, 85},
    };
    for (const Night& n : nights) {
        SCOPED_TRACE(n.gold2);
        // The first purse holds plenty, so a charge taken from it would show, and at 14 in the
        // second purse it must not make up the difference.
        set_int("gold", 999);
        set_int("gold2", n.gold2);
        // One member is hurt and one is down: a paid night lifts the 3 to 300 but leaves the 0
        // alone.
        set_int("now_hp6", 3);
        set_int("now_hp7", 0);
        place::PlaceLayer* p = build("Map63_1", 89, 0);
        look(p, 697, 1080, 9);  // across the counter
        ASSERT_EQ(p->kaiwa_no, 2);
        ok();
        next();
        next();
        answer(p, true);
        EXPECT_EQ(p->kaiwa_cnt, n.stays ? 8 : 6);
        tap_out(p);
        g.advance_seconds(8.5);
        EXPECT_EQ(get_int("gold2"), n.gold2_after);
        EXPECT_EQ(get_int("gold"), 999);
        EXPECT_EQ(get_int("now_hp6"), n.stays ? 300 : 3);
        EXPECT_EQ(get_int("now_hp7"), 0);
        if (n.stays) EXPECT_EQ(g.music(), "bgm_f5.mp3");
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_EQ(get_int("animestop"), 0);
        EXPECT_TRUE(scene_requests().empty());
    }
}

TEST_F(Bazaar, TheChurchAndTheShopsOpenOnTheTownsStock) {
    // The y column is the counter's far side; the party stands 90 lower, two squares of 45, so the
    // church at 1260 is addressed from 1170. Kind 0 marks the church, which has its own layer and
    // no stock to compare.
    struct Shop { int spot, x, y, kind; } shops[] = {
        {7, 1147, 1260, 0}, {8, 697, 1845, 1}, {9, 1147, 1845, 2}, {10, 1147, 2115, 3}, {12, 697, 2115, 4},
    };
    for (const Shop& c : shops) {
        SCOPED_TRACE(c.spot);
        place::PlaceLayer* p = build("Map63_1", 89, 0);
        look(p, c.x, c.y - 90, 9);  // across the counter
        ASSERT_EQ(p->kaiwa_no, c.spot);
        ok();
        if (c.kind == 0) {
            EXPECT_TRUE(p->record().church_layer->visible());
            continue;
        }
        EXPECT_TRUE(p->record().shop_layer->visible());
        EXPECT_EQ(sh.kind, c.kind);
        EXPECT_EQ(sh.stock_id, 155);
    }
}

TEST_F(Bazaar, TheMoneySpotPaysOnceThenShowsNothing) {
    set_int("gold2", 10);
    place::PlaceLayer* p = build("Map63_1", 89, 0);
    face_up_to(p, 562, 1260);
    ASSERT_EQ(p->kaiwa_no, 15);
    ok();
    tap_out(p);
    EXPECT_EQ(get_int("item63_1_1"), 1);
    // The spot pays 300 on top of the 10 set above.
    EXPECT_EQ(get_int("gold2"), 310);
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 0);
    p = build("Map63_1", 89, 0);
    face_up_to(p, 562, 1260);
    EXPECT_EQ(p->kaiwa_no, 0) << "taken once, the spot is gone after a rebuild too";
}

TEST_F(Bazaar, TheLotteryClerkSaysThreeLinesInJapaneseOneInEnglish) {
    struct Case { int english, lines; } cases[] = {{0, 3}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        set_int("english", c.english);
        place::PlaceLayer* p = build("Map63_1", 89, 0);
        look(p, 742 + 90, 1215, 5);  // two squares to its right, facing left
        ASSERT_EQ(p->kaiwa_no, 14);
        EXPECT_EQ(p->kaiwa_max, c.lines);
        ok();
        for (int i = 1; i < c.lines; ++i) next();
        EXPECT_EQ(p->kaiwa_cnt, c.lines);
        next();
        EXPECT_EQ(p->kaiwa_cnt, 0) << "the next touch ends the talk";
    }
}

}  // namespace
}  // namespace ril::test
