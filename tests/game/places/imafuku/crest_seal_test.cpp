// The third chapter's sanctuary seal: its rooms by entry, and the seals, which warp to the other
// room on yes and, after no, ask again only once the party has stepped off and back on.
#include <string>

#include "imafuku_fixture.hpp"

namespace ril::test {
namespace {

class CrestSeal : public NishiTest {
protected:
    place::ContentPlace* seal(int entry) {
        return static_cast<place::ContentPlace*>(build("Map109_1", 127, entry));
    }
    // Steps onto the seal of the build at `entry` from the square below it.
    place::ContentPlace* onto_seal(int entry, int seal_y) {
        place::ContentPlace* p = seal(entry);
        look(p, 697, seal_y - 45, 9);
        walk(p, 1, 1);
        g.advance_seconds(0.2);
        return p;
    }
};

TEST_F(CrestSeal, EachEntryBuildsItsRoomAndStandsThePartyOnItsSquare) {
    struct Case { int entry, part; const char* tmx; int x, y, dir; } cases[] = {
        {0, 1, "map109_1.tmx", 832, 765, 9},  {1, 1, "map109_1.tmx", 832, 1530, 1}, {2, 2, "map79_3.tmx", 697, 765, 9},
        {3, 2, "map79_3.tmx", 697, 900, 1},   {4, 3, "map109_2.tmx", 697, 810, 9},  {5, 3, "map109_2.tmx", 697, 945, 1},
        {6, 1, "map109_1.tmx", 832, 765, 9},  // an entry no caller passes: the hall's door
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        place::ContentPlace* p = seal(c.entry);
        EXPECT_EQ(p->part, c.part);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), leader_picture(c.dir));
        EXPECT_EQ(get_int("lastmap"), 254);
        EXPECT_EQ(g.music(), "bgm_f6.mp3");
    }
}

TEST_F(CrestSeal, ASealWarpsOnYesAndAfterNoAsksAgainOnlyOnceStepsOffAndBack) {
    struct Case { int entry, seal_y, to; } cases[] = {{2, 1035, 5}, {4, 1080, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        clear_scene_requests();
        place::ContentPlace* p = onto_seal(c.entry, c.seal_y);
        ASSERT_EQ(p->kaiwa_no, 1);
        EXPECT_EQ(get_int("eventstop"), 1);
        next();
        answer(p, true);
        EXPECT_TRUE(g.played("play_effect", "se_hokora.mp3"));
        ASSERT_TRUE(until_request(3.5));
        EXPECT_EQ(last_request(), (SceneRequest{"Map109_1", c.to, 3.0f}));

        clear_scene_requests();
        set_int("eventstop", 0);
        p = onto_seal(c.entry, c.seal_y);
        ASSERT_EQ(p->kaiwa_no, 1);
        next();
        answer(p, false);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("eventstop"), 0);
        g.advance_seconds(1.0);
        EXPECT_EQ(p->kaiwa_no, 0) << "standing still asks nothing";
        walk(p, 2, 1);
        walk(p, 1, 1);
        g.advance_seconds(0.3);
        EXPECT_EQ(p->pc_y, c.seal_y);
        EXPECT_EQ(p->kaiwa_no, 1) << "a step off and back asks again";
        EXPECT_TRUE(scene_requests().empty());
    }
}

TEST_F(CrestSeal, OkOpensNothingAnywhere) {
    place::ContentPlace* p = seal(2);
    look(p, 697, 990, 9);
    ok();
    EXPECT_EQ(p->kaiwa_cnt, 0);
}

}  // namespace
}  // namespace ril::test
