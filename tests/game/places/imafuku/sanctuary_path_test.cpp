// The way to the sanctuary: item chests that wait for room in a bag, the third floor's chest
// that pays and is marked opened before its monsters come out, the figure of floor 6 and its
// story fight, the floor drawn anew once it is beaten, and the escape that always comes out on
// the fourth world map.
#include <string>

#include "imafuku_fixture.hpp"

namespace ril::test {
namespace {

class SanctuaryPath : public ImafukuTest {
protected:
    place::ContentPlace* path(int entry) {
        return static_cast<place::ContentPlace*>(build("Map77_1", 113, entry));
    }
};

TEST_F(SanctuaryPath, ItemChestsWaitForRoomInABag) {
    check_chests({{"Map77_1", 113, 0, 1327, 1935, 1, "item77_1_1", 0, 513},
                  {"Map77_1", 113, 2, 562, 1620, 2, "item77_1_2", 0, 136},
                  {"Map77_1", 113, 6, 1372, 1215, 4, "item77_1_4", 0, 16},
                  {"Map77_1", 113, 8, 517, 1935, 5, "item77_1_5", 0, 15}},
                 "gold2", {6, 7}, 7);
}

TEST_F(SanctuaryPath, TheThirdFloorsChestPaysAndIsOpenedBeforeItsMonstersComeOut) {
    set_int("gold2", 100);
    place::ContentPlace* p = path(4);
    face_up_to(p, 967, 1710);
    ASSERT_EQ(p->kaiwa_no, 3);
    ok();
    EXPECT_EQ(get_int("gold2"), 1100);
    EXPECT_EQ(get_int("item77_1_3"), 1) << "opened on its first line";
    EXPECT_TRUE(g.shown(g.find_picture("takara2.png")));
    next();
    EXPECT_TRUE(scene_requests().empty());
    next();
    expect_chest_battle({55, 55, 55, 6, 5, 7, 3}, 4);
    // Back on the floor, the chest stands open and offers nothing.
    set_int("eventstop", 0);
    p = path(4);
    face_up_to(p, 967, 1710);
    EXPECT_EQ(p->kaiwa_no, 0);
}

TEST_F(SanctuaryPath, TheFigureOfFloorSixFightsWhereItStandsAndIsGoneOnceBeaten) {
    set_int("map77flg", 0);
    place::ContentPlace* p = path(11);
    EXPECT_EQ(p->tmx, "map77_7.tmx");
    ASSERT_NE(p->figure("keeper"), nullptr);
    face_up_to(p, 877, 1395);
    ASSERT_EQ(p->kaiwa_no, 6);
    ok();
    EXPECT_EQ(get_int("event_battle"), 1);
    EXPECT_EQ(get_int("battle_flg"), 1);
    EXPECT_EQ(get_int("bposx"), 877);
    EXPECT_EQ(get_int("bposy"), 1395);
    EXPECT_EQ(get_int("bmove"), 1);
    ASSERT_TRUE(until_request(3.5));
    EXPECT_EQ(last_request(), (SceneRequest{"Battle", 0, 3.0f}));
    // The won fight's return: the floor drawn anew, the party where the figure stood.
    set_int("event_battle", 0);
    set_int("battle_flg", 1);
    set_int("map77flg", 1);
    set_int("eventstop", 0);
    p = path(12);
    EXPECT_EQ(p->part, 6);
    EXPECT_EQ(p->tmx, "map77_6.tmx");
    EXPECT_EQ(p->pc_x, 877);
    EXPECT_EQ(p->pc_y, 1395);
    EXPECT_EQ(p->figure("keeper"), nullptr);
    look(p, 877, 1350, 9);
    EXPECT_EQ(p->kaiwa_no, 0);
}

TEST_F(SanctuaryPath, TheEscapeAlwaysComesOutOnTheFourthWorldMap) {
    for (int iriguti : {0, 1}) {
        SCOPED_TRACE(iriguti);
        clear_scene_requests();
        set_int("iriguti", iriguti);
        path(11);
        set_int("riremito", 1);
        flush();
        ASSERT_TRUE(until_request(0.5));
        EXPECT_EQ(last_request(), (SceneRequest{"Field10_4", 4, 3.0f}));
        EXPECT_EQ(get_int("riremito"), 0);
    }
}

}  // namespace
}  // namespace ril::test
