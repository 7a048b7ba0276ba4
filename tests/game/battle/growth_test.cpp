/*
 * Checks how a level is gained, from the growth table through the random bonus and the learned
 * spells to the save. StUp and Mahou_get_Check leave their results in the store under stup_ and
 * get_mahou keys. Lvup_Gain has to run first, as it writes the new level with its gains;
 * Lvup_Apply, Lvup_Stats_Message and Lvup_Learn then supply the texts without adding to the save
 * again. The last test kills a child process in the middle of this to show that the save holds a
 * whole level or none of it.
 */
#include "game/battle/rules/Growth.hpp"

#include "BattleFixture.hpp"
#include "game/battle/rules/Formations.hpp"
#include "game/services/rules/Equipment.hpp"
#include "support/child.hpp"
#include "support/kill_at_flush.hpp"
#include "support/temp_dir.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ril::battle {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// Growth and not in the test's unnamed one.
void PrintTo(const Growth& g, std::ostream* os) {
    *os << "{" << g.hp << " " << g.mp << " " << g.at << " " << g.df << " " << g.sp << "}";
}
}  // namespace ril::battle

namespace ril::battle::test {
namespace {

using GrowthTest = BattleTest;

TEST_F(GrowthTest, TableRowsJobChangeRowsAndCycles) {
    struct Case {
        int character, level;
        bool jc;
        Growth want;
    };
    // Values are in the order HP, MP, attack, defence, speed. Levels 28 and 31 give the same row
    // while 29 differs, which shows the cycle. Level 1, level 100 and character 12 have no growth
    // and give zeros. Job change can select another row: the attack of character 4 at level 8 goes
    // from 6 to 8.
    const Case cases[] = {
        {1, 2, false, {6, 2, 2, 1, 4}},  {1, 28, false, {8, 4, 4, 0, 5}}, {1, 29, false, {8, 4, 4, 1, 5}},
        {1, 31, false, {8, 4, 4, 0, 5}}, {1, 60, false, {3, 1, 2, 1, 1}}, {1, 60, true, {4, 1, 2, 1, 1}},
        {2, 3, true, {4, 4, 2, 1, 2}},   {2, 14, true, {5, 5, 2, 1, 2}},  {2, 3, false, {5, 4, 3, 1, 2}},
        {4, 8, false, {8, 0, 6, 2, 2}},  {4, 8, true, {8, 0, 8, 2, 2}},   {5, 2, false, {2, 5, 0, 0, 1}},
        {6, 26, true, {8, 4, 9, 1, 5}},  {7, 99, false, {3, 2, 1, 1, 1}},
        {1, 1, false, {0, 0, 0, 0, 0}},  {1, 100, false, {0, 0, 0, 0, 0}}, {12, 10, false, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(growth_values(c.character, c.level, c.jc), c.want) << c.character << " L" << c.level << " " << c.jc;
}

TEST_F(GrowthTest, StUpAddsOneSharedBonus) {
    struct Case {
        int character, level, story;
        bool jc;
        std::uint32_t r;
        Growth want;
    };
    // One draw serves all five values, so a bonus of 1 turns {6, 2, 2, 1, 4} into {7, 3, 3, 2, 5}.
    // After a job change the bonus is at least 1 in these rows: 2 adds 1 and 3 adds 2. An MP gain
    // that is blocked stays 0 and gets no bonus either, as for character 3 at stage 45.
    const Case cases[] = {
        {1, 2, 5, false, 0, {6, 2, 2, 1, 4}}, {1, 2, 5, false, 1, {7, 3, 3, 2, 5}},
        {1, 2, 5, true, 2, {7, 3, 3, 2, 5}},  {1, 2, 5, true, 3, {8, 4, 4, 3, 6}},
        {4, 2, 5, false, 1, {9, 0, 7, 3, 2}},  // character 4 never gains MP
        {3, 2, 45, false, 1, {3, 0, 1, 1, 2}}, {3, 2, 49, false, 1, {3, 6, 1, 1, 2}},
        {5, 2, 45, false, 1, {3, 6, 1, 1, 2}},  // the stage rule is character 3's alone
    };
    for (const Case& c : cases) {
        // A fresh store keeps the flags and stup_ results of one row out of the next.
        engine::set_store(engine::make_memory_store());
        set_int("story_flg", c.story);
        set_bool(keys::jobchange(c.character == 5 ? 3 : c.character), c.jc);
        script({c.r, 99});
        Battle_sub::StUp(c.character, c.level, "job");
        Growth got{get_int("stup_hp"), get_int("stup_mp"), get_int("stup_at"), get_int("stup_df"), get_int("stup_sp")};
        EXPECT_EQ(got, c.want) << c.character << " r " << c.r;
        EXPECT_EQ(rng->left(), 1u) << "one draw";
        rng->next_u32();
    }
}

TEST_F(GrowthTest, SpellsLearnedByLevelJobChangeAndStage) {
    struct Case {
        int character, level, story;
        bool jc;
        LearnedSpells want;
    };
    // Up to two spells come back, with 0 for an empty place. Character 3 learns nothing at level 7
    // in stage 48 but gets 33 in stage 49; at level 17 spell 31 comes either way, while 2 needs
    // the job change.
    const Case cases[] = {
        {1, 2, 5, false, {30, 0}},  {1, 42, 5, true, {10, 0}},  {1, 42, 5, false, {0, 0}},
        {1, 4, 5, false, {0, 0}},   {3, 7, 48, false, {0, 0}},  {3, 7, 49, false, {33, 0}},
        {3, 17, 60, true, {31, 2}}, {3, 17, 60, false, {31, 0}}, {7, 15, 5, false, {12, 31}},
        {6, 17, 90, false, {70, 0}}, {4, 10, 5, false, {0, 0}},
    };
    for (const Case& c : cases) {
        engine::set_store(engine::make_memory_store());
        set_int("story_flg", c.story);
        set_bool(keys::jobchange(c.character), c.jc);
        Battle_sub::Mahou_get_Check(c.character, c.level, "");
        EXPECT_EQ((LearnedSpells{get_int("get_mahou1"), get_int("get_mahou2")}), c.want)
            << c.character << " L" << c.level << " stage " << c.story;
    }
}

// Character 1 reaching level 2 with scripted draws: +6 HP, +2 MP, +2 strength, +1 vitality,
// +4 speed and one spell.
void seed_level_two(BattleState& b) {
    // The save and the BattleState get the same figures, because the tests check both sides.
    // Experience of 30 reaches level 2 but not level 3.
    set_string("mahou30", "フレイム");
    set_int("pw1", 10);
    set_int("old_hp1", 30);
    set_int("old_mp1", 8);
    set_int("old_sp1", 9);
    set_int("now_hp1", 12);
    b.pc_max = 3;
    b.pc_no[1] = 1;
    b.name[1] = "シド";
    b.lv[1] = 1;
    b.exp[1] = 30;
    b.pw[1] = 10;
    b.old_hp[1] = 30;
    b.old_mp[1] = 8;
    b.old_sp[1] = 9;
    b.now_hp[1] = 12;
    b.lvup_pc = 1;
}

TEST_F(GrowthTest, LevelUpStoresTheLevelAndItsGainsInOneFlush) {
    seed_level_two(b);
    script({0});
    std::string mes;
    long flushes = engine::store().flush_count();
    ASSERT_TRUE(Lvup_Gain(b, mes));
    EXPECT_EQ(mes, "シドはレベルが2になった！");
    // Everything the level brings is on the save from the first flush on.
    EXPECT_EQ(get_int("lv1"), 2);
    EXPECT_EQ(get_int("old_hp1"), 36);
    EXPECT_EQ(get_int("old_mp1"), 10);
    EXPECT_EQ(get_int("pw1"), 12);
    EXPECT_EQ(get_int("mi1"), 1);
    EXPECT_EQ(get_int("old_sp1"), 13);
    EXPECT_EQ(get_int("pc1_mahou1"), 30);
    EXPECT_EQ(get_int("pc1_mahoucnt"), 1);
    EXPECT_EQ(get_int("at1"), 12) << "derived values recomputed";
    EXPECT_GT(engine::store().flush_count(), flushes);

    EXPECT_EQ(Lvup_Apply(b), "HPが6上がった！\nMPが2上がった！");
    EXPECT_EQ(b.max_hp[1], 36) << "the maximum shows with its message";
    EXPECT_EQ(b.now_hp[1], 12) << "current HP does not change";
    EXPECT_EQ(Lvup_Stats_Message(b), "ちからが2上がった！\nすばやさが4上がった！\nみのまもりが1上がった！");
    EXPECT_EQ(Lvup_Learn(b), "シドはフレイムを覚えた！");
    EXPECT_EQ(get_int("old_hp1"), 36) << "the messages add nothing again";
    EXPECT_EQ(get_int("pc1_mahoucnt"), 1);
    EXPECT_FALSE(Lvup_Gain(b, mes)) << "30 experience is not enough for level 3";

    // Level 99 is the last one, so no amount of experience brings a further gain.
    b.lv[1] = 99;
    b.exp[1] = 99999999;
    EXPECT_FALSE(Lvup_Gain(b, mes));
}

TEST_F(GrowthTest, TwoSpellsOfOneLevelFollowTheListAlreadyKnown) {
    set_string("mahou12", "リカーバ");
    set_string("mahou31", "エクスフレイム");
    set_int("story_flg", 5);
    b.pc_max = 3;
    // lvup_pc is a battle slot, while the saved keys carry the character number, here 7. With four
    // spells known, the new ones take places 5 and 6.
    b.lvup_pc = 2;
    b.pc_no[2] = 7;
    b.name[2] = "カーヤ";
    b.lv[2] = 14;
    b.exp[2] = 99999999;
    b.mahoucnt[2] = 4;
    script({0});
    std::string mes;
    ASSERT_TRUE(Lvup_Gain(b, mes));
    EXPECT_EQ(get_int("pc7_mahou5"), 12);
    EXPECT_EQ(get_int("pc7_mahou6"), 31);
    EXPECT_EQ(get_int("pc7_mahoucnt"), 6);
    EXPECT_EQ(Lvup_Learn(b), "カーヤはリカーバを覚えた！\nカーヤはエクスフレイムを覚えた！");
}

// The game is killed at each flush of the level (the level's own, then its derived values', two
// commits once), or right after it while its message shows: the save holds the level with all its
// gains and the attack and maximum HP they give, or the level before.
TEST_F(GrowthTest, AGameKilledDuringALevelUpKeepsTheWholeLevelOrNone) {
    constexpr long kAfter = 0;
    for (long kill_at : {1L, 2L, kAfter}) {
        testsupport::TempDir dir;
        const std::string path = dir.file("save.db");
        testsupport::Child child([&](int) {
            auto killer = std::make_unique<testsupport::KillAtFlush>(engine::open_sqlite_store(path));
            // The reference stays valid after the move, because the pointer changes owner and the
            // object stays where it is. It lets the kill be armed later.
            auto& k = *killer;
            engine::set_store(std::move(killer));
            seed_level_two(b);
            set_int("lv1", 1);
            // Level 1 and its derived values are flushed before the kill is armed, so the old
            // state is complete on disk and the later comparison has something to find.
            Soubi_St_Set3(1);
            engine::store().flush();
            script({0});
            std::string mes;
            // The kill point is an absolute flush number, so the flushes already made by the
            // preparation are added.
            if (kill_at != kAfter) k.kill_at = k.flush_count() + kill_at;
            // SIGKILL runs no destructors, so nothing more is written on the way out. A child that
            // returns 3 or 4 was not killed and fails the WIFSIGNALED check.
            if (!Lvup_Gain(b, mes)) return 3;
            ::raise(SIGKILL);
            return 4;
        });
        ASSERT_TRUE(child.started());
        const int status = child.wait();
        ASSERT_TRUE(WIFSIGNALED(status)) << "child status " << status;
        auto s = engine::open_sqlite_store(path);
        ASSERT_TRUE(s);
        // A kill at the second flush must also leave the old level. If the first flush were
        // committed alone, the save would hold level 2 with the attack of level 1.
        const bool whole = kill_at == kAfter;
        EXPECT_EQ(s->get_int("lv1"), whole ? 2 : 1) << kill_at;
        EXPECT_EQ(s->get_int("old_hp1"), whole ? 36 : 30) << kill_at;
        EXPECT_EQ(s->get_int("old_mp1"), whole ? 10 : 8) << kill_at;
        EXPECT_EQ(s->get_int("pw1"), whole ? 12 : 10) << kill_at;
        EXPECT_EQ(s->get_int("old_sp1"), whole ? 13 : 9) << kill_at;
        EXPECT_EQ(s->get_int("at1"), whole ? 12 : 10) << kill_at;
        EXPECT_EQ(s->get_int("max_hp1"), whole ? 36 : 30) << kill_at;
        EXPECT_EQ(s->get_int("sp1"), whole ? 13 : 9) << kill_at;
        // The fallback of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(s->get_int("pc1_mahou1", -1), whole ? 30 : -1) << kill_at;
        EXPECT_EQ(s->get_int("pc1_mahoucnt", -1), whole ? 1 : -1) << kill_at;
    }
}

}  // namespace
}  // namespace ril::battle::test
