// The empty shrine and the closed underground path off the second world map: one arrival each,
// the guard's one line and his animation held while the menu is open.
#include <string>

#include "shrine_country_fixture.hpp"

namespace ril::test {
namespace {

using FarShrines = ShrineCountryTest;

TEST_F(FarShrines, AnyEntryArrivesAtTheOnePoint) {
    // The view keeps the hero at one screen point, (320 - x, 568 - y). For 967, 900 that is -647,
    // -332, and for 517, 945 it is -197, -377.
    struct Case { const char* cls; int entry, x, y, dir, view_x, view_y, map_id; } cases[] = {
        {"Map89_1", 0, 967, 900, 9, -647, -332, 219}, {"Map89_1", 3, 967, 900, 9, -647, -332, 219},
        {"Map90_1", 0, 517, 945, 13, -197, -377, 220}, {"Map90_1", 2, 517, 945, 13, -197, -377, 220},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.entry));
        place::ContentPlace* p = at(c.cls, 117, c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), leader_picture(c.dir));
        EXPECT_EQ(p->position(), (engine::Vec2{float(c.view_x), float(c.view_y)}));
        EXPECT_EQ(get_int("lastmap"), c.map_id);
        EXPECT_EQ(g.music(), "bgm_f6.mp3");
    }
}

TEST_F(FarShrines, TheGuardAnswersOneLineAndTheEmptyShrineNone) {
    place::ContentPlace* p = at("Map90_1", 117, 0);
    face_up_to(p, 1012, 1125);
    ASSERT_EQ(p->kaiwa_no, 1);
    // The mark appears 90 above the point given to face_up_to, 1125 + 90 = 1215.
    EXPECT_EQ(p->record().bikuri->position(), (engine::Vec2{1012, 1215}));
    ok();
    EXPECT_EQ(p->kaiwa_max, 1);
    next();
    expect_walks_again(p);

    place::ContentPlace* shrine = at("Map89_1", 117, 0);
    // Nobody is there to answer, so the press must leave the line count at 0 and the window
    // hidden.
    ok();
    EXPECT_EQ(shrine->kaiwa_cnt, 0);
    EXPECT_FALSE(g.shown(shrine->record().mes_window));
}

// An empty animation name means the guard is held. The place is not rebuilt in between, so
// clearing "menu" alone has to bring "FRONT1" back; the 0.3 s gives the running place time to
// notice each change.
TEST_F(FarShrines, TheMenuHoldsTheGuardAndClosingItRestartsHim) {
    place::ContentPlace* p = at("Map90_1", 117, 0);
    const auto& hum = p->rec().hum;
    set_int("menu", 1);
    flush();
    g.advance_seconds(0.3);
    EXPECT_EQ(hum[1]->anime(), "");
    set_int("menu", 0);
    flush();
    g.advance_seconds(0.3);
    EXPECT_EQ(hum[1]->anime(), "FRONT1");
}

}  // namespace
}  // namespace ril::test
