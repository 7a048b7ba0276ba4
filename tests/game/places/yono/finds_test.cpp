// The hidden items and chests of the shrine country: each gives its content once, keeps its
// mark while the bags are full, and marks the square it is opened from; a box stands 20 points
// below that square, and a hidden item shows no box at all.
#include <string>

#include "shrine_country_fixture.hpp"

namespace ril::test {
namespace {

using Finds = ShrineCountryTest;

TEST_F(Finds, EachGivesItsContentOnceAndWaitsForRoomInTheBags) {
    check_chests({
        {"Map81_1", 117, 0, 1147, 1485, 10, "item81_1_1", 0, 16},
        {"Map83_1", 117, 0, 1102, 1440, 1, "item83_1_1", 0, 15},
        {"Map83_1", 117, 0, 1012, 1305, 2, "item83_1_2", 0, 19},
        {"Map82_1", 117, 0, 607, 1215, 3, "item82_1_1", 0, 12},
        {"Map84_1", 117, 0, 697, 810, 1, "item84_1_1", 1200, 0},
        {"Map84_1", 117, 2, 472, 810, 2, "item84_1_2", 0, 16},
        {"Map84_1", 117, 2, 967, 1935, 3, "item84_1_3", 0, 13},
        {"Map84_1", 117, 4, 562, 945, 4, "item84_1_4", 0, 18},
        {"Map86_1", 117, 2, 2272, 1980, 1, "item86_1_1", 0, 18},
        {"Map86_1", 117, 2, 2362, 1980, 2, "item86_1_2", 0, 16},
    }, "gold2", {6, 7}, 7);
}

TEST_F(Finds, MarksStandOverTheSquareAndBoxesBelowIt) {
    struct Case { const char* cls; int entry, x, y, mark_x, mark_y; bool box; } cases[] = {
        {"Map81_1", 0, 1147, 1485, 1147, 1575, false}, {"Map83_1", 0, 1102, 1440, 1102, 1510, false},
        {"Map83_1", 0, 1012, 1305, 1012, 1375, false}, {"Map82_1", 0, 607, 1215, 607, 1285, false},
        {"Map84_1", 4, 562, 945, 562, 1015, true},     {"Map84_1", 2, 967, 1935, 967, 2005, true},
        {"Map86_1", 2, 2272, 1980, 2272, 2050, true},  {"Map86_1", 2, 2362, 1980, 2362, 2050, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
        fill_bags({6, 7}, 15);
        place::ContentPlace* p = at(c.cls, 117, c.entry);
        face_up_to(p, c.x, c.y);
        ASSERT_NE(p->kaiwa_no, 0);
        ASSERT_TRUE(g.shown(p->record().bikuri));
        EXPECT_EQ(p->record().bikuri->position(), (engine::Vec2{float(c.mark_x), float(c.mark_y)}));
        bool boxed = false;
        for (engine::Node* n : g.find_all_pictures("takara1.png"))
            boxed = boxed || n->position() == engine::Vec2{float(c.x), float(c.y - 20)};
        EXPECT_EQ(boxed, c.box);
        // With every bag full the box stays shut and the mark comes back.
        ok();
        tap_out(p);
        g.advance_seconds(0.3);
        EXPECT_TRUE(g.shown(p->record().bikuri));
        EXPECT_EQ(g.find_all_pictures("takara2.png").size(), 0u);
    }
}

TEST_F(Finds, TakingOneOfTheEstatesItemsLeavesTheOthersMark) {
    place::ContentPlace* p = at("Map83_1", 117, 0);
    face_up_to(p, 1102, 1440);
    ASSERT_EQ(p->kaiwa_no, 1);
    ok();
    tap_out(p);
    EXPECT_EQ(get_int("item83_1_1"), 1);
    EXPECT_EQ(get_int("item83_1_2"), 0);
    face_up_to(p, 1012, 1305);
    EXPECT_EQ(p->kaiwa_no, 2);
    EXPECT_TRUE(g.shown(p->record().bikuri));
}

TEST_F(Finds, TheMoneyChestIsHeldToTheCap) {
    set_int("max_gold", 5000);
    set_int("gold2", 4500);
    place::ContentPlace* p = at("Map84_1", 117, 0);
    face_up_to(p, 697, 810);
    ok();
    tap_out(p);
    EXPECT_EQ(get_int("gold2"), 5000);
    EXPECT_EQ(get_int("item84_1_1"), 1);
    EXPECT_EQ(g.find_all_pictures("takara2.png").size(), 1u);
}

}  // namespace
}  // namespace ril::test
