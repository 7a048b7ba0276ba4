#include "game/services/rules/MenuParty.hpp"
#include "RulesFixture.hpp"

using namespace ril::menu_rules;

class MenuPartyTest : public RulesTest {};

TEST_F(MenuPartyTest, SlotsFollowTheStoredParty) {
    S("member", 1);
    S("member1", 1);
    auto p = Menu_Party();
    EXPECT_EQ(p.pc_end, 2);
    EXPECT_EQ(p.character(1), 1);
    EXPECT_FALSE(p.has_slot(2));
    // Guests 12 and 13 are ordinary slots; an out-of-range count never walks past slot 4.
    S("member", 9);
    S("member2", 12);
    S("member3", 13);
    p = Menu_Party();
    EXPECT_EQ(p.pc_end, 5);
    EXPECT_EQ(p.character(3), 13);
    EXPECT_EQ(p.character(5), 0);
    // A count of 0 or below is the leader alone: the menu always has a member to show.
    S("member", -2);
    EXPECT_EQ(Menu_Party().pc_end, 2);
}

TEST_F(MenuPartyTest, ArenaShowsSlotOneOnly) {
    S("member", 4);
    S("story_flg", 37);
    S("map24flg", 1);
    EXPECT_EQ(Menu_Party().pc_end, 2);
    S("map24flg", 0);
    EXPECT_EQ(Menu_Party().pc_end, 5);
}

TEST(MenuPaging, MaxPage) {
    struct Case {
        int count, per, max;
    };
    for (Case c : {Case{0, 5, 0}, Case{1, 5, 0}, Case{5, 5, 0}, Case{6, 5, 1}, Case{10, 5, 1}, Case{15, 5, 2},
                   Case{12, 12, 0}, Case{13, 12, 1}}) {
        EXPECT_EQ(Get_Max_Page(c.count, c.per), c.max) << c.count << "/" << c.per;
    }
}

TEST_F(MenuPartyTest, ClosingFromTheTopLetsThePlaceRunAgain) {
    Menu_Open();
    EXPECT_EQ(I("menu"), 1);
    S("eventstop", 1);
    S("animestop", 1);
    Menu_Close();
    EXPECT_EQ(I("menu"), 0);
    EXPECT_EQ(I("eventstop"), 0);
    EXPECT_EQ(I("animestop"), 0);
}
