// Check-in rules without a screen: the area and photo tables, spot pages, the wait for a fix,
// the spot test's writes, the reward due and its hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/settings.hpp"
#include "engine/store.hpp"
#include "game/core/BuildSettings.hpp"
#include "game/core/GpsSpots.hpp"
#include "game/core/Keys.hpp"
#include "game/games/rules/Checkin.hpp"
#include "game/games/rules/CheckinRewards.hpp"
#include "game/core/recording_store.hpp"

namespace ril::test {
namespace {

using namespace checkin_rules;

// The store and the settings are shared by the whole process, so both are replaced before a test
// and again after it. Points, flags or page settings written by one test would otherwise decide
// the next one.
class CheckinRules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::set_store(engine::make_memory_store());
        engine::clear_settings();
    }
    void TearDown() override {
        engine::clear_settings();
        engine::set_store(engine::make_memory_store());
    }
    // Party slots with bags of `filled` items each (of 15).
    void party(std::initializer_list<std::pair<int, int>> members) {
        // Slots count from 1, while the bag and the name are keyed by the member's own number.
        // {{1, 15}, {2, 14}} puts member 1 in slot 1 with a full bag and member 2 in slot 2 with
        // one place left, and "member" ends as 2.
        int s = 0;
        for (auto [c, filled] : members) {
            set_int(keys::member(++s), c);
            set_int(keys::pc_item_cnt(c), filled);
            set_string(keys::pcname(c), "P" + std::to_string(c));
        }
        set_int("member", s);
        set_int("max_item", 15);
    }
    Common common;
};

// A source whose fix appears after a number of polls.
class FakeSource : public LocationSource {
public:
    double lat = 0, lon = 0;
    int polls_until_fix = 0;
    int starts = 0, resets = 0, reads = 0;
    void start() override { ++starts; }
    // Reading the latitude is what counts a poll; the longitude only compares. The latitude must
    // therefore be read first within a poll. With polls_until_fix at 2, reads 1 and 2 return 0 and
    // read 3 returns lat.
    double latitude() override { return ++reads > polls_until_fix ? lat : 0; }
    double longitude() override { return reads > polls_until_fix ? lon : 0; }
    void reset() override { ++resets; }
};

TEST_F(CheckinRules, AreaSpotAndPhotoTables) {
    const int spots[] = {3, 3, 3, 2, 2, 3, 1, 3, 2, 1, 2};
    // Rows are areas and columns are spots, both from 1 in the calls and from 0 here. A 0 marks a
    // spot the area doesn't have, so row 7, {3, 0, 0}, agrees with its spot count of 1.
    const int photos[11][3] = {{3, 1, 1}, {2, 3, 3}, {3, 3, 3}, {3, 3, 0}, {3, 3, 0}, {2, 2, 3},
                               {3, 0, 0}, {3, 2, 3}, {3, 3, 0}, {1, 0, 0}, {3, 3, 0}};
    for (int a = 1; a <= 11; ++a) {
        SCOPED_TRACE(a);
        EXPECT_EQ(Spot_Count(a), spots[a - 1]);
        EXPECT_EQ(Last_Page(Spot_Count(a)), 0);
        // Spot 4 lies past the table's last column, so the condition expects 0 there instead of
        // indexing photos.
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(Photo_Count(a, s), s <= 3 ? photos[a - 1][s - 1] : 0) << s;
        EXPECT_EQ(Opens_Detail(a), a != 10);
    }
    for (int a : {0, 12, -1}) EXPECT_EQ(Spot_Count(a), 0) << a;
    EXPECT_EQ(Last_Page(0), 0);
    // Pages count from 0. Five entries still end on page 0 and the sixth opens page 1; an empty
    // list gives 0 as well, not a negative page.
    EXPECT_EQ(Last_Page(5), 0);
    EXPECT_EQ(Last_Page(6), 1);
    EXPECT_EQ(Last_Page(9), 1);
}

TEST_F(CheckinRules, PhotosWrapBothWays) {
    for (int count : {1, 2, 3}) {
        SCOPED_TRACE(count);
        // 0 is what stepping back from photo 1 yields, and count + 1 what stepping on from the
        // last one yields. With a single photo both lead back to 1.
        EXPECT_EQ(Wrap_Photo(0, count), count);
        EXPECT_EQ(Wrap_Photo(count + 1, count), 1);
        EXPECT_EQ(Wrap_Photo(count, count), count);
    }
}

