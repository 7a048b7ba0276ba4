// The third chapter's shrine passage: flooded until the village's night, when Sid turns the
// party back from either end (and by continue); drained, free to walk through. It has no spot.
#include <string>

#include "../komaba/komaba_fixture.hpp"
#include "game/core/Continue.hpp"

namespace ril::test {
namespace {

using FloodedPassage = KomabaTest;

// Both ways in leave `p` on the same passage class, so a single set of checks serves all three
// cases. A continue carries no entry of its own: it lands on entry 0, which is why the third row
// repeats the square (1057, 990).
TEST_F(FloodedPassage, FloodedStairsSendThePartyBackFromEitherEndAndByContinue) {
    struct Case { int entry, x, y; bool by_continue; } cases[] = {
        {0, 1057, 990, false}, {1, 607, 1215, false}, {0, 1057, 990, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + (c.by_continue ? " continue" : ""));
        clear_scene_requests();
        // This key picks the map: 0 builds map74_1.tmx here, 1 builds map74_2.tmx in the next
        // test. It must be written before the build.
        set_int("map102flg", 0);
        place::ContentPlace* p = nullptr;
        if (c.by_continue) {
            // 244 is the number the passage writes to lastmap when built, so continue_game() finds
            // its way back here by it.
            set_int("lastmap", 244);
            flush();
            ASSERT_EQ(continue_game(), ContinueResult::Opened);
            ASSERT_EQ(scene_requests().size(), 1u);
            EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map104_1", 0, 1.0f}));
            p = dynamic_cast<place::ContentPlace*>(arrived());
            // Drops the request that opened the passage, so the list starts empty as it does for a
            // direct build and holds only what the passage itself asks for.
            clear_scene_requests();
        } else {
            p = at_stage("Map104_1", 127, c.entry);
        }
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->tmx, "map74_1.tmx");
        check_turned_back(p, c.x, c.y, 195, "Field13_3");
    }
}

TEST_F(FloodedPassage, DrainedItIsFreeToWalkAndOkOpensNothing) {
    struct Case { int entry, x, y, dir; } cases[] = {{0, 1057, 990, 9}, {1, 607, 1215, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        set_int("map102flg", 1);
        place::ContentPlace* p = at_stage("Map104_1", 127, c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->tmx, "map74_2.tmx");
        EXPECT_EQ(g.music(), "bgm_f6.mp3");
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc1_" + std::to_string(c.dir) + ".png");
        EXPECT_EQ(get_int("lastmap"), 244);
        // Half a second of ticks gives a talk that starts after the build time to show itself in
        // eventstop.
        g.advance_seconds(0.5);
        EXPECT_EQ(get_int("eventstop"), 0);
        // Left, right, up and down from the start square; the leader is put back there before each
        // try.
        for (int dir : {5, 13, 9, 1}) {
            look(p, c.x, c.y, dir);
            EXPECT_EQ(p->kaiwa_no, 0);
            ok();
            g.advance_seconds(0.3);
            EXPECT_EQ(p->kaiwa_cnt, 0) << "no spot to talk to";
        }
    }
}

}  // namespace
}  // namespace ril::test
