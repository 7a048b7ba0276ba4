// The south tower: floors by entry, a battle's return and the escape, the chests (two let
// monsters out after paying), and the guardian whose win leaves the crest.
#include "../komaba/komaba_fixture.hpp"
#include "game/battle/rules/Formations.hpp"
#include "game/scenes/content/BattleReturns.hpp"

namespace ril::test {
namespace {

using SouthTower = KomabaTest;

TEST_F(SouthTower, EntriesChooseTheFloorAndTheArrival) {
    struct Case { int entry, floor, x, y; } cases[] = {
        {0, 1, 967, 855},  {1, 1, 1012, 1125}, {2, 1, 922, 1485}, {3, 2, 1102, 1125}, {5, 2, 1147, 1305},
        {6, 3, 1102, 1260}, {7, 3, 832, 1260}, {8, 4, 787, 1305},  {9, 4, 607, 990},   {10, 5, 652, 990},
        {11, 5, 967, 1395}, {12, 6, 967, 1530}, {13, 6, 967, 1260}, {14, 1, 967, 855},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        set_int("item70_1_10", 1);  // no crest to hand over at entry 13
        place::ContentPlace* p = at_stage("Map70_1", 96, c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->part, c.floor);
        EXPECT_EQ(p->tmx, "map70_" + std::to_string(c.floor) + ".tmx");
        EXPECT_EQ(get_int("lastmap"), 164 + c.floor);
        EXPECT_EQ(g.music(), "bgm_d4.mp3");
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
    }
}

TEST_F(SouthTower, ABattleReturnsToItsFloorAndTheEscapeToTheDoor) {
    check_battle_return_and_escape("Map70_1", 96, 11, 5, 1057, 1395, "Field10_2", 2);
}

TEST_F(SouthTower, ItemChestsGiveOnceAndWaitWhileTheBagsAreFull) {
    check_chests({
        {"Map70_1", 96, 0, 607, 990, 1, "item70_1_1", 0, 407},
        {"Map70_1", 96, 0, 1327, 1620, 2, "item70_1_2", 0, 14},
        {"Map70_1", 96, 3, 832, 1260, 3, "item70_1_3", 0, 10},
        {"Map70_1", 96, 6, 607, 945, 6, "item70_1_6", 0, 306},
        {"Map70_1", 96, 6, 1327, 945, 7, "item70_1_7", 0, 503},
    }, "gold2", {6, 7}, 7);
}

TEST_F(SouthTower, MoneyChestsPayAndOpenBeforeTheirMonsters) {
    struct Case {
        int entry, chest, line_up[3], groups[3], count;
    } cases[] = {
        {6, 4, {74, 0, 0}, {0, 0, 0}, 1},
        {10, 8, {73, 73, 73}, {6, 5, 7}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chest);
        set_int("gold2", 10);  // the second party's purse
        flush();
        clear_scene_requests();
        place::ContentPlace* p = at_stage("Map70_1", 96, c.entry);
        face_up_to(p, 607, 1665);
        ASSERT_EQ(p->kaiwa_no, c.chest);
        ok();
        const std::string chest_key = "item70_1_" + std::to_string(c.chest);
        EXPECT_EQ(get_int(chest_key), 1) << "opened at the first line";
        EXPECT_EQ(get_int("gold2"), 1010);
        EXPECT_TRUE(scene_requests().empty());
        tap_out(p);
        ASSERT_TRUE(until_request(0.5));
        EXPECT_EQ(only_request(), (SceneRequest{"Battle", 0, 3.0f}));
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(get_int(key("eno%d", 5 + s)), c.line_up[s]);
            EXPECT_EQ(get_int(key("egr%d", 1 + s)), c.groups[s]);
        }
        EXPECT_EQ(get_int("enemy_cnt"), c.count);
        EXPECT_EQ(get_int("takara_battle"), 1);
        EXPECT_EQ(get_int("start_pos"), c.entry);
        set_int("takara_battle", 0);
        set_int("battle_flg", 0);
        set_int("eventstop", 0);
    }
}

TEST_F(SouthTower, TheGuardianAndTheCrest) {
    place::ContentPlace* p = at_stage("Map70_1", 96, 12);
    on(p, 967, 1260, 9);
    ASSERT_EQ(p->kaiwa_no, 11);
    ok();
    EXPECT_EQ(get_int("eventstop"), 1);
    next();
    EXPECT_EQ(only_request(), (SceneRequest{"Battle", 0, 3.0f}));
    EXPECT_EQ(get_int("event_battle"), 1) << "a story fight: no flight";
    EXPECT_EQ(get_int("takara_battle"), 1) << "the chest's own line-up";
    ril::battle::Battle_sub::Enemy_Select();  // leaves it, whatever the stage would choose
    EXPECT_EQ(get_int("eno5"), 219);
    EXPECT_EQ(get_int("enemy_cnt"), 1);
    EXPECT_EQ(get_int("start_pos"), 12);
    EXPECT_EQ(get_int("item70_1_10"), 0) << "the chest waits for the win";
    clear_scene_requests();

    // Lost: the party wakes elsewhere; the guardian waits in its closed chest.
    set_int("event_battle", 0);
    set_int("battle_flg", 0);
    set_int("eventstop", 0);
    p = at_stage("Map70_1", 96, 12);
    EXPECT_EQ(p->figure("chest10")->picture(), "takara1.png");
    on(p, 967, 1260, 9);
    EXPECT_EQ(p->kaiwa_no, 11);

    // Won: the return stands the party at the battle point of floor 6, entry 13.
    back_from_battle(96, 967, 1260);
    set_int("lastmap", 170);
    set_int("event_battle", 1);
    const content::BattleReturnRow* back = content::battle_return_for(96);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->entry, 13);
    EXPECT_TRUE(back->to.empty() || back->to == "Map70_1");
    set_int("event_battle", 0);
    p = open_place("Map70_1", 13, 13);
    g.advance(10);
    EXPECT_EQ(p->part, 6);
    EXPECT_EQ(p->pc_x, 967);
    EXPECT_EQ(p->pc_y, 1260);
    ASSERT_EQ(p->kaiwa_no, 10);
    // The chest and the crest are stored together at once, before the fanfare.
    EXPECT_EQ(get_int("item70_1_10"), 1);
    EXPECT_EQ(get_int("hmj10"), 1);
    EXPECT_EQ(p->figure("chest10")->picture(), "takara2.png");
    g.advance_seconds(1.6);
    check_find_closes_itself(p, 967, 1260);

    // A random battle later on this floor returns to entry 13 again: no second crest.
    back_from_battle(96, 1012, 1350, 5);
    p = open_place("Map70_1", 13, 0);
    g.advance(20);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
}

}  // namespace
}  // namespace ril::test