TEST_F(CheckinRules, SpotPagesComeFromTheSettingsAndOnlyForListedSpots) {
    EXPECT_EQ(Spot_Page(2, 3), build_setting(kCheckinPageUrl) + "2_3");
    engine::set_setting("checkin_page_url", "https://pages.test/");
    EXPECT_EQ(Spot_Page(11, 2), "https://pages.test/11_2");
    // A spot's own setting replaces the whole address: neither the base nor the "4_1" ending is
    // added.
    engine::set_setting("checkin_page_4_1", "https://own.test/four");
    EXPECT_EQ(Spot_Page(4, 1), "https://own.test/four");
    // Set but empty differs from not set: the base address is still in place here, yet the spot
    // gets no page.
    engine::set_setting("checkin_page_4_2", "");
    EXPECT_EQ(Spot_Page(4, 2), "");
    EXPECT_EQ(Spot_Page(10, 1), "");  // area 10's spot has no detail
    EXPECT_EQ(Spot_Page(4, 3), "");   // not listed
    EXPECT_EQ(Spot_Page(12, 1), "");
}

TEST_F(CheckinRules, TheWaitTestsOnePollAfterTheFirstLatitudeAndEndsAtTheLimit) {
    FakeSource src;
    src.lat = 35.5;
    src.lon = 139.25;
    src.polls_until_fix = 2;
    PositionWait w(src, 30);
    w.begin();
    EXPECT_EQ(src.starts, 1);
    EXPECT_EQ(w.poll(0.5), PositionWait::Poll::Waiting);  // 0
    EXPECT_EQ(w.poll(0.5), PositionWait::Poll::Waiting);  // 0
    EXPECT_EQ(w.poll(0.5), PositionWait::Poll::Waiting);  // the fix is read
    EXPECT_DOUBLE_EQ(w.latitude(), 35.5);
    EXPECT_EQ(src.resets, 0);
    // A poll judges the latitude kept from the poll before and then reads anew. The third poll
    // reads 35.5 but still reports Waiting, and the fourth reports Fix. The source is reset at
    // that moment, not when the value first arrives.
    EXPECT_EQ(w.poll(0.5), PositionWait::Poll::Fix);  // tested on the values read before
    EXPECT_EQ(src.resets, 1);
    EXPECT_DOUBLE_EQ(w.longitude(), 139.25);
    EXPECT_FALSE(w.waiting());

    // No fix (or one on the equator: latitude 0 is no fix): the limit ends it, the source reset.
    for (double lon : {0.0, 139.25}) {
        FakeSource none;
        none.lat = 0;
        none.lon = lon;
        PositionWait w2(none, 3);
        w2.begin();
        // Five polls of 0.5 add up to 2.5 seconds, under the limit of 3. The sixth reaches exactly
        // 3.0 and ends the wait, so the limit itself already counts as too late.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(w2.poll(0.5), PositionWait::Poll::Waiting) << i;
        EXPECT_EQ(w2.poll(0.5), PositionWait::Poll::TimedOut);
        EXPECT_EQ(none.resets, 1);
        EXPECT_FALSE(w2.waiting());
    }

    FakeSource cancelled;
    PositionWait w3(cancelled, 30);
    w3.begin();
    w3.poll(0.5);
    w3.cancel();
    EXPECT_EQ(cancelled.resets, 1);
    EXPECT_FALSE(w3.waiting());
    // The wait has already ended, so a second cancel must not reset the source again.
    w3.cancel();
    EXPECT_EQ(cancelled.resets, 1);
}

TEST_F(CheckinRules, TheWaitLimitIsASettingOfThirtySecondsByDefault) {
    EXPECT_DOUBLE_EQ(Wait_Limit(), 30);
    engine::set_setting("checkin_wait_seconds", "12.5");
    EXPECT_DOUBLE_EQ(Wait_Limit(), 12.5);
    // Text that is no number, zero, negatives and NaN all fall back to the default. A NaN limit
    // would be dangerous to keep, since no elapsed time compares as having reached it.
    for (const char* bad : {"", "soon", "0", "-4", "nan"}) {
        engine::set_setting("checkin_wait_seconds", bad);
        EXPECT_DOUBLE_EQ(Wait_Limit(), 30) << bad;
    }
}

