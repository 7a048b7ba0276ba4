// The scripted battle's own rules: spread, item classes, acting order, enemy targets, message
// heights.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "engine/random.hpp"
#include "game/battle/scripted/ScriptedRules.hpp"
#include "game/battle/view/MessagePlacement.hpp"

namespace ril::scripted {
namespace {

// Gives each test a random source with an empty script, to which it pushes the draws in the order
// the rule takes them. The engine owns the source and rng merely points into it, so rng must not
// be used once a test has installed another source.
class ScriptedRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto r = std::make_unique<engine::ScriptedRandom>(std::deque<std::uint32_t>{});
        // The pointer has to be taken before the move, which leaves r empty.
        rng = r.get();
        engine::set_random_source(std::move(r));
    }
    void TearDown() override { engine::set_random_source(std::make_unique<engine::SeededRandom>(1)); }
    engine::ScriptedRandom* rng = nullptr;
};

// The second draw is reduced by a tenth of the value and the first picks the direction. For 45 the
// tenth is 4: 3 moves the result by 3, and 4 % 4 = 0 leaves 45. The draw 0x80000003 also leaves 3,
// but just as an unsigned number; a signed remainder would be -3 and give 48.
TEST_F(ScriptedRulesTest, SpreadVariesByATenth) {
    struct Case {
        int v;
        std::uint32_t sign, r;
        int want;
    } cases[] = {
        {45, 1, 3, 48},   {45, 0, 3, 42},   {45, 7, 4, 45},  {45, 2, 0x80000003u, 42},
        {275, 1, 26, 301}, {275, 0, 26, 249}, {275, 0, 27, 275},
        {20, 1, 1, 21},   {0, 1, 5, 0},
    };
    for (const Case& c : cases) {
        rng->push(c.sign);
        rng->push(c.r);
        EXPECT_EQ(Random_damage_Plus(c.v), c.want) << c.v << " " << c.sign << " " << c.r;
    }
}

// Below 10 a tenth is 0 and from 10 to 19 it is 1, whose remainder is 0, so there is no room to
// vary.
TEST_F(ScriptedRulesTest, SmallValuesDoNotVary) {
    for (int v = 1; v <= 19; ++v)
        for (std::uint32_t r : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
            rng->push(r);
            rng->push(r + 7);
            EXPECT_EQ(Random_damage_Plus(v), v) << v;
        }
}

TEST_F(ScriptedRulesTest, SpreadStaysInItsRangeOnAnySource) {
    engine::set_random_source(std::make_unique<engine::SeededRandom>(99));
    for (int i = 0; i < 2000; ++i) {
        int a = Random_damage_Plus(45), b = Random_damage_Plus(275);
        ASSERT_GE(a, 42);
        ASSERT_LE(a, 48);
        ASSERT_GE(b, 249);
        ASSERT_LE(b, 301);
    }
}

// Attack less defence, raised to 1 when it is 0 (9 - 9) or negative (5 - 89).
TEST(ScriptedRules, AttackBaseIsAtLeastOne) {
    EXPECT_EQ(attack_base(30, 9), 21);
    EXPECT_EQ(attack_base(9, 9), 1);
    EXPECT_EQ(attack_base(5, 89), 1);
}

// Effect 0 alone does not tell a class: item 4 has it in class 1, as do the items of classes 3 and
// 4. Item 0 gives class 4 instead of failing.
TEST(ScriptedRules, ItemClasses) {
    struct Case {
        int item, syurui, kind, effect;
    } cases[] = {
        {1, 1, 8, 1},     {4, 1, 8, 0},    {10, 1, 8, 9},    {126, 1, 8, 2},  {145, 1, 7, 4},
        {107, 2, 3, 30},  {109, 2, 5, 70}, {118, 2, 2, 40},  {144, 2, 1, 38}, {6, 3, 8, 0},
        {11, 3, 8, 0},    {17, 3, 8, 0},   {102, 4, 8, 0},   {202, 4, 8, 0},  {0, 4, 8, 0},
        {19, 4, 8, 0},
    };
    for (const Case& c : cases) {
        ItemClass k = Dougu_Syurui(c.item);
        EXPECT_EQ(k.syurui, c.syurui) << c.item;
        EXPECT_EQ(k.kind, c.kind) << c.item;
        EXPECT_EQ(k.effect, c.effect) << c.item;
    }
}

