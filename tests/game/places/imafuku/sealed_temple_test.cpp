// The sealed temple of the third chapter: the first visit that holds the screen two seconds
// before its talk, the silent later visits, and the sword, which waits while the bags of
// characters 1 to 4 are all full.
#include <string>

#include "../nishi/nishi_fixture.hpp"

namespace ril::test {
namespace {

// Builds the temple at stage 127 and checks how its talks depend on elapsed time, on saved flags
// and on room in the bags. The tests store flags and bags first, build the place, then drive the
// clock and the taps and read the place's talk fields beside the saved values. The flag map106flg
// parts the first visit from later ones, and item106_1_1 records the opened chest.
class SealedTempleAgain : public NishiTest {
protected:
    place::ContentPlace* temple(int flg, int entry = 0) {
        // Both values go in before build, so the place is made with them. With max_item at 15, the
        // tests' fill_bags(..., 15) means no room.
        set_int("map106flg", flg);
        set_int("max_item", 15);
        return static_cast<place::ContentPlace*>(build("Map106_1", 127, entry));
    }
    // Faces the sword's chest from below it.
    place::ContentPlace* at_the_chest() {
        auto* p = temple(1, 1);
        face_up_to(p, 832, 3465);
        return p;
    }
};

TEST_F(SealedTempleAgain, TheFirstVisitHoldsTwoSecondsThenSpeaksAndLaterVisitsAreSilent) {
    auto* p = temple(0);
    g.advance_seconds(0.2);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_FALSE(g.shown(p->record().key_layer)) << "pad and menu away at once";
    EXPECT_EQ(p->kaiwa_cnt, 0);
    g.advance_seconds(2.0);
    // The clock now stands at 0.2 + 2.0 = 2.2 seconds, just past the two-second hold.
    ASSERT_EQ(p->kaiwa_no, 2);
    EXPECT_EQ(p->kaiwa_max, 25);
    EXPECT_EQ(get_int("voice_event"), 197);
    ASSERT_TRUE(step_to_last(p));
    EXPECT_EQ(get_int("map106flg"), 0);
    next();
    EXPECT_EQ(get_int("map106flg"), 1);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);

    p = temple(1);
    g.advance_seconds(3.0);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
}

TEST_F(SealedTempleAgain, TheSwordHoldsTapsSevenSecondsAndGoesToTheFirstMemberWithRoom) {
    // Members 1 and 2 carry 15 of 15 and members 3 and 4 carry 4, so the sword must go to 3.
    fill_bags({1, 2}, 15);
    fill_bags({3, 4}, 4);
    auto* p = at_the_chest();
    ASSERT_EQ(p->kaiwa_no, 1);
    ok();
    EXPECT_EQ(get_int("voice_event"), 198);
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    EXPECT_EQ(p->figure("chest")->picture(), "takara2.png");
    // 6.5 seconds lies inside the hold, so this tap is lost; one more second makes 7.5 and the
    // music changes.
    g.advance_seconds(6.5);
    next();
    EXPECT_EQ(p->kaiwa_cnt, 1) << "taps wait out the jingle";
    EXPECT_NE(g.music(), "bgm_e2.mp3");
    g.advance_seconds(1.0);
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    ASSERT_TRUE(step_to_last(p));
    EXPECT_EQ(get_int("item106_1_1"), 0);
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("item106_1_1"), 1);
    EXPECT_EQ(g.music(), "bgm_f6.mp3");
    EXPECT_EQ(carried(3, 146), 1);
    EXPECT_EQ(carried(1, 146) + carried(2, 146) + carried(4, 146), 0);
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 0) << "opened once";
}

TEST_F(SealedTempleAgain, WithTheFourBagsFullTheChestStaysClosed) {
    fill_bags({1, 2, 3, 4}, 15);
    auto* p = at_the_chest();
    ASSERT_EQ(p->kaiwa_no, 1);
    ok();
    tap_out(p);
    EXPECT_EQ(get_int("item106_1_1"), 0);
    EXPECT_EQ(p->figure("chest")->picture(), "takara1.png");
    EXPECT_EQ(g.music(), "bgm_f6.mp3");
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 1) << "it can be tried again";
}

}  // namespace
}  // namespace ril::test
