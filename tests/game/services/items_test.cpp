/*
 * Covers what the menu does with a character's bag, stored as a count plus item ids at positions
 * that start at 1. Worn gear is recorded by bag position in separate keys, so an item that leaves
 * the bag must also move the recorded positions behind it. Using, giving and throwing return a
 * result with a done flag and a message, and a refusal leaves the bag as it was. Random rolls are
 * scripted, which makes the healed and added amounts exact.
 */
#include "game/services/rules/MenuItems.hpp"
#include "RulesFixture.hpp"

using namespace ril;
using namespace ril::menu_rules;

class ItemsTest : public RulesTest {
protected:
    // The table-driven tests call this again for each case, so that HP, MP and the other values
    // set here do not carry over from the case before.
    void SetUp() override {
        RulesTest::SetUp();
        S("max_item", 15);
        S("member", 2);
        S("member1", 1);
        S("member2", 2);
        set_string("pcname1", "Sid");
        set_string("pcname2", "Lucie");
        S("english", 1);
        for (int c : {1, 2}) {
            S(keys::now_hp(c), 50);
            S(keys::max_hp(c), 100);
            S(keys::now_mp(c), 5);
            S(keys::max_mp(c), 40);
        }
    }
    // Writes the count and just the positions in use. After a longer bag, old ids stay in the
    // store beyond the count, so readers must stop at the count.
    void bag(int c, std::vector<int> items) {
        S(keys::pc_item_cnt(c), static_cast<int>(items.size()));
        for (size_t i = 0; i < items.size(); ++i) S(keys::pc_item(c, static_cast<int>(i + 1)), items[i]);
    }
    std::vector<int> bag_of(int c) {
        std::vector<int> out;
        for (int p = 1; p <= I(keys::pc_item_cnt(c)); ++p) out.push_back(I(keys::pc_item(c, p)));
        return out;
    }
};

TEST_F(ItemsTest, PagesOfFive) {
    struct Case {
        int items, max_page, rows_on_last;
    };
    // A full page does not open another: 5 items still end on page 0, and the sixth opens page 1
    // with one row. An empty bag has page 0 with no rows.
    for (Case c : {Case{0, 0, 0}, Case{5, 0, 5}, Case{6, 1, 1}, Case{10, 1, 5}, Case{15, 2, 5}}) {
        bag(1, std::vector<int>(static_cast<size_t>(c.items), 1));
        EXPECT_EQ(Bag_Max_Page(1), c.max_page) << c.items;
        EXPECT_EQ(Bag_Rows(1, c.max_page).size(), static_cast<size_t>(c.rows_on_last)) << c.items;
    }
    bag(1, {1, 3, 102, 4, 5, 501});
    S("akuse_pos1", 6);
    auto rows = Bag_Rows(1, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].position, 6);
    EXPECT_EQ(rows[0].icon, 5);
    EXPECT_TRUE(rows[0].equipped);
    // Row 2 of page 0 is position 3, weapon 102. It is gear, but no key records its position as
    // worn, so it is not marked.
    EXPECT_FALSE(Bag_Rows(1, 0)[2].equipped);
    EXPECT_TRUE(Bag_Rows(1, 5).empty());
}

TEST_F(ItemsTest, RemovingPositionThreeShiftsTheAccessoryUp) {
    bag(1, {1, 3, 6, 8, 501});
    S("akuse_pos1", 5);
    S("buki_pos1", 2);
    item_delete(1, 3);
    EXPECT_EQ(bag_of(1), (std::vector<int>{1, 3, 8, 501}));
    // The accessory sat behind the removed position 3 and moves from 5 to 4. The weapon at 2 sat
    // in front of it and must stay.
    EXPECT_EQ(I("akuse_pos1"), 4);
    EXPECT_EQ(I("buki_pos1"), 2);
}

