// The way to the sanctuary in the third chapter: item chests that wait for room in a bag, the
// helm's fanfare, the first floor's chest that pays and stays opened whatever its fight's outcome,
// a battle that comes back to its floor, and the escape that always comes out on the fourth
// world map.
#include <string>

#include "../nishi/nishi_fixture.hpp"

namespace ril::test {
namespace {

class WayToSanctuary : public NishiTest {
protected:
    place::ContentPlace* way(int entry) {
        return static_cast<place::ContentPlace*>(build("Map107_1", 127, entry));
    }
};

TEST_F(WayToSanctuary, ItemChestsWaitForRoomInABag) {
    check_chests({{"Map107_1", 127, 2, 562, 1620, 2, "item107_1_2", 0, 14},
                  {"Map107_1", 127, 4, 967, 1710, 3, "item107_1_3", 0, 12},
                  {"Map107_1", 127, 8, 517, 1935, 5, "item107_1_5", 0, 16}});
}

TEST_F(WayToSanctuary, TheHelmPlaysItsFanfareAndFullBagsPlayNone) {
    for (bool full : {true, false}) {
        SCOPED_TRACE(full);
        fill_bags({1, 2, 3, 4}, full ? 15 : 3);
        set_int("eventstop", 0);
        place::ContentPlace* p = way(6);
        face_up_to(p, 1372, 1215);
        ASSERT_EQ(p->kaiwa_no, 4);
        ok();
        EXPECT_EQ(get_int("item107_1_4"), full ? 0 : 1);
        if (full) {
            EXPECT_EQ(g.music(), "bgm_d3.mp3");
            tap_out(p);
            continue;
        }
        EXPECT_EQ(carried(1, 420), 1);
        EXPECT_TRUE(g.music().empty());
        g.advance_seconds(6.5);
        next();
        EXPECT_EQ(p->kaiwa_cnt, 1) << "taps wait out the fanfare";
        g.advance_seconds(1.0);
        EXPECT_EQ(g.music(), "bgm_d3.mp3");
        EXPECT_EQ(p->kaiwa_cnt, 0) << "the fanfare closes the talk itself";
    }
}

TEST_F(WayToSanctuary, TheFirstChestPaysOnceAndStaysOpenedWhateverItsFightsOutcome) {
    set_int("gold", 100);
    place::ContentPlace* p = way(0);
    face_up_to(p, 1327, 1935);
    ASSERT_EQ(p->kaiwa_no, 1);
    ok();
    EXPECT_EQ(get_int("gold"), 3100);
    EXPECT_EQ(get_int("item107_1_1"), 1) << "opened on its first line";
    next();
    EXPECT_TRUE(scene_requests().empty());
    next();
    expect_chest_battle({130, 91, 91, 6, 7, 0, 3}, 0);
    // Won: back at the battle's square on floor 1, the chest open and silent.
    p = check_battle_return("Map107_1", 127, 0, 1, 1327, 1890, 9);
    ASSERT_NE(p, nullptr);
    look(p, 1327, 1890, 9);
    EXPECT_EQ(p->kaiwa_no, 0);
    EXPECT_EQ(get_int("gold"), 3100);
    // Lost and revived elsewhere: a later visit finds it the same.
    set_int("battle_flg", 0);
    p = way(0);
    face_up_to(p, 1327, 1935);
    EXPECT_EQ(p->kaiwa_no, 0);
}

TEST_F(WayToSanctuary, ABattleComesBackToTheFloorItLeft) {
    struct Case { int entry, part, x, y, dir; } cases[] = {{4, 3, 967, 1305, 1}, {10, 6, 877, 1800, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_NE(check_battle_return("Map107_1", 127, c.entry, c.part, c.x, c.y, c.dir), nullptr);
    }
}

TEST_F(WayToSanctuary, TheEscapeFromAnyFloorComesOutOnTheFourthWorldMap) {
    check_escape("Map107_1", 127, 11, 4, 4, "Field13_4");
    check_escape("Map107_1", 127, 0, 4, 4, "Field13_4");
}

}  // namespace
}  // namespace ril::test
