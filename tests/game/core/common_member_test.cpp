// A joining character's record rebuilt from the growth tables, with the random bonus forced.
#include "common_test_util.hpp"

namespace ril::test {

// Each test sets the hero's level, the story stage and the blessing flags, fixes the random draws
// and calls member_level_set, which builds a character's record anew from level 1. Since all draws
// are equal, the bonus per level is known and the expected stats can be written as table value
// plus bonus.
class MemberLevelTest : public CommonTest {
protected:
    // Every draw even (bonus 0, or 1 when blessed) or every draw odd.
    void draws(std::uint32_t v) { script_random(std::deque<std::uint32_t>(200, v)); }
    // The order of the fields must match the list in stats(), which fills them by position; as all
    // are int, a swap would go unnoticed by the language.
    struct Stats {
        int hp, mp, pw, mi, sp, lv, exp;
    };
    Stats stats(int n) {
        return {get_int(keys::max_hp(n)), get_int(keys::max_mp(n)), get_int(keys::pw(n)),
                get_int(keys::mi(n)),     get_int(keys::sp(n)),     get_int(keys::lv(n)),
                get_int(keys::exp(n))};
    }
};

TEST_F(MemberLevelTest, SaintJoiningInTheFirstTown) {
    set_int("story_flg", 3);
    // The hero's level 20 must have no influence: at this stage she joins at the fixed level 5.
    set_int("lv1", 20);
    draws(0);
    c.member_level_set(2);
    Stats s = stats(2);
    EXPECT_EQ(s.lv, 5);
    EXPECT_EQ(s.exp, 250);
    EXPECT_EQ(s.hp, 30);
    EXPECT_EQ(s.mp, 22);
    EXPECT_EQ(s.pw, 14);
    EXPECT_EQ(s.mi, 5);
    EXPECT_EQ(s.sp, 13);
    draws(1);
    // The second call starts over and does not add to the first result. Four level gains with an
    // odd draw give 1 more each, so every stat ends exactly 4 higher, for example HP 34 against
    // 30.
    c.member_level_set(2);
    s = stats(2);
    EXPECT_EQ(s.hp, 34);
    EXPECT_EQ(s.mp, 26);
    EXPECT_EQ(s.pw, 18);
    EXPECT_EQ(s.mi, 9);
    EXPECT_EQ(s.sp, 17);
}

TEST_F(MemberLevelTest, SaintAtTheHerosLevelWritesTheWholeRecord) {
    set_int("lv1", 10);
    // Leftovers from an earlier time in the party: a known spell, a worn accessory, an ability and
    // low HP. The checks below tell which of them the rebuild replaces and which it leaves.
    set_int("pc2_mahoucnt", 1);
    set_int("pc2_mahou1", 1);
    set_int("pc_akuse2", 504);
    set_int("akuse_pos2", 3);
    set_int("pc2_item3", 504);
    set_int("pc2_abi2", 5);
    set_int("now_hp2", 1);
    draws(2);
    c.member_level_set(2);
    Stats s = stats(2);
    EXPECT_EQ(s.lv, 10);
    EXPECT_EQ(s.exp, 2500);
    EXPECT_EQ(s.hp, 55);
    EXPECT_EQ(s.mp, 39);
    EXPECT_EQ(s.pw, 24);
    EXPECT_EQ(s.mi, 8);
    EXPECT_EQ(s.sp, 23);
    // Nothing is worn here, so attack equals pw and defence equals mi.
    EXPECT_EQ(get_int("at2"), 24);
    EXPECT_EQ(get_int("df2"), 8);
    for (const char* k : {"old_hp2", "now_hp2"}) EXPECT_EQ(get_int(k), 55) << k;
    for (const char* k : {"old_mp2", "now_mp2"}) EXPECT_EQ(get_int(k), 39) << k;
    EXPECT_EQ(get_int("old_sp2"), 23);
    // Spell 1 was known before and appears once, so the list does not grow by duplicates. The 0 in
    // place 7 marks the end after six spells.
    int spells[] = {1, 40, 60, 64, 71, 69, 0};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(get_int(key("pc2_mahou%i", i)), spells[i - 1]) << i;
    EXPECT_EQ(get_int("pc2_mahoucnt"), 6);
    EXPECT_EQ(get_int("pc_akuse2"), 0);
    EXPECT_EQ(get_int("akuse_pos2"), 3);  // the bag is left alone
    EXPECT_EQ(get_int("pc2_item3"), 504);
    EXPECT_EQ(get_int("pc2_abi2"), 0);
}

TEST_F(MemberLevelTest, BlessedSaintGetsMoreSpellsAndBiggerBonus) {
    set_int("lv1", 10);
    set_bool("jobchange2", true);
    draws(0);
    c.member_level_set(2);
    // Blessed: every level adds 1 more; HP follows the blessed curve.
    EXPECT_EQ(get_int("max_hp2"), 10 + (5 + 4 + 5 + 4 + 5 + 4) + 4 * 3 + 9);
    EXPECT_EQ(get_int("pc2_mahou7"), 61);
    EXPECT_EQ(get_int("pc2_mahoucnt"), 7);
}

TEST_F(MemberLevelTest, FixedJoinLevels) {
    // A high hero level shows that these two do not follow it: 7 joins at 10 and 5 at 45.
    set_int("lv1", 60);
    draws(0);
    c.member_level_set(7);  // Kaya starts blessed in a new game
    EXPECT_EQ(get_int("lv7"), 10);
    EXPECT_EQ(get_int("exp7"), 3600);
    set_bool("jobchange7", true);
    c.member_level_set(7);
    Stats s = stats(7);
    // Nine level gains from 1 to 10, each with the blessing's 1 on top of an even draw.
    EXPECT_EQ(s.hp, 128 + 9);
    EXPECT_EQ(s.mp, 64 + 9);
    EXPECT_EQ(s.pw, 78 + 9);
    EXPECT_EQ(get_int("pc7_mahoucnt"), 15);
    EXPECT_EQ(get_int("pc7_mahou3"), 2);
    EXPECT_EQ(get_int("pc7_mahou15"), 61);

    set_bool("jobchange5", true);
    draws(1);
    c.member_level_set(5);
    s = stats(5);
    EXPECT_EQ(s.lv, 45);
    EXPECT_EQ(s.exp, 1700000);
    // An odd draw and the blessing add 2 per level, and 44 gains lead from 1 to 45, hence 88.
    EXPECT_EQ(s.hp, 207 + 88);
    EXPECT_EQ(s.mp, 274 + 88);
    EXPECT_EQ(s.mi, 30 + 88);
    EXPECT_EQ(s.sp, 79 + 88);
    EXPECT_EQ(get_int("pc5_mahoucnt"), 23);
    EXPECT_EQ(get_int("pc5_mahou2"), 1);
    EXPECT_EQ(get_int("pc5_mahou23"), 39);
}

TEST_F(MemberLevelTest, KnightAboveTheHeroAndHisGear) {
    set_int("story_flg", 33);
    set_int("lv1", 12);
    set_int("pc_buki4", 105);
    set_int("buki_at105", 30);
    set_int("pc_tate4", 301);
    set_int("tate_df301", 4);
    draws(0);
    c.member_level_set(4);
    // Five levels above the hero: 12 + 5 = 17. The experience is the amount that ends level 16,
    // one below the new level.
    EXPECT_EQ(get_int("lv4"), 17);
    EXPECT_EQ(get_int("exp4"), c.lvup_exp_check(4, 16));
    // Weapon and shield stay on and count in the derived values, unlike the accessory, which the
    // rebuild takes off.
    EXPECT_EQ(get_int("at4"), get_int("pw4") + 30);
    EXPECT_EQ(get_int("df4"), get_int("mi4") + 4);
    EXPECT_EQ(get_int("max_mp4"), 0);
    // Hero at 97: the knight is held at the top level the tables know.
    set_int("lv1", 97);
    c.member_level_set(4);
    // 97 + 5 would be 102, so the level is cut to 99 and the experience is taken for 98.
    EXPECT_EQ(get_int("lv4"), 99);
    EXPECT_EQ(get_int("exp4"), c.lvup_exp_check(4, 98));
}

TEST_F(MemberLevelTest, LevelOneWritesNoSpellAndNoExperience) {
    set_int("lv1", 1);
    set_int("pc3_mahoucnt", 4);
    // No draws are supplied because level 1 has no level gain to roll for. The stored spell count
    // stays at 4, so the spell list is not rebuilt either.
    script_random({});
    c.member_level_set(3);
    EXPECT_EQ(get_int("lv3"), 1);
    EXPECT_EQ(get_int("exp3"), 0);
    EXPECT_EQ(get_int("max_hp3"), 10);
    EXPECT_EQ(get_int("pc3_mahoucnt"), 4);
}

TEST_F(MemberLevelTest, NewGamePlusOnlyRefills) {
    set_int("newgameplus", 1);
    set_int("lv2", 40);
    set_int("max_hp2", 300);
    set_int("max_mp2", 90);
    set_int("now_hp2", 3);
    set_int("pc_akuse2", 504);
    c.member_level_set(2);
    EXPECT_EQ(get_int("now_hp2"), 300);
    EXPECT_EQ(get_int("now_mp2"), 90);
    EXPECT_EQ(get_int("lv2"), 40);
    EXPECT_EQ(get_int("pc_akuse2"), 504);
    // The key must not even be created; this path fills HP and MP from the stored maxima and
    // returns without touching level or accessory.
    EXPECT_FALSE(st().has("exp2"));
}

}  // namespace ril::test