TEST_F(ItemsTest, HealingItemsRollAndCap) {
    struct Case {
        int item;
        std::uint32_t roll;
        int hp, mp, amount;
        const char* message;
    };
    // The target starts at 50 of 100 HP and 5 of 40 MP. The amount reported is the one rolled, not
    // the gain after the cap: item 4 reports 44 although MP rises by only 35.
    const Case cases[] = {
        {1, 7, 100, 5, 52, "Lucie HP has healed 52"},  // 50 + 45 + 7 capped at 100
        {1, 15, 95, 5, 45, "Lucie HP has healed 45"},  // roll mod 15
        {2, 0, 100, 5, 9999, "Lucie HP has healed All"},
        {4, 14, 50, 40, 44, "Lucie MP has healed 44"},
        {5, 0, 100, 40, 0, "Lucie HP and MP has healed All"},
        {19, 0, 100, 40, 0, "Lucie HP and MP has healed All"},
    };
    for (const Case& c : cases) {
        SetUp();
        bag(1, {c.item, 3});
        script({c.roll});
        // The arguments are the user, the position in the user's bag, and the target. Here member
        // 1 spends the item at position 1 on member 2.
        const ItemResult r = Item_Use(1, 1, 2);
        EXPECT_TRUE(r.done) << c.item;
        EXPECT_TRUE(r.hpmp_changed);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.amount, c.amount) << c.item;
        EXPECT_EQ(I("now_hp2"), c.hp) << c.item;
        EXPECT_EQ(I("now_mp2"), c.mp) << c.item;
        EXPECT_EQ(bag_of(1), std::vector<int>{3}) << "used item leaves the user's bag";
    }
}

TEST_F(ItemsTest, RefusedItemIsNotConsumed) {
    bag(1, {1, 10, 9});
    // An HP of 0 is what counts as knocked out, for the potion as well as for the revival stone.
    S("now_hp2", 0);
    EXPECT_FALSE(Item_Use(1, 1, 2).done);  // potion on a knocked-out member
    // The call can be repeated to read its message because the refusal above consumed nothing.
    EXPECT_EQ(Item_Use(1, 1, 2).message, "Unusable to knocked out\ncharacters.");
    EXPECT_FALSE(Item_Use(1, 2, 1).done);  // revival stone on a living one
    EXPECT_EQ(Item_Use(1, 2, 1).message, "Usable only to knocked out\ncharacters.");
    EXPECT_EQ(Item_Use(1, 3, 1).message, "This item can't be used.");
    EXPECT_FALSE(Item_Use(1, 7, 1).done);  // past the bag
    EXPECT_EQ(bag_of(1), (std::vector<int>{1, 10, 9}));
    EXPECT_EQ(I("now_hp1"), 50);

    const ItemResult r = Item_Use(1, 2, 2);
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.message, "Lucie is revived");
    EXPECT_EQ(I("now_hp2"), 100);
    // The stone at position 2 is used up and item 9 closes the gap, moving from position 3 to 2.
    EXPECT_EQ(bag_of(1), (std::vector<int>{1, 9}));
}

TEST_F(ItemsTest, SeedsAddThreeToFiveAndRecompute) {
    struct Case {
        int item;
        const char* base;
        const char* derived;
        std::uint32_t roll;
        int x;
    };
    // The gain is 3 plus the roll modulo 3, so a roll of 5 gives 3 + 2 = 5 and a roll of 3 wraps
    // round to 3.
    const Case cases[] = {
        {12, "old_sp1", "sp1", 0, 3},     {13, "old_mp1", "max_mp1", 1, 4}, {14, "mi1", "df1", 2, 5},
        {15, "old_hp1", "max_hp1", 5, 5}, {16, "pw1", "at1", 3, 3},
    };
    for (const Case& c : cases) {
        SetUp();
        S("old_sp1", 10);
        S("old_mp1", 20);
        S("mi1", 10);
        S("old_hp1", 100);
        S("pw1", 10);
        S("now_hp1", 100);
        bag(1, {c.item});
        script({c.roll});
        const int before = I(c.base);
        const ItemResult r = Item_Use(1, 1, 1);
        ASSERT_TRUE(r.done) << c.item;
        EXPECT_EQ(r.amount, c.x);
        EXPECT_EQ(I(c.base), before + c.x) << c.item;
        // No multiplier or accessory: the derived value follows the base exactly.
        EXPECT_EQ(I(c.derived), before + c.x) << c.item;
        EXPECT_FALSE(r.hpmp_changed);
    }
    // The HP seed raises the maximum but not the current HP.
    EXPECT_EQ(I("now_hp1"), 100);
}

