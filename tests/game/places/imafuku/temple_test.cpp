// The sealed temple: the arrival at 111 that hides the pad at once and speaks two seconds later,
// the altar's row at 112 whatever the column, the crest's circle that holds every touch until
// the music returns, and the empty hall from 113.
#include <set>
#include <string>

#include "imafuku_fixture.hpp"

namespace ril::test {
namespace {

// Runs the sealed temple through stages 111, 112 and 113, each test building it afresh at the
// stage it needs. Stage 111 opens the arrival talk by itself, 112 waits for a step onto the
// altar's row, and 113 has nothing left to start. The talk at the altar runs through a timed
// circle before its last tap stores 113 and asks for the hall again. The stage number is stored by
// the tap that leaves a talk's last line, so the tests read it on both sides of that tap.
class SealedTemple : public ImafukuTest {
protected:
    place::ContentPlace* temple(int stage, int entry) {
        return static_cast<place::ContentPlace*>(build("Map76_1", stage, entry));
    }
    bool light_shown(place::ContentPlace* p) {
        // The size and null checks come before the figure is touched, so a hall built without the
        // light answers false.
        const auto& hum = p->rec().hum;
        return hum.size() > 1 && hum[1] && hum[1]->figure()->visible();
    }
};

TEST_F(SealedTemple, TheArrivalHidesThePadAtOnceAndSpeaksTwoSecondsLater) {
    place::ContentPlace* p = temple(111, 0);
    g.advance_seconds(0.2);
    EXPECT_FALSE(g.shown(p->record().key_layer)) << "pad and menu away at once";
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    g.advance_seconds(2.0);
    ASSERT_EQ(p->kaiwa_no, 1);
    EXPECT_EQ(p->kaiwa_cnt, 1);
    EXPECT_EQ(get_int("voice_event"), 158);
    ASSERT_TRUE(step_to_last(p));
    EXPECT_EQ(get_int("story_flg"), 111);
    next();
    EXPECT_EQ(get_int("story_flg"), 112);
    EXPECT_EQ(p->kaiwa_cnt, 0);
}

TEST_F(SealedTemple, AnyColumnOfTheAltarsRowStartsTheCrest) {
    // The columns are 832 and 180 to either side of it: 832 - 180 = 652 and 832 + 180 = 1012.
    for (int x : {832, 652, 1012}) {
        SCOPED_TRACE(x);
        place::ContentPlace* p = temple(112, 0);
        look(p, x, 3195, 9);
        EXPECT_EQ(p->kaiwa_no, 0) << "short of the row";
        // One step is 45: 3195 becomes 3240, which is still silent, and the second step starts
        // talk 2.
        walk(p, 1, 1);
        ASSERT_EQ(p->pc_y, 3240);
        EXPECT_EQ(p->kaiwa_no, 0);
        walk(p, 1, 1);
        g.advance_seconds(0.2);
        EXPECT_EQ(p->kaiwa_no, 2);
        EXPECT_EQ(get_int("voice_event"), 159);
    }
}

TEST_F(SealedTemple, TheCircleHoldsEveryTouchUntilTheMusicReturnsThenTheHallIsBuiltAtTheAltar) {
    // A count of 2 that differs from what the spell would leave lets the last check show that the
    // talk did not touch it.
    set_int("pc6_mahoucnt", 2);
    place::ContentPlace* p = temple(112, 1);
    EXPECT_TRUE(light_shown(p));
    walk(p, 1, 1);
    g.advance_seconds(0.2);
    ASSERT_EQ(p->kaiwa_no, 2);
    wait_out_action();
    ASSERT_TRUE(step_to(p, "spell_announced"));
    // About 19 s of circle, cover and notice: every touch in it is lost.
    for (int s = 0; s < 18; ++s) {
        g.advance_seconds(1.0);
        next();
        ASSERT_EQ(row_id(p), "spell_announced") << "second " << s;
    }
    g.advance_seconds(1.5);
    EXPECT_EQ(g.music(), "bgm_f6.mp3");
    EXPECT_EQ(get_int("animestop"), 0);
    next();
    EXPECT_EQ(row_id(p), "not_afraid");
    ASSERT_TRUE(step_to(p, "on_to_sanctuary"));
    EXPECT_TRUE(p->record().name_label->visible());
    // The stage is still 112 while this line shows; the next tap stores 113, and the rebuild is
    // asked for after that.
    EXPECT_EQ(get_int("story_flg"), 112);
    next();
    EXPECT_FALSE(p->record().name_label->visible()) << "the closing line has no speaker";
    EXPECT_EQ(get_int("story_flg"), 113);
    EXPECT_EQ(get_int("pc6_mahoucnt"), 2) << "the spell is announced, not stored";
    ASSERT_TRUE(until_request(0.5));
    expect_opened("Map76_1", 1, 3.0f);
}

// The crest's circle turns through its fifteen pictures while it shows.
TEST_F(SealedTemple, TheCrestsCircleTurns) {
    place::ContentPlace* p = temple(112, 1);
    walk(p, 1, 1);
    g.advance_seconds(0.2);
    ASSERT_EQ(p->kaiwa_no, 2);
    wait_out_action();
    ASSERT_TRUE(tap_to(p, "spell_announced"));
    std::set<std::string> seen;
    // Sixty looks 0.1 seconds apart cover six seconds. The set drops repeats, so its size is the
    // number of different pictures, and the shown test leaves out a picture that is set while the
    // circle is hidden.
    for (int i = 0; i < 60; ++i) {
        if (g.shown(p->figure("circle"))) seen.insert(p->figure("circle")->picture());
        g.advance_seconds(0.1);
    }
    EXPECT_EQ(seen.size(), 15u);
}

TEST_F(SealedTemple, FromStage113TheHallHasNoLightAndNoTrigger) {
    place::ContentPlace* p = temple(113, 1);
    EXPECT_FALSE(light_shown(p));
    walk(p, 1, 1);
    // The same step at stage 112 starts the talk within 0.2 seconds, so 2.5 seconds of silence is
    // a wide margin.
    g.advance_seconds(2.5);
    EXPECT_EQ(p->kaiwa_no, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
}

}  // namespace
}  // namespace ril::test
