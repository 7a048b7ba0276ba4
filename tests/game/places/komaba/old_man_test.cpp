// The old man's house: the yard and the room by stage, the old man's scene, and the two chests
// that give the holy stone "Rose" and the Red Key.
#include "komaba_fixture.hpp"

namespace ril::test {
namespace {

using OldMansHouse = KomabaTest;

TEST_F(OldMansHouse, PartsByEntryAndStage) {
    struct Case {
        int stage, entry, part;
        const char* tmx;
        int x, y;
    } cases[] = {
        {75, 0, 1, "map54_1.tmx", 787, 855}, {76, 1, 1, "map54_1.tmx", 787, 1035},
        {76, 2, 2, "map54_3.tmx", 607, 765}, {77, 3, 2, "map54_3.tmx", 742, 1035},
        {74, 2, 2, "map54_2.tmx", 607, 765}, {76, 6, 1, "map54_1.tmx", 787, 855},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " entry " + std::to_string(c.entry));
        set_int("ruura_check37", 0);
        place::ContentPlace* p = at_stage("Map54_1", c.stage, c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->part, c.part);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(g.music(), "bgm_e4.mp3");
        EXPECT_EQ(get_int("lastmap"), 134);
        EXPECT_EQ(get_int("ruura_check37"), 1);
        EXPECT_EQ(p->kaiwa_cnt, 0);
    }
}

TEST_F(OldMansHouse, TheOldMansSceneEndsInTheQuietRoom) {
    place::ContentPlace* p = at_stage("Map54_1", 75, 2);
    g.advance(10);
    // The scene opens before the player can take a step.
    EXPECT_EQ(p->kaiwa_no, 3);
    EXPECT_EQ(p->kaiwa_cnt, 1);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(get_int("voice_event"), 107);
    walk(p, 2, 1);
    EXPECT_EQ(p->pc_x, 607);
    EXPECT_EQ(p->pc_y, 765);
    ASSERT_TRUE(step_to(p, "body_cold"));
    next();  // taps wait while the curtain falls
    EXPECT_EQ(row_id(p), "body_cold");
    g.advance_seconds(2.2);
    EXPECT_EQ(p->pc_x, 742);
    EXPECT_EQ(p->pc_y, 1035);
    ASSERT_TRUE(step_to_last(p));
    next();
    EXPECT_EQ(get_int("story_flg"), 76);
    EXPECT_EQ(only_request(), (SceneRequest{"Map54_1", 3, 2.0f}));
    auto* room = static_cast<place::ContentPlace*>(arrived());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->tmx, "map54_3.tmx");
    EXPECT_EQ(room->pc_x, 742);
    EXPECT_EQ(room->pc_y, 1035);
    EXPECT_EQ(room->rec().pc_sprite1->picture(), "pc1_1.png");
    EXPECT_EQ(get_int("eventstop"), 0);
    g.advance(10);
    EXPECT_EQ(room->kaiwa_cnt, 0) << "the room is quiet at 76";
}

TEST_F(OldMansHouse, TheChestsGiveTheStoneAndTheKey) {
    struct Chest {
        int no, x;
        const char* key;
    };
    const Chest rose{1, 697, "item54_1_1"}, red_key{2, 742, "item54_1_2"};
    auto open_chest = [&](place::ContentPlace* p, const Chest& c) {
        on(p, c.x, 1035, 9);
        ASSERT_EQ(p->kaiwa_no, c.no);
        ok();
        EXPECT_EQ(get_int(c.key), 1);
        EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
        EXPECT_EQ(p->figure(c.no == 1 ? "chest1" : "chest2")->picture(), "takara2.png");
        next();  // the notice closes by itself
        EXPECT_EQ(p->kaiwa_cnt, 1);
        g.advance_seconds(7.2);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(g.music(), "bgm_e4.mp3");
        on(p, c.x, 1035, 9);
        EXPECT_EQ(p->kaiwa_no, 0);
    };
    // "Rose" waits for the old man; the key does not.
    place::ContentPlace* p = at_stage("Map54_1", 74, 3);
    on(p, 697, 1035, 9);
    EXPECT_EQ(p->kaiwa_no, 0);
    p = at_stage("Map54_1", 76, 3);
    open_chest(p, red_key);
    EXPECT_TRUE(get_bool("door_key1"));
    EXPECT_EQ(get_int("story_flg"), 76);
    open_chest(p, rose);
    EXPECT_EQ(get_int("story_flg"), 77);
    // Built again, both stand open.
    p = at_stage("Map54_1", 77, 3);
    EXPECT_EQ(p->figure("chest1_open")->picture(), "takara2.png");
    EXPECT_EQ(p->figure("chest1"), nullptr);
}

}  // namespace
}  // namespace ril::test
