// Warps through the scene registry and the inn.
#include <climits>
#include <vector>

#include "common_test_util.hpp"
#include "recording_store.hpp"
#include "game/core/Hooks.hpp"
#include "game/core/WarpTables.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril::test {

class WarpInnTest : public CommonTest {
protected:
    void SetUp() override {
        CommonTest::SetUp();
        // Only the requests are looked at: no opener left by an earlier test builds the scenes.
        set_scene_opener(nullptr);
        clear_scene_requests();
        Hooks::reset();
    }
    void TearDown() override {
        Hooks::reset();
        clear_scene_requests();
        CommonTest::TearDown();
    }
};

// Each row of the code's table: clears the two keys, stores "start_pos" when it lands anywhere but
// a place's first entry, and opens its scene with a 3-second fade. The numbers run on without a
// gap from `first`. Where each row lands is checked against the places themselves
// (warp_landings_test.cpp).
void check_warps(Common& c, std::span<const WarpRow> table, bool second, int first) {
    ASSERT_FALSE(table.empty());
    int number = first;
    for (const WarpRow& row : table) {
        EXPECT_EQ(row.number, number++);
        EXPECT_EQ(row.stores_start_pos, row.entry != 0) << row.number;
        clear_scene_requests();
        set_int("ruura", row.number);
        set_int("menu", 1);
        set_int("start_pos", 77);
        EXPECT_TRUE(second ? c.rapido2() : c.rapido()) << row.number;
        EXPECT_EQ(get_int("ruura", -1), 0);
        EXPECT_EQ(get_int("menu", -1), 0);
        EXPECT_EQ(get_int("start_pos"), row.stores_start_pos ? row.entry : 77) << row.number;
        ASSERT_EQ(scene_requests().size(), 1u);
        EXPECT_EQ(scene_requests()[0], (SceneRequest{row.class_name, row.entry, 3.0f})) << row.number;
    }
    // The number past the last is no warp of this world.
    set_int("ruura", number);
    EXPECT_FALSE(second ? c.rapido2() : c.rapido()) << number;
}

TEST_F(WarpInnTest, EveryWarpRowOpensItsScene) {
    check_warps(c, first_world_warps(), false, 1);
    check_warps(c, second_world_warps(), true, 101);
}

TEST_F(WarpInnTest, WarpSpotChecks) {
    set_int("ruura", 1);
    set_int("start_pos", 5);
    c.rapido();
    EXPECT_EQ(get_int("start_pos"), 5);
    EXPECT_EQ(scene_requests().back(), (SceneRequest{"Field1", 0, 3.0f}));
    set_int("ruura", 36);
    c.rapido();
    EXPECT_EQ(get_int("start_pos"), 100);
    EXPECT_EQ(scene_requests().back(), (SceneRequest{"Map113_1", 100, 3.0f}));
    set_int("ruura", 110);
    c.rapido2();
    EXPECT_EQ(scene_requests().back(), (SceneRequest{"Field11", 9, 3.0f}));
}

TEST_F(WarpInnTest, UnknownWarpClearsKeysAndTellsTheCaller) {
    for (int n : {0, 38, 101, -1, 999}) {
        set_int("ruura", n);
        set_int("menu", 1);
        EXPECT_FALSE(c.rapido()) << n;
        EXPECT_EQ(get_int("ruura", -1), 0);
        EXPECT_EQ(get_int("menu", -1), 0);
    }
    set_int("ruura", 37);
    EXPECT_FALSE(c.rapido2());  // first-world numbers are not the second world's
    EXPECT_TRUE(scene_requests().empty());
}

TEST_F(WarpInnTest, TheNightAndItsPriceAreSavedTogether) {
    auto& store = ril_test::use_recording_store();
    party({1, 2});
    for (int n : {1, 2}) {
        set_int(keys::now_hp(n), 3);
        set_int(keys::max_hp(n), 40);
    }
    set_int("gold", 100);
    store.clear_log();
    c.yado(30);
    for (const auto& st : ril_test::states_if_stopped(store)) {
        const bool paid = ril_test::saved_int(st, "gold", 100) == 70;
        for (int n : {1, 2}) EXPECT_EQ(ril_test::saved_int(st, keys::now_hp(n), 3) == 40, paid) << n;
    }
    EXPECT_EQ(store.flush_at.size(), 1u);
}