TEST_F(ItemsTest, EquippedGearCannotBeGivenOrThrown) {
    bag(1, {1, 102});
    // What blocks giving and throwing is the recorded position: entry 2 is the worn weapon because
    // buki_pos1 says 2.
    S("buki_pos1", 2);
    EXPECT_EQ(Item_Give(1, 2, 2).message, "This item is already equipped.");
    EXPECT_EQ(Item_Throw_Refusal(1, 2), "This item is already equipped.");
    EXPECT_FALSE(Item_Throw(1, 2).done);
    EXPECT_EQ(bag_of(1), (std::vector<int>{1, 102}));
    EXPECT_EQ(I("pc2_item_cnt"), 0);
}

TEST_F(ItemsTest, GivingChecksTheReceiver) {
    bag(1, {3, 1});
    S("akuse_pos1", 2);
    // Fills the receiver to the "max_item" limit of 15 set in SetUp, so one more item has no room.
    bag(2, std::vector<int>(15, 8));
    EXPECT_EQ(Item_Give(1, 1, 2).message, "You can't carry anymore items.");
    bag(2, {8});
    EXPECT_EQ(Item_Give(1, 1, 1).message, "You can't give this to the same\nperson.");
    set_string("item3", "Antidote");
    S("now_hp2", 0);  // a knocked-out member can receive
    const ItemResult r = Item_Give(1, 1, 2);
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.message, "Sid passed Antidote.");
    EXPECT_EQ(bag_of(2), (std::vector<int>{8, 3}));
    EXPECT_EQ(bag_of(1), std::vector<int>{1});
    // Giving away position 1 shifts the rest of the giver's bag, so the recorded accessory
    // position drops from 2 to 1.
    EXPECT_EQ(I("akuse_pos1"), 1);
}

TEST_F(ItemsTest, ThrowingAway) {
    bag(1, {3, 1});
    set_string("item3", "Antidote");
    const ItemResult r = Item_Throw(1, 1);
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.message, "Sid threw out Antidote");
    EXPECT_EQ(bag_of(1), std::vector<int>{1});
}

TEST_F(ItemsTest, GearDescriptionAndWearMarks) {
    set_string("item_data1", "Heals a little.");
    set_string("item_data102", "A light sword.");
    S("buki_at102", 8);
    EXPECT_EQ(Item_Describe(1), "Heals a little.");
    // For gear, a second line with the stored stat is added to the description; item 1 above gets
    // its text alone.
    EXPECT_EQ(Item_Describe(102), "A light sword.\nAT 8");
    EXPECT_EQ(Item_Use_Kind(6), ItemUse::Warp);
    EXPECT_EQ(Item_Use_Kind(7), ItemUse::Escape);
    EXPECT_EQ(Item_Use_Kind(102), ItemUse::Unusable);
    // Weapon 108 needs the blessing for character 1; character 2 cannot wear it at all.
    auto marks = Item_Wear_Marks(Menu_Party(), 108);
    EXPECT_TRUE(marks[1].cannot_wear);
    EXPECT_TRUE(marks[1].needs_blessing);
    EXPECT_TRUE(marks[2].cannot_wear);
    EXPECT_FALSE(marks[2].needs_blessing);
    // Item 1 is not gear, so nobody is marked as unable to wear it.
    EXPECT_FALSE(Item_Wear_Marks(Menu_Party(), 1)[1].cannot_wear);
}
