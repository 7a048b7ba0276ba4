// Minuma Castle: its look by story stage, the arrivals, the king's audience and the two rebuilds
// of the vanished water.
#include <set>
#include <string>

#include "minuma_fixture.hpp"

namespace ril::test {
namespace {

using MinumaCastle = MinumaTest;

TEST_F(MinumaCastle, BuildsByStageAndEventStep) {
    enum Soldier { None, Hidden, Shown };
    struct Case {
        int stage, flag, entry;
        int variant;
        const char* music;
        const char* tmx;
        Soldier soldier;
        int sx = 0, sy = 0;
    } cases[] = {
        {64, 0, 0, 1, "bgm_f2.mp3", "map43_1.tmx", Hidden, 1327, 855},
        {64, 0, 8, 1, "bgm_f2.mp3", "map43_5.tmx", Hidden, 1327, 855},
        {66, 0, 0, 2, "bgm_e5.mp3", "map43_2.tmx", None},
        {66, 0, 8, 2, "bgm_e5.mp3", "map43_6.tmx", None},
        {70, 0, 0, 3, "bgm_f2.mp3", "map43_1.tmx", None},
        {70, 0, 9, 3, "bgm_f2.mp3", "map43_5.tmx", None},
        {64, 1, 9, 2, "bgm_e5.mp3", "map43_6.tmx", Shown, 967, 1035},
        {64, 3, 9, 2, "bgm_e5.mp3", "map43_6.tmx", None},
        {64, 1, 2, 2, "bgm_e5.mp3", "map43_1.tmx", Shown, 967, 1035},  // made in every part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " flag " + std::to_string(c.flag) + " entry " + std::to_string(c.entry));
        set_int("lastmap", 0);
        set_int("ruura_check20", 0);
        set_int("death_return", 0);
        place::ContentPlace* p = at_stage("Map43_1", c.stage, c.entry, c.flag);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->map_no, c.variant);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(g.music(), c.music);
        EXPECT_EQ(get_int("lastmap"), 103);
        EXPECT_EQ(get_int("ruura_check20"), 1);
        EXPECT_EQ(get_int("death_return"), 12);
        engine::Sprite* soldier = p->figure("soldier");
        EXPECT_EQ(soldier != nullptr, c.soldier != None);
        EXPECT_EQ(p->is_scheduled("figures"), c.soldier != None);
        if (soldier && c.soldier != None) {
            EXPECT_EQ(soldier->visible(), c.soldier == Shown);
            EXPECT_EQ(soldier->position(), (engine::Vec2{float(c.sx), float(c.sy)}));
        }
    }
    // The soldier marks time on the people timer: frames 3 and 4 while he waits.
    place::ContentPlace* p = at_stage("Map43_1", 64, 8);
    std::set<std::string> frames;
    for (int i = 0; i < 8; ++i) {
        g.advance_seconds(0.25);
        frames.insert(p->figure("soldier")->picture());
    }
    EXPECT_EQ(frames, (std::set<std::string>{"npc4_3.png", "npc4_4.png"}));
}

TEST_F(MinumaCastle, ArrivalsAndTheKingsTalkByStage) {
    place::ContentPlace* p = at_stage("Map43_1", 64, 0);
    EXPECT_EQ(p->part, 1);
    EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{1147, 720}));
    EXPECT_EQ(p->rec().pc_sprite1->picture(), "pc1_9.png");
    // A damaged entry is the gate's.
    p = at_stage("Map43_1", 64, 42);
    EXPECT_EQ(p->part, 1);
    EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{1147, 720}));
    // Revival: the town floor, two steps below the priest, who is reached across his counter.
    p = at_stage("Map43_1", 66, 99);
    EXPECT_EQ(p->part, 2);
    EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{877, 1305}));
    EXPECT_EQ(p->position(), (engine::Vec2{-667, -737}));
    EXPECT_EQ(p->rec().pc_sprite1->picture(), "pc1_9.png");
    look(p, 877, 1305, 9);
    EXPECT_EQ(p->kaiwa_no, 3);
    ok();
    EXPECT_TRUE(p->record().church_layer->visible());

    // The king and the minister beside him by stage (the minister has one line while the water is gone).
    struct King { int stage, lines, minister; } kings[] = {{64, 65, 2}, {66, 1, 1}, {70, 2, 2}};
    for (const King& k : kings) {
        SCOPED_TRACE(k.stage);
        p = at_stage("Map43_1", k.stage, 9);
        EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{967, 1260}));
        look(p, 967, 1260, 9);
        EXPECT_EQ(p->kaiwa_no, 1);
        EXPECT_EQ(p->kaiwa_max, k.lines);
        look(p, 1057, 1215, 9);
        EXPECT_EQ(p->kaiwa_no, 2);
        EXPECT_EQ(p->kaiwa_max, k.minister);
    }
}

TEST_F(MinumaCastle, ThreeSpotsAlsoAnswerFromTwoStepsToOneSide) {
    struct Reach { int entry, x, y, dir, spot; } reaches[] = {
        {5, 697, 945, 5, 7},      // the man by the wall, from two steps right, facing left
        {5, 517, 945, 13, 0},     // not from two steps left
        {5, 1057, 945, 13, 15},   // the innkeeper, from two steps left, facing right
        {5, 1237, 945, 5, 0},     // not from two steps right
        {7, 967, 1035, 13, 4},    // the side room's traveller, from two steps left
        {7, 1147, 1035, 5, 0},
    };
    for (const Reach& r : reaches) {
        SCOPED_TRACE(std::to_string(r.x) + "," + std::to_string(r.y));
        place::ContentPlace* p = at_stage("Map43_1", 66, r.entry);
        look(p, r.x, r.y, r.dir);
        EXPECT_EQ(p->kaiwa_no, r.spot);
    }
}

