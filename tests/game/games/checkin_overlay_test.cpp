// The check-in overlay on screen, opened by the shrine's keeper: the area and spot lists, photos and pages, a check-in that
// passes or fails, no fix at all, the exchange of flowers for rewards and the reward list.
#include <algorithm>

#include "engine/platform.hpp"
#include "engine/settings.hpp"
#include "game/core/GpsSpots.hpp"
#include "game/games/GPSLayer.hpp"
#include "game/games/rules/Checkin.hpp"
#include "game/games/rules/CheckinRewards.hpp"
#include "game/places/world/Map116_1.hpp"
#include "game/core/registry/SceneOpener.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "game/services/MenuLayer.hpp"
#include "game/services/ScreenFixture.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril::test {
namespace {

using namespace checkin_rules;

// Plays the check-in overlay through the shrine scene and checks its states, widgets, audio and
// stored values. open() enters the shrine, walks to the keeper and taps through the talk until the
// top menu shows; from there to_detail, ask_position and exchange tap their way through the
// overlay. A faked position is acted on as frames pass, so a test sets the location, asks, then
// advances time. Flowers are counted in "gps_point", and flags per spot and per reward record what
// has been visited or handed over.
class CheckinOverlay : public ScreenTest {
protected:
    void SetUp() override {
        // Settings and platform records live outside the fixture, so they are cleared here and
        // again in TearDown; a page or wait time set by one test would otherwise reach the next.
        engine::clear_settings();
        engine::clear_platform_records();
        install_scene_opener();
        place::register_place_scenes();
        party({1, 2, 3});
        set_float("pcmove", 0.135f);
        set_float("amove", 0.115f);
        set_float("kaiwa", 0.01f);
        set_float("npcmove", 0.5f);
        set_int("opning", 1);
        for (const Reward& r : kRewards) {
            // Names and descriptions built from the item number let a check tell which reward a
            // label shows: item 152 reads I152 and D152.
            set_string(keys::item(r.item), "I" + std::to_string(r.item));
            set_string(keys::item_data(r.item), "D" + std::to_string(r.item));
        }
        flush();
    }
    void TearDown() override {
        engine::clear_settings();
        engine::clear_platform_records();
        set_scene_opener(nullptr);
    }
    // The shrine entered from Field2, walked up to the keeper, whose talk opens the overlay.
    GPSLayer* open() {
        set_int("start_pos", 0);
        set_int("area_map", 0);
        flush();
        g.run(Map116_1::createScene(0), true);
        shrine = static_cast<Map116_1*>(m116_1->field_layer);
        // Holds the pad at 1 until pc_y reaches 2385, with 600 frames as the limit so that a
        // blocked walk cannot loop forever, then lets go and gives the pad 5 for ten frames before
        // tapping.
        set_int("move", 1);
        for (int f = 0; f < 600 && shrine->pc_y < 2385; ++f) g.advance(1);
        set_int("move", 0);
        g.advance(10);
        set_int("move", 5);
        g.advance(10);
        for (int i = 0; i < 4 && !shown(gp.checkin_menu); ++i) tap_anywhere();
        EXPECT_EQ(get_int("eventstop"), 1);
        return gp.layer;
    }
    void to_detail(int area, int spot) {
        tap(gp.checkin_item);
        tap(gp.area_item[static_cast<size_t>(area)]);
        tap(gp.spot_item[static_cast<size_t>(spot)]);
    }
    void ask_position() {
        tap(gp.locate_item);
        tap(gp.yes_item);
    }
    int shown_spot_rows() const {
        int n = 0;
        for (int r = 1; r <= 5; ++r) n += shown(gp.spot_menu[static_cast<size_t>(r)]) ? 1 : 0;
        return n;
    }
    // The stored state apart from the names of the sounds last played.
    static std::vector<std::string> saved_state() {
        // Tapping a button writes "sename", so a comparison that kept the sound names would report
        // a change where no progress was stored.
        std::vector<std::string> out;
        for (const auto& e : engine::store().entries())
            if (e.key != "sename" && e.key != "bgmname") out.push_back(e.key + "=" + e.value);
        return out;
    }
    std::vector<int> bag_of(int c) {
        std::vector<int> out;
        for (int p = 1; p <= get_int(keys::pc_item_cnt(c)); ++p) out.push_back(get_int(keys::pc_item(c, p)));
        return out;
    }
    // One exchange from the top menu until the top menu is back.
    void exchange() {
        tap(gp.exchange_item);
        // A failed ASSERT in a helper leaves just the helper; the calling test goes on.
        ASSERT_EQ(gp.gps_state, 20);
        tap_anywhere();
        // State 22 means a reward is handed over and needs the 7.1 seconds of its pick-up; state
        // 21 means nothing was given and one more tap returns to the menu.
        if (gp.gps_state == 22) {
            tap_anywhere();
            EXPECT_EQ(gp.gps_state, 23);
            g.advance_seconds(7.1);
        } else if (gp.gps_state == 21) {
            tap_anywhere();
        }
        EXPECT_EQ(gp.gps_state, 0);
    }

