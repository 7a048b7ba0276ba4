// The north fountains of both chapters: the spring restores the living as often as the party
// asks and is free; the third chapter's clearing stands the party on one start whatever the entry
// and registers its warp point.
#include <string>

#include "imafuku_fixture.hpp"

namespace ril::test {
namespace {

using NorthFountain = ImafukuTest;

TEST_F(NorthFountain, TheSpringRestoresTheLivingAnyNumberOfTimesForNothing) {
    struct Case { const char* cls; int stage, leader, fallen; const char* purse; } cases[] = {
        {"Map78_1", 114, 6, 7, "gold2"}, {"Map108_1", 127, 1, 2, "gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        party({c.leader, c.fallen}, 300, 40, 90, 5);
        set_int(keys::now_hp(c.fallen), 0);
        set_int(c.purse, 77);
        place::PlaceLayer* p = build(c.cls, c.stage, 0);
        for (int visit = 0; visit < 3; ++visit) {
            SCOPED_TRACE(visit);
            set_int(keys::now_hp(c.leader), 40);
            set_int(keys::now_mp(c.leader), 5);
            flush();
            look(p, 652, 1035, 9);
            ASSERT_EQ(p->kaiwa_no, 1);
            ok();
            EXPECT_EQ(get_int(keys::now_hp(c.leader)), 300);
            EXPECT_EQ(get_int(keys::now_mp(c.leader)), 90);
            EXPECT_EQ(get_int(keys::now_hp(c.fallen)), 0) << "the fallen stay down";
            EXPECT_EQ(get_int(keys::now_mp(c.fallen)), 5);
            EXPECT_EQ(get_int(c.purse), 77);
            tap_out(p);
        }
    }
}

TEST_F(NorthFountain, EveryEntryStartsInTheClearingAndRegistersTheWarpPoint) {
    for (int entry : {0, 1, 7}) {
        SCOPED_TRACE(entry);
        set_int("ruura_check34", 0);
        auto* p = static_cast<place::ContentPlace*>(build("Map108_1", 127, entry));
        EXPECT_EQ(p->pc_x, 697);
        EXPECT_EQ(p->pc_y, 765);
        EXPECT_EQ(p->position(), (engine::Vec2{-377, -197}));
        EXPECT_EQ(get_int("ruura_check34"), 1);
        EXPECT_EQ(get_int("lastmap"), 253);
    }
}

}  // namespace
}  // namespace ril::test
