// The riverside town's arrival at stage 99 by the south gate: the party held from the first
// tick, the townswomen crowding the prince while taps wait, and the touch after the last line
// moving the story to 100 and rebuilding the town. Any other arrival is free play.
#include <string>

#include "imafuku_fixture.hpp"

namespace ril::test {
namespace {

class RiversideArrival : public ImafukuTest {
protected:
    place::ContentPlace* arrive(int stage, int entry) {
        for (int n = 1; n <= 104; ++n) g.put_data_file("event138_" + std::to_string(n) + ".mp3");
        return static_cast<place::ContentPlace*>(build("Map71_1", stage, entry));
    }
};

constexpr int kHidden[] = {1, 5, 6, 7, 8, 13};

TEST_F(RiversideArrival, OtherArrivalsAreFreePlayWithEveryoneInPlace) {
    struct Case { int stage, entry; } cases[] = {{99, 1}, {99, 99}, {100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " entry " + std::to_string(c.entry));
        place::ContentPlace* p = arrive(c.stage, c.entry);
        g.advance_seconds(2.5);
        EXPECT_EQ(p->kaiwa_no, 0);
        EXPECT_EQ(get_int("eventstop"), 0);
        for (int n : kHidden) EXPECT_TRUE(person_shown(p, n)) << n;
        const int y = p->pc_y;
        hold(c.entry == 1 ? 2 : 1, 0.3);
        EXPECT_NE(p->pc_y, y) << "the party walks";
        EXPECT_EQ(get_int("story_flg"), c.stage);
    }
}

TEST_F(RiversideArrival, TheWalkInRunsToItsEndAndMovesTheStoryOn) {
    place::ContentPlace* p = arrive(99, 0);
    ASSERT_NE(p, nullptr);
    g.advance_seconds(0.3);
    EXPECT_EQ(get_int("eventstop"), 1);
    for (int n : kHidden) EXPECT_FALSE(person_shown(p, n)) << n;
    hold(1, 0.5);
    EXPECT_EQ(p->pc_y, 720) << "held from the first tick";
    g.advance_seconds(2.0);
    ASSERT_EQ(p->kaiwa_no, 25);
    ASSERT_EQ(p->kaiwa_cnt, 1);
    EXPECT_EQ(get_int("voice_event"), 138);
    // Each line where the women walk holds taps until its walk gives the talk back.
    for (const char* row : {"walk_in", "second_woman", "third_woman", "fourth_woman", "crowd", "crowd_leaves"}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(tap_to(p, row));
        const int walk = p->kaiwa_cnt;
        EXPECT_EQ(get_int("animestop"), 1);
        for (int i = 0; i < 3; ++i) next();
        EXPECT_EQ(p->kaiwa_cnt, walk) << "taps wait for the walkers";
        g.advance_seconds(6.0);
        EXPECT_EQ(get_int("animestop"), 0);
        next();
        EXPECT_EQ(p->kaiwa_cnt, walk + 1);
    }
    ASSERT_TRUE(tap_to(p, "all_right"));
    EXPECT_TRUE(p->record().name_label->visible());
    EXPECT_EQ(get_int("story_flg"), 99);
    EXPECT_TRUE(scene_requests().empty());
    next();
    EXPECT_FALSE(p->record().name_label->visible()) << "the closing line has no speaker";
    ASSERT_TRUE(until_request(0.5));
    expect_opened("Map71_1", 0, 3.0f);
    EXPECT_EQ(get_int("story_flg"), 100);
    EXPECT_EQ(get_int("start_pos"), 0);
    place::PlaceLayer* town = arrived();
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->pc_x, 652);
    EXPECT_EQ(town->pc_y, 720);
    g.advance_seconds(2.5);
    EXPECT_EQ(town->kaiwa_no, 0) << "no second arrival";
}

TEST_F(RiversideArrival, OnlyThePrinceAndKayaHaveAVoiceButton) {
    place::ContentPlace* p = arrive(99, 0);
    g.advance_seconds(2.5);
    ASSERT_EQ(p->kaiwa_no, 25);
    struct Case { int line; bool voiced; } cases[] = {{2, true}, {3, true}, {36, false}, {37, true}, {38, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        while (p->kaiwa_cnt < c.line) {
            tap_to(p, c.line);
            if (p->kaiwa_cnt < c.line) g.advance_seconds(4.0);  // a walk holds the talk
        }
        ASSERT_EQ(p->kaiwa_cnt, c.line);
        EXPECT_EQ(g.shown(p->record().voice_menu), c.voiced);
    }
}

}  // namespace
}  // namespace ril::test