    Map116_1* shrine = nullptr;
};

TEST_F(CheckinOverlay, EveryAreaListsItsSpotsOnOnePageAndOnlyAreaTenOpensNoDetail) {
    for (int a = 1; a <= kAreas; ++a) {
        SCOPED_TRACE(a);
        GPSLayer* l = open();
        ASSERT_NE(l, nullptr);
        tap(gp.checkin_item);
        EXPECT_EQ(gp.gps_state, 10);
        tap(gp.area_item[static_cast<size_t>(a)]);
        EXPECT_EQ(gp.gps_state, 11);
        EXPECT_EQ(shown_spot_rows(), Spot_Count(a));
        for (int r = 1; r <= Spot_Count(a); ++r)
            EXPECT_EQ(gp.spot_item[static_cast<size_t>(r)]->picture(), "gps_point" + std::to_string(a) + "_" + std::to_string(r) + ".png");
        EXPECT_FALSE(shown(gp.prev_menu));
        EXPECT_FALSE(shown(gp.next_menu));
        tap(gp.spot_item[1]);
        // The closed area lists its spots like the others, but tapping one stays in state 11 and
        // gives no more than the button sound.
        if (a == kClosedArea) {
            EXPECT_EQ(gp.gps_state, 11);
            EXPECT_FALSE(shown(gp.spot_photo));
            EXPECT_TRUE(g.played("play_effect", "se_btn.mp3"));
            continue;
        }
        EXPECT_EQ(gp.gps_state, 12);
        EXPECT_EQ(gp.spot_photo->picture(), "pimg" + std::to_string(a) + "_1_1.jpg");
        EXPECT_TRUE(shown(gp.locate_menu));
        tap(gp.return_item);  // back to the same list
        EXPECT_EQ(gp.gps_state, 11);
        EXPECT_EQ(shown_spot_rows(), Spot_Count(a));
    }
}

TEST_F(CheckinOverlay, PhotosWrapBothWaysAndThePageOpensOncePerPress) {
    struct Case {
        int area, spot, photos;
    } cases[] = {{1, 2, 1}, {2, 1, 2}, {1, 1, 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.photos);
        open();
        to_detail(k.area, k.spot);
        const std::string stem = "pimg" + std::to_string(k.area) + "_" + std::to_string(k.spot) + "_";
        // Backwards from photo 1 lands on the last. As many steps forward as there are photos come
        // full circle, for three 3, 1, 2, 3, and one more step gives photo 1. With a single photo
        // each step shows the same picture.
        tap(gp.prev2_item);
        EXPECT_EQ(gp.spot_photo->picture(), stem + std::to_string(k.photos) + ".jpg");
        for (int i = 0; i < k.photos; ++i) tap(gp.next2_item);
        EXPECT_EQ(gp.spot_photo->picture(), stem + std::to_string(k.photos) + ".jpg");
        tap(gp.next2_item);
        EXPECT_EQ(gp.spot_photo->picture(), stem + "1.jpg");

        engine::clear_platform_records();
        tap(gp.map_item);
        // Two presses, two opened pages: a press must neither open the page twice nor be swallowed
        // as a repeat.
        tap(gp.map_item);
        ASSERT_EQ(g.opened_urls().size(), 2u);
        EXPECT_EQ(g.opened_urls()[0], Spot_Page(k.area, k.spot));
    }
    engine::set_setting("checkin_page_2_2", "");
    open();
    to_detail(2, 2);
    engine::clear_platform_records();
    tap(gp.map_item);
    EXPECT_TRUE(g.opened_urls().empty());
}

TEST_F(CheckinOverlay, APositionJustInsidePassesAndOneJustOutsideOnOneAxisFails) {
    struct Case {
        int area, spot, tolerance;
    } cases[] = {{1, 2, 500}, {1, 1, 1000}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.tolerance);
        const GpsSpot s = gps_spot(k.area, k.spot);
        // Tolerances are in millionths of a degree. For 500, out is 501.5 / 1e6 = 0.0005015 and in
        // is 499.5 / 1e6 = 0.0004995, so the two offsets lie two millionths apart around the
        // limit.
        const double out = (k.tolerance + 1.5) / 1e6, in = (k.tolerance - 0.5) / 1e6;
        // Both cases share one store, so the count and the visited flag are set back before each.
        // Starting from two flowers makes the later step to 3 visible.
        set_int("gps_point", 2);
        set_int(Visited_Key(k.area, k.spot), 0);
        flush();

        // Just outside in longitude: the failure screen, device position first, then the target.
        open();
        to_detail(k.area, k.spot);
        engine::set_fake_location(s.latitude, s.longitude + out);
        ask_position();
        EXPECT_FALSE(shown(gp.locate_menu));
        g.advance_seconds(1.1);
        EXPECT_EQ(gp.gps_state, 13);
        EXPECT_TRUE(shown(gp.ng_mark));
        const std::string shown_text = text(gp.pos_label);
        // Both numbers are looked up as six-decimal text; the offset is large enough to show
        // there, so the two strings differ and their order can be compared.
        const auto device = shown_text.find(rules_text::fmt("%f", s.longitude + out));
        const auto target = shown_text.find(rules_text::fmt("%f", s.longitude));
        ASSERT_NE(device, std::string::npos) << shown_text;
        ASSERT_NE(target, std::string::npos) << shown_text;
        EXPECT_LT(device, target);
        EXPECT_EQ(get_int("gps_point"), 2);
        tap_anywhere();  // back to the detail
        EXPECT_EQ(gp.gps_state, 12);
        EXPECT_TRUE(shown(gp.locate_menu));
        EXPECT_FALSE(shown(gp.ng_mark));
        EXPECT_FALSE(shown(gp.pos_label));

        // Just inside: the music stops and the chain runs; the flower is stored with its message.
        engine::clear_platform_records();
        // Both axes are off at once, one down and one up, each within the tolerance: the two
        // offsets are not added together.
        engine::set_fake_location(s.latitude - in, s.longitude + in);
        // Music has to be playing beforehand, so that the stop and the later return to the same
        // track can be checked.
        gp.common->bgm_select("bgm_f6.mp3");
        ask_position();
        g.advance_seconds(1.1);
        EXPECT_EQ(g.music(), "");
        EXPECT_EQ(get_int("gps_point"), 2);
        EXPECT_EQ(get_int(Visited_Key(k.area, k.spot)), 0);
        // More than 100 frames shows that the flower waits for the cover; the limit of 200 keeps a
        // missing flower from hanging the test.
        int frames = 0;
        while (!shown(gp.flower) && frames < 200) g.advance(1), ++frames;  // the cover fades in over 2 s
        EXPECT_GT(frames, 100);
        EXPECT_TRUE(g.played("play_effect", "se_mjin.mp3"));
        EXPECT_EQ(gp.flower->picture(), "gpsget1.png");
        g.advance_seconds(0.1);
        EXPECT_EQ(gp.flower->picture(), "gpsget2.png");
        // By now 0.1 + 3.8 = 3.9 seconds have passed since the flower appeared and the count is
        // still 2; at 3.9 + 2.2 = 6.1 seconds it is 3 and the spot is marked visited.
        g.advance_seconds(4 - 0.2);
        EXPECT_EQ(get_int("gps_point"), 2);
        g.advance_seconds(2 + 0.2);
        EXPECT_TRUE(shown(gp.mes_window));
        EXPECT_EQ(get_int("gps_point"), 3);
        EXPECT_EQ(get_int(Visited_Key(k.area, k.spot)), 1);
        EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
        EXPECT_FALSE(shown(gp.done_mark));
        g.advance_seconds(7.1);
        EXPECT_EQ(gp.gps_state, 12);
        EXPECT_TRUE(shown(gp.done_mark));
        EXPECT_FALSE(shown(gp.locate_menu));
        EXPECT_FALSE(shown(gp.mes_window));
        EXPECT_EQ(g.music(), "bgm_f6.mp3");

        // Visited: no second check-in, even through the handler.
        gp.layer->PushGPS2(nullptr);
        g.advance(1);
        EXPECT_FALSE(shown(gp.yes_menu));
        EXPECT_EQ(get_int("gps_point"), 3);
    }
}

