/*
 * Checks that the key catalogue agrees, in name and type, with the keys the upgrade step and a new
 * game write. One test runs both against a memory store and looks up every entry left there,
 * another asks for names made by the key functions, and the last pins exact matching on names
 * written by hand. The store is process-wide, so the test that writes installs a fresh one before
 * each run.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/Common_data.hpp"
#include "game/core/KeyCatalogue.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/core/VersionUp.hpp"

using namespace ril;
using engine::ValueType;

namespace {

void use_memory_store() { engine::set_store(engine::make_memory_store()); }

// Every key in the store is in the catalogue with the type it was stored with.
void expect_store_known(const char* what) {
    // Walks what is really stored instead of a fixed list, so a newly written key is checked
    // without a change here.
    for (const auto& e : engine::store().entries()) {
        auto type = keys::key_type(e.key);
        if (!type) {
            // Reported without ending the test, so one run names all the missing keys. The
            // continue is needed because an empty type must not be dereferenced below.
            ADD_FAILURE() << what << ": \"" << e.key << "\" is not in game/core/keys.yaml";
            continue;
        }
        EXPECT_EQ(*type, e.type) << what << ": \"" << e.key << "\" stored as " << engine::value_type_name(e.type)
                                 << ", listed as " << engine::value_type_name(*type);
    }
}

}  // namespace

TEST(KeyCatalogue, EveryKeyOfANewGameAndTheUpgradeIsKnownWithItsType) {
    use_memory_store();
    VersionUp::version_check();
    Common_data::newgame_dataset();
    // The walk below would pass on an empty store, so the size is asserted first. It is a lower
    // bound: a fresh game alone writes 1932 state keys and 588 texts.
    ASSERT_GE(engine::store().entries().size(), 1932u);
    expect_store_known("new game");

    // Starts over with an empty store, so keys left by the fresh game cannot hide what this path
    // writes.
    use_memory_store();
    set_int("newgameplus", 1);
    set_int("english", 1);
    Common_data::newgame_dataset();
    expect_store_known("new game plus in English");
}

TEST(KeyCatalogue, EveryKeyFamilyOfTheKeyModelIsKnown) {
    using keys::Equip;
    std::vector<std::string> made = {
        keys::lv(1),          keys::exp(7),           keys::now_hp(12),      keys::now_mp(13),
        keys::max_hp(1),      keys::max_mp(1),        keys::old_hp(1),       keys::old_mp(1),
        keys::old_sp(1),      keys::pw(1),            keys::mi(1),           keys::sp(1),
        keys::at(1),          keys::df(1),            keys::pcname(12),      keys::job(1),
        keys::jobchange(1),   keys::pc_item(1, 15),   keys::pc_item_cnt(1),  keys::pc_mahou(2, 29),
        keys::pc_mahoucnt(2), keys::pc_abi(1, 6),     keys::mahou_syukuhuku_check(7),
        keys::member(4),      keys::map_flg(3),       keys::map_flg2(3),     keys::chest(30, 2, 21),
        keys::door(18, 1, 1), keys::talk_done(65, 16), keys::hmj(16),        keys::door_key(2),
        keys::item(626),      keys::item_data(0),     keys::mahou(1),        keys::mahou_data(1),
        keys::ruura_name(37), keys::casino_data(0),   keys::item_buy(1),     keys::item_sell(1),
        keys::mahou_mp(1),    keys::casino_nedan(4),  keys::keihin_nedan(6), keys::coupon_get(10),
        keys::abi_get(26),    keys::ruura_check(111), keys::gps_item_get(11), keys::battle_mes_pos(4),
        keys::ktype_auto(1),  keys::khani_auto(1),    keys::ktaisyou_auto(1), keys::mahou_no_auto(1),
        keys::dougu_no_auto(1)};
    for (Equip kind : keys::kEquipKinds) {
        made.push_back(keys::worn(kind, 1));
        made.push_back(keys::worn_pos(kind, 1));
        made.push_back(keys::equip_value(kind, 101));
    }
    for (const auto& k : made) EXPECT_TRUE(keys::known_key(k)) << k;
}

TEST(KeyCatalogue, NamesAndFamiliesMatchExactly) {
    // The whole name must match, case and spaces included. Numbers are checked for form and range
    // too: item26_1_1 is known, item01_1_1 with its leading zero is not, and map3flg2 is known
    // while map3flg3 is not.
    const std::pair<const char*, bool> cases[] = {
        {"story_flg", true},    {"stopAnime", true},     {"map3flg2", true},       {"item26_1_1", true},
        {"item0", true},        {"pc12_item15", true},   {"map62_kaiwa3", true},   {"member2_dlc1", true},
        {"pc3_item2_bk", true}, {"gpsget1_2", true},
        // typos and near misses
        {"story_flag", false},  {"Story_flg", false},    {"storyflg", false},      {"story_flg ", false},
        {"", false},            {"stopanime", false},    {"map2flg", false},       {"map3flg3", false},
        {"item1_1", false},     {"item1_1_1x", false},   {"item01_1_1", false},    {"item-1", false},
        {"item", false},        {"lv", false},           {"pc_item1", false},      {"now_hp", false},
        {"member1_dlc2", false}, {"item%d_%d_%d", false},
    };
    for (const auto& [name, known] : cases) EXPECT_EQ(keys::known_key(name), known) << '"' << name << '"';
    EXPECT_EQ(keys::key_type("pcmove"), ValueType::Float);
    EXPECT_EQ(keys::key_type("door_key1"), ValueType::Bool);
    // The count of number parts decides the type: item5 is a text, while item5_1_1 is an int.
    EXPECT_EQ(keys::key_type("item5"), ValueType::String);
    EXPECT_EQ(keys::key_type("item5_1_1"), ValueType::Int);
    EXPECT_EQ(std::string_view(stored::story_flg), "story_flg");
}