TEST_F(CheckinRules, APassEndsTheCheckAndItsFlowerAndMarkComeLaterInOneFlushJustOutsideOnOneAxisFails) {
    struct Case {
        // The tolerance is in millionths of a degree, so 500 means 0.0005 degrees. Area 12 has no
        // entry in the spot table, yet its position can still be tested.
        int area, spot, tolerance;
    } cases[] = {{1, 2, 500}, {1, 1, 1000}, {12, 1, 5000}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.area * 10 + k.spot);
        const GpsSpot s = gps_spot(k.area, k.spot);
        // Both distances keep clear of the exact edge, where rounding could tip the result. For
        // 500 they are 0.0004995 and 0.0005015 degrees.
        const double inside = (k.tolerance - 0.5) / 1e6, outside = (k.tolerance + 1.5) / 1e6;
        // One axis is exact while the other is off, once upwards and once downwards, so a test
        // that accepted either axis alone would be caught.
        for (auto [dlat, dlon] : {std::pair{outside, 0.0}, std::pair{0.0, -outside}}) {
            set_int("gps_point", 4);
            CheckResult r = Check_In(common, k.area, k.spot, s.latitude + dlat, s.longitude + dlon);
            EXPECT_FALSE(r.passed);
            EXPECT_DOUBLE_EQ(r.target_lat, s.latitude);
            EXPECT_DOUBLE_EQ(r.target_lon, s.longitude);
            EXPECT_EQ(get_int("gps_point"), 4);
            EXPECT_EQ(get_int(Visited_Key(k.area, k.spot)), 0);
        }
        auto& rec = ril_test::use_recording_store();
        set_int("gps_point", 4);
        // Starting from 3 makes the 0 expected later proof of a write, as an unset key could read
        // 0 too.
        set_int("gps_stop", 3);
        rec.clear_log();
        CheckResult r = Check_In(common, k.area, k.spot, s.latitude - inside, s.longitude + inside);
        EXPECT_TRUE(r.passed);
        // The pass itself gives nothing yet: only the check's end is stored.
        EXPECT_EQ(get_int("gps_point"), 4);
        EXPECT_EQ(get_int(Visited_Key(k.area, k.spot)), 0);
        EXPECT_EQ(get_int("gps_stop"), 0);
        ASSERT_EQ(rec.flush_at.size(), 2u);  // the target's own flush, then the check's end
        // An entry of flush_at is the number of writes made up to that flush. Equality with the
        // total means nothing was written after the last flush.
        EXPECT_EQ(rec.flush_at.back(), rec.writes.size());
        EXPECT_EQ(rec.writes.back().key, "gps_stop");

        rec.clear_log();
        EXPECT_TRUE(Give_Flower(k.area, k.spot));
        EXPECT_EQ(get_int("gps_point"), 5);
        EXPECT_EQ(get_int(Visited_Key(k.area, k.spot)), 1);
        ASSERT_EQ(rec.flush_at.size(), 1u);
        std::set<std::string> written;
        for (const auto& w : rec.writes) written.insert(w.key);
        EXPECT_EQ(written, (std::set<std::string>{"gps_point", Visited_Key(k.area, k.spot)}));

        // A visited spot is not tested again, nor gives a second flower.
        rec.clear_log();
        // The position is exact this time, so only the visited mark can make the check fail.
        r = Check_In(common, k.area, k.spot, s.latitude, s.longitude);
        EXPECT_FALSE(r.passed);
        EXPECT_FALSE(Give_Flower(k.area, k.spot));
        EXPECT_TRUE(rec.writes.empty());
        EXPECT_EQ(get_int("gps_point"), 5);
        engine::set_store(engine::make_memory_store());
    }
}

