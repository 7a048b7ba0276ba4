/*
 * Checks how worn abilities decide the open slots, the weapon, maximum HP and the encounter flag,
 * on a two-member party kept in the store. A test writes a member's slots with wear, makes one
 * change through Abi_Slot_Set and reads the resulting keys back. Store keys number the slots from
 * 1, while Abi_Slot_Set counts them from 0 and takes a party position rather than a character. An
 * ability is offered and set as its number plus 600, so 605 is stored as 5, and 0 empties the
 * slot.
 */
#include "game/services/rules/MenuAbilities.hpp"
#include "RulesFixture.hpp"

using namespace ril;
using namespace ril::menu_rules;

class AbilitiesTest : public RulesTest {
protected:
    void SetUp() override {
        // Has to run first: it installs a new store, and party keys written before it would be
        // lost.
        RulesTest::SetUp();
        S("member", 2);
        S("member1", 1);
        S("member2", 2);
    }
    // Pads to six slots with 0, so nothing from an earlier call stays worn. It writes the keys
    // directly, without applying the slot rule or recomputing any value.
    void wear(int c, std::vector<int> slots) {
        for (int s = 1; s <= 6; ++s) S(keys::pc_abi(c, s), s <= static_cast<int>(slots.size()) ? slots[static_cast<size_t>(s - 1)] : 0);
    }
    std::vector<int> slots(int c) {
        std::vector<int> out;
        for (int s = 1; s <= 6; ++s) out.push_back(I(keys::pc_abi(c, s)));
        return out;
    }
};

TEST_F(AbilitiesTest, OpenSlots) {
    wear(1, {1, 2});
    EXPECT_EQ(Abi_Slot_Rows(1), 3);
    wear(1, {4});
    EXPECT_EQ(Abi_Slot_Rows(1), 5);
    wear(1, {1, 11});
    EXPECT_EQ(Abi_Slot_Rows(1), 6);
}

TEST_F(AbilitiesTest, SlotRuleOnRemoval) {
    // Can be taken before the slots are written: the worn abilities are read from the store at the
    // time of the change.
    const MenuParty party = Menu_Party();
    // Removing 11 with 4 in slot 1 empties only slot 6.
    wear(1, {4, 11, 2, 3, 5, 6});
    Abi_Slot_Set(party, 1, 1, 0);
    EXPECT_EQ(slots(1), (std::vector<int>{4, 0, 2, 3, 5, 0}));
    // Removing the only 4 empties slots 4-6 at once.
    wear(1, {4, 1, 2, 3, 5, 6});
    Abi_Slot_Set(party, 1, 0, 0);
    EXPECT_EQ(slots(1), (std::vector<int>{0, 1, 2, 0, 0, 0}));
    // Removing 11 when the only 4 sat in slot 6: slots 4 and 5 close too.
    wear(1, {11, 1, 2, 3, 5, 4});
    // Slot 6 closes with the 11 and takes the 4 with it, so nothing is left to hold slots 4 and 5
    // open.
    Abi_Slot_Set(party, 1, 0, 0);
    EXPECT_EQ(slots(1), (std::vector<int>{0, 1, 2, 0, 0, 0}));
}

TEST_F(AbilitiesTest, NoEncounterFlagFollowsWhoWearsIt) {
    const MenuParty party = Menu_Party();
    wear(1, {});
    wear(2, {});
    Abi_Slot_Set(party, 1, 0, 624);
    EXPECT_EQ(I("encount_cancel"), 1);
    Abi_Slot_Set(party, 2, 2, 624);
    Abi_Slot_Set(party, 1, 0, 0);
    EXPECT_EQ(I("encount_cancel"), 1);  // member 2 still wears it
    Abi_Slot_Set(party, 2, 2, 0);
    EXPECT_EQ(I("encount_cancel"), 0);
}

TEST_F(AbilitiesTest, HolySwordNeedsAbility26) {
    struct Case {
        int character;
        bool blessed;
        bool keeps;
    };
    const Case cases[] = {{1, false, false}, {1, true, true}, {6, true, true}, {6, false, false},
                          {7, false, true},  {2, true, false}};
    for (const Case& c : cases) {
        // Each case needs a fresh store, or the sword and attack of the last one would carry over.
        SetUp();
        S("member1", c.character);
        set_bool(keys::jobchange(c.character), c.blessed);
        S(keys::worn(keys::Equip::Buki, c.character), 113);
        S(keys::worn_pos(keys::Equip::Buki, c.character), 2);
        S("buki_at113", 60);
        S(keys::pw(c.character), 10);
        wear(c.character, {26, 2});
        const MenuParty party = Menu_Party();
        const std::vector<int> off = Abi_Slot_Set(party, 1, 0, 0);
        EXPECT_EQ(I(keys::worn(keys::Equip::Buki, c.character)), c.keeps ? 113 : 0) << c.character;
        EXPECT_EQ(I(keys::worn_pos(keys::Equip::Buki, c.character)), c.keeps ? 2 : 0) << c.character;
        // Attack is recomputed from strength alone once the sword is gone (ability 2 still worn).
        EXPECT_EQ(I(keys::at(c.character)), c.keeps ? 77 : 11) << c.character;
        EXPECT_EQ(off.empty(), c.keeps) << c.character;
    }
}

TEST_F(AbilitiesTest, CandidatesAndMpMode) {
    set_bool("abi_get2", true);
    set_bool("abi_get4", true);
    set_bool("abi_get24", true);
    wear(1, {2});
    wear(2, {4});
    // Own abilities are not offered again; one worn by another member is.
    EXPECT_EQ(Abi_Set(1), (std::vector<int>{0, 604, 624}));
    EXPECT_EQ(Abi_Set(2), (std::vector<int>{0, 602, 624}));
    wear(1, {23, 18});
    EXPECT_EQ(Mp_Abi_Check(1), 2);
    wear(1, {23});
    EXPECT_EQ(Mp_Abi_Check(1), 1);
    EXPECT_EQ(Mp_Abi_Check(2), 0);
}

TEST_F(AbilitiesTest, SettingAnAbilityRecomputesDerivedValues) {
    S("pw1", 30);
    S("old_hp1", 950);
    S("now_hp1", 950);
    wear(1, {});
    Abi_Slot_Set(Menu_Party(), 1, 0, 605);  // HP+10%
    EXPECT_EQ(I("pc1_abi1"), 5);
    // 950 plus 10% is 1045, so the cap of 999 applies; removal goes back to old_hp1 instead of
    // taking 10% off 999.
    EXPECT_EQ(I("max_hp1"), 999);
    Abi_Slot_Set(Menu_Party(), 1, 0, 0);
    EXPECT_EQ(I("max_hp1"), 950);
    EXPECT_EQ(I("now_hp1"), 950);
    // A slot outside 0-5 or a member not shown changes nothing.
    EXPECT_TRUE(Abi_Slot_Set(Menu_Party(), 1, 6, 605).empty());
    EXPECT_TRUE(Abi_Slot_Set(Menu_Party(), 3, 0, 605).empty());
    EXPECT_EQ(I("pc1_abi1"), 0);
}
