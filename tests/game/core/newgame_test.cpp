/*
 * Checks the store that Common_data::newgame_dataset leaves behind, for a fresh game and for new
 * game plus. Each test installs a recording store, sets any keys the run should find, runs the new
 * game and then reads values back or inspects the log of writes and flushes. What is set
 * beforehand matters: newgameplus selects the path, english the language of the texts, and
 * coin_backup the starting coins. Clearing the log after that setup keeps the test's own writes
 * out of the counts.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <variant>

#include "game/core/Common_data.hpp"
#include "game/core/Keys.hpp"
#include "game/core/VersionUp.hpp"
#include "recording_store.hpp"

using namespace ril;
using ril_test::RecordingStore;
using ril_test::use_recording_store;

namespace {
// Distinct state keys written by a fresh game, texts not included. Adding or removing a key in the
// new game changes this number and usually a flush position below as well.
constexpr size_t kStateKeys = 1932;
// New game plus writes 600 fewer state keys, because it leaves the party and the wealth alone. The
// 588 texts are written on both paths.
constexpr size_t kStateKeysPlus = 1332;
constexpr size_t kTextKeys = 588;

// '#' matches one or more digits, '*' the rest of the key; anything else itself.
bool matches(const char* p, const char* k) {
    if (*p == '*') return true;
    if (*p == '#') {
        // At least one digit is required, and the whole run of digits is taken with no stepping
        // back, so a pattern cannot ask for a literal digit right after '#'.
        if (!std::isdigit(static_cast<unsigned char>(*k))) return false;
        while (std::isdigit(static_cast<unsigned char>(*k))) ++k;
        return matches(p + 1, k);
    }
    // The end of the pattern must meet the end of the key. That is why map#flg does not count
    // map3flg2, and the two patterns can be added together without counting a key twice.
    if (*p != *k) return false;
    return *p == '\0' || matches(p + 1, k + 1);
}

size_t count_matching(const char* pattern) {
    size_t n = 0;
    for (const auto& e : engine::store().entries())
        if (matches(pattern, e.key.c_str())) ++n;
    return n;
}
}  // namespace

TEST(NewGame, FreshGameWritesEveryKeyOnceAndFlushesAfterEachGroup) {
    auto& s = use_recording_store();
    Common_data::newgame_dataset();

    // 1932 + 588 = 2520 writes. With the next check, which finds as many distinct keys, no value
    // is set and then replaced during the run.
    EXPECT_EQ(s.writes.size(), kStateKeys + kTextKeys);
    EXPECT_EQ(s.written_keys().size(), s.writes.size()) << "a key was written twice";
    // options and caps, chests, characters, the language step, the end
    const std::vector<size_t> flushes = {47, 658, 1224, 1224 + kTextKeys, kStateKeys + kTextKeys};
    // Each entry is the running count of writes at a flush. The texts take writes 1225 to 1812,
    // and the 708 state keys left over follow them, up to 2520.
    EXPECT_EQ(s.flush_at, flushes);
    EXPECT_EQ(s.writes.front().key, "pcmove");
    EXPECT_EQ(s.writes.back().key, "keihin_nedan6");
}

TEST(NewGame, SpotValues) {
    use_recording_store();
    // The new game takes its starting coins from this key, so coin is expected to be 37 below.
    set_int("coin_backup", 37);
    Common_data::newgame_dataset();

    const std::pair<const char*, int> ints[] = {
        {"max_hp7", 20},        {"old_hp7", 20},         {"now_hp7", 20},        {"at7", 157},
        {"df5", 150},           {"sp4", 3},              {"old_sp1", 10},        {"max_mp3", 0},
        {"lastmap", 400},       {"death_return", 1},     {"member", 1},          {"member4", 4},
        {"coin", 37},           {"max_gold", 9999999},   {"max_item", 15},       {"smargin", 100},
        {"max_coupon", 10},     {"coupon_get2", 2},      {"coupon_get3", 1},     {"battle_mes_pos3", 606},
        {"common_mes_pos3", 43}, {"item_buy1", 20},      {"item_sell1", 6},      {"item_sell117", 2880},
        {"item_sell115", 1620}, {"item_sell224", 7200},  {"item_sell401", 65},   {"item_sell417", 35000},
        {"item_sell21", 75000}, {"item_buy21", 0},       {"item_sell141", 40000}, {"item_sell420", 0},
        {"item_buy611", 3},     {"item_sell626", 2},     {"item_buy619", 2},     {"buki_at113", 54},
        {"buki_at153", 255},    {"yoroi_df239", 126},    {"tate_df315", 80},     {"kabuto_df422", 28},
        {"akuse_st519", 0},     {"akuse_st520", 33},     {"mahou_mp45", 45},     {"mahou_mp65", 0},
        {"casino_nedan4", 75000}, {"keihin_nedan0", 100}, {"pc7_mahou2", 30},    {"pc7_mahoucnt", 2},
        {"pc5_mahou1", 30},     {"pc2_mahou1", 1},       {"pc1_item4", 1},       {"pc6_item4", 516},
        {"mahou_syukuhuku_check4", 1}, {"mahou_syukuhuku_check6", 0},
    };
    // Reading with -1 as the default makes a missing key fail even where the expected value is 0,
    // as for max_mp3.
    for (const auto& [k, v] : ints) EXPECT_EQ(get_int(k, -1), v) << k;
    EXPECT_FLOAT_EQ(get_float("pcmove"), 0.135f);
    EXPECT_FLOAT_EQ(get_float("kaiwa"), 0.01f);

    // Keys of the bool type stay bool: readers of other types would see defaults.
    for (const char* k : {"door_key1", "gps_item_get11", "abi_get0", "abi_get26", "jobchange1", "jobchange7"}) {
        bool found = false;
        // Looks at the stored type itself, since a getter returns only a value and would not show
        // that a key was written as an int.
        for (const auto& e : engine::store().entries())
            if (e.key == k) found = e.type == engine::ValueType::Bool;
        EXPECT_TRUE(found) << k;
    }
    EXPECT_TRUE(get_bool("jobchange5"));
    EXPECT_FALSE(get_bool("jobchange4"));
    EXPECT_EQ(get_string("reviewurl"), review_page_address());
}

TEST(NewGame, WorldTablesHaveTheirFullSize) {
    use_recording_store();
    Common_data::newgame_dataset();
    // The pattern is anchored at the start and needs three numbers, so names such as item17 and
    // bag slots such as pc1_item4 are not counted.
    EXPECT_EQ(count_matching("item#_#_#"), 485u);
    EXPECT_EQ(count_matching("key#_#_#"), 11u);
    EXPECT_EQ(count_matching("map#flg") + count_matching("map#flg2"), 51u);
    EXPECT_EQ(count_matching("ruura_check#"), 48u);
    EXPECT_EQ(count_matching("item_buy#") + count_matching("item_sell#"), 416u);
    for (const char* k : {"item24_3_1", "item30_2_21", "item111_1_21", "item113_1_16", "map65_kaiwa16", "hmj16"})
        EXPECT_TRUE(engine::store().has(k)) << k;
    // Absent neighbours of stored keys, which catch a table running one step too far: item30_2_21
    // exists, item30_2_22 must not.
    for (const char* k : {"item24_1_1", "item30_2_22", "map3flg2", "ruura_check38", "yoroi_df200", "tate_df300"})
        EXPECT_FALSE(engine::store().has(k)) << k;
}

TEST(NewGame, CharacterFourHasNoSpellKeys) {
    use_recording_store();
    Common_data::newgame_dataset();
    // The pattern also covers pc4_mahoucnt, so that key is not stored either, and the 0 read next
    // is the value of an absent key.
    EXPECT_EQ(count_matching("pc4_mahou*"), 0u);
    EXPECT_EQ(get_int("pc4_mahoucnt"), 0);
    // the others get exactly their spell slots
    EXPECT_TRUE(engine::store().has("pc1_mahou19"));
    // Slot 19 is stored and slot 20 is not, which fixes where the spell slots of character 1 end.
    EXPECT_FALSE(engine::store().has("pc1_mahou20"));
    EXPECT_TRUE(engine::store().has("pc7_mahou49"));
    EXPECT_FALSE(engine::store().has("pc7_mahou50"));
}

TEST(NewGame, EveryWornItemLiesInTheBagSlotItsPositionNames) {
    use_recording_store();
    Common_data::newgame_dataset();
    for (int pc = 1; pc <= 7; ++pc) {
        int cnt = get_int(keys::pc_item_cnt(pc));
        for (auto kind : keys::kEquipKinds) {
            int item = get_int(keys::worn(kind, pc));
            int pos = get_int(keys::worn_pos(kind, pc));
            // Item 0 means nothing is worn, and its position must then be 0, which is no bag slot
            // because slots count from 1.
            if (item == 0) {
                EXPECT_EQ(pos, 0) << keys::worn_pos(kind, pc);
                continue;
            }
            // Stops the test on a position below 1. The following checks then require the slot to
            // lie within the filled part of the bag and to hold the same item id as the worn key.
            ASSERT_GE(pos, 1) << keys::worn_pos(kind, pc);
            EXPECT_LE(pos, cnt) << keys::worn_pos(kind, pc);
            EXPECT_EQ(get_int(keys::pc_item(pc, pos)), item) << keys::worn_pos(kind, pc);
        }
        // The slots after the count, up to 15, must be stored as 0. The -1 default makes a slot
        // that was never written fail.
        for (int slot = cnt + 1; slot <= 15; ++slot) EXPECT_EQ(get_int(keys::pc_item(pc, slot), -1), 0);
    }
}

TEST(NewGame, KeysItNeverWritesSurvive) {
    auto& s = use_recording_store();
    const std::pair<const char*, int> kept[] = {
        {"english", 0}, {"key_pos", 3}, {"version_check", 7}, {"sound_data_version", 14}, {"coin_backup", 5},
        {"msize", 26},  {"event36_pc2", 4}, {"map3flg2", 2}, {"iriguti", 1}, {"area", 1}, {"yuugi", 3},
        {"gps_point", 9}, {"gpsget1_2", 1}, {"newgameplus", 0}, {"bposx", 450}};
    for (const auto& [k, v] : kept) set_int(k, v);
    s.clear_log();
    Common_data::newgame_dataset();
    for (const auto& [k, v] : kept) EXPECT_EQ(get_int(k, -1), v) << k;
    // Equal values alone would not prove the rule, since the new game could write the same number
    // again, so the log is checked too.
    for (const auto& [k, v] : kept) EXPECT_EQ(s.written_keys().count(k), 0u) << k;
}

TEST(NewGame, PlusKeepsThePartyAndTheWealthAndResetsTheWorld) {
    auto& s = use_recording_store();
    Common_data::newgame_dataset();
    // a cleared game
    const std::pair<const char*, int> kept[] = {
        {"gold", 5000}, {"gold2", 70}, {"coin", 99}, {"ruby", 3}, {"orb", 2}, {"gameclear", 1},
        {"encount_cancel", 1}, {"lv1", 40}, {"exp3", 12345}, {"now_hp3", 0}, {"max_hp6", 480}, {"pc2_item5", 7},
        {"pc2_item_cnt", 5}, {"pc_buki4", 140}, {"pc4_abi2", 608}, {"pc3_mahou1", 30}, {"pc3_mahoucnt", 1}};
    // These values differ from a fresh start or are easily reset by mistake. now_hp3 stays 0, for
    // example, so new game plus does not refill it.
    for (const auto& [k, v] : kept) set_int(k, v);
    set_bool("abi_get8", true);
    set_bool("jobchange3", true);
    set_string("job3", "x");
    const std::pair<const char*, int> reset[] = {
        {"story_flg", 0}, {"map24flg", 0}, {"item2_1_3", 0}, {"key61_1_1", 0}, {"ruura_check5", 0},
        {"coupon_get3", 1}, {"member", 1}, {"member2", 2}, {"lastmap", 400}, {"hmj4", 0}, {"max_coupon", 10}};
    // Moves each key away from its expected value, so that it passes only if the new game really
    // rewrites it: story_flg starts at 17 and must return to 0, lastmap starts at 417 and must
    // return to 400.
    for (const auto& [k, v] : reset) set_int(k, v + 17);
    set_int("newgameplus", 2);  // any non-zero value
    s.clear_log();

    Common_data::newgame_dataset();

    // 1332 + 588 = 1920 writes. There are still five flushes, as in a fresh game, although fewer
    // keys are written.
    EXPECT_EQ(s.writes.size(), kStateKeysPlus + kTextKeys);
    EXPECT_EQ(s.flush_at.size(), 5u);
    for (const auto& [k, v] : kept) EXPECT_EQ(get_int(k, -1), v) << k;
    for (const auto& [k, v] : reset) EXPECT_EQ(get_int(k, -1), v) << k;
    EXPECT_TRUE(get_bool("abi_get8"));
    // The "x" stored above is replaced because the texts are rewritten here too. english was not
    // set, so the name is Japanese, and the kept jobchange3 selects the blessed form.
    EXPECT_EQ(get_string("job3"), "百識の賢者");  // the class name follows the kept blessing
}

TEST(NewGame, TextsFollowTheLanguageInForceOverTheUpgradesJapanese) {
    use_recording_store();
    set_int("english", 1);
    // Has to run before the new game, because the test is about the new game replacing what the
    // upgrade left in the store.
    VersionUp::version_check();  // writes its texts in Japanese
    Common_data::newgame_dataset();
    EXPECT_EQ(get_string("item1"), "Healing potion");
    EXPECT_EQ(get_string("ruura_name14"), "SakuraCastle");
    EXPECT_EQ(get_string("ruura_name37"), "OldMan’sHouse");
    EXPECT_EQ(get_string("item_data604"), "Maximum equippable abilities raised to 5.");
    EXPECT_EQ(get_string("pcname1"), "Sid");
    // and the upgrade's coupon and price changes are rewritten to the new game's values
    EXPECT_EQ(get_int("coupon_get7"), 1);
    EXPECT_EQ(get_int("item_buy626"), 2);
}
