/*
 * Checks battle damage, healing, status, turn-end and bag rules with scripted random draws, so the
 * result of a roll is known in advance. A test typically fills a BattleState through field(),
 * calls a rule function, then reads back the state, the message, the recorded hooks and the draws
 * left over. Members stand from slot 1 and enemies from slot 5, and arrays such as ktype, damage
 * and taisei are indexed by slot for both. Low taisei columns differ by side: column 6 is a spell
 * and healing factor for a member but the resistance to spell 43 for an enemy.
 */
#include "game/battle/rules/Rules.hpp"

#include "BattleFixture.hpp"

namespace ril::battle::test {
namespace {

using Rules = BattleTest;

// An odd first draw adds and an even one subtracts, so 3 counts as plus. The second draw is
// reduced modulo a width that depends on the value: 7 for 100, so a draw of 6 gives 106 or 94 and
// a draw of 7 changes nothing; 2 for 16, where 3 % 2 = 1 gives 17.
TEST_F(Rules, SpreadReachesBothEndsAndDrawsSignFirst) {
    struct Case {
        int v;
        std::uint32_t sign, r;
        int want;
    };
    const Case cases[] = {
        {100, 1, 6, 106}, {100, 0, 6, 94}, {100, 3, 13, 106},  // d = 7: 13 % 7 = 6
        {100, 1, 7, 100}, {15, 1, 99, 15}, {16, 1, 3, 17},     // up to 15 never varies
        {0, 1, 5, 0},     {-20, 0, 5, -20},
    };
    for (const Case& c : cases) {
        script({c.sign, c.r, 42});
        EXPECT_EQ(Random_damage_Plus(c.v), c.want) << c.v << " " << c.sign << " " << c.r;
        // The 42 is a spare draw that must remain. Values that do not vary still take both draws,
        // so returning early for them would shift the later rolls of a battle.
        EXPECT_EQ(rng->left(), 1u) << "exactly two draws";
        rng->next_u32();
    }
}

TEST_F(Rules, MemberAttackOnEnemy) {
    struct Case {
        int at, ability7, e_df, critical;
        bool defending;
        int want;
    };
    // The first row is 100 / 2 - 40 / 4 = 40. Defending halves the result, so 30 / 2 = 15 becomes
    // 7 by truncation. An attack of 2 or 3 against defence 40 would fall below zero and is held at
    // 1.
    const Case cases[] = {
        {100, 0, 40, 0, false, 40}, {100, 1, 40, 0, false, 90}, {100, 0, 40, 1, false, 100},
        {100, 0, 40, 0, true, 20},  {2, 0, 40, 0, true, 1},     {3, 0, 40, 0, true, 1},
        {30, 0, 0, 0, true, 7},
    };
    for (const Case& c : cases) {
        b = BattleState{};
        field(1, 1);
        b.ktype[1] = 1;
        b.at[1] = c.at;
        b.taisei[1][10] = c.ability7;
        b.e_df[5] = c.e_df;
        b.critical = c.critical;
        b.ktype[5] = c.defending ? 4 : 0;
        b.taisei[5][26] = 3;
        // A second draw of 0 makes the spread zero, so the table can hold exact amounts.
        script({1, 0});
        Enemy_Damage_Calculation(b, 5, 1);
        EXPECT_EQ(b.damage[5], c.want) << c.at << " " << c.e_df;
        EXPECT_EQ(b.taisei[5][26], 0) << "a hit wakes the enemy";
        EXPECT_EQ(b.num_color[5], NumColor::Red);
    }
    EXPECT_EQ(b.mes, "\nE5に7ダメージを与えた");
}

TEST_F(Rules, SpellDamageElementsPowerAbilityAndCritical) {
    struct Case {
        int ktype, spell, code, power, ability10, critical, want;
    };
    // The element code scales the 15 of spell 30: code 1 gives 15 * 1.2 = 18, code 2 gives 15 *
    // 0.6 = 9, code 3 gives 0. Factors truncate one by one: 275 * 1.3 = 357.5 becomes 357, and 357
    // * 1.8 = 642.6 becomes 642. A single product truncated at the end would be 1158, so the steps
    // cannot be merged.
    const Case cases[] = {
        {2, 30, 0, 0, 0, 0, 15}, {2, 30, 1, 0, 0, 0, 18}, {2, 30, 2, 0, 0, 0, 9},
        {2, 30, 3, 0, 0, 0, 0},  {2, 45, 0, 3, 1, 1, 1155},  // 275 -> 357 -> 642 -> 1155
        {3, 45, 0, 3, 1, 0, 357},                            // an item gets no ability factor
        {2, 43, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        b = BattleState{};
        field(1, 1);
        b.ktype[1] = c.ktype;
        b.mahou_no[1] = c.spell;
        int e = spell_element(c.spell);
        // A negative result means that the spell has no element, and it must not be used as a
        // column.
        if (e >= 0) b.taisei[5][e] = c.code;
        b.taisei[1][5] = c.power;
        b.taisei[1][6] = c.ability10;
        b.critical = c.critical;
        script({1, 0});
        Enemy_Damage_Calculation(b, 5, 1);
        EXPECT_EQ(b.damage[5], c.want) << c.spell << " code " << c.code;
    }
    b = BattleState{};
    field(1, 1);
    b.ktype[1] = 2;
    b.mahou_no[1] = 1;
    script({1, 5});
    Enemy_Damage_Calculation(b, 5, 1);
    EXPECT_EQ(b.damage[5], 0);
    EXPECT_EQ(rng->left(), 2u) << "no spread for a spell without damage";
}

TEST_F(Rules, CriticalRollAndWhoNeverHitsCritically) {
    struct Case {
        int character, ktype;
        std::uint32_t roll;
        int want;
    };
    // Rolls 1 and 41 hit while 0 and 2 miss, so the roll is matched against a remainder and not a
    // threshold. The last four rows use the winning roll 1, so their 0 comes from who acts and
    // with what.
    const Case cases[] = {{1, 1, 1, 1},  {1, 1, 41, 1}, {1, 1, 0, 0},  {1, 1, 2, 0},
                          {5, 1, 1, 0},  {12, 1, 1, 0}, {13, 2, 1, 0}, {1, 3, 1, 0}};
    for (const Case& c : cases) {
        b = BattleState{};
        field(1, 3);
        // Player_Attack_Sub takes no slot: it acts for now_pc and leaves its result in critical,
        // which the damage functions read later.
        b.now_pc = 1;
        b.pc_no[1] = c.character;
        b.ktype[1] = c.ktype;
        b.khani[1] = 3;
        b.ktaisyou[1] = 5;
        script({c.roll});
        Player_Attack_Sub(b);
        EXPECT_EQ(b.critical, c.want) << c.character << " roll " << c.roll;
    }
}

TEST_F(Rules, TargetMovesToFirstLivingEnemyAndGroupFollowsSuffixes) {
    field(1, 3);
    b.now_pc = 1;
    b.ktype[1] = 1;
    b.khani[1] = 2;
    b.ktaisyou[1] = 5;
    b.e_hp[5] = 0;
    // The group list takes over this order with the fallen enemy 5 still in it, so being listed
    // does not mean being alive.
    b.egr = {6, 5, 7};
    script({0});
    Player_Attack_Sub(b);
    EXPECT_EQ(b.ktaisyou[1], 6);
    EXPECT_EQ(b.group_target[1][0], 6);
    EXPECT_EQ(b.group_target[1][1], 5);
    EXPECT_EQ(b.group_target[1][2], 7);

    // Without suffix slots the list holds just the chosen target, which is still 6 from the call
    // above.
    b.egr = {0, 0, 0};
    script({0});
    Player_Attack_Sub(b);
    EXPECT_EQ(b.group_target[1][0], 6);
    EXPECT_EQ(b.group_target[1][1], 0);
}

TEST_F(Rules, DamageToMembers) {
    struct Case {
        int ktype, spell, defending, ability1, ability7, entry1, entry2, barrier, want;
    };
    // A blow again gives 100 / 2 - 40 / 4 = 40; defending halves it and defending with ability1
    // removes it. Ability7 raises the damage taken to 45, although it helps the same member when
    // attacking. For spell 201, entry2 and the barrier each give 6, which is 13 halved and
    // truncated.
    const Case cases[] = {
        {1, 0, 0, 0, 0, 0, 0, 0, 40},   {1, 0, 1, 0, 0, 0, 0, 0, 20},  {1, 0, 1, 1, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 1, 0, 0, 0, 45},   {2, 36, 1, 1, 0, 0, 0, 0, 30},  // spells ignore defending
        {2, 33, 0, 0, 0, 1, 0, 0, 12},  {2, 201, 0, 0, 0, 0, 1, 0, 6}, {2, 201, 0, 0, 0, 0, 0, 1, 6},
        {2, 201, 0, 0, 0, 1, 0, 0, 13},
    };
    for (const Case& c : cases) {
        b = BattleState{};
        field(2, 1);
        b.ktype[5] = c.ktype;
        b.mahou_no[5] = c.spell;
        b.e_at[5] = 100;
        b.df[1] = 40;
        b.ktype[1] = c.defending ? 4 : 0;
        b.taisei[1][9] = c.ability1;
        b.taisei[1][10] = c.ability7;
        b.taisei[1][1] = c.entry1;
        b.taisei[1][2] = c.entry2;
        b.taisei[1][21] = c.barrier;
        script({1, 0});
        Player_Damage_Calculation(b, 5, 1);
        EXPECT_EQ(b.damage[1], c.want) << c.ktype << " " << c.spell;
    }
}

TEST_F(Rules, MindAttackAndSleepingTarget) {
    field(1, 1);
    b.ktype[5] = 1;
    // Attack kind 4 gives a tenth of the maximum MP, 55 / 10 = 5 after truncation. The amount has
    // no spread, so no draws are scripted.
    b.e_attack_kind = 4;
    b.max_mp[1] = 55;
    Player_Damage_Calculation(b, 5, 1);
    EXPECT_EQ(b.damage[1], 5);
    EXPECT_EQ(b.num_color[1], NumColor::Cyan);
    EXPECT_EQ(rng->left(), 0u);

    b.e_attack_kind = 0;
    b.taisei[1][26] = 4;
    b.ktype[1] = 6;
    b.koudou[1] = "眠り";
    script({0, 0});
    Player_Damage_Calculation(b, 5, 1);
    // Here -1 is a member without an action for this turn, while 0 is one free to choose. Clearing
    // the counter alone would leave the sleep command and its label standing.
    EXPECT_EQ(b.ktype[1], -1) << "wakes but loses its action";
    EXPECT_EQ(b.taisei[1][26], 0);
    EXPECT_EQ(b.koudou[1], "");
}

TEST_F(Rules, HealingAmounts) {
    struct Case {
        int ktype, no, target_hp, ability10;
        std::initializer_list<std::uint32_t> draws;
        int want;
    };
    // Spell 1 gives 45 plus a spread of 2, or 45 * 1.8 = 81 with ability10. Spell 9 and item 10
    // work on a fallen member and give -1 on a living one, as the unknown item 77 does. The -1
    // keeps "no effect" apart from an amount of 0.
    const Case cases[] = {
        {2, 1, 50, 0, {1, 2}, 47}, {2, 1, 50, 1, {1, 0}, 81}, {2, 9, 0, 0, {}, 10},
        {2, 9, 50, 0, {}, -1},     {2, 3, 50, 0, {}, 999},    {3, 4, 50, 0, {1, 0}, 30},
        {3, 10, 50, 0, {}, -1},    {3, 10, 0, 0, {}, 999},    {3, 77, 50, 0, {}, -1},
    };
    for (const Case& c : cases) {
        b = BattleState{};
        field(2, 1);
        b.now_pc = 1;
        b.ktype[1] = c.ktype;
        (c.ktype == 2 ? b.mahou_no[1] : b.dougu_no[1]) = c.no;
        b.taisei[1][6] = c.ability10;
        b.now_hp[2] = c.target_hp;
        script(c.draws);
        Player_kaihuku_Calculation(b, 2);
        EXPECT_EQ(b.damage[2], c.want) << c.ktype << " " << c.no;
        EXPECT_EQ(rng->left(), 0u);
    }
}

TEST_F(Rules, MpCostAbilities) {
    set_int("mahou_mp30", 10);
    struct Case {
        int a10, a18, a23, want;
    };
    // Ability a10 doubles the cost of 10 and a18 halves it, so both together give 10 again. With
    // a23 the cost is 1 in spite of the other two.
    for (Case c : {Case{0, 0, 0, 10}, Case{1, 0, 0, 20}, Case{1, 1, 0, 10}, Case{0, 1, 0, 5}, Case{1, 1, 1, 1}}) {
        b.taisei[1][6] = c.a10;
        b.taisei[1][7] = c.a18;
        b.taisei[1][8] = c.a23;
        EXPECT_EQ(Syouhi_Mp_Check(b, 30, 1), c.want);
    }
}

TEST_F(Rules, StatusRollBoundaries) {
    struct Case {
        int code;
        std::uint32_t r;
        int want;
    };
    // Code 0 succeeds while r % 100 is below 65, so 164 counts as 64. Code 2 runs the other way:
    // 35 fails and 36 succeeds. Code 3 fails even on 0.
    for (Case c : {Case{0, 64, 1}, Case{0, 65, 0}, Case{0, 164, 1}, Case{2, 35, 0}, Case{2, 36, 1},
                   Case{1, 99, 1}, Case{3, 0, 0}}) {
        b.taisei[5][8] = c.code;
        script({c.r});
        EXPECT_EQ(Enemy_Jammer_Check_Sub(b, 5, 8), c.want) << c.code << " " << c.r;
    }
}

TEST_F(Rules, MemberStatusSpellOnEnemies) {
    field(1, 3);
    b.now_pc = 1;
    b.mahou_no[1] = 69;
    b.khani[1] = 2;
    b.group_target[1] = {5, 6, 0, 0};
    b.taisei[6][8] = 3;
    b.mes = "old";
    // Slot 6 cannot be affected, yet it uses up the second draw. Skipping the roll for such
    // targets would shift the draws of those after them.
    script({10, 0});
    Enemy_Jammer_Check(b);
    EXPECT_EQ(b.mes, "E5は眠った！\nE6には効かなかった！");
    EXPECT_EQ(b.taisei[5][26], 5);
    EXPECT_EQ(b.taisei[6][26], 0);
    EXPECT_EQ(rng->left(), 0u) << "slot 7 is out of range and not rolled";
    EXPECT_TRUE(hooks.has("mes_wait"));

    b.mahou_no[1] = 43;
    b.khani[1] = 3;
    b.ktaisyou[1] = 7;
    b.taisei[7][6] = 1;
    // A roll of 99 would miss under code 0; code 1 in column 6 lets it through.
    script({99});
    Enemy_Jammer_Check(b);
    EXPECT_EQ(b.e_hp[7], 0);
    EXPECT_TRUE(hooks.has("fade 7"));
    EXPECT_TRUE(hooks.has("end_check"));
}

TEST_F(Rules, EnemyStatusSpellOnMembers) {
    field(3, 1);
    b.now_pc = 5;
    b.mahou_no[5] = 68;
    b.khani[5] = 2;
    b.taisei[1][4] = 1;  // protected from every status
    // Against members the roll succeeds when r % 3 is 0. Member 1 is protected but still takes the
    // first draw: otherwise member 3 would get the second 3 and be confused.
    script({3, 3, 4});
    Player_Jammer_Check(b);
    EXPECT_EQ(b.taisei[1][25], 0);
    EXPECT_EQ(b.taisei[2][25], 5);
    EXPECT_EQ(b.ktype[2], 5);
    EXPECT_EQ(b.koudou[2], "混乱");
    EXPECT_EQ(b.taisei[3][25], 0) << "r mod 3 not 0";
    EXPECT_EQ(b.mes, "P1には効かなかった！\nP2は混乱した！\nP3には効かなかった！");
}

TEST_F(Rules, InstantDeathUsesOneBlessedCharmOfThatMemberOnly) {
    field(3, 1);
    // Item 11 is the charm, here at positions 2 and 4. The later one is used, so 9 moves from
    // position 5 to 4. Member 2 has an empty bag and falls, although member 1 still holds a charm.
    const int bag[] = {5, 11, 7, 11, 9};
    for (int i = 0; i < 5; ++i) set_int(key("pc1_item%i_bk", i + 1), bag[i]);
    set_int("pc1_item_cnt_bk", 5);
    set_int("pc2_item_cnt_bk", 0);
    b.taisei[3][3] = 1;  // protected from instant death
    b.now_pc = 5;
    b.mahou_no[5] = 44;
    b.khani[5] = 2;
    script({0, 0, 0});
    Player_Jammer_Check(b);
    EXPECT_EQ(b.now_hp[1], 100);
    EXPECT_EQ(get_int("pc1_item_cnt_bk"), 4);
    EXPECT_EQ(get_int("pc1_item4_bk"), 9) << "the last charm was used";
    EXPECT_EQ(get_int("pc1_item2_bk"), 11);
    EXPECT_EQ(b.now_hp[2], 0);
    EXPECT_EQ(b.ktype[2], -1);
    EXPECT_TRUE(hooks.has("down 2"));
    EXPECT_EQ(b.now_hp[3], 100);
    EXPECT_EQ(b.mes, "祝福のまもりが防いでくれた！\nP2は戦闘不能になった！\nP3には効かなかった！");
}

TEST_F(Rules, AddedStatusOfEnemyAttacks) {
    field(1, 1);
    b.e_attack_kind = 1;
    script({3});
    Enemy_Attack_Status(b, 1);
    EXPECT_EQ(b.taisei[1][30], 5);
    EXPECT_EQ(b.mes, "\nP1は毒になった");

    b.e_attack_kind = 2;
    script({4});
    Enemy_Attack_Status(b, 1);
    EXPECT_EQ(b.taisei[1][31], 0);

    // Protection is tested before the roll here, unlike in Player_Jammer_Check, where a protected
    // member still uses a draw.
    b.taisei[1][4] = 1;
    script({0});
    Enemy_Attack_Status(b, 1);
    EXPECT_EQ(b.taisei[1][31], 0);
    EXPECT_EQ(rng->left(), 1u) << "no roll against a protected member";
}

TEST_F(Rules, PoisonStrikesFourTurnEndsThenExpires) {
    field(2, 1);
    b.max_hp[1] = 55;
    b.max_hp[2] = 5;
    // The counter drops before it is tested, so 5 strikes at 4, 3, 2 and 1, and the fifth turn end
    // just clears it. A strike takes a tenth of the maximum HP: 55 / 10 = 5, while 5 / 10 = 0
    // still prints its line.
    b.taisei[1][30] = 5;
    b.taisei[2][30] = 5;
    std::vector<int> hp;
    for (int turn = 0; turn < 5; ++turn) {
        Turn_End_Status(b);
        hp.push_back(b.now_hp[1]);
        if (turn == 0) {
            EXPECT_EQ(b.mes, "P1は毒で5ダメージを受けた\nP2は毒で0ダメージを受けた");
        }
    }
    EXPECT_EQ(hp, (std::vector<int>{95, 90, 85, 80, 80}));
    EXPECT_EQ(b.taisei[1][30], 0);
    EXPECT_EQ(b.now_hp[2], 100) << "10 % of 5 is 0";

    // A counter of 2 has one strike left, and 3 - 5 is held at 0.
    b.taisei[1][30] = 2;
    b.now_hp[1] = 3;
    Turn_End_Status(b);
    EXPECT_EQ(b.now_hp[1], 0);
    EXPECT_EQ(b.ktype[1], -1);
    EXPECT_TRUE(hooks.has("down 1"));
    Turn_End_Status(b);
    EXPECT_EQ(b.ktype[1], -1) << "a fallen member stays without a command";
}

TEST_F(Rules, ReflectMarkOutlastsTurnEndsWhileBarrierCountsDown) {
    field(1, 1);
    b.taisei[1][22] = 1;
    b.taisei[5][22] = 1;
    b.taisei[1][21] = 2;
    // Column 22 is a mark and not a counter. The barrier runs out after two turn ends, and the
    // third shows that it stops at 0.
    for (int i = 0; i < 3; ++i) Turn_End_Status(b);
    EXPECT_EQ(b.taisei[1][22], 1);
    EXPECT_EQ(b.taisei[5][22], 1);
    EXPECT_EQ(b.taisei[1][21], 0);
}

TEST_F(Rules, StatusCommandsRenewWhileTheyLastAndExpire) {
    field(1, 1);
    b.taisei[1][25] = 2;
    Turn_End_Status(b);
    EXPECT_EQ(b.ktype[1], 5);
    EXPECT_EQ(b.koudou[1], "混乱");
    Turn_End_Status(b);
    EXPECT_EQ(b.ktype[1], 0);
    EXPECT_EQ(b.taisei[1][25], 0);
}

TEST_F(Rules, RaisesAndLowersOfDefenceAndSpeed) {
    field(1, 1);
    b.now_pc = 1;
    b.ktype[1] = 2;
    b.mahou_no[1] = 60;
    b.ktaisyou[1] = 1;
    b.df[1] = 100;
    // A raise gives 100 * 1.5 = 150; stacking a second one would give 225. Expiry multiplies by
    // 0.65, and 97.5 becomes 97, so an expired raise leaves the member slightly below the starting
    // value.
    Player_kaihuku_End(b);
    Player_kaihuku_End(b);
    EXPECT_EQ(b.df[1], 150) << "a second raise only renews the counter";
    for (int i = 0; i < 5; ++i) Turn_End_Status(b);
    EXPECT_EQ(b.df[1], 97);

    // Halving and the x0.65 expiry truncate: a 1 drops to 0 and doubling does not bring it back.
    b.now_pc = 5;
    b.mahou_no[5] = 66;
    b.khani[5] = 3;
    b.ktaisyou[5] = 1;
    b.df[1] = 1;
    script({0});
    Player_Jammer_Check(b);
    EXPECT_EQ(b.df[1], 0);
    for (int i = 0; i < 5; ++i) Turn_End_Status(b);
    EXPECT_EQ(b.df[1], 0);

    b.now_pc = 1;
    b.mahou_no[1] = 72;
    b.khani[1] = 3;
    b.ktaisyou[1] = 5;
    b.e_sp[5] = 1;
    b.taisei[5][13] = 1;
    script({0});
    Enemy_Jammer_Check(b);
    EXPECT_EQ(b.e_sp[5], 0) << "a slowed enemy of speed 1 stands at 0";

    b.e_sp[6] = 1;
    b.taisei[6][23] = 1;
    Turn_End_Status(b);
    EXPECT_EQ(b.e_sp[6], 0) << "x0.65 of a raised 1 is 0";
}

TEST_F(Rules, RevivalAndHealingResults) {
    field(2, 1);
    b.now_pc = 1;
    b.ktype[1] = 2;
    b.mahou_no[1] = 9;
    b.ktaisyou[1] = 2;
    b.now_hp[2] = 0;
    b.max_hp[2] = 5;
    Player_kaihuku_End(b);
    EXPECT_EQ(b.now_hp[2], 1) << "a revival never leaves the member at 0 HP";
    EXPECT_TRUE(hooks.has("revived 2"));

    // Member 2 now stands at 1 HP, so the spell has nobody to revive, and the note is added to the
    // text already there.
    b.mes = "P1はリバイブを唱えた";
    Player_kaihuku_End(b);
    EXPECT_EQ(b.mes, "P1はリバイブを唱えた\n効果がなかった");

    b.mahou_no[1] = 1;
    b.ktaisyou[1] = 1;
    b.now_hp[1] = 90;
    // The sum 90 + 45 = 135 is capped at the maximum of 100.
    b.damage[1] = 45;
    Player_kaihuku_End(b);
    EXPECT_EQ(b.now_hp[1], 100);
}

TEST_F(Rules, ItemDeleteShiftsEntriesAndEquippedPositions) {
    for (int i = 1; i <= 5; ++i) set_int(key("pc1_item%i_bk", i), i * 10);
    set_int("pc1_item_cnt_bk", 5);
    set_int("buki_pos1_bk", 4);
    set_int("akuse_pos1_bk", 5);
    set_int("yoroi_pos1_bk", 1);
    long flushes = engine::store().flush_count();
    // The arguments are a position counted from 1, the item count and the member. Removing 20
    // moves the later entries down by one, and equipped positions above 2 must drop with them, or
    // the weapon position 4 would point at the wrong item.
    item_delete(2, 5, 1);
    EXPECT_EQ(get_int("pc1_item_cnt_bk"), 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(get_int(key("pc1_item%i_bk", i)), (std::vector<int>{10, 30, 40, 50})[i - 1]);
    EXPECT_EQ(get_int("pc1_item5_bk"), 50) << "the last position keeps its old value";
    EXPECT_EQ(get_int("buki_pos1_bk"), 3);
    EXPECT_EQ(get_int("akuse_pos1_bk"), 4);
    EXPECT_EQ(get_int("yoroi_pos1_bk"), 1);
    EXPECT_GE(engine::store().flush_count() - flushes, 3);

    item_delete(9, 4, 1);
    item_delete(0, 4, 1);
    EXPECT_EQ(get_int("pc1_item_cnt_bk"), 4) << "a position outside the bag removes nothing";
}

TEST_F(Rules, UsedItemIsFoundAgainAfterTheBagMoved) {
    field(1, 1);
    const int bag[] = {11, 1, 4};
    for (int i = 0; i < 3; ++i) set_int(key("pc1_item%i_bk", i + 1), bag[i]);
    set_int("pc1_item_cnt_bk", 3);
    b.dougu_no[1] = 1;
    // This index counts from 0. After the first delete the bag is 1, 4 and index 1 points at item
    // 4, so the used item has to be found again by its number.
    b.dougu_pos[1] = 1;   // chosen at position 2
    item_delete(1, 3, 1);  // the charm before it went first
    Use_Up_Item(b, 1);
    EXPECT_EQ(get_int("pc1_item_cnt_bk"), 1);
    EXPECT_EQ(get_int("pc1_item1_bk"), 4);
}

TEST_F(Rules, GearAndAbilityEntries) {
    field(3, 1);
    set_int("pc_yoroi1", 227);
    set_int("pc_akuse1", 521);
    // The columns filled from abilities are the ones other tests set by hand: ability 10 of member
    // 2 goes to column 6 and ability 1 to column 9.
    set_int("pc1_abi6", 17);
    set_int("pc1_abi1", 3);
    set_int("pc_tate2", 307);
    set_int("pc2_abi2", 10);
    set_int("pc2_abi3", 1);
    set_int("pc_akuse3", 524);
    set_int("pc3_abi1", 25);
    Player_Taisei_Check(b);
    EXPECT_EQ(b.taisei[1][1], 1);
    EXPECT_EQ(b.taisei[1][2], 1);
    EXPECT_EQ(b.taisei[1][3], 1);
    EXPECT_EQ(b.taisei[1][5], 3) << "the last match stays";
    EXPECT_EQ(b.taisei[2][1], 0);
    EXPECT_EQ(b.taisei[2][2], 1);
    EXPECT_EQ(b.taisei[2][6], 1);
    EXPECT_EQ(b.taisei[2][9], 1);
    EXPECT_EQ(b.taisei[3][4], 1);
    EXPECT_EQ(b.taisei[3][14], 1);
    EXPECT_EQ(b.taisei[3][3], 0);
}

}  // namespace
}  // namespace ril::battle::test