TEST(ScriptedRules, ActingOrderFastestFirstPartyBeforeEnemiesOnTies) {
    std::array<int, kSlots> speed{};
    std::array<bool, kSlots> present{};
    speed[1] = 9, speed[2] = 61, speed[5] = 9, speed[6] = 61, speed[7] = 3;
    present[1] = present[2] = present[5] = present[6] = present[7] = true;
    EXPECT_EQ(acting_order(speed, present), (std::vector<int>{2, 6, 1, 5, 7}));
    // Slots that are not in the fight never act, whatever their speed.
    speed[3] = 100;
    // An absent slot is left out of the list, not moved to its end, so the order shrinks to four
    // entries.
    present[7] = false;
    EXPECT_EQ(acting_order(speed, present), (std::vector<int>{2, 6, 1, 5}));
}

TEST_F(ScriptedRulesTest, EnemyTargetsOnlyLivingMembers) {
    std::array<int, 5> hp{0, 10, 10, 10, 10};
    EXPECT_EQ(enemy_target(1, hp), 1);
    EXPECT_EQ(rng->left(), 0u);  // a party of one draws nothing
    hp[1] = 0;
    rng->push(0);  // member 1: down, draw again
    rng->push(1);
    EXPECT_EQ(enemy_target(2, hp), 2);
    rng->push(3);  // 3 % 3 + 1 = 1: down
    rng->push(5);  // 5 % 3 + 1 = 3
    EXPECT_EQ(enemy_target(3, hp), 3);
    rng->push(7);  // (7 & 3) + 1 = 4
    EXPECT_EQ(enemy_target(4, hp), 4);
    // Nobody left: no target instead of drawing for ever.
    EXPECT_EQ(enemy_target(4, {0, 0, 0, 0, 0}), 0);
    // The party size bounds the choice: members 2 to 4 have HP here, but a party of one has just
    // slot 1, which is down.
    EXPECT_EQ(enemy_target(1, {0, 0, 9, 9, 9}), 0);
}

TEST(ScriptedRules, EnemyTable) {
    const EnemyRow* palpy = enemy_row(1);
    ASSERT_TRUE(palpy);
    EXPECT_EQ(palpy->hp, 18);
    EXPECT_EQ(palpy->df, 9);
    EXPECT_EQ(palpy->sp, 9);
    const EnemyRow* big = enemy_row(55);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->hp, 145);
    EXPECT_EQ(big->df, 89);
    EXPECT_EQ(big->sp, 61);
    // An id that has no row gives a null pointer, so a caller has to test it before reading
    // values.
    EXPECT_EQ(enemy_row(2), nullptr);
}

// Each line break lifts the text by 38, from 682 to 644, 606 and 568. Three breaks are the limit,
// so six lines stand as high as four.
TEST(MessagePlacement, HeightFollowsTheLineBreaks) {
    struct Case {
        const char* text;
        int y;
    } cases[] = {{"", 682}, {"one", 682}, {"a\nb", 644}, {"a\nb\nc", 606}, {"a\nb\nc\nd", 568},
                 {"a\nb\nc\nd\ne\nf", 568}};
    for (const Case& c : cases) EXPECT_EQ(battle::view::message_y(c.text, {}), c.y) << c.text;
    // Stored heights replace the built-in ones and are picked by the number of breaks: three
    // breaks take the fourth value.
    battle::view::MessageHeights stored{682, 600, 500, 400};
    EXPECT_EQ(battle::view::message_y("a\nb\nc\nd", stored), 400);
}

}  // namespace
}  // namespace ril::scripted
