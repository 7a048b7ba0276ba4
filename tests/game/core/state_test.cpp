/*
 * Checks the key spellings and the typed readers over the store: what a reader returns for an
 * absent, damaged or wrongly typed value, and where the purse, bag, money and map-id rules have
 * their edges. Tests that touch the store call use_recording_store() first, which puts an empty
 * store in force, then write raw values with set_int, set_float or set_string and read them back
 * through the functions under test. Tables that store one value per row ask for a new store each
 * time, so a row can't see what the row before it wrote.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/core/Keys.hpp"
#include "recording_store.hpp"

using namespace ril;
using ril_test::use_recording_store;

// Values are found by these exact strings, so a changed spelling would leave stored values unread.
// The families aren't uniform: worn() gives "pc_akuse6" but worn_pos() gives "kabuto_pos5" without
// the prefix, and chest and door keys for the same three numbers differ only in "item" and "key".
TEST(StateKeys, FamiliesAreSpelledAsStored) {
    const std::pair<std::string, const char*> cases[] = {
        {keys::member(2), "member2"},          {keys::pc_item(3, 15), "pc3_item15"},
        {keys::pc_item_cnt(7), "pc7_item_cnt"}, {keys::pc_mahou(2, 1), "pc2_mahou1"},
        {keys::worn(keys::Equip::Akuse, 6), "pc_akuse6"}, {keys::worn_pos(keys::Equip::Kabuto, 5), "kabuto_pos5"},
        {keys::equip_value(keys::Equip::Tate, 306), "tate_df306"}, {keys::chest(26, 1, 1), "item26_1_1"},
        {keys::door(26, 1, 1), "key26_1_1"},    {keys::talk_done(62, 3), "map62_kaiwa3"},
        {keys::map_flg(24), "map24flg"},        {keys::map_flg2(3), "map3flg2"},
        {keys::mahou_syukuhuku_check(4), "mahou_syukuhuku_check4"},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

TEST(StateKeys, ReadersGiveTheirDefaultsOnAnEmptyStore) {
    use_recording_store();
    EXPECT_EQ(smargin(), 80);
    EXPECT_EQ(key_pos(), 2);
    EXPECT_FALSE(english());
    EXPECT_FALSE(newgameplus());
    EXPECT_EQ(party_size(), 1);
    EXPECT_EQ(death_return(), 1);
    EXPECT_STREQ(active_purse_key(), "gold");
    EXPECT_EQ(text_size(), 26) << "no title has written msize yet";
    // A value other than the default shows that the reader looks at the store and doesn't just
    // return 80.
    set_int("smargin", 100);
    EXPECT_EQ(smargin(), 100);
}

TEST(StateKeys, PurseInForceByStoryStage) {
    // The rows stand on both sides of each change: 83 is still "gold", 84 to 124 is "gold2", and
    // 125 is "gold" again.
    const std::pair<int, const char*> cases[] = {{0, "gold"},    {83, "gold"},  {84, "gold2"},
                                                 {100, "gold2"}, {124, "gold2"}, {125, "gold"}};
    for (const auto& [story, purse] : cases) EXPECT_STREQ(active_purse_key(story), purse) << story;
    // Without an argument the stage comes from story_flg; 90 lies inside the "gold2" stretch, so
    // the default purse can't pass by accident.
    use_recording_store();
    set_int("story_flg", 90);
    EXPECT_STREQ(active_purse_key(), "gold2");
}

TEST(StateKeys, DamagedValuesReadAsDefaults) {
    // The reader is a plain function pointer, so readers that need an index are wrapped in lambdas
    // without captures, which convert to one.
    struct Case {
        const char* key;
        int (*read)();
        int stored;
        int expected;
    };
    // Readers treat bad values in two ways. Some hold to the nearest limit: a party of 9 reads as
    // 4, a level of -100 as 0. Others fall back to one default: key_pos 4 reads as 2, not 3, and
    // death_return 31 as 1, not 30. party_member gives 0 for 8 and 99 but keeps 13.
    const Case cases[] = {
        {"member", party_size, -3, 1},     {"member", party_size, 0, 1},      {"member", party_size, 9, 4},
        {"member", party_size, 3, 3},      {"key_pos", key_pos, 0, 2},        {"key_pos", key_pos, 4, 2},
        {"key_pos", key_pos, -1, 2},       {"key_pos", key_pos, 3, 3},        {"death_return", death_return, 0, 1},
        {"death_return", death_return, 31, 1}, {"death_return", death_return, -2, 1},
        {"death_return", death_return, 30, 30},
        {"pc3_item_cnt", [] { return bag_count(3); }, 200000, 99},
        {"pc3_item_cnt", [] { return bag_count(3); }, -7, 0},
        {"pc3_item_cnt", [] { return bag_count(3); }, 15, 15},
        {"pc3_mahoucnt", [] { return spell_count(3); }, 2147483647, 100},
        {"max_item", max_item, -1, 0},
        {"max_item", max_item, 2147483647, 99},
        {"max_gold", max_gold, -1, 9999999},  // a cap below 0 reads as the default one
        {"max_hp2", [] { return hp_bound(2); }, -1, 0},
        {"max_mp2", [] { return mp_bound(2); }, -2147483647, 0},
        {"max_hp2", [] { return hp_bound(2); }, 340, 340},
        {"msize", text_size, 0, 26},
        {"msize", text_size, -3, 26},
        {"msize", text_size, 30, 30},
        {"lv4", [] { return level(4); }, -100, 0},
        {"lv4", [] { return level(4); }, 2000000000, 99},
        {"item_buy3", [] { return price_of("item_buy3"); }, -50, 0},
        {"member1", [] { return party_member(1); }, 99, 0},
        {"member1", [] { return party_member(1); }, 13, 13},
        {"member1", [] { return party_member(1); }, 8, 0},
    };
    for (const auto& c : cases) {
        use_recording_store();
        set_int(c.key, c.stored);
        EXPECT_EQ(c.read(), c.expected) << c.key << " " << c.stored;
    }
    // a value of the wrong type reads as the default
    use_recording_store();
    // The strings hold digits that would be valid numbers, each different from the default, so a
    // reader that parsed text would be caught: "3" must read as 2 here.
    set_string("member", "4");
    set_string("key_pos", "3");
    set_string("smargin", "100");
    EXPECT_EQ(party_size(), 1);
    EXPECT_EQ(key_pos(), 2);
    EXPECT_EQ(smargin(), 80);
}

// Every way an item goes into a bag (a chest, a shop, a gift, a top-up, a forge) takes this one
// step: the next slot while the bag has room, a full or damaged bag never written past its size.
TEST(StateKeys, AnItemGoesIntoTheNextSlotOnlyWhileTheBagHasRoom) {
    use_recording_store();
    set_int("max_item", 3);
    set_int("pc2_item_cnt", 2);
    // The item goes to slot count + 1: with 2 items it lands in pc2_item3 and the count becomes 3,
    // which equals max_item, so the next call is refused.
    EXPECT_TRUE(bag_add(2, 41));
    EXPECT_EQ(get_int("pc2_item3"), 41);
    EXPECT_EQ(bag_count(2), 3);
    EXPECT_FALSE(bag_add(2, 42)) << "full";
    // A refusal must leave both the slot and the count as they were.
    EXPECT_EQ(get_int("pc2_item4"), 0);
    EXPECT_EQ(bag_count(2), 3);
    set_int("pc2_item_cnt", 200000);  // damaged: read as the largest bag, which is full
    EXPECT_FALSE(bag_add(2, 42));
    set_int("pc2_item_cnt", -4);  // damaged the other way: an empty bag
    // The count of -4 reads as 0, so the item takes slot 1 and the count is stored as 1, which
    // replaces the damaged value.
    EXPECT_TRUE(bag_add(2, 43));
    EXPECT_EQ(get_int("pc2_item1"), 43);
    EXPECT_EQ(bag_count(2), 1);
}

TEST(StateKeys, SumsAndCapsOfMoney) {
    use_recording_store();
    EXPECT_EQ(max_gold(), 9999999);
    EXPECT_EQ(capped_sum(2147483647, 60, 0, 2147483647), 2147483647);
    EXPECT_EQ(capped_sum(5, -60, 0, 100), 0);
}

TEST(StateKeys, TimingSettingsHoldToWhatTheSettingsPageWrites) {
    // NaN compares false with both limits, so a plain range check could let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* key;
        float (*read)();
        float lo, hi, def;
    } cases[] = {
        {"pcmove", pcmove, 0.135f, 0.2f, 0.135f}, {"amove", amove, 0.115f, 0.18f, 0.115f},
        {"kaiwa", kaiwa, 0.01f, 0.05f, 0.01f},    {"at_wait", at_wait, 0.3f, 0.8f, 0.8f},
        {"npcmove", npcmove, 0.5f, 0.5f, 0.5f},
    };
    // Infinite values give the default, while the finite 1e30 is held to the upper limit. For
    // at_wait the default is the upper end, 0.8, and for npcmove all three numbers are 0.5.
    for (const auto& c : cases) {
        use_recording_store();
        EXPECT_EQ(c.read(), c.def) << c.key << " absent";
        for (float v : {nan, inf, -inf}) {
            set_float(c.key, v);
            EXPECT_EQ(c.read(), c.def) << c.key << " " << v;
        }
        set_float(c.key, -1.0f);
        EXPECT_EQ(c.read(), c.lo) << c.key;
        set_float(c.key, 1e30f);
        EXPECT_EQ(c.read(), c.hi) << c.key;
        set_float(c.key, c.hi);
        EXPECT_EQ(c.read(), c.hi) << c.key;
        set_string(c.key, "slow");
        EXPECT_EQ(c.read(), c.def) << c.key;
    }
}

TEST(StateKeys, AnyLanguageValueButZeroIsEnglish) {
    for (int v : {1, 2, -1, 2147483647}) {
        use_recording_store();
        set_int("english", v);
        EXPECT_TRUE(english()) << v;
    }
    // The store is still the one from the last round of the loop, so 0 replaces 2147483647 here.
    set_int("english", 0);
    EXPECT_FALSE(english());
}

TEST(StateKeys, MapIdsAPlaceSceneCanRecord) {
    // The rows bracket the edges of the valid stretches: 1 to 270, 300 to 331, 400 to 420 and 500
    // to 532, then 600 with 601 refused, and 700 to 702 with 703 refused.
    const std::pair<int, bool> cases[] = {
        {-1, false}, {0, false},   {1, true},    {270, true},  {271, false}, {299, false}, {300, true},
        {331, true}, {332, false}, {399, false}, {400, true},  {420, true},  {421, false}, {499, false},
        {500, true}, {532, true},  {533, false}, {600, true},  {601, false}, {700, true},  {702, true},
        {703, false}};
    for (const auto& [id, valid] : cases) EXPECT_EQ(valid_map_id(id), valid) << id;
}
