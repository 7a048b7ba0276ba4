// The riverside town: what every build writes, where each entry stands the party, the older map
// before stage 99, the inn paid from the second purse (and only a greeting once the country is
// at peace, the money display put away with it) and the money spot taken once.
#include <string>

#include "imafuku_fixture.hpp"

namespace ril::test {
namespace {

using RiversideTown = ImafukuTest;

// Stage picks the tile map and entry picks the square: stage 98 gets map71_2.tmx, the cases at 99
// and 100 get map71_1.tmx, and entry 7, which has no square of its own, lands where entry 0 does.
// Stage 99 with entry 0 is left out here because that pair starts the arrival scene.
TEST_F(RiversideTown, EveryBuildWritesTheRevivalAndTheWarpAndStandsThePartyByEntry) {
    struct Case {
        int stage, entry;
        const char* tmx;
        int x, y, dir, view_x, view_y, gate_man_x;
    } cases[] = {
        {98, 0, "map71_2.tmx", 652, 720, 9, -332, -152, 1282},
        {99, 1, "map71_1.tmx", 1282, 3060, 1, -962, -2492, 1372},
        {100, 99, "map71_1.tmx", 652, 2835, 9, -332, -2267, 1372},
        {100, 0, "map71_1.tmx", 652, 720, 9, -332, -152, 1372},
        {100, 7, "map71_1.tmx", 652, 720, 9, -332, -152, 1372},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " entry " + std::to_string(c.entry));
        // Both keys are cleared for each case, so a value written by the previous build cannot
        // pass for this one's.
        set_int("death_return", 0);
        set_int("ruura_check106", 0);
        auto* p = static_cast<place::ContentPlace*>(build("Map71_1", c.stage, c.entry));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(get_int("death_return"), 22);
        EXPECT_EQ(get_int("ruura_check106"), 1);
        EXPECT_EQ(get_int("lastmap"), 171);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(g.music(), "bgm_f5.mp3");
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc6_" + std::to_string(c.dir) + ".png");
        // The view is the party's square taken from (320, 568): at (652, 720) that gives 320 - 652
        // = -332 and 568 - 720 = -152.
        EXPECT_EQ(p->position(), (engine::Vec2{float(c.view_x), float(c.view_y)}));
        const auto& hum = p->rec().hum;
        // Stops the test before index 24 could be read past the end of the list.
        ASSERT_GT(hum.size(), 24u);
        // The same person stands at x 1282 at stage 98 and 90 further right, at 1372, in the later
        // cases.
        EXPECT_EQ(hum[24]->figure()->position().x, c.gate_man_x);
    }
}

// The first two cases bracket the price of 50: a purse of 50 ends at 0, while 49 is refused and
// stays 49. The third holds 999, so only the stage can be what keeps the party from staying.
TEST_F(RiversideTown, TheInnIsPaidFromTheSecondPurseAndOnlyGreetsOnceAtPeace) {
    struct Case { int stage, gold2; bool stays; } cases[] = {
        {100, 50, true}, {100, 49, false}, {121, 999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " gold2 " + std::to_string(c.gold2));
        set_int("gold2", c.gold2);
        // A low value that a night's rest visibly changes: 300 afterwards means the party slept, 3
        // means it did not.
        set_int("now_hp6", 3);
        place::PlaceLayer* p = build("Map71_1", c.stage, 0);
        // The innkeeper, across his counter from below.
        look(p, 1282, 1125, 9);
        ASSERT_EQ(p->kaiwa_no, 10);
        ok();
        EXPECT_TRUE(p->record().gold_layer->visible());
        EXPECT_EQ(get_int("eventstop"), 1);
        if (c.stage >= 121) {
            // One tap must close the talk here, where the earlier stages go on to the offer of a
            // room.
            next();
            EXPECT_EQ(p->kaiwa_cnt, 0) << "a greeting only";
        } else {
            take_the_room(p);
        }
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_FALSE(p->record().gold_layer->visible()) << "the display goes with the talk";
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_EQ(get_int("now_hp6"), c.stays ? 300 : 3);
        EXPECT_EQ(get_int("gold2"), c.stays ? 0 : c.gold2);
    }
}

// Facing matters as much as the square: from (1057, 2295) the party reaches talk 17 looking up and
// talk 18 looking down. Nothing is tapped, so one build serves every case.
TEST_F(RiversideTown, SellersAreReachedAcrossTheirCountersOrFromAboveTheirStalls) {
    struct Case { int x, y, dir, talk; } cases[] = {
        {1057, 2295, 9, 17}, {787, 2295, 9, 19}, {652, 2835, 9, 23}, {1282, 1125, 9, 10},  // 90 below
        {1057, 2295, 1, 18}, {787, 2295, 1, 20},                                            // 135 above
        {1057, 2115, 9, 18},                                                                // beside
    };
    place::PlaceLayer* p = build("Map71_1", 100, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.talk);
        look(p, c.x, c.y, c.dir);
        EXPECT_EQ(p->kaiwa_no, c.talk);
    }
}

// The spot adds 500, taking the purse from 10 to 510, and item71_1_1 records that it is spent.
TEST_F(RiversideTown, TheMoneySpotPaysOnce) {
    set_int("gold2", 10);
    place::PlaceLayer* p = build("Map71_1", 100, 0);
    look(p, 1327, 945, 9);
    ASSERT_EQ(p->kaiwa_no, 50);
    // The mark shows as soon as the party faces the spot, before any tap.
    EXPECT_TRUE(g.shown(g.find_picture("bikuri.png")));
    ok();
    tap_out(p);
    EXPECT_EQ(get_int("gold2"), 510);
    EXPECT_EQ(get_int("item71_1_1"), 1);
    // Facing the spot again without a rebuild shows that the taken state counts at once, not just
    // from the next build.
    look(p, 1327, 945, 9);
    EXPECT_EQ(p->kaiwa_no, 0);
    EXPECT_FALSE(g.shown(g.find_picture("bikuri.png")));
}

}  // namespace
}  // namespace ril::test
