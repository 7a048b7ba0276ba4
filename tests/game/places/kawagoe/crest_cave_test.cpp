// The crest cave: floors by entry, a battle back to the floor it left and the escape, the chests
// (one lets its monster out after paying), the dead end of stage 89 and the crest's chest of 90.
#include <string>

#include "kawagoe_fixture.hpp"

namespace ril::test {
namespace {

class CrestCave : public KawagoeTest {
protected:
    // Floor 3 at `stage`, the leader standing at (742, y) facing up, a walk tick later.
    place::ContentPlace* floor3(int stage, int y) {
        place::ContentPlace* p = at("Map66_1", stage, 7);
        look(p, 742, y, 9);
        return p;
    }
};

// Each entry builds its floor; an entry no row lists builds entry 0.
TEST_F(CrestCave, EntriesChooseTheFloorAndTheArrival) {
    check_entries("Map66_1", "bgm_d1.mp3", {
        {89, 0, 1, "map66_1.tmx", 1192, 810, 9, 158},  {89, 1, 1, "map66_1.tmx", 697, 855, 9, 158},
        {89, 2, 1, "map66_1.tmx", 1192, 1890, 9, 158}, {89, 3, 2, "map66_2.tmx", 922, 810, 5, 159},
        {89, 4, 2, "map66_2.tmx", 1462, 1890, 1, 159}, {89, 5, 2, "map66_2.tmx", 877, 1575, 9, 159},
        {89, 6, 2, "map66_2.tmx", 1552, 1260, 13, 159}, {89, 7, 3, "map66_3.tmx", 742, 810, 13, 160},
        {89, 8, 4, "map66_4.tmx", 1372, 810, 13, 161}, {89, 9, 1, "map66_1.tmx", 1192, 810, 9, 158},
    });
}

// A random battle on floor 3 leaves "start_pos" at its entry; the return rebuilds floor 3 at the
// battle point without recording the floor again, and an exit under that point waits for a real
// step. The escape spell lands beside the mouth from any floor.
TEST_F(CrestCave, ABattleOnFloorThreeComesBackThereAndTheEscapeLeavesTheCave) {
    set_int("encount_cancel", 0);
    set_int("story_flg", 90);
    flush();
    place::ContentPlace* walker = open_place("Map66_1", 7, 7);
    for (int i = 0; i < 200 && scene_requests().empty(); ++i) walk(walker, i % 2 ? 2 : 1, 1);
    ASSERT_FALSE(scene_requests().empty());
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 3.0f}));
    EXPECT_EQ(get_int("start_pos"), 7);
    clear_scene_requests();

    set_int("encount_cancel", 1);
    set_int("lastmap", 158);  // a write of floor 3's id would show
    back_from_floor_battle(7, 787, 810, 5);  // on floor 3's stairs
    place::ContentPlace* p = open_place("Map66_1", 7, 0);
    EXPECT_EQ(p->part, 3);
    EXPECT_EQ(p->pc_x, 787);
    EXPECT_EQ(p->pc_y, 810);
    EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc6_5.png");
    EXPECT_EQ(get_int("battle_flg"), 0);
    EXPECT_EQ(get_int("start_pos"), 0);
    EXPECT_EQ(get_int("lastmap"), 158);
    g.advance_seconds(2);
    EXPECT_TRUE(scene_requests().empty()) << "no exit before a real step";
    engine::Ref<place::ContentPlace> keep(p);
    walk(p, 4, 1);
    walk(p, 3, 1);
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(last_request(), (SceneRequest{"Map66_1", 5, 2.0f}));

    for (int entry : {0, 3, 7, 8}) {
        SCOPED_TRACE(entry);
        at("Map66_1", 90, entry);
        clear_scene_requests();
        set_int("riremito", 1);
        flush();
        ASSERT_TRUE(until_request(0.5));
        EXPECT_EQ(last_request(), (SceneRequest{"Field10_1", 3, 3.0f}));
        EXPECT_EQ(get_int("riremito"), 0);
    }
}

TEST_F(CrestCave, ItemChestsGiveOnceAndWaitWhileTheBagsAreFull) {
    check_chests({{"Map66_1", 90, 0, 1732, 945, 1, "item66_1_1", 0, 18},
                  {"Map66_1", 90, 0, 472, 1890, 2, "item66_1_2", 0, 7},
                  {"Map66_1", 90, 3, 1912, 2115, 4, "item66_1_4", 0, 12},
                  {"Map66_1", 90, 8, 967, 1125, 6, "item66_1_6", 500, 0}},
                 "gold2", {6, 7}, 7);
}

