// Where the resort, the temple, the way to the sanctuary, the seal, the castle and the fountain
// stand the party by entry, what each build writes (warp points; never a revival town), and the
// resort's build after its story fight, which records its map id like any other.
#include <string>

#include "imafuku_fixture.hpp"

namespace ril::test {
namespace {

using SanctuaryBuilds = ImafukuTest;

TEST_F(SanctuaryBuilds, EachEntryStandsThePartyAndEveryBuildWritesItsKeys) {
    struct Case {
        const char* cls;
        int stage, entry, x, y, dir, view_x, view_y, lastmap;
        const char* warp;  // the warp point the build registers, or none
    } cases[] = {
        {"Map75_1", 103, 1, 517, 1305, 13, -197, -737, 178, "ruura_check108"},
        {"Map75_1", 105, 2, 877, 1305, 13, -557, -737, 178, "ruura_check108"},
        {"Map75_1", 103, 0, 3487, 1260, 5, -3167, -692, 178, "ruura_check108"},
        {"Map75_1", 105, 7, 3487, 1260, 5, -3167, -692, 178, "ruura_check108"},
        {"Map76_1", 113, 1, 832, 3240, 9, -512, -2672, 179, nullptr},
        {"Map76_1", 113, 0, 832, 945, 9, -512, -377, 179, nullptr},
        {"Map77_1", 100, 11, 877, 855, 9, -557, -287, 185, nullptr},
        {"Map77_1", 100, 10, 877, 2070, 1, -557, -1502, 185, nullptr},
        {"Map77_1", 100, 0, 922, 990, 9, -602, -422, 180, nullptr},
        {"Map78_1", 114, 0, 697, 765, 9, -377, -197, 186, "ruura_check109"},
        {"Map79_1", 114, 5, 697, 945, 1, -377, -377, 187, nullptr},
        {"Map80_1", 114, 31, 742, 810, 9, 320 - 742, 568 - 810, 198, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " entry " + std::to_string(c.entry));
        set_int("death_return", 23);
        set_int("ruura_check108", 0);
        set_int("ruura_check109", 0);
        place::PlaceLayer* p = build(c.cls, c.stage, c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc6_" + std::to_string(c.dir) + ".png");
        EXPECT_EQ(p->position(), (engine::Vec2{float(c.view_x), float(c.view_y)}));
        EXPECT_EQ(get_int("lastmap"), c.lastmap);
        if (c.warp) { EXPECT_EQ(get_int(c.warp), 1); }
        EXPECT_EQ(get_int("ruura_check108") + get_int("ruura_check109"), c.warp ? 1 : 0) << "no other warp point";
        EXPECT_EQ(get_int("death_return"), 23) << "no revival town here";
    }
}

TEST_F(SanctuaryBuilds, TheResortRecordsItsMapIdAndWarpAlsoAfterItsStoryFight) {
    set_int("lastmap", 412);
    set_int("ruura_check108", 0);
    set_int("battle_flg", 1);
    set_int("bposx", 877);
    set_int("bposy", 1305);
    set_int("bmove", 13);
    place::PlaceLayer* p = build("Map75_1", 104, 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(get_int("lastmap"), 178);
    EXPECT_EQ(get_int("ruura_check108"), 1);
    EXPECT_EQ(p->pc_x, 877);
    EXPECT_EQ(p->pc_y, 1305);
    EXPECT_EQ(get_int("battle_flg"), 0);
    EXPECT_EQ(get_int("start_pos"), 0);
}

}  // namespace
}  // namespace ril::test