// No location is faked, so the poll finds no position. With the wait set to 3 seconds it is still
// running at 2; one pass then lets it run to 3.5 and time out, the other taps cancel. Both must
// end in state 13 with the store unchanged.
TEST_F(CheckinOverlay, WithNoFixTheTimeLimitAndTheCancelReachTheFailureScreenAndWriteNothing) {
    engine::set_setting("checkin_wait_seconds", "3");
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        open();
        to_detail(3, 2);
        tap(gp.locate_item);
        const auto before = saved_state();
        tap(gp.yes_item);
        g.advance_seconds(2);
        EXPECT_EQ(gp.gps_state, 12);
        EXPECT_TRUE(shown(gp.cancel_menu));
        EXPECT_FALSE(shown(gp.ng_mark));
        if (cancel)
            tap(gp.cancel_item);
        else
            g.advance_seconds(1.5);
        EXPECT_EQ(gp.gps_state, 13);
        EXPECT_TRUE(shown(gp.ng_mark));
        EXPECT_FALSE(shown(gp.cancel_menu));
        EXPECT_NE(text(gp.pos_label).find(rules_text::fmt("%f", gps_spot(3, 2).latitude)), std::string::npos);
        EXPECT_EQ(saved_state(), before);
        EXPECT_EQ(get_int("eventstop"), 1);
        EXPECT_EQ(get_int("animestop"), 1);
        g.advance_seconds(5);  // the poll has ended
        EXPECT_EQ(gp.gps_state, 13);

        tap_anywhere();
        EXPECT_EQ(gp.gps_state, 12);
        EXPECT_TRUE(shown(gp.locate_menu));
        // Three steps back: detail to spot list, spot list to area list, area list to the top
        // menu.
        tap(gp.return_item);
        tap(gp.return_item);
        tap(gp.return_item);
        EXPECT_EQ(gp.gps_state, 0);
        tap(gp.yameru_item);
        EXPECT_EQ(gp.gps_state, 90);
        tap_anywhere();  // the goodbye: the locks go, and the keeper's talk ends with the same touch
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_EQ(get_int("animestop"), 0);
        EXPECT_EQ(shrine->kaiwa_cnt, 0);
    }
}