TEST_F(MinumaCastle, TheAudienceHoldsTheMapAndEndsInTheRebuild) {
    place::ContentPlace* p = at_stage("Map43_1", 64, 9);
    look(p, 967, 1260, 9);
    ok();
    EXPECT_EQ(p->kaiwa_cnt, 1);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(get_int("voice_event"), 97);
    ASSERT_TRUE(step_to(p, "enemy_named"));
    // The curtain: taps wait 2 s, then the king speaks again.
    EXPECT_FALSE(p->record().mes_window->visible());
    g.advance_seconds(1.5);
    next();
    EXPECT_EQ(row_id(p), "enemy_named");
    g.advance_seconds(0.7);
    EXPECT_TRUE(p->record().mes_window->visible());
    EXPECT_EQ(get_int("animestop"), 0);
    ASSERT_TRUE(step_to(p, "soldier_runs_in"));
    EXPECT_EQ(get_int("eventstop"), 1);
    // The soldier runs in: left to the hall's middle, then up to the king; taps wait.
    engine::Sprite* soldier = p->figure("soldier");
    EXPECT_TRUE(soldier->visible());
    g.advance_seconds(1.05);
    EXPECT_EQ(soldier->position().x, 967);
    next();
    EXPECT_EQ(row_id(p), "soldier_runs_in");
    g.advance_seconds(0.6);
    EXPECT_EQ(soldier->position(), (engine::Vec2{967, 1035}));
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_TRUE(soldier->picture() == "npc4_5.png" || soldier->picture() == "npc4_6.png") << soldier->picture();
    clear_scene_requests();
    ASSERT_TRUE(step_to_last(p));
    EXPECT_EQ(get_int("map43flg"), 1);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map43_1", 9, 3.0f}));
    EXPECT_EQ(static_cast<place::PlaceLayer*>(live_place())->start_no, 9);
}

TEST_F(MinumaCastle, TheVanishedWaterRunsThroughTheWorldMapAndBack) {
    place::ContentPlace* p = at_stage("Map43_1", 64, 9, 1);
    g.advance_seconds(0.3);
    EXPECT_EQ(get_int("map43flg"), 0);
    EXPECT_EQ(get_int("eventstop"), 1);
    ASSERT_EQ(p->kaiwa_no, 14);
    EXPECT_EQ(p->kaiwa_cnt, 1);
    EXPECT_EQ(get_int("voice_event"), 98);
    // Taps wait 4.5 s after the first line, through two fades of the message label.
    g.advance_seconds(0.7);
    EXPECT_EQ(p->record().mes_label->running_actions(), 1) << "the first fade, to 1.5 s";
    g.advance_seconds(2.0);
    EXPECT_EQ(p->record().mes_label->running_actions(), 1) << "the second, to 4.5 s";
    g.advance_seconds(1.3);
    next();
    EXPECT_EQ(p->kaiwa_cnt, 1);
    g.advance_seconds(0.6);
    next();
    EXPECT_EQ(row_id(p), "lakes_dried");
    clear_scene_requests();
    ASSERT_TRUE(step_to_last(p));
    EXPECT_EQ(get_int("map43flg"), 2);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field7", 0, 3.0f}));
    // The world map's walk over the dried lakes brings the party back before the king.
    place::PlaceLayer* field = arrived();
    ASSERT_NE(field, nullptr);
    EXPECT_STREQ(field->def().class_name, "Field7");
    clear_scene_requests();
    until_request(15);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map43_1", 9, 3.0f}));
    EXPECT_EQ(get_int("map43flg"), 3);
    p = dynamic_cast<place::ContentPlace*>(arrived());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->map_no, 2);
    EXPECT_EQ(p->figure("soldier"), nullptr);
    g.advance_seconds(0.3);
    EXPECT_EQ(get_int("map43flg"), 0);
    ASSERT_EQ(p->kaiwa_no, 15);
    EXPECT_EQ(p->kaiwa_max, 14);
    EXPECT_EQ(get_int("voice_event"), 99);
    tap_out(p);
    EXPECT_EQ(get_int("story_flg"), 65);
    EXPECT_EQ(get_int("map43flg"), 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(p->map_no, 2);
    // From now the king has his one line.
    look(p, 967, 1260, 9);
    EXPECT_EQ(p->kaiwa_no, 1);
    EXPECT_EQ(p->kaiwa_max, 1);
}

TEST_F(MinumaCastle, AGameLeftInsideTheEventFindsTheAudienceAgain) {
    // Each step's first tick has cleared "map43flg": the store is the one before the audience.
    struct Left { const char* cls; int entry, flag; } steps[] = {
        {"Map43_1", 9, 1}, {"Field7", 0, 2}, {"Map43_1", 9, 3}};
    for (const Left& s : steps) {
        SCOPED_TRACE(std::to_string(s.flag));
        set_int("story_flg", 64);
        set_int("map43flg", s.flag);
        flush();
        ASSERT_NE(open_class(s.cls, s.entry, s.entry), nullptr);
        g.advance_seconds(0.3);
        EXPECT_EQ(get_int("map43flg"), 0);
        EXPECT_EQ(get_int("story_flg"), 64);
        place::ContentPlace* p = open_place("Map43_1", 9, 9);
        EXPECT_EQ(p->map_no, 1);
        EXPECT_EQ(p->tmx, "map43_5.tmx");
        look(p, 967, 1260, 9);
        EXPECT_EQ(p->kaiwa_no, 1);
        EXPECT_EQ(p->kaiwa_max, 65);
    }
}

}  // namespace
}  // namespace ril::test
