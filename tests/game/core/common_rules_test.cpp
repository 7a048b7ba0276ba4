// Store-only rules of the service object: layout, walking, reach, inventory, equipment, story
// tests, experience.
#include "common_test_util.hpp"
#include "game/core/ExperienceTable.hpp"

namespace ril::test {

// The base 500 is shifted by the number of lines, which is the number of breaks plus one: one line
// +30, two -6 and three -43 from the stored offsets, four -76. Five or more lines give 0, not a
// shifted position. Spaces before a break do not count.
TEST_F(CommonTest, MessageLabelPlacedByLineBreaks) {
    set_int("common_mes_pos2", 6);
    set_int("common_mes_pos3", 43);
    struct Case {
        const char* text;
        int y;
    } cases[] = {{"one line", 530},           {"a  \nb", 494},       {"a\nb\nc", 457},
                 {"a\nb\nc\nd", 424},         {"a\nb\nc\nd\ne", 0},  {"\n\n\n\n\n\n", 0}};
    for (const Case& k : cases) EXPECT_EQ(c.setMessageWindow(k.text, 500), k.y) << k.text;
}

TEST_F(CommonTest, MessageOffsetsMissingReadAsZero) {
    EXPECT_EQ(c.setMessageWindow("a\nb", 500), 500);
    EXPECT_EQ(c.setMessageWindow("a\nb\nc", 500), 500);
}

// Codes 1 to 16 are four groups of four walking pictures: 1 to 4 down, 5 to 8 left, 9 to 12 up, 13
// to 16 right. The pad value picks the group.
TEST_F(CommonTest, MoveReturnFollowsPad) {
    struct Case {
        // With pad 1, code 9 goes on to 10 and 12 wraps to 9, while 3 from another group starts at
        // 9. Pads 0 and 5 keep the facing and cycle inside it. Other pads, and codes outside 1 to
        // 16, give 0.
        int move, code, next;
    } cases[] = {
        {1, 9, 10}, {1, 11, 12}, {1, 12, 9}, {1, 3, 9},   {2, 1, 2},   {2, 4, 1},  {2, 14, 1},
        {3, 13, 14}, {3, 16, 13}, {3, 6, 13}, {4, 5, 6},  {4, 8, 5},   {4, 10, 5},
        {0, 4, 1},  {0, 8, 5},   {0, 12, 9}, {0, 16, 13}, {5, 2, 3},   {0, 0, 0},  {5, 17, 0},
        {6, 1, 0},  {-1, 1, 0},
    };
    for (const Case& k : cases) {
        set_int("move", k.move);
        EXPECT_EQ(c.moveReturn(k.code), k.next) << "move " << k.move << " code " << k.code;
    }
}

TEST_F(CommonTest, FrameCyclers) {
    // Cycles of four within 1 to 16, so 4 returns to 1 and 8 to 5. Anything outside that range
    // gives 0.
    int two[][2] = {{1, 2}, {4, 1}, {5, 6}, {8, 5}, {12, 9}, {16, 13}, {0, 0}, {17, 0}, {-3, 0}};
    for (auto& k : two) EXPECT_EQ(c.moveReturn2(k[0]), k[1]) << k[0];
    // Cycles of two, so 1 and 2 alternate, as do 7 and 8. Out of range here means above 8 or 0,
    // and the answer is 1, not 0 as in moveReturn2.
    int three[][2] = {{1, 2}, {2, 1}, {3, 4}, {4, 3}, {7, 8}, {8, 7}, {9, 1}, {0, 1}, {16, 1}};
    for (auto& k : three) EXPECT_EQ(c.moveReturn3(k[0]), k[1]) << k[0];
}

// A sideways step looks 22 ahead in x. If the last picture faced down, the point is also lowered
// by 10, so the previous code changes the result for the same position.
TEST_F(CommonTest, StepProbePoint) {
    struct Case {
        Point at;
        int code, last;
        Point probe;
    } cases[] = {
        {{247, 450}, 13, 1, {269, 440}},  // right after facing down: lowered
        {{247, 450}, 13, 9, {269, 450}},
        {{247, 450}, 5, 2, {225, 440}},
        {{247, 450}, 9, 1, {247, 450}},   // up: unchanged
        {{247, 450}, 0, 1, {247, 450}},
        {{247, 405}, 3, 0, {247, 395}},
        {{247, 420.7f}, 1, 0, {247, 420.7f - 25}},  // remainder of the whole part
    };
    for (const Case& k : cases) {
        Point p = c.posAdjustment(k.at, k.code, k.last);
        EXPECT_FLOAT_EQ(p.x, k.probe.x);
        EXPECT_FLOAT_EQ(p.y, k.probe.y);
    }
}

TEST_F(CommonTest, ViewInitClearsLocksAndRecordsMap) {
    // The value 3 makes every key nonzero beforehand, and the later reads default to -1. So the
    // call must write a real 0; erasing a key would fail.
    for (const char* k : {"start_pos", "move", "eventstop", "animestop", "menu", "stopAnime"})
        set_int(k, 3);
    long flushes = st().flush_count();
    c.view_init(41);
    for (const char* k : {"start_pos", "move", "eventstop", "animestop", "menu", "stopAnime"})
        EXPECT_EQ(get_int(k, -1), 0) << k;
    EXPECT_EQ(get_int("lastmap"), 41);
    EXPECT_GT(st().flush_count(), flushes);
}

// Heights grow upwards and a tile is 45, so 405 is one tile below the mark at 450 and 540 two
// above. The hero must stand at the right distance and also face the mark.
TEST_F(CommonTest, ReachOfTheExclamationMark) {
    const float ox = 247, oy = 450;
    struct Case {
        float px, py;
        // Kind 0 is a person, 1 a counter and 2 a chest; it sets the distance for the vertical
        // cases. The three flags after it each add reach across a tile from one side: from above
        // 585 instead of 540, from the left 157, from the right 337.
        int code, kind, above, left, right, want;
    } cases[] = {
        {247, 405, 9, 0, 0, 0, 0, 1},   // below, facing up
        {247, 405, 1, 0, 0, 0, 0, 0},   // below, facing down
        {247, 540, 2, 0, 0, 0, 0, 1},   // person: 90 above facing down
        {247, 495, 2, 0, 0, 0, 0, 0},   // person: not from 45 above
        {247, 495, 3, 2, 0, 0, 0, 1},   // chest: from 45 above
        {247, 540, 3, 2, 0, 0, 0, 0},   // chest: not from 90 above
        {292, 450, 6, 0, 0, 0, 0, 1},   // right of it facing left
        {202, 450, 14, 0, 0, 0, 0, 1},  // left of it facing right
        {202, 450, 6, 0, 0, 0, 0, 0},
        {247, 360, 10, 1, 0, 0, 0, 1},  // counter: 90 below facing up
        {247, 360, 10, 0, 0, 0, 0, 0},
        {247, 585, 4, 0, 1, 0, 0, 1},   // across a tile from above
        {247, 585, 4, 0, 0, 0, 0, 0},
        {157, 450, 15, 0, 0, 1, 0, 1},  // across a tile from the left
        {337, 450, 7, 0, 0, 0, 1, 1},   // across a tile from the right
        {337, 450, 7, 0, 0, 1, 0, 0},
        {247.0001f, 404.9999f, 9, 0, 0, 0, 0, 1},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c.bikuriCheck(k.px, k.py, ox, oy, k.code, k.kind, k.above, k.left, k.right), k.want)
            << k.px << "," << k.py << " code " << k.code << " kind " << k.kind;
    // The same position and facing as the first row, which gave 1. While the pad moves the hero,
    // no mark is shown.
    set_int("move", 1);
    EXPECT_EQ(c.bikuriCheck(247, 405, ox, oy, 9, 0, 0, 0, 0), 0);
}

TEST_F(CommonTest, ItemIcons) {
    // The icon is the hundreds of the id held between 0 and 6: 299 gives 2, 599 gives 5, and 9999
    // stops at 6. Negative ids give 0.
    int cases[][2] = {{-5, 0}, {0, 0}, {99, 0}, {100, 1}, {153, 1}, {299, 2}, {315, 3},
                      {422, 4}, {599, 5}, {600, 6}, {626, 6}, {9999, 6}};
    for (auto& k : cases) EXPECT_EQ(c.Item_Icon_Select(k[0]), k[1]) << k[0];
}

TEST_F(CommonTest, EquippedMarksAndFinding) {
    // Weapon 105 is in the bag twice. emark_check compares slot numbers, so the copy in slot 5 is
    // not marked; emark_set searches by item id and answers 2.
    bag(2, {1, 105, 0, 201, 105});
    set_int("buki_pos2", 2);
    set_int("akuse_pos2", 4);
    EXPECT_EQ(c.emark_check(2, 2), 1);
    EXPECT_EQ(c.emark_check(2, 4), 1);
    EXPECT_EQ(c.emark_check(2, 5), 0);
    EXPECT_EQ(c.emark_set(2, 105), 2);
    EXPECT_EQ(c.emark_set(2, 201), 4);
    EXPECT_EQ(c.emark_set(2, 0), 0);  // even though slot 3 holds 0
    EXPECT_EQ(c.emark_set(2, 999), 0);
}

// Arguments are the slot, the bag count and the member. Items behind the slot move up and the last
// place becomes 0. Worn positions are slot numbers, so one behind the gap must drop as well, 5 to
// 4, or it would point at another item; position 2 lies before it and stays.
TEST_F(CommonTest, RemovingASlotShiftsItemsAndWornPositions) {
    bag(1, {11, 12, 13, 14, 105});
    set_int("buki_pos1", 5);
    set_int("yoroi_pos1", 2);
    c.com_item_delete(3, 5, 1);
    for (int i = 1; i <= 5; ++i) {
        int want[] = {11, 12, 14, 105, 0};
        EXPECT_EQ(get_int(key("pc1_item%d", i)), want[i - 1]) << i;
    }
    EXPECT_EQ(get_int("buki_pos1"), 4);
    EXPECT_EQ(get_int("yoroi_pos1"), 2);
    EXPECT_EQ(get_int("pc1_item_cnt"), 4);
}

TEST_F(CommonTest, RemovingASlotOutsideTheBagChangesNothing) {
    bag(1, {11, 12});
    // Slot 3 is one past a bag of two, the nearest wrong slot; 0 and -1 are below the first.
    for (int slot : {0, -1, 3}) c.com_item_delete(slot, 2, 1);
    EXPECT_EQ(get_int("pc1_item_cnt"), 2);
    EXPECT_EQ(get_int("pc1_item1"), 11);
    EXPECT_EQ(get_int("pc1_item2"), 12);
}

TEST_F(CommonTest, DamagedCountsNeverRunPastTheBagOrTheParty) {
    // A stored count of 200,000 shifts at most a full bag, in one flush.
    bag(1, {11, 12, 13});
    // Overwrites the count after bag() so that it no longer fits the three items held.
    set_int("pc1_item_cnt", 200000);
    const long flushes = engine::store().flush_count();
    const size_t keys_before = engine::store().entries().size();
    c.com_item_delete(1, 200000, 1);
    EXPECT_EQ(engine::store().flush_count(), flushes + 1);
    EXPECT_LE(engine::store().entries().size(), keys_before + 100);
    EXPECT_EQ(get_int("pc1_item1"), 12);
    // The count is first cut to 99 and then lowered by one for the removed item, not lowered from
    // 200000.
    EXPECT_EQ(get_int("pc1_item_cnt"), 98);
    // "member" 20,000,000 and huge bag counts look at the four slots and full bags.
    set_int("max_item", 15);
    party({1, 2, 3, 4});
    // Set after party(), so the four slots are really filled and just the size is wrong. Huge
    // counts read as full bags; the negative one in slot 4 reads as room, and one bag with room is
    // enough for 0.
    set_int("member", 20000000);
    for (int n = 1; n <= 4; ++n) set_int(keys::pc_item_cnt(n), 2000000000);
    EXPECT_EQ(c.item_max_check(), 1);
    set_int("pc4_item_cnt", -2000000000);
    EXPECT_EQ(c.item_max_check(), 0);
}

// The answer is 1 when every member counted is full; 14 of 15 in one bag already gives 0.
TEST_F(CommonTest, FullBags) {
    set_int("max_item", 15);
    party({1, 2});
    set_int("pc1_item_cnt", 15);
    set_int("pc2_item_cnt", 14);
    EXPECT_EQ(c.item_max_check(), 0);
    set_int("pc2_item_cnt", 15);
    EXPECT_EQ(c.item_max_check(), 1);
    // The tournament counts the leader alone.
    set_int("pc2_item_cnt", 3);
    set_int("story_flg", 37);
    set_int("map24flg", 2);
    set_int("lastmap", 43);
    EXPECT_EQ(c.item_max_check(), 1);
    set_int("map24flg", 1);
    EXPECT_EQ(c.item_max_check(), 0);
}

TEST_F(CommonTest, EquipmentStatText) {
    set_int("buki_at105", 12);
    set_int("tate_df301", 3);
    set_int("akuse_st503", 5);
    // A decoy: 519 shows a fixed doubling text, so the stored 77 must not appear. In contrast, 201
    // has nothing stored and shows 0.
    set_int("akuse_st519", 77);
    set_int("akuse_st504", 20);
    // Within the accessories the label depends on the id: 503 shows speed and 504 HP, while 500
    // and 524 show no text at all, like tools and 601.
    struct Case {
        int id;
        const char* jp;
        const char* en;
    } cases[] = {{5, "", ""},          {105, "攻 12", "AT 12"},   {201, "防 0", "DF 0"},
                 {301, "防 3", "DF 3"}, {503, "早さ 5", "SP 5"},  {504, "HP 20", "HP 20"},
                 {519, "早さ２倍", "SP×2"}, {524, "", ""},         {500, "", ""},
                 {601, "", ""}};
    for (const Case& k : cases) {
        set_int("english", 0);
        EXPECT_EQ(c.Get_Soubi_St(k.id), k.jp) << k.id;
        set_int("english", 1);
        EXPECT_EQ(c.Get_Soubi_St(k.id), k.en) << k.id;
    }
}

TEST_F(CommonTest, WhoMayEquipWhat) {
    EXPECT_EQ(c.soubi_check(1, 105), 1);
    EXPECT_EQ(c.soubi_check(1, 108), 0);  // holy sword needs blessing or ability 26
    set_int("pc1_abi3", 26);
    EXPECT_EQ(c.soubi_check(1, 108), 1);
    EXPECT_EQ(c.soubi_check(1, 139), 0);  // ability 26 covers only the holy swords
    // The ability goes before the blessing is set, so the next line shows that the blessing alone
    // opens the holy sword.
    set_int("pc1_abi3", 0);
    set_bool("jobchange1", true);
    EXPECT_EQ(c.soubi_check(1, 108), 1);
    EXPECT_EQ(c.soubi_check(6, 108), 0);  // 6 has its own flag
    EXPECT_EQ(c.soubi_check(5, 520), 1);  // always blessed
    EXPECT_EQ(c.soubi_check(3, 520), 0);
    set_bool("jobchange3", true);
    EXPECT_EQ(c.soubi_check(3, 520), 1);
    EXPECT_EQ(c.soubi_check(7, 3), 1);
    // Characters outside 1 to 7 are refused even 601, which character 2 may wear, so the refusal
    // comes from the number and not from the item.
    for (int n : {0, 8, -1, 12}) EXPECT_EQ(c.soubi_check(n, 601), 0) << n;
    EXPECT_EQ(c.soubi_check(2, 601), 1);
    EXPECT_EQ(c.soubi_check(2, 524), 1);
    EXPECT_EQ(c.soubi_check(2, 519), 1);
    EXPECT_EQ(c.soubi_check(2, 520), 0);
    EXPECT_EQ(c.soubi_check(4, 101), 0);
    EXPECT_EQ(c.soubi_check(4, 401), 1);
    EXPECT_EQ(c.soubi_check(2, 1), 0);  // tools are nobody's equipment but 7's
}

// The lookup goes by group and item alone; no blessing flag is set here. Groups have separate
// lists: 108 is in that of 1 but not of 2. Groups 0 and 7 find nothing for 141.
TEST_F(CommonTest, BlessingListLookup) {
    struct Case {
        int group, id, want;
    } cases[] = {{1, 108, 1}, {6, 523, 1}, {1, 105, 0}, {2, 418, 1}, {2, 108, 0}, {3, 419, 1},
                 {5, 236, 1}, {4, 420, 1}, {4, 522, 1}, {4, 523, 0}, {7, 141, 0}, {0, 141, 0}};
    for (const Case& k : cases) EXPECT_EQ(c.soubi_check2(k.group, k.id), k.want) << k.group << "/" << k.id;
}

// Both spans include their ends: 41 to 48 for the first test and 84 to 124 for the second. The
// second also decides between gold and gold2, so moving its borders moves the purse with it.
TEST_F(CommonTest, StoryStageTests) {
    struct Case {
        int stage, crack, second;
    } cases[] = {{40, 0, 0}, {41, 1, 0}, {48, 1, 0}, {49, 0, 0},
                 {83, 0, 0}, {84, 0, 1}, {124, 0, 1}, {125, 0, 0}};
    for (const Case& k : cases) {
        set_int("story_flg", k.stage);
        EXPECT_EQ(c.crack_check(), k.crack) << k.stage;
        EXPECT_EQ(c.story_flg_check(), k.second) << k.stage;
    }
}

TEST_F(CommonTest, PartySprites) {
    party({1, 2, 3});
    set_int("story_flg", 45);
    // Stage 45 lies within 41 to 48, where 3 is drawn with the pictures of 10. At 49 the span is
    // over and its own pictures return.
    EXPECT_EQ(c.GetPlayerSprite(3, 9), "pc10_9.png");
    EXPECT_EQ(c.GetPlayerSprite(2, 9), "pc2_9.png");
    set_int("story_flg", 49);
    EXPECT_EQ(c.GetPlayerSprite(3, 9), "pc3_9.png");
    // With dlc at 1 the third picture comes from member3_dlc1, which is not set yet and so reads
    // as 0. With dlc at 2 member 2 is drawn as usual.
    set_int("dlc", 1);
    EXPECT_EQ(c.GetPlayerSprite(3, 1), "pc0_1.png");
    set_int("member3_dlc1", 5);
    EXPECT_EQ(c.GetPlayerSprite(3, 1), "pc5_1.png");
    set_int("dlc", 2);
    EXPECT_EQ(c.GetPlayerSprite(2, 16), "pc2_16.png");
}

// A spell is appended just if it is not in the list. Teaching 46 twice adds it once, and 6 is
// known already, so the count goes from 2 to 3.
TEST_F(CommonTest, TeachingSpells) {
    set_int("pc1_mahoucnt", 2);
    set_int("pc1_mahou1", 1);
    set_int("pc1_mahou2", 6);
    c.sido_mahou_check(1, 46);
    c.sido_mahou_check(1, 46);
    c.sido_mahou_check(1, 6);
    EXPECT_EQ(get_int("pc1_mahoucnt"), 3);
    EXPECT_EQ(get_int("pc1_mahou3"), 46);
    EXPECT_EQ(get_int("pc1_mahou4"), 0);
}

TEST_F(CommonTest, BlessedBrotherLearnsHealingByLevel) {
    set_int("lv3", 40);
    set_int("pc3_mahoucnt", 1);
    set_int("pc3_mahou1", 1);
    c.crack_mahou_check();
    EXPECT_EQ(get_int("pc3_mahoucnt"), 1);  // not blessed yet
    set_bool("jobchange3", true);
    c.crack_mahou_check();
    // The new spells follow the known one in the order they are taught, not by number: 9 comes
    // before 3. Spell 1 is not added again, so the count is 1 + 4.
    int want[] = {1, 2, 9, 3, 4, 0};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(get_int(key("pc3_mahou%i", i)), want[i - 1]) << i;
    EXPECT_EQ(get_int("pc3_mahoucnt"), 5);
}

TEST_F(CommonTest, PurseCap) {
    set_int("max_gold", 9999999);
    struct Case {
        int stage;
        const char* purse;
        const char* other;
    } cases[] = {{84, "gold2", "gold"}, {124, "gold2", "gold"}, {83, "gold", "gold2"},
                 {125, "gold", "gold2"}};
    for (const Case& k : cases) {
        set_int("story_flg", k.stage);
        // Both purses start one above the cap, so the result shows which of them was cut. The
        // other keeps its excess until it is in force.
        set_int(k.purse, 10000000);
        set_int(k.other, 10000000);
        c.max_lilcoin_check();
        EXPECT_EQ(get_int(k.purse), 9999999) << k.stage;
        EXPECT_EQ(get_int(k.other), 10000000) << k.stage;
    }
    set_int("gold", 5);
    set_int("story_flg", 0);
    c.max_lilcoin_check();
    EXPECT_EQ(get_int("gold"), 5);
}

TEST_F(CommonTest, EncounterRoll) {
    // A battle starts when the draw leaves 49 on division by 50, one chance in fifty: 49, 99 and
    // 149 hit, 48 and 0 do not.
    script_random({48, 0, 49, 99, 149});
    EXPECT_EQ(c.battle_check(100, 200, 3), 0);
    EXPECT_EQ(c.battle_check(100, 200, 3), 0);
    // A miss writes no key at all, not even a 0. A hit stores the position and facing for the
    // return from battle.
    EXPECT_FALSE(st().has("battle_flg"));
    EXPECT_EQ(c.battle_check(112, 225, 14), 1);
    EXPECT_EQ(get_int("battle_flg"), 1);
    EXPECT_EQ(get_int("bposx"), 112);
    EXPECT_EQ(get_int("bposy"), 225);
    EXPECT_EQ(get_int("bmove"), 14);
    EXPECT_EQ(c.battle_check(0, 0, 1), 1);
    EXPECT_EQ(c.battle_check(0, 0, 1), 1);
}

TEST_F(CommonTest, ChestMonsterHandOver) {
    // The arguments are three enemies, three suffix slots, the count, then x, y and facing. They
    // are stored as given. The call also raises takara_battle, which makes Enemy_Select leave this
    // line-up alone.
    c.takara_enemy_deta(86, 85, 85, 0, 6, 7, 3, 337, 450, 9);
    struct Kv {
        const char* k;
        int v;
    } want[] = {{"eno5", 86}, {"eno6", 85}, {"eno7", 85}, {"egr1", 0},         {"egr2", 6},
                {"egr3", 7},  {"enemy_cnt", 3}, {"battle_flg", 1}, {"takara_battle", 1},
                {"bposx", 337}, {"bposy", 450}, {"bmove", 9}};
    // The default -1 makes a missing key fail, which matters for egr1, whose expected value is 0.
    for (const Kv& k : want) EXPECT_EQ(get_int(k.k, -1), k.v) << k.k;
}

TEST_F(CommonTest, ExperienceTable) {
    struct Case {
        int chara, level, exp;
    } cases[] = {
        {1, 1, 30},        {6, 1, 40},        {1, 2, 80},        {6, 2, 80},
        {1, 3, 220},       {6, 3, 240},       {1, 40, 920000},   {1, 41, 1000000},
        {1, 44, 1400000},  {1, 70, 4900000},  {1, 71, 5000000},  {1, 97, 8500000},
        {1, 98, 8600000},  {7, 1, 27},        {7, 38, 1080000},  {7, 40, 1380000},
        {7, 41, 1600000},  {7, 98, 13000000}, {4, 1, 16},        {4, 42, 1300000},
        {4, 43, 1400000},  {4, 45, 1700000},  {4, 84, 6900000},  {4, 85, 7000000},
        {4, 98, 8700000},  {2, 5, 420},       {2, 10, 3800},     {2, 97, 10000000},
        {3, 45, 1700000},  {3, 1, 21},        {3, 99, 10800000}, {7, 9, 3600},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c.lvup_exp_check(k.chara, k.level), k.exp) << k.chara << "@" << k.level;
    for (int n : {1, 2, 3, 4, 6, 7}) {
        // The last step repeats: level 99 asks for the same amount as 98. The order check below
        // therefore allows equal neighbours and forbids just a fall.
        EXPECT_EQ(c.lvup_exp_check(n, 98), c.lvup_exp_check(n, 99)) << n;
        for (int L = 2; L <= 99; ++L)
            EXPECT_GE(c.lvup_exp_check(n, L), c.lvup_exp_check(n, L - 1)) << n << "@" << L;
    }
    // These numbers have no curve of their own. They get 99999999 at low and high levels alike,
    // far above the largest amount listed.
    for (int n : {5, 12, 13, 0, 8})
        for (int L : {1, 45, 99}) EXPECT_EQ(c.lvup_exp_check(n, L), 99999999) << n;
}

// Below level 1 the answer is 0. Above 99 it stays at the top amount, so level 100 of character 1
// gives the same 8600000 as level 98 and nothing past the table is read.
TEST_F(CommonTest, ExperienceOutsideTheLevelRange) {
    EXPECT_EQ(c.lvup_exp_check(1, 0), 0);
    EXPECT_EQ(c.lvup_exp_check(1, -4), 0);
    EXPECT_EQ(c.lvup_exp_check(1, 100), 8600000);
    EXPECT_EQ(c.lvup_exp_check(2, 1000), 10100000);
}

}  // namespace ril::test