// Five flowers cover the first three rewards, items 19, 422 and 151, which all go into the first
// member's empty bag. The fourth exchange has nothing due and names item 152 as the next, with a
// count of 8.
TEST_F(CheckinOverlay, ExchangesHandOverTheRewardsInOrderWithoutTheTreasureSound) {
    bag(1, {});
    bag(2, {});
    set_int("gps_point", 5);
    flush();
    open();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        g.clear_audio();
        gp.common->bgm_select("bgm_f6.mp3");
        tap(gp.exchange_item);
        tap_anywhere();
        ASSERT_EQ(gp.gps_state, 22);
        tap_anywhere();
        EXPECT_EQ(gp.gps_state, 23);
        EXPECT_TRUE(get_bool(Given_Key(i)));
        EXPECT_FALSE(get_bool("nose"));
        EXPECT_EQ(g.music(), "");
        EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
        EXPECT_FALSE(g.played("play_effect", "se_takara.mp3"));
        tap_anywhere();  // nothing while the pick-up shows
        EXPECT_EQ(gp.gps_state, 23);
        // The pick-up lasts about seven seconds: at 6.8 the music is still off, at 7.1 it is back
        // and the top menu is open.
        g.advance_seconds(6.8);
        EXPECT_EQ(g.music(), "");
        g.advance_seconds(0.3);
        EXPECT_EQ(g.music(), "bgm_f6.mp3");
        EXPECT_EQ(gp.gps_state, 0);
    }
    EXPECT_EQ(bag_of(1), (std::vector<int>{19, 422, 151}));
    tap(gp.exchange_item);
    tap_anywhere();
    EXPECT_EQ(gp.gps_state, 21);
    EXPECT_EQ(gp.layer->due_no, 0);
    EXPECT_EQ(gp.layer->next_count, 8);
    EXPECT_EQ(gp.layer->next_item, 152);
    tap_anywhere();
    EXPECT_EQ(gp.gps_state, 0);
    EXPECT_TRUE(shown(gp.checkin_menu));
}

