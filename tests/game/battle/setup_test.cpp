/*
 * Checks how the start of a battle is built from the save: party, working copy of the bags,
 * enemies, background and music. The tests write keys to the store, call a reader and compare the
 * BattleState or the returned file name. Battle_Setup joins the steps and calls the music callback
 * between reading the party and choosing the enemies. Several tests feed damaged values, which are
 * brought into range instead of stopping the battle.
 */
#include "game/battle/rules/Setup.hpp"

#include "BattleFixture.hpp"

namespace ril::battle::test {
namespace {

using BattleSetup = BattleTest;

// All four member keys are filled whatever n is, so a test can damage the count alone and still
// find characters behind it. Character numbers equal slot numbers.
void party(int n) {
    set_int("member", n);
    for (int s = 1; s <= 4; ++s) set_int(keys::member(s), s);
}

TEST_F(BattleSetup, StoryPartyVariants) {
    struct Case {
        int story, event, member;
        std::vector<std::pair<const char*, int>> keys;
        int pc_max;
        std::array<int, 3> pcs;
    };
    // pc_max is one past the last member slot: three members give 4, a count of 9 is cut to four
    // members and gives 5, and -2 gives 2. A story flag can shorten the party without clearing
    // pc_no, so loops must stop at pc_max and not at an empty slot. In stage 54 the flag also
    // swaps members, partly from the event36_pc keys.
    const std::vector<Case> cases = {
        {37, 0, 3, {{"map24flg", 2}}, 2, {1, 2, 3}},  // even in a random battle
        {37, 0, 3, {{"map24flg", 1}}, 4, {1, 2, 3}},
        {18, 1, 4, {{"map13flg", 2}}, 3, {1, 2, 3}},
        {18, 2, 4, {{"map13flg", 2}}, 5, {1, 2, 3}},  // 2 is no story battle
        {54, 1, 4, {{"map36flg", 5}, {"event36_pc2", 4}}, 4, {1, 4, 12}},
        {54, 1, 4, {{"map36flg", 6}, {"event36_pc3", 2}, {"event36_pc4", 3}}, 4, {2, 3, 13}},
        {54, 1, 4, {{"map36flg", 1}}, 5, {1, 2, 3}},
        {123, 1, 4, {}, 3, {1, 2, 3}},
        {10, 0, 9, {}, 5, {1, 2, 3}},  // a damaged party size
        {10, 0, -2, {}, 2, {1, 2, 3}},  // the leader always stands
    };
    for (const Case& c : cases) {
        engine::set_store(engine::make_memory_store());
        party(c.member);
        set_int("story_flg", c.story);
        set_int("event_battle", c.event);
        for (auto [k, v] : c.keys) set_int(k, v);
        BattleState s;
        Battle_Party_Read(s);
        EXPECT_EQ(s.pc_max, c.pc_max) << "stage " << c.story;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s.pc_no[i + 1], c.pcs[static_cast<size_t>(i)]) << "stage " << c.story;
    }
}

TEST_F(BattleSetup, MembersAndWorkingCopyOfTheBags) {
    party(2);
    set_string("pcname1", "シド");
    set_int("lv1", 7);
    set_int("now_hp1", 40);
    set_int("max_hp1", 55);
    set_int("pc_buki1", 108);
    set_string("job1", "剣士");
    set_int("pc1_item_cnt", 2);
    set_int("pc1_item1", 1);
    set_int("pc1_item2", 108);
    set_int("buki_pos1", 2);
    // Just the first two entries are copied for a count of 2, so this old value survives. Readers
    // of the working copy must go by the count.
    set_int("pc1_item5_bk", 77);  // left from an earlier battle
    set_int("pc2_item_cnt", 0);
    set_int("akuse_pos2", 3);
    Battle_Party_Read(b);
    EXPECT_EQ(b.name[1], "シド");
    EXPECT_EQ(b.lv[1], 7);
    EXPECT_EQ(b.now_hp[1], 40);
    EXPECT_EQ(b.max_hp[1], 55);
    EXPECT_EQ(b.job[1], "剣士");
    EXPECT_EQ(b.buki_syurui[1], 2);
    EXPECT_EQ(get_int("pc1_item_cnt_bk"), 2);
    EXPECT_EQ(get_int("pc1_item2_bk"), 108);
    EXPECT_EQ(get_int("buki_pos1_bk"), 2);
    EXPECT_EQ(get_int("pc1_item5_bk"), 77);
    // An empty bag still gets its count and its five positions.
    EXPECT_TRUE(engine::store().has("pc2_item_cnt_bk"));
    EXPECT_EQ(get_int("pc2_item_cnt_bk"), 0);
    EXPECT_EQ(get_int("akuse_pos2_bk"), 3);
    EXPECT_TRUE(engine::store().has("kabuto_pos2_bk"));

    // The count bounds the copy loop, so it is held within 0 to 99 before use.
    set_int("pc1_item_cnt", 1000000);
    battle_copy(1);
    EXPECT_EQ(get_int("pc1_item_cnt_bk"), 99) << "a damaged count is not followed";
    set_int("pc1_item_cnt", -3);
    battle_copy(1);
    EXPECT_EQ(get_int("pc1_item_cnt_bk"), 0) << "nor is a negative one";
}

// A damaged save: HP and MP enter the battle within 0..maximum, a negative maximum read as 0.
TEST_F(BattleSetup, DamagedHpAndMpAreHeldWithinTheirBounds) {
    struct Case {
        int now_hp, max_hp, now_mp, max_mp;
        int want_hp, want_max_hp, want_mp, want_max_mp;
    };
    // The maximum is settled first and the current value is then fitted to it: 900 of 573 becomes
    // 573, and 30 of -10 becomes 0 of 0. Fitting to the raw maximum would give -10.
    const Case cases[] = {
        {-50, 573, -1, 40, 0, 573, 0, 40},     {900, 573, 41, 40, 573, 573, 40, 40},
        {200, 573, 12, 40, 200, 573, 12, 40},  {0, 573, 0, 40, 0, 573, 0, 40},
        {30, -10, 5, -4, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        engine::set_store(engine::make_memory_store());
        party(1);
        set_int("now_hp1", c.now_hp);
        set_int("max_hp1", c.max_hp);
        set_int("now_mp1", c.now_mp);
        set_int("max_mp1", c.max_mp);
        BattleState s;
        Battle_Party_Read(s);
        EXPECT_EQ(s.now_hp[1], c.want_hp) << c.now_hp << "/" << c.max_hp;
        EXPECT_EQ(s.max_hp[1], c.want_max_hp) << c.now_hp << "/" << c.max_hp;
        EXPECT_EQ(s.now_mp[1], c.want_mp) << c.now_mp << "/" << c.max_mp;
        EXPECT_EQ(s.max_mp[1], c.want_max_mp) << c.now_mp << "/" << c.max_mp;
    }
}

TEST_F(BattleSetup, WholeSetUpWithSuffixesKnockedOutMembersAndGear) {
    party(2);
    set_int("now_hp1", 30);
    set_int("max_hp1", 30);
    // With no HP, member 2 enters the battle with ktype -1, so no command is expected from it.
    set_int("now_hp2", 0);
    set_int("pc_akuse1", 523);
    set_int("lastmap", 5);
    script({0});
    // The music starts once the party is read and before the line-up is decided.
    std::string played;
    // Starting at -1 tells a callback that never ran from one that ran while the enemy count was
    // still 0.
    int count_when_played = -1;
    std::string music = Battle_Setup(b, [&](const std::string& m) {
        played = m;
        count_when_played = get_int("enemy_cnt");
    });
    EXPECT_EQ(music, "bgm_d2.mp3");
    EXPECT_EQ(played, music);
    EXPECT_EQ(count_when_played, 0);
    EXPECT_EQ(get_int("enemy_cnt"), 3);
    EXPECT_EQ(b.enemy_cnt, 3);
    // Letters follow the suffix slots and not the slot numbers, so the enemy in slot 6 is A and
    // the one in slot 5 is B.
    EXPECT_EQ(b.name[6], "パルピーA");
    EXPECT_EQ(b.name[5], "パルピーB");
    EXPECT_EQ(b.name[7], "パルピーC");
    EXPECT_EQ(b.e_max_hp[5], 7);
    EXPECT_EQ(b.ktype[1], 0);
    EXPECT_EQ(b.ktype[2], -1);
    EXPECT_EQ(b.taisei[1][4], 1);
    EXPECT_EQ(b.phase, 0);
    EXPECT_EQ(b.end_step, 1);
}

TEST_F(BattleSetup, StoredLineUpIsTakenAsFarAsTheTableKnowsIt) {
    party(1);
    set_int("takara_battle", 1);
    // Enemy 180 is dropped, so slots 6 and 7 move to 5 and 6, and the suffix slots 6 and 7 must
    // move in the same way or the letters would name the wrong enemies. The 9 is no enemy slot and
    // becomes 0, and the stored count of 7 gives way to the 2 that stand.
    set_int("eno5", 180);  // an id without values
    set_int("eno6", 47);
    set_int("eno7", 47);
    set_int("egr1", 6);
    set_int("egr2", 7);
    set_int("egr3", 9);
    set_int("enemy_cnt", 7);
    Battle_Enemy_Read(b);
    // The two that stand close up from slot 5, their suffix slots with them.
    EXPECT_EQ(b.enemy_cnt, 2);
    EXPECT_EQ(b.enemy_no[5], 47);
    EXPECT_EQ(b.enemy_no[6], 47);
    EXPECT_EQ(b.enemy_no[7], 0);
    EXPECT_EQ((std::array<int, 3>{b.egr[0], b.egr[1], b.egr[2]}), (std::array<int, 3>{5, 6, 0}));
    EXPECT_EQ(b.name[5], "トラップボックスA");
    EXPECT_EQ(b.name[6], "トラップボックスB");
    EXPECT_EQ(b.e_hp[5], 184);
}

// Only a damaged store gets here: the count and the suffix slots follow the enemies that stand.
TEST_F(BattleSetup, StoredCountAndSuffixSlotsFollowTheFilledSlots) {
    struct Case {
        int e5, e6, e7, count, g1;
        int want_cnt, want_g1;
    };
    // The count comes from the filled slots, so three enemies give 3 although 1 is stored. A
    // suffix slot that points at an empty place is cleared, as in the third row, where slot 6 has
    // no enemy.
    for (Case c : {Case{1, 1, 1, 1, 6, 3, 6}, Case{1, 0, 0, 3, 0, 1, 0}, Case{1, 0, 0, 1, 6, 1, 0},
                   Case{0, 0, 0, 2, 5, 0, 0}}) {
        engine::set_store(engine::make_memory_store());
        BattleState s;
        set_int("takara_battle", 1);
        set_int("eno5", c.e5);
        set_int("eno6", c.e6);
        set_int("eno7", c.e7);
        set_int("egr1", c.g1);
        set_int("enemy_cnt", c.count);
        Battle_Enemy_Read(s);
        EXPECT_EQ(s.enemy_cnt, c.want_cnt) << c.e6 << " " << c.count;
        EXPECT_EQ(s.egr[0], c.want_g1) << c.e6 << " " << c.count;
        EXPECT_EQ(s.name[6].ends_with("A"), c.want_g1 == 6) << c.e6 << " " << c.count;
    }
}

TEST_F(BattleSetup, BackgroundAndMusic) {
    struct Area {
        int map, topo, event, f111;
        const char* want;
    };
    // Topography matters on map 450, where 227 and 130 give different pictures. On map 260 the
    // value of map111flg decides within a story battle, event 1, while event 0 gives area23 even
    // with the flag at 2. The store is kept between rows, so each row sets all four keys.
    for (Area c : {Area{9, 0, 0, 0, "area9.jpg"}, Area{450, 227, 0, 0, "area11.jpg"}, Area{450, 130, 0, 0, "area1.jpg"},
                   Area{400, 0, 0, 0, "area5.jpg"}, Area{190, 0, 1, 0, "area13.jpg"}, Area{190, 0, 2, 0, "area22.jpg"},
                   Area{260, 0, 1, 2, "area15.jpg"}, Area{260, 0, 1, 3, "area16.jpg"}, Area{260, 0, 0, 2, "area23.jpg"},
                   Area{531, 0, 0, 0, "area24.jpg"}, Area{163, 0, 0, 0, "area10.jpg"}, Area{3, 0, 0, 0, "area1.jpg"}}) {
        set_int("lastmap", c.map);
        set_int("topography", c.topo);
        set_int("event_battle", c.event);
        set_int("map111flg", c.f111);
        EXPECT_EQ(Battle_Area_Select(), c.want) << c.map << " " << c.topo;
    }
    struct Music {
        int event, story, f111;
        const char* want;
    };
    // In stage 128 the flag picks the story battle's music: 2 and 3 have tracks of their own, and
    // 1 falls back to battle_bgm2. Outside story battles the stage decides here, as the map keys
    // keep the values of the last background row.
    for (Music c : {Music{1, 123, 0, "battle_bgm4.mp3"}, Music{1, 128, 2, "battle_bgm5.mp3"},
                    Music{1, 128, 3, "battle_bgm6.mp3"}, Music{1, 128, 1, "battle_bgm2.mp3"},
                    Music{0, 90, 0, "bgm_d6.mp3"}, Music{0, 125, 0, "bgm_d2.mp3"}}) {
        set_int("event_battle", c.event);
        set_int("story_flg", c.story);
        set_int("map111flg", c.f111);
        EXPECT_EQ(Battle_Music(), c.want) << c.event << " " << c.story;
    }
}

}  // namespace
}  // namespace ril::battle::test
