// Komaba Tower: floors by entry, the return from a battle and the escape, the chest monster that
// stays shut with full bags, and the guardian's chest with its Red Gem.
#include "komaba_fixture.hpp"

namespace ril::test {
namespace {

using Tower = KomabaTest;

TEST_F(Tower, EntriesChooseTheFloor) {
    struct Case { int entry, floor; } cases[] = {
        {0, 1}, {5, 1}, {6, 2}, {16, 2}, {17, 3}, {27, 3}, {28, 4}, {37, 4},
        {38, 5}, {49, 5}, {50, 6}, {58, 6}, {59, 7}, {62, 7}, {63, 8}, {64, 8}, {70, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        place::ContentPlace* p = at_stage("Map52_1", 72, c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->part, c.floor);
        EXPECT_EQ(p->tmx, "map52_" + std::to_string(c.floor) + ".tmx");
        EXPECT_EQ(get_int("lastmap"), 124 + c.floor);
        EXPECT_EQ(g.music(), "bgm_d4.mp3");
    }
}

TEST_F(Tower, ABattleReturnsToItsFloorAndTheEscapeToTheDoor) {
    check_battle_return_and_escape("Map52_1", 72, 55, 6, 1012, 1800, "Field8", 2);
}

TEST_F(Tower, AChestMonsterWithFullBagsStaysShut) {
    place::ContentPlace* p = at_stage("Map52_1", 72, 38);
    bags_full();
    on(p, 1192, 1440, 9);
    ASSERT_EQ(p->kaiwa_no, 9);
    ok();
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0);
    g.advance_seconds(1);
    EXPECT_TRUE(scene_requests().empty()) << "no monster";
    EXPECT_EQ(get_int("item52_1_9"), 0);
    on(p, 1192, 1440, 9);
    EXPECT_EQ(p->kaiwa_no, 9) << "it can be tried again";
}

TEST_F(Tower, TheGuardianAndTheRedGem) {
    for (int stage : {72, 73}) {
        SCOPED_TRACE(stage);
        place::ContentPlace* p = at_stage("Map52_1", stage, 63);
        on(p, 1372, 1710, 9);
        ASSERT_EQ(p->kaiwa_no, 14);
        ok();
        EXPECT_EQ(get_int("eventstop"), 1);
        next();
        EXPECT_EQ(only_request(), (SceneRequest{"Battle", 0, 3.0f}));
        // The hand-over: the guardian alone, and the party's floor, point and facing for the return.
        struct Key { const char* key; int value; } keys[] = {
            {"event_battle", 1}, {"battle_flg", 1}, {"takara_battle", 1}, {"eno5", 216}, {"eno6", 0}, {"eno7", 0},
            {"egr1", 0}, {"egr2", 0}, {"egr3", 0}, {"enemy_cnt", 1}, {"start_pos", 63}, {"bposx", 1372},
            {"bposy", 1710}, {"bmove", p->pc_dir}, {"item52_1_13", 0},
        };
        EXPECT_EQ((p->pc_dir - 1) / 4, 2) << "facing up (walk codes 9-12)";
        for (const Key& k : keys) EXPECT_EQ(get_int(k.key), k.value) << k.key;
        clear_scene_requests();
        set_int("battle_flg", 0);  // what the battle's own return leaves
        set_int("eventstop", 0);
    }
    // Won before 73: the ordinary return, the chest still shut.
    back_from_battle(72, 1372, 1710);
    place::ContentPlace* p = open_place("Map52_1", 63, 0);
    EXPECT_EQ(p->part, 8);
    g.advance(10);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_NE(p->figure("chest13"), nullptr);
    on(p, 1372, 1710, 9);
    EXPECT_EQ(p->kaiwa_no, 14);
    // Won at 73: the return at entry 64 hands over the Red Gem.
    back_from_battle(73, 1372, 1710);
    p = open_place("Map52_1", 64, 64);
    g.advance(10);
    EXPECT_EQ(p->kaiwa_no, 13);
    EXPECT_EQ(get_int("item52_1_13"), 1);
    EXPECT_EQ(p->figure("chest13")->picture(), "takara2.png");
    next();
    g.advance_seconds(1.3);
    EXPECT_EQ(get_int("story_flg"), 73);
    g.advance_seconds(0.3);
    EXPECT_EQ(get_int("story_flg"), 74);
    check_find_closes_itself(p, 1372, 1710);
}

}  // namespace
}  // namespace ril::test