// A reward that fits in no bag must not be marked as given, or it would be lost. Making room in
// member 2's bag is enough: the next exchange, on the same open overlay, puts item 19 into slot 2.
TEST_F(CheckinOverlay, WithEveryBagFullTheRewardStaysDueUntilThereIsRoom) {
    std::vector<int> full(15, 1);
    bag(1, full);
    bag(2, full);
    bag(3, full);
    set_int("gps_point", 1);
    flush();
    open();
    tap(gp.exchange_item);
    tap_anywhere();
    EXPECT_EQ(gp.gps_state, 21);
    EXPECT_EQ(text(gp.mes_label), Message(1));
    tap_anywhere();
    EXPECT_EQ(gp.gps_state, 0);
    EXPECT_FALSE(get_bool(Given_Key(1)));
    EXPECT_FALSE(get_bool("nose"));

    bag(2, {5});
    exchange();
    EXPECT_TRUE(get_bool(Given_Key(1)));
    EXPECT_EQ(bag_of(2), (std::vector<int>{5, 19}));
}

// With nothing left to give, the tap after the count goes straight from state 20 to 0, without the
// message of state 21.
TEST_F(CheckinOverlay, WithAllEightGivenTheExchangeShowsTheCountThenTheTopMenu) {
    for (int i = 1; i <= 8; ++i) set_bool(Given_Key(i), true);
    set_int("gps_point", 24);
    flush();
    open();
    tap(gp.exchange_item);
    EXPECT_EQ(gp.gps_state, 20);
    tap_anywhere();
    EXPECT_EQ(gp.gps_state, 0);
    EXPECT_TRUE(shown(gp.exchange_menu));
}

