/*
 * Checks that the equipment menu promises what a change then delivers. Soubi_St_Set works out the
 * value a candidate would give, and Soubi_Equip records the piece with its bag position and
 * updates the derived values in the store. In both, id 0 stands for wearing nothing. The shop
 * preview applies the same stats to each party member.
 */
#include "game/services/rules/Equipment.hpp"
#include "game/services/rules/MenuEquipment.hpp"
#include "RulesFixture.hpp"
#include "game/core/recording_store.hpp"

#include <tuple>

using namespace ril;
using namespace ril::menu_rules;

class MenuEquipmentTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        seed();
    }
    // Kept apart from SetUp so that a test which switches to a recording store can lay down the
    // same base values again.
    void seed() {
        S("member", 1);
        S("member1", 1);
        S("pw1", 30);
        S("mi1", 10);
        S("old_sp1", 20);
        S("old_hp1", 100);
        S("old_mp1", 50);
        S("buki_at102", 20);
        S("buki_at105", 35);
        S("yoroi_df201", 4);
        S("yoroi_df202", 9);
        S("tate_df301", 3);
    }
    void bag(int c, std::vector<int> items) {
        S(keys::pc_item_cnt(c), static_cast<int>(items.size()));
        for (size_t i = 0; i < items.size(); ++i) S(keys::pc_item(c, static_cast<int>(i + 1)), items[i]);
    }
};

TEST_F(MenuEquipmentTest, WeaponPreviewMatchesTheRuleAfterEquipping) {
    S("pc1_abi1", 2);
    S("pc1_abi6", 16);  // slot 6 counts like the others
    S("pc_akuse1", 501);
    bag(1, {102, 501});
    S("akuse_pos1", 2);
    Soubi_St_Set3(1);
    // The preview takes id, character, kind, while Soubi_Equip takes kind, character, id. All of
    // these can pass as plain numbers, so mind the order.
    const SoubiPreview p = Soubi_St_Set(102, 1, kWeapon);
    EXPECT_EQ(p.st_new, 76);  // trunc(trunc(50 * 1.1) * 1.3) + 5
    EXPECT_EQ(p.st_old, I("at1"));
    ASSERT_TRUE(Soubi_Equip(kWeapon, 1, 102));
    EXPECT_EQ(I("at1"), 76);
    EXPECT_EQ(I("pc_buki1"), 102);
    EXPECT_EQ(I("buki_pos1"), 1);
    S("english", 1);
    // Id 0 previews taking the weapon off: 30 becomes 33, then 42.9 cut to 42, and the accessory's
    // 5 makes 47.
    EXPECT_EQ(Soubi_Preview_Text(kWeapon, Soubi_St_Set(0, 1, kWeapon)), "Attack : 76 → 47");
}

// An equipment change is one commit, and the derived values in it are those of the new piece.
TEST_F(MenuEquipmentTest, AChangeIsOneCommitWithItsDerivedValues) {
    auto& rec = ril_test::use_recording_store();
    seed();
    bag(1, {105, 202});
    Soubi_St_Set3(1);
    // Saves the starting state first, so that the log cleared below goes on to record the
    // equipment change alone.
    flush();
    for (auto [kind, id, stat, want] : {std::tuple{kWeapon, 105, "at1", 65}, {kArmour, 202, "df1", 19}}) {
        rec.clear_log();
        ASSERT_TRUE(Soubi_Equip(kind, 1, id));
        ASSERT_EQ(rec.commit_at.size(), 1u) << stat;
        // The commit comes after the last write, so no derived value is left waiting for a later
        // flush.
        EXPECT_EQ(rec.commit_at[0], rec.writes.size()) << stat;
        // The fallback of -1 tells a value missing from the saved state apart from a real one.
        // Attack is 30 + 35 = 65 and defence 10 + 9 = 19.
        EXPECT_EQ(ril_test::saved_int(ril_test::states_if_stopped(rec).back(), stat, -1), want) << stat;
    }
}

TEST_F(MenuEquipmentTest, DefencePreviewSwapsOnePiece) {
    bag(1, {201, 202, 301});
    ASSERT_TRUE(Soubi_Equip(kArmour, 1, 201));
    ASSERT_TRUE(Soubi_Equip(kShield, 1, 301));
    EXPECT_EQ(I("df1"), 17);
    // Only the previewed piece is exchanged: 10 + 9 + 3 = 22 keeps the shield, and taking the
    // shield off gives 10 + 4 = 14.
    EXPECT_EQ(Soubi_St_Set(202, 1, kArmour).st_new, 22);
    EXPECT_EQ(Soubi_St_Set(0, 1, kShield).st_new, 14);
}