// Chest 3 pays and is open before its monsters, a fight that cannot be fled; back from it the
// chest stays open.
TEST_F(CrestCave, TheMoneyChestPaysOpensAndThenLetsItsMonstersOut) {
    check_money_monster_chest({"Map66_1", 3, 1462, 1080, 3, "gold2", 350, "item66_1_3", {97, 69, 69, 6, 7, 0, 3}, 1462, 1035},
                              [this] { return at("Map66_1", 90, 3); });
}

// Stage 89: on floor 3 at y 1305 or beyond the dead-end talk starts, also on the first tick of
// a battle's return there; its end moves the story to 90.
TEST_F(CrestCave, TheDeadEndStopsThePartyAtStage89) {
    struct Case { int stage, y; bool battle, starts; } cases[] = {
        {89, 1305, false, true}, {89, 1260, false, false}, {90, 1305, false, false},
        {89, 1350, true, true},  {88, 1350, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " y " + std::to_string(c.y) + (c.battle ? " battle" : ""));
        place::ContentPlace* p = nullptr;
        if (c.battle) {
            set_int("story_flg", c.stage);
            back_from_floor_battle(7, 742, c.y, 9);
            p = open_place("Map66_1", 7, 0);
            g.advance_seconds(0.3);
        } else {
            p = floor3(c.stage, c.y - 45);
            walk(p, 1, 1);
            ASSERT_EQ(p->pc_y, c.y);
            g.advance_seconds(0.3);
        }
        if (!c.starts) {
            EXPECT_EQ(p->kaiwa_cnt, 0);
            continue;
        }
        ASSERT_EQ(p->kaiwa_no, 7);
        EXPECT_EQ(p->kaiwa_max, 36);
        EXPECT_EQ(get_int("voice_event"), 123);
        EXPECT_EQ(get_int("eventstop"), 1);
        tap_out(p);
        EXPECT_EQ(get_int("story_flg"), 90);
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_EQ(g.music(), "bgm_d1.mp3");
        g.advance_seconds(0.5);
        EXPECT_EQ(p->kaiwa_cnt, 0) << "once";
    }
}

TEST_F(CrestCave, BeforeStage90TheCrestsChestIsLocked) {
    place::ContentPlace* p = floor3(88, 1530);
    ASSERT_EQ(p->kaiwa_no, 5);
    EXPECT_EQ(p->record().bikuri->picture(), "bikuri.png");
    ok();
    EXPECT_EQ(p->kaiwa_max, 1);
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0) << "closed on the next touch";
    EXPECT_EQ(get_int("item66_1_5"), 0);
    EXPECT_EQ(get_int("story_flg"), 88);
    EXPECT_EQ(p->figure("chest5")->picture(), "takara1.png");
}

// At 90 the chest opens on the crest scene; taps wait out its notice, after which the chest and
// the story's next stage are stored together.
TEST_F(CrestCave, AtStage90TheCrestsChestGivesTheCrestAndMovesTheStoryOn) {
    place::ContentPlace* p = floor3(90, 1530);
    ASSERT_EQ(p->kaiwa_no, 5);
    ok();
    EXPECT_EQ(p->kaiwa_max, 21);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(get_int("voice_event"), 124);
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    EXPECT_EQ(p->figure("chest5")->picture(), "takara2.png");
    ASSERT_TRUE(step_to_last(p));
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    for (int f = 0; f < 6 * 60; ++f) {
        g.advance();
        if (f % 30 == 0) next();
        ASSERT_EQ(get_int("item66_1_5"), 0);
        ASSERT_EQ(get_int("story_flg"), 90);
    }
    EXPECT_TRUE(on_last_line(p)) << "taps wait for the notice";
    int f = 0;
    for (; f < 2 * 60 && get_int("item66_1_5") == 0; ++f) g.advance();
    EXPECT_EQ(get_int("item66_1_5"), 1);
    EXPECT_EQ(get_int("story_flg"), 91) << "with the chest";
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_EQ(g.music(), "bgm_d1.mp3");
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 0) << "no longer offered";

    p = at("Map66_1", 91, 7);
    EXPECT_EQ(p->figure("chest5")->picture(), "takara2.png");
}

}  // namespace
}  // namespace ril::test
