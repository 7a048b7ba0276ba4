/*
 * Checks the texts of the status page without a screen. Values are written to the store, and
 * Status_Texts gathers them into ready-made blocks of lines for one character. The page turning is
 * plain arithmetic on the sub-page number.
 */
#include "game/services/rules/MenuStatus.hpp"
#include "RulesFixture.hpp"

using namespace ril;
using namespace ril::menu_rules;

class MenuStatusTest : public RulesTest {};

TEST_F(MenuStatusTest, StatsPageShowsWhatTheNextLevelNeeds) {
    S("pw1", 12);
    S("sp1", 9);
    S("mi1", 8);
    S("max_hp1", 60);
    S("max_mp1", 10);
    S("at1", 20);
    S("df1", 15);
    S("lv1", 1);
    // With 12 of the 30 gathered, the last line shows 30 - 12 = 18.
    S("exp1", 12);
    // Character 1 leaves level 1 at 30 experience.
    EXPECT_EQ(Status_Texts(1).st_values,
              "： 12\n： 9\n： 8\n\n： 60\n： 10\n\n： 20\n： 15\n\n： 12\n： 18");
    // At level 99 the dash replaces the number, whatever the experience.
    S("lv1", 99);
    S("exp1", 9000000);
    EXPECT_EQ(Next_Level_Text(1), "-");
    EXPECT_TRUE(Status_Texts(1).st_values.ends_with("\n： -"));
}

TEST_F(MenuStatusTest, GearAbilitiesAndSpells) {
    set_string("item101", "Beginner's Rod");
    set_string("item602", "Attack+10%");
    set_string("item624", "No encounters");
    set_string("mahou1", "Tiny Cure");
    S("pc_buki2", 101);
    S("pc2_abi2", 2);
    S("pc2_abi6", 24);
    // Empty ability slots are skipped, while empty gear slots keep their line. Spell 21 opens the
    // second column.
    S("pc2_mahou1", 1);
    S("pc2_mahou21", 1);
    set_string("job2", "Priestess");
    const StatusTexts t = Status_Texts(2);
    EXPECT_EQ(t.job, "Priestess");
    EXPECT_EQ(t.eq_values, "： Beginner's Rod\n： \n： \n： \n： ");
    EXPECT_EQ(t.abi_text, "Attack+10%\nNo encounters\n");
    // Twenty lines a column; unlearned slots are empty lines.
    EXPECT_EQ(t.spell_text1, "Tiny Cure" + std::string(20, '\n'));
    EXPECT_EQ(t.spell_text2, "Tiny Cure" + std::string(20, '\n'));
    EXPECT_EQ(Status_Texts(3).abi_text, "");
}

TEST_F(MenuStatusTest, SubPagesWrap) {
    EXPECT_EQ(Status_Page_Turn(2, +1), 0);
    EXPECT_EQ(Status_Page_Turn(0, -1), 2);
    EXPECT_EQ(Status_Page_Turn(1, +1), 2);
    EXPECT_EQ(Status_Page_Turn(1, -1), 0);
}