TEST_F(CheckinRules, TheTargetOfAFailureWithoutAFixIsReadNotStored) {
    const GpsSpot s = gps_spot(6, 3);
    CheckResult r = Target_Of(6, 3);
    EXPECT_DOUBLE_EQ(r.target_lat, s.latitude);
    EXPECT_DOUBLE_EQ(r.target_lon, s.longitude);
    EXPECT_FALSE(engine::store().has("gpsla"));
    set_int("english", 1);
    const std::string t = Failure_Text(false, 0, 0, r.target_lat, r.target_lon);
    EXPECT_NE(t.find("no position"), std::string::npos);
    // std::to_string prints six decimals, so nine characters hold a latitude with two digits
    // before the point in full.
    EXPECT_NE(t.find(std::to_string(s.latitude).substr(0, 9)), std::string::npos);
}

TEST_F(CheckinRules, TheRewardDueFollowsTheTableOrder) {
    struct Case {
        int points;
        std::vector<int> given;
        // The next item and its points are a goal only while nothing is due: with 5 points and
        // rewards 1 to 3 given, it is item 152 at 8 points. When a reward is due, or all are
        // given, they stay at 19 and 1.
        int due, next_item, next_count;
    } cases[] = {
        {0, {}, 0, 19, 1},
        {1, {}, 1, 19, 1},
        {2, {1}, 0, 422, 3},
        {5, {}, 1, 19, 1},
        {5, {1}, 2, 19, 1},
        {5, {1, 2, 3}, 0, 152, 8},
        {7, {2}, 1, 19, 1},  // an earlier reward left behind comes first
        {22, {1, 2, 3, 4, 5, 6, 7}, 0, 153, 23},
        {23, {1, 2, 3, 4, 5, 6, 7}, 8, 19, 1},
        {30, {8}, kAllGiven, 19, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.points);
        engine::set_store(engine::make_memory_store());
        set_int("gps_point", k.points);
        for (int i : k.given) set_bool(Given_Key(i), true);
        // The lowest reward that is reached and not given wins, but the flag of reward 8 alone
        // ends the search: the last case reports kAllGiven although flags 1 to 7 are unset.
        const Due d = Item_Get_Check();
        EXPECT_EQ(d.due_no, k.due);
        EXPECT_EQ(d.next_item, k.next_item);
        EXPECT_EQ(d.next_count, k.next_count);
    }
}

TEST_F(CheckinRules, AHandOverWritesTheItemAndItsFlagInOneFlushOnlyWhenPickedUp) {
    auto& rec = ril_test::use_recording_store();
    party({{1, 15}, {2, 14}});
    set_bool("nose", false);
    rec.clear_log();
    // "gps_point" is not set in this test, and reward 4 is handed over all the same. Hand_Over
    // goes by the number, the flag and the room in the bags, so whether the points suffice has to
    // be settled before the call.
    HandOverResult r = Hand_Over(common, 4);
    EXPECT_EQ(r.kind, HandOver::Given);
    // Member 1's bag is full, so the item goes to member 2, whose fourteen items leave place 15.
    EXPECT_EQ(get_int("pc2_item15"), 152);
    EXPECT_EQ(get_int("pc2_item_cnt"), 15);
    EXPECT_TRUE(get_bool(Given_Key(4)));
    EXPECT_FALSE(get_bool("nose"));
    ASSERT_EQ(rec.flush_at.size(), 1u);
    EXPECT_EQ(rec.flush_at[0], rec.writes.size());

    // Every bag full: nothing written, the reward stays due, "nose" not left behind.
    rec.clear_log();
    r = Hand_Over(common, 5);
    EXPECT_EQ(r.kind, HandOver::NoRoom);
    EXPECT_TRUE(rec.writes.empty());
    EXPECT_TRUE(rec.flush_at.empty());
    EXPECT_FALSE(get_bool(Given_Key(5)));

    // A reward already given is not given twice.
    set_int("pc2_item_cnt", 3);
    rec.clear_log();
    EXPECT_EQ(Hand_Over(common, 4).kind, HandOver::NotDue);
    EXPECT_TRUE(rec.writes.empty());
    // 0 is the number Item_Get_Check reports when nothing is due, so passing it straight on is
    // harmless.
    EXPECT_EQ(Hand_Over(common, 0).kind, HandOver::NotDue);
}

}  // namespace
}  // namespace ril::test
