// The merchant village: reached by continue alone, its people speaking Japanese in either
// language, the apparel shopkeeper's coupon once, and its edges out to the first world map.
#include "game/core/Continue.hpp"
#include "game/places/homeland/first_region_fixture.hpp"

namespace ril::test {
namespace {

class Map115_1Test : public FirstRegionTest {
protected:
    place::PlaceLayer* village() { return open_class("Map115_1", 0, 0); }
    // Talk 5 opened from below the shopkeeper and tapped on to its last line, the coupon's.
    void coupon_line(place::PlaceLayer* s) {
        look(s, 1282, 1620, 9);
        ASSERT_EQ(s->kaiwa_no, 5);
        ok();
        g.clear_audio();
        tap_to_last(s);  // owned already, the window closes before it
    }
};

TEST_F(Map115_1Test, ContinueAtItsIdOpensTheVillageFacingUpWhereverTheEntry) {
    set_int("lastmap", 600);
    set_int("now_hp1", 30);  // alive: no revival elsewhere
    set_int("max_hp1", 30);
    flush();
    ASSERT_EQ(continue_game(), ContinueResult::Opened);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map115_1", 0, 1.0f}));
    g.advance_seconds(1.5);
    for (int entry : {-1, 7}) {
        place::PlaceLayer* s = entry < 0 ? layer() : open_class("Map115_1", entry, entry);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->record().pc_sprite1->position(), (engine::Vec2{1642, 765})) << entry;
        EXPECT_EQ(s->position(), (engine::Vec2{-1322, -197})) << entry;
        EXPECT_EQ(get_int("lastmap"), 600);
        EXPECT_EQ(g.music(), "bgm_f5.mp3");
    }
}

TEST_F(Map115_1Test, TheShopkeepersCouponComesOnceWithItsFanfareAndNeverAgain) {
    set_int("english", 1);  // the notice is Japanese all the same
    set_int("coupon_get2", 0);
    flush();
    place::PlaceLayer* s = village();
    coupon_line(s);
    ASSERT_TRUE(on_last_line(s));
    EXPECT_EQ(get_int("coupon_get2"), 1);
    EXPECT_TRUE(g.played("play_effect", "se_hb_win.mp3"));
    EXPECT_EQ(g.music(), "");
    EXPECT_EQ(get_int("eventstop"), 1);
    tap();
    tap();
    g.advance_seconds(3.8);
    EXPECT_TRUE(on_last_line(s)) << "taps wait out the 4 s";
    g.advance_seconds(0.3);
    EXPECT_EQ(s->kaiwa_cnt, 0);
    EXPECT_EQ(g.music(), "bgm_f5.mp3");
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_EQ(get_int("eventstop"), 0);

    // Owned (1) or deleted (2): the third touch closes the window, silent, the notice unshown.
    for (int owned : {1, 2}) {
        set_int("coupon_get2", owned);
        flush();
        s = village();
        coupon_line(s);
        EXPECT_EQ(s->kaiwa_cnt, 0) << owned;
        EXPECT_FALSE(g.played("play_effect", "se_hb_win.mp3")) << owned;
        EXPECT_EQ(g.music(), "bgm_f5.mp3") << owned;
        EXPECT_EQ(get_int("coupon_get2"), owned);
    }
}

TEST_F(Map115_1Test, TheThirdSlotShowsCracksChangedLookWhileTheStageSaysSo) {
    struct Case { int stage; const char* sheet; } cases[] = {
        {40, "pc3_"}, {41, "pc10_"}, {48, "pc10_"}, {49, "pc3_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        set_int("story_flg", c.stage);
        set_int("member", 3);
        set_int("member1", 1);
        set_int("member2", 2);
        set_int("member3", 3);
        flush();
        place::PlaceLayer* s = village();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->record().pc_sprite3->picture().rfind(c.sheet, 0), 0u) << s->record().pc_sprite3->picture();
        set_int("move", 1);  // a step up: every slot is pictured again
        g.advance(40);
        set_int("move", 0);
        g.advance(10);
        EXPECT_EQ(s->record().pc_sprite3->picture().rfind(c.sheet, 0), 0u) << s->record().pc_sprite3->picture();
    }
}

TEST_F(Map115_1Test, ItsEdgesLeaveForTheFirstWorldMapsEntryThirteen) {
    const ExitCase cases[] = {
        {"Map115_1", 0, 1642, 675, 2, "Field1", 13},  // down from the start
        {"Map115_1", 0, 922, 675, 2, "Field1", 13},   // anywhere along y 675
        {"Map115_1", 0, 2857, 1170, 3, "Field1", 13}, // east beyond x 2856
    };
    for (const ExitCase& c : cases) {
        check_exits({c});
        place::PlaceLayer* to = layer();
        ASSERT_NE(to, nullptr);
        EXPECT_EQ(to->record().pc_sprite1->position(), (engine::Vec2{1732, 2070})) << c.x << " " << c.y;
        EXPECT_EQ(get_int("lastmap"), 400);
    }
}

}  // namespace
}  // namespace ril::test