TEST_F(CheckinOverlay, TheRewardListPagesMarksAndRefreshes) {
    set_int("now_hp2", 0);
    flush();
    open();
    tap(gp.list_item);
    EXPECT_EQ(gp.gps_state, 30);
    EXPECT_EQ(gp.overlay->opacity(), 100);
    // Eight rewards on pages of five: row r shows entry r - 1 on the first page and r + 4 on the
    // second, so row 1 there is entry 5 and rows 4 and 5 stay blank.
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(text(gp.row_label[static_cast<size_t>(r)]), "I" + std::to_string(kRewards[static_cast<size_t>(r - 1)].item));
    EXPECT_FALSE(shown(gp.prev_menu));
    EXPECT_TRUE(shown(gp.dead_mark[2]));
    EXPECT_FALSE(shown(gp.dead_mark[1]));

    tap(gp.next_item);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(text(gp.row_label[static_cast<size_t>(r)]), "I" + std::to_string(kRewards[static_cast<size_t>(r + 4)].item));
    for (size_t r : {4u, 5u}) {
        EXPECT_FALSE(shown(gp.row_label[r]));
        EXPECT_FALSE(shown(gp.row_icon[r]));
        // Blank rows keep their button, so tapping one must clear the texts and marks of the row
        // chosen before.
        EXPECT_TRUE(shown(gp.row_menu[r]));
    }
    EXPECT_FALSE(shown(gp.next_menu));
    tap(gp.row_item[1]);  // the shield, worn by some
    EXPECT_EQ(text(gp.count_label), "15flowers");
    tap(gp.row_item[4]);
    EXPECT_EQ(text(gp.data_label), "");
    EXPECT_EQ(text(gp.count_label), "");
    EXPECT_EQ(text(gp.stat_label), "");
    for (size_t s = 1; s <= 3; ++s) EXPECT_EQ(gp.char_back[s]->picture(), "c_win_back.png");

    tap(gp.prev_item);
    tap(gp.row_item[4]);  // a sword: marked for who cannot wear it
    Common c;
    int cannot = 0;
    for (int s = 1; s <= 3; ++s) {
        const bool wears = c.soubi_check(s, 152) == 1;
        cannot += wears ? 0 : 1;
        EXPECT_EQ(gp.char_back[static_cast<size_t>(s)]->picture(), wears ? "c_win_back.png" : "c_win_back3.png") << s;
    }
    // At least one member must be able to wear item 152 and at least one must not, or the loop
    // above could pass with all marks the same.
    EXPECT_GT(cannot, 0);
    EXPECT_LT(cannot, 3);
    EXPECT_EQ(gp.row_item[4]->picture(), "item_btn_pushed.png");
    EXPECT_EQ(text(gp.data_label), "D152");
    tap(gp.row_item[1]);  // a tool clears the marks
    for (size_t s = 1; s <= 3; ++s) EXPECT_EQ(gp.char_back[s]->picture(), "c_win_back.png");
    EXPECT_EQ(text(gp.stat_label), "");

    // Reopened: the last description stays, no row highlighted.
    tap(gp.return_item);
    EXPECT_EQ(gp.gps_state, 0);
    EXPECT_EQ(gp.overlay->opacity(), 0);
    EXPECT_FALSE(shown(gp.row_menu[1]));
    tap(gp.list_item);
    EXPECT_EQ(text(gp.data_label), "D19");
    for (size_t r = 1; r <= 5; ++r) EXPECT_EQ(gp.row_item[r]->picture(), "item_btn.png");

    // The party menu's refresh reaches the list only in the shrine's map ids.
    MenuLayer menu;
    set_int("now_hp2", 40);
    set_int("lastmap", 26);
    flush();
    menu.HPMP_Change(2);
    // Outside the shrine's maps the HP of 40 is stored, but the list keeps showing HP 0 and the
    // mark.
    EXPECT_TRUE(shown(gp.dead_mark[2]));
    EXPECT_EQ(text(gp.hp_label[2]), "HP 0");
    set_int("lastmap", 701);
    flush();
    menu.HPMP_Change(2);
    EXPECT_EQ(text(gp.hp_label[2]), "HP 40");
    EXPECT_FALSE(shown(gp.dead_mark[2]));
}

// Makes the bare calls twice: before an overlay has been opened, and after the shrine has been
// replaced. The shared gp must hold null by then, since a widget pointer kept past its scene would
// dangle.
TEST_F(CheckinOverlay, WithNoLiveOverlayTheBareObjectsServicesDoNothing) {
    GPSLayer bare;
    bare.GPS_select("x", 1);
    GPSLayer::Set_HPMP(1);
    EXPECT_EQ(gp.layer, nullptr);
    open();
    g.run(engine::Scene::create(), true);  // the shrine goes
    g.advance(2);
    EXPECT_EQ(gp.layer, nullptr);
    EXPECT_EQ(gp.mes_label, nullptr);
    bare.GPS_select("x", 1);
    GPSLayer::Set_HPMP(1);
}

}  // namespace
}  // namespace ril::test
