// The shrine passage: flooded until stage 102, when Zuzize turns the party back from either end;
// drained from 102, free to walk through. It has no spot to talk to.
#include <string>

#include "imafuku_fixture.hpp"

namespace ril::test {
namespace {

using ShrinePassage = ImafukuTest;

TEST_F(ShrinePassage, FloodedStairsSendThePartyBackFromEitherEnd) {
    struct Case { int entry, x, y; } cases[] = {{0, 1057, 990}, {1, 607, 1215}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        auto* p = static_cast<place::ContentPlace*>(build("Map74_1", 101, c.entry));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->tmx, "map74_1.tmx");
        check_turned_back(p, c.x, c.y, 145, "Field10_3");
    }
}

TEST_F(ShrinePassage, DrainedItIsFreeToWalkAndShowsNoMark) {
    struct Case { int entry, x, y, dir; } cases[] = {{0, 1057, 990, 9}, {1, 607, 1215, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        auto* p = static_cast<place::ContentPlace*>(build("Map74_1", 102, c.entry));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->tmx, "map74_2.tmx");
        EXPECT_EQ(g.music(), "bgm_f6.mp3");
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc6_" + std::to_string(c.dir) + ".png");
        EXPECT_EQ(get_int("lastmap"), 177);
        g.advance_seconds(0.5);
        EXPECT_EQ(p->kaiwa_no, 0);
        EXPECT_EQ(get_int("eventstop"), 0);
        // Facing the walls beside the arrival finds nothing.
        for (int dir : {5, 13, 9, 1}) {
            look(p, c.x, c.y, dir);
            EXPECT_EQ(p->kaiwa_no, 0);
            EXPECT_FALSE(g.shown(g.find_picture("hanasu.png")));
            EXPECT_FALSE(g.shown(g.find_picture("bikuri.png")));
        }
    }
}

}  // namespace
}  // namespace ril::test
