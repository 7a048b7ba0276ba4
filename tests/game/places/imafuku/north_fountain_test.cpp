// The north fountain: its spring restores the living as often as the party asks and is free.
#include "imafuku_fixture.hpp"

namespace ril::test {
namespace {

using NorthFountain = ImafukuTest;

TEST_F(NorthFountain, TheSpringRestoresTheLivingAnyNumberOfTimesForNothing) {
    party({6, 7}, 300, 40, 90, 5);
    set_int("now_hp7", 0);
    set_int("gold2", 77);
    place::PlaceLayer* p = build("Map78_1", 114, 0);
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        set_int("now_hp6", 40);
        set_int("now_mp6", 5);
        flush();
        look(p, 652, 1035, 9);
        ASSERT_EQ(p->kaiwa_no, 1);
        ok();
        EXPECT_EQ(get_int("now_hp6"), 300);
        EXPECT_EQ(get_int("now_mp6"), 90);
        EXPECT_EQ(get_int("now_hp7"), 0) << "the fallen stay down";
        EXPECT_EQ(get_int("now_mp7"), 5);
        EXPECT_EQ(get_int("gold2"), 77);
        tap_out(p);
    }
}

}  // namespace
}  // namespace ril::test
