// The effect steps of actions: the order of their draws, reflection and the support targets.
#include "BattleFixture.hpp"
#include "game/battle/rules/Rules.hpp"

namespace ril::battle::test {
namespace {

using ActionSteps = BattleTest;

TEST_F(ActionSteps, AttackOnEveryEnemyRollsCriticalThenOneSpreadPerEnemy) {
    field(1, 3);
    b.now_pc = 1;
    b.ktype[1] = 1;
    b.khani[1] = 1;
    b.at[1] = 100;
    b.e_hp[6] = 0;  // fallen enemies are not hit
    b.mes = "P1の攻撃";
    b.mes_wait = true;
    // The first draw settles the critical. Each living enemy then takes two: 1 adds and 0
    // subtracts, and the next gives the amount, so a base of 100 becomes 100 + 3 = 103 and 100 - 2
    // = 98.
    script({1, /*slot 5*/ 1, 3, /*slot 7*/ 0, 2});
    Player_event_set(b);
    EXPECT_EQ(b.critical, 1);
    EXPECT_EQ(b.damage[5], 103);
    EXPECT_EQ(b.damage[6], 0);
    EXPECT_EQ(b.damage[7], 98);
    EXPECT_EQ(b.mes, "P1の攻撃\nE5に103ダメージを与えた\nE7に98ダメージを与えた");
    EXPECT_EQ(b.mes_step, 2);
    EXPECT_TRUE(b.anime_flg);
    EXPECT_FALSE(b.mes_wait);
    // An empty queue proves that the fallen enemy in slot 6 used up no draws, which would have
    // shifted slot 7's numbers.
    EXPECT_EQ(rng->left(), 0u);
}

TEST_F(ActionSteps, IllusionMissesOnAnOddBit) {
    field(1, 1);
    b.now_pc = 1;
    b.ktype[1] = 1;
    b.khani[1] = 3;
    b.ktaisyou[1] = 5;
    b.taisei[1][28] = 2;
    // One odd draw is enough to miss. The step number then becomes 3 instead of the 2 that a hit
    // gives.
    script({1});
    Player_event_set(b);
    EXPECT_EQ(b.mes, "ミス！ダメージを与えられない！");
    EXPECT_EQ(b.mes_step, 3);
    EXPECT_EQ(b.damage[5], 0);
}

TEST_F(ActionSteps, HealingSpellReachesLivingMembersOrAnyoneForRevival) {
    // The spell's cost is read from the store under its number, so it must be set before the
    // action runs: 50 - 8 leaves 42 MP.
    set_int("mahou_mp4", 8);
    field(3, 1);
    b.now_pc = 1;
    b.ktype[1] = 2;
    b.mahou_no[1] = 4;
    b.dougu_kind[1] = 7;
    b.khani[1] = 7;
    b.now_hp[3] = 0;
    // Two draws for each of the two living members; with an amount of 0 both get 110. The fallen
    // third member takes none.
    script({1, 0, 1, 0});
    Player_event_set(b);
    EXPECT_EQ(b.damage[1], 110);
    EXPECT_EQ(b.damage[2], 110);
    EXPECT_EQ(b.damage[3], 0) << "a fallen member is not healed";
    EXPECT_EQ(b.now_mp[1], 42);
    EXPECT_TRUE(hooks.has("se efse99.mp3"));
}

TEST_F(ActionSteps, ReflectedSpellsTurnOnTheirCaster) {
    field(2, 2);
    b.now_pc = 1;
    b.ktype[1] = 2;
    b.mahou_no[1] = 43;
    b.khani[1] = 3;
    b.ktaisyou[1] = 6;
    b.taisei[6][22] = 1;
    b.damage[6] = 40;
    Reflect_Scan(b);
    // The scan files the two halves under different slots: the spell number under the target that
    // reflected it, the damage under the caster who will suffer it.
    EXPECT_EQ(b.hansya_mahou[6], 43);
    EXPECT_EQ(b.hansya_damage[1], 40);
    Player_Reflected_Status(b);
    // Spell 43 kills outright: the caster drops from 100 to 0, not to the 60 that 40 reflected
    // damage would leave.
    EXPECT_EQ(b.now_hp[1], 0);
    EXPECT_TRUE(hooks.has("down 1"));

    b.now_hp[2] = 100;
    b.now_pc = 2;
    b.ktype[2] = 2;
    b.mahou_no[2] = 43;
    b.taisei[2][3] = 1;
    Player_Reflected_Status(b);
    EXPECT_EQ(b.now_hp[2], 100) << "protected from instant death";

    b.now_pc = 5;
    b.mahou_no[5] = 43;
    // An enemy struck by its own spell is hidden through the hooks, where a member is reported
    // down.
    Enemy_Reflected_Status(b);
    EXPECT_EQ(b.e_hp[5], 0);
    EXPECT_TRUE(hooks.has("hide 5"));

    // Member 1 is given the same reflecting mark as enemy 6 had and has damage waiting, so the
    // skill's number is what stops the reflection.
    b.mahou_no[5] = 201;
    b.khani[5] = 1;
    b.taisei[1][22] = 1;
    b.damage[1] = 30;
    Reflect_Scan(b);
    EXPECT_EQ(b.hansya_damage[5], 0) << "skills from 200 up are never reflected";
}

TEST_F(ActionSteps, EnemyHealingPicksALivingTarget) {
    field(1, 3);
    b.now_pc = 5;
    b.mahou_no[5] = 1;
    b.dougu_kind[5] = 8;
    b.e_hp[6] = 0;
    script({1, 0, 1, 0});  // 1 -> slot 6 (fallen), drawn again: 0 -> slot 5; then the spread
    Enemy_event_set4(b);
    EXPECT_EQ(b.ktaisyou[5], 5);
    EXPECT_EQ(b.damage[5], 45);
    // The test sets neither of these two fields; the step fills them in itself.
    EXPECT_EQ(b.ktype[5], 2);
    EXPECT_EQ(b.khani[5], 8);

    // Adds the 45 worked out above: 60 + 45 = 105, cut to the maximum of 100.
    b.e_hp[5] = 60;
    Enemy_kaihuku_End(b);
    EXPECT_EQ(b.e_hp[5], 100) << "capped at the maximum";

    b.mahou_no[5] = 9;
    b.ktaisyou[5] = 6;
    // With so small a maximum, a share of it could round down to 0, so the lower limit of 1
    // matters here.
    b.e_max_hp[6] = 5;
    Enemy_kaihuku_End(b);
    EXPECT_EQ(b.e_hp[6], 1) << "a revived enemy never stands at 0 HP";
}

TEST_F(ActionSteps, EnemySpellDamagesEveryMemberWithOneLine) {
    field(3, 1);
    b.now_pc = 5;
    b.mahou_no[5] = 205;
    b.dougu_kind[5] = 1;
    b.mes = "E5のスノーストーム";
    // Two draws for each of three members. The zeros leave all three at the same 75.
    script({0, 0, 0, 0, 0, 0});
    Enemy_event_set4(b);
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(b.damage[t], 75);
    // The skill's own line is kept and a single line for the whole party is added, unlike the
    // player's attack, which writes one per enemy.
    EXPECT_EQ(b.mes, "E5のスノーストーム\n全員ダメージを受けた");
    EXPECT_TRUE(hooks.has("se efse205.mp3"));
}

}  // namespace
}  // namespace ril::battle::test
