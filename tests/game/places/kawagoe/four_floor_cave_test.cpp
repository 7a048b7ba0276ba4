// The third chapter's four-floor cave: floors by entry, a battle back to the floor it left, the
// chests, the one that lets its monster out after paying, and the headdress's fanfare.
#include <string>

#include "kawagoe_fixture.hpp"

namespace ril::test {
namespace {

class FourFloorCave : public NishiTest {
protected:
    void SetUp() override {
        NishiTest::SetUp();
        set_int("story_flg", 127);
        flush();
    }
};

TEST_F(FourFloorCave, EntriesChooseTheFloorAndTheArrival) {
    check_entries("Map96_1", "bgm_d1.mp3", {
        {127, 0, 1, "map66_1.tmx", 1192, 810, 9, 225},  {127, 1, 1, "map66_1.tmx", 697, 855, 9, 225},
        {127, 2, 1, "map66_1.tmx", 1192, 1890, 9, 225}, {127, 3, 2, "map66_2.tmx", 922, 810, 5, 226},
        {127, 4, 2, "map66_2.tmx", 1462, 1890, 1, 226}, {127, 5, 2, "map66_2.tmx", 877, 1575, 9, 226},
        {127, 6, 2, "map66_2.tmx", 1552, 1260, 13, 226}, {127, 7, 3, "map66_3.tmx", 742, 810, 13, 227},
        {127, 8, 4, "map66_4.tmx", 1372, 810, 13, 228},
    });
}

// A random battle on floor 3 leaves "start_pos" at its entry, and the return rebuilds floor 3 at
// the battle point without recording the floor again.
TEST_F(FourFloorCave, ABattleOnFloorThreeComesBackThere) {
    set_int("encount_cancel", 0);
    flush();
    place::PlaceLayer* walker = build("Map96_1", 127, 7);
    for (int i = 0; i < 200 && scene_requests().empty(); ++i) walk(walker, i % 2 ? 2 : 1, 1);
    ASSERT_FALSE(scene_requests().empty());
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 3.0f}));
    EXPECT_EQ(get_int("start_pos"), 7);

    set_int("encount_cancel", 1);
    set_int("lastmap", 225);
    check_battle_return("Map96_1", 127, 7, 3, 742, 855, 9);
    EXPECT_EQ(get_int("lastmap"), 225);
}

// A direction still held on the pad when a floor is built, after a battle too (which skips the
// build's usual reset), is dropped: the party stands until the pad is pressed again.
TEST_F(FourFloorCave, APadCodeLeftFromBeforeTheBuildWalksNobody) {
    for (bool after_battle : {false, true}) {
        SCOPED_TRACE(after_battle ? "after a battle" : "by the stairs");
        set_int("encount_cancel", 1);
        if (after_battle) back_from_floor_battle(7, 742, 855, 9);
        set_int("move", 1);
        flush();
        place::PlaceLayer* p = build("Map96_1", 127, after_battle ? 0 : 7, 7);
        EXPECT_EQ(get_int("move"), 0);
        g.advance_seconds(1);
        EXPECT_EQ(p->pc_x, 742);
        EXPECT_EQ(p->pc_y, after_battle ? 855 : 810);
    }
}

TEST_F(FourFloorCave, ItemChestsGiveOnceAndWaitWhileTheBagsAreFull) {
    check_chests({{"Map96_1", 127, 0, 1732, 945, 1, "item96_1_1", 0, 15},
                  {"Map96_1", 127, 0, 472, 1890, 2, "item96_1_2", 0, 18},
                  {"Map96_1", 127, 3, 1912, 2115, 4, "item96_1_4", 0, 1},
                  {"Map96_1", 127, 8, 967, 1125, 6, "item96_1_6", 0, 518}});
}

// A chest's mark stands 70 above its spot, the last floor's 90.
TEST_F(FourFloorCave, TheChestMarksStandOverTheirSpots) {
    struct Case { int entry, x, y, mark_y; } cases[] = {{0, 1732, 945, 1015}, {8, 967, 1125, 1215}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        place::PlaceLayer* p = build("Map96_1", 127, c.entry);
        face_up_to(p, c.x, c.y);
        ASSERT_NE(p->kaiwa_no, 0);
        EXPECT_TRUE(p->record().bikuri->visible());
        EXPECT_EQ(p->record().bikuri->position(), (engine::Vec2{float(c.x), float(c.mark_y)}));
    }
}

// Chest 3 pays and is open on its first line, then its monster fights; back from a wipe-out's
// revival or the fight the chest stays open.
TEST_F(FourFloorCave, TheMoneyChestPaysOpensAndThenLetsItsMonsterOut) {
    check_money_monster_chest({"Map96_1", 3, 1462, 1080, 3, "gold", 3100, "item96_1_3", {158, 0, 0, 0, 0, 0, 1}, 1462, 1035},
                              [this] { return build("Map96_1", 127, 3); });
}

// The headdress: with room, the jingle and a 7 s hold that closes by itself; with full bags no
// jingle and the next tap closes.
TEST_F(FourFloorCave, TheHeaddressChestHoldsItsLineWithAJingle) {
    for (bool room : {false, true}) {
        SCOPED_TRACE(room);
        fill_bags({1, 2, 3, 4}, room ? 14 : 15);
        place::PlaceLayer* p = build("Map96_1", 127, 7);
        face_up_to(p, 742, 1575);
        ASSERT_EQ(p->kaiwa_no, 5);
        g.clear_audio();
        ok();
        EXPECT_EQ(g.played("play_effect", "se_rare.mp3"), room);
        EXPECT_EQ(get_int("item96_1_5"), room ? 1 : 0);
        if (!room) {
            next();
            EXPECT_EQ(p->kaiwa_cnt, 0);
            continue;
        }
        g.advance_seconds(6.0);
        next();
        EXPECT_EQ(p->kaiwa_cnt, 1) << "taps wait for the fanfare";
        g.advance_seconds(1.5);
        EXPECT_EQ(p->kaiwa_cnt, 0) << "closes by itself";
        EXPECT_EQ(g.music(), "bgm_d1.mp3");
        EXPECT_EQ(get_int("animestop"), 0);
    }
}

}  // namespace
}  // namespace ril::test