TEST_F(WarpInnTest, InnRefillsTheLivingAndTakesThePrice) {
    party({1, 2, 3});
    set_int("lastmap", 6);
    struct Member {
        int n, hp, max_hp, mp, max_mp;
    } members[] = {{1, 5, 40, 1, 9}, {2, 0, 30, 2, 20}, {3, 12, 35, 0, 0}};
    for (const Member& m : members) {
        set_int(keys::now_hp(m.n), m.hp);
        set_int(keys::max_hp(m.n), m.max_hp);
        set_int(keys::now_mp(m.n), m.mp);
        set_int(keys::max_mp(m.n), m.max_mp);
    }
    set_int("gold", 100);
    std::vector<int> menu, shop;
    int gold_refresh = 0;
    Hooks::menu_set_hpmp = [&](int s) { menu.push_back(s); };
    Hooks::shop_set_hpmp = [&](int s) { shop.push_back(s); };
    Hooks::gold_set_gold = [&] { ++gold_refresh; };
    c.yado(30);
    EXPECT_EQ(get_int("now_hp1"), 40);
    EXPECT_EQ(get_int("now_mp1"), 9);
    EXPECT_EQ(get_int("now_hp2"), 0);  // knocked out: neither revived nor refilled
    EXPECT_EQ(get_int("now_mp2"), 2);
    EXPECT_EQ(get_int("now_hp3"), 35);
    EXPECT_EQ(get_int("gold"), 70);
    EXPECT_EQ(menu, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(shop, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(gold_refresh, 1);
}

TEST_F(WarpInnTest, ADamagedBoundNeverRestsAMemberBelowZero) {
    party({1});
    set_int("now_hp1", 5);
    set_int("max_hp1", -1);
    set_int("now_mp1", 1);
    set_int("max_mp1", INT_MIN);
    set_int("gold", 100);
    c.yado(10);
    // Held within a bound of 0, the member reads as fallen: nothing to rest, nothing shown above 0.
    EXPECT_EQ(hp_now(1), 0);
    EXPECT_EQ(mp_now(1), 0);
}

TEST_F(WarpInnTest, InnInTheArenaLobbyServesTheLeaderOnly) {
    party({1, 2});
    // The lobby (43) rests its one fighter at every stage of the tournament and after it.
    struct Case {
        int lastmap, stage, tour;
        bool second_rests;
    } cases[] = {{43, 37, 2, false}, {43, 37, 1, false}, {43, 38, 10, false}, {42, 37, 5, true}, {6, 38, 0, true}};
    for (const Case& k : cases) {
        set_int("lastmap", k.lastmap);
        set_int("story_flg", k.stage);
        set_int("map24flg", k.tour);
        for (int n : {1, 2}) {
            set_int(keys::now_hp(n), 1);
            set_int(keys::max_hp(n), 50);
        }
        c.yado(0);
        EXPECT_EQ(get_int("now_hp1"), 50) << k.stage << " " << k.tour;
        EXPECT_EQ(get_int("now_hp2"), k.second_rests ? 50 : 1) << k.lastmap << " " << k.stage << " " << k.tour;
    }
}

TEST_F(WarpInnTest, InnPaysFromThePurseInForceAndNeverBelowZero) {
    party({6});
    set_int("now_hp6", 1);
    struct Case {
        int stage;
        const char* purse;
    } cases[] = {{84, "gold2"}, {124, "gold2"}, {83, "gold"}, {125, "gold"}};
    for (const Case& k : cases) {
        set_int("story_flg", k.stage);
        set_int("gold", 50);
        set_int("gold2", 50);
        c.yado(20);
        EXPECT_EQ(get_int(k.purse), 30) << k.stage;
        EXPECT_EQ(get_int(std::string(k.purse) == "gold" ? "gold2" : "gold"), 50) << k.stage;
    }
    set_int("story_flg", 0);
    set_int("gold", 10);
    c.yado(25);
    EXPECT_EQ(get_int("gold"), 0);
}

}  // namespace ril::test