TEST_F(MenuEquipmentTest, AccessoryPreviewNamesItsStat) {
    struct Case {
        int worn;  // accessory worn now (0 none)
        int id;    // previewed
        int st_kind, st_new;
    };
    // Taking an accessory off shows the stat that the worn one affected: from 519 to 0, speed goes
    // back to its base of 20. With nothing worn and nothing chosen there is no stat to show, and
    // the preview text is empty.
    const Case cases[] = {
        {0, 519, kStSpeed, 40},   {519, 0, kStSpeed, 20},   {0, 503, kStSpeed, 25},
        {0, 518, kStHp, 140},     {518, 0, kStHp, 100},     {0, 520, kStMp, 90},
        {0, 501, kStAttack, 35},  {501, 524, kStAttack, 30}, {0, 0, kStNone, 0},
        {0, 502, kStDefence, 15},
    };
    for (const Case& c : cases) {
        SetUp();
        S("pc_akuse1", c.worn);
        Soubi_St_Set3(1);
        const SoubiPreview p = Soubi_St_Set(c.id, 1, kAccessory);
        EXPECT_EQ(p.st_kind, c.st_kind) << c.worn << " -> " << c.id;
        EXPECT_EQ(p.st_new, c.st_new) << c.worn << " -> " << c.id;
    }
    S("pc_akuse1", 0);
    EXPECT_EQ(Soubi_Preview_Text(kAccessory, Soubi_St_Set(0, 1, kAccessory)), "");
}

TEST_F(MenuEquipmentTest, CandidatesAreWearableIdsOfTheKindOnce) {
    // Character 1 may wear 102 and 105 but not 101; the same sword twice is listed once.
    bag(1, {105, 102, 101, 102, 201, 1});
    // The list starts with 0, the choice to wear nothing, and then gives the ids in ascending
    // order although 105 comes first in the bag.
    EXPECT_EQ(Soubi_Set(kWeapon, 1), (std::vector<int>{0, 102, 105}));
    EXPECT_EQ(Soubi_Set(kArmour, 1), (std::vector<int>{0, 201}));
    EXPECT_EQ(Soubi_Set(kHelmet, 1), std::vector<int>{0});
    // Equipping a duplicated id records the first bag position holding it.
    ASSERT_TRUE(Soubi_Equip(kWeapon, 1, 102));
    // Sword 102 lies at positions 2 and 4, and the lower one is recorded.
    EXPECT_EQ(I("buki_pos1"), 2);
    // Not in the bag, not wearable, or the wrong kind: refused.
    EXPECT_FALSE(Soubi_Equip(kWeapon, 1, 110));
    EXPECT_FALSE(Soubi_Equip(kWeapon, 1, 101));
    EXPECT_FALSE(Soubi_Equip(kArmour, 1, 102));
    EXPECT_EQ(I("pc_buki1"), 102);
}

TEST_F(MenuEquipmentTest, RemovingStoresNothingWorn) {
    bag(1, {102});
    set_string("item0", "ー");
    set_string("item102", "Beginner's Sword");
    ASSERT_TRUE(Soubi_Equip(kWeapon, 1, 102));
    EXPECT_EQ(Soubi_Row_Labels(1)[0], "Beginner's Sword");
    ASSERT_TRUE(Soubi_Equip(kWeapon, 1, 0));
    // The id and the bag position must both go back to 0; a position left behind would still mark
    // that bag entry as worn.
    EXPECT_EQ(I("pc_buki1"), 0);
    EXPECT_EQ(I("buki_pos1"), 0);
    EXPECT_EQ(I("at1"), 30);
    EXPECT_EQ(Soubi_Row_Labels(1)[0], "ー");
}

TEST_F(MenuEquipmentTest, SomeCharactersKeepTheirGear) {
    for (int c : {5, 12, 13}) {
        bag(c, {201});
        EXPECT_FALSE(Soubi_Change_Allowed(c));
        // The armour is in the bag, yet the equip call refuses too, so the ban does not depend on
        // the menu asking Soubi_Change_Allowed first.
        EXPECT_FALSE(Soubi_Equip(kArmour, c, 201));
    }
    EXPECT_TRUE(Soubi_Change_Allowed(7));
}

TEST_F(MenuEquipmentTest, ShopPreviewPerMember) {
    S("member", 2);
    S("member2", 2);  // character 2 cannot wear sword 105
    Soubi_St_Set3(1);
    auto diffs = Shop_Preview(Menu_Party(), 105);
    EXPECT_TRUE(diffs[1].shown);
    EXPECT_TRUE(diffs[1].attack);
    // Nothing is worn yet, so the difference is the sword's whole attack of 35, and below it the
    // armour's whole defence of 9.
    EXPECT_EQ(diffs[1].diff, 35);
    EXPECT_FALSE(diffs[2].shown);
    diffs = Shop_Preview(Menu_Party(), 202);
    EXPECT_FALSE(diffs[1].attack);
    EXPECT_EQ(diffs[1].diff, 9);
    EXPECT_FALSE(Shop_Preview(Menu_Party(), 501)[1].shown);
    EXPECT_FALSE(Shop_Preview(Menu_Party(), 1)[1].shown);
}
