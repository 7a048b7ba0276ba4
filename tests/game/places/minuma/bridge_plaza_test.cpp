// The bridge plaza: its look by story stage, the stranger's cut-scene that reveals the water
// dragon and its rebuild, and his reminder.
#include <cstdio>
#include <string>

#include "minuma_fixture.hpp"

namespace ril::test {
namespace {

using BridgePlaza = MinumaTest;

TEST_F(BridgePlaza, BuildsItsPartByStage) {
    // A line count of 0 also means that nobody stands there: the stranger is present only at 67,
    // with 65 lines, and at 68, with one. Stages 63 and 70 share a map but not a part number, so
    // both columns are needed.
    struct Case { int stage, part; const char* tmx; int lines; } cases[] = {
        {63, 0, "map47_6.tmx", 0}, {64, 1, "map47_1.tmx", 0}, {65, 2, "map47_2.tmx", 0},
        {66, 2, "map47_2.tmx", 0}, {67, 3, "map47_3.tmx", 65}, {68, 4, "map47_4.tmx", 1},
        {69, 5, "map47_5.tmx", 0}, {70, 6, "map47_6.tmx", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        place::ContentPlace* p = at_stage("Map47_1", c.stage, 0);
        EXPECT_EQ(p->part, c.part);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(g.music(), "bgm_f6.mp3");
        EXPECT_EQ(get_int("lastmap"), 107);
        EXPECT_EQ(p->person_of("person 1") != nullptr, c.lines > 0);
        look(p, 787, 1080, 9);
        EXPECT_EQ(p->kaiwa_no, c.lines > 0 ? 1 : 0);
        // Without the stranger there is no conversation, so the length and the mark are checked
        // only where he stands.
        if (c.lines == 0) continue;
        EXPECT_EQ(p->kaiwa_max, c.lines);
        EXPECT_EQ(p->record().bikuri->picture(), "hanasu.png");
        EXPECT_EQ(p->record().bikuri->position(), (engine::Vec2{787, 1215}));
    }
    // Stage 69 is used because nobody stands on the plaza then, which leaves the entry alone to
    // decide the point and the picture.
    struct Arrival { int entry, x, y; const char* picture; } arrivals[] = {
        {0, 787, 720, "pc1_9.png"}, {1, 787, 1710, "pc1_1.png"}, {2, 787, 1080, "pc1_9.png"}};
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE(a.entry);
        place::ContentPlace* p = at_stage("Map47_1", 69, a.entry);
        EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{float(a.x), float(a.y)}));
        EXPECT_EQ(p->rec().pc_sprite1->picture(), a.picture);
    }
}

TEST_F(BridgePlaza, TheStrangerRevealsHimselfAndTheStoryMovesOn) {
    place::ContentPlace* p = at_stage("Map47_1", 67, 0);
    look(p, 787, 1080, 9);
    ok();
    ASSERT_EQ(p->kaiwa_cnt, 1);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(get_int("voice_event"), 102);
    g.advance_seconds(2.5);
    next();
    EXPECT_EQ(p->kaiwa_cnt, 2) << "taps are free as the cover begins to lift";
    g.advance_seconds(2.0);
    ASSERT_TRUE(step_to(p, "such_power"));
    g.advance_seconds(1.5);
    next();
    ASSERT_EQ(row_id(p), "is_it_a_monster");
    // The formation, everyone facing up before the stranger.
    struct Slot { int s, x, y; } slots[] = {{0, 742, 1035}, {3, 832, 1035}, {1, 742, 945}, {2, 832, 945}};
    for (const Slot& s : slots) {
        SCOPED_TRACE(s.s);
        EXPECT_EQ(p->record().pc_sprite(s.s)->position(), (engine::Vec2{float(s.x), float(s.y)}));
        // Characters 1-4's own sheets, facing up (marching on the spot).
        int chara = 0, code = 0;
        // The picture's name gives the sheet and the walk code, so "pc4_10.png" reads as 4 and 10.
        // Both numbers start at 0, so a name of another form fails the checks.
        std::sscanf(p->record().pc_sprite(s.s)->picture().c_str(), "pc%d_%d.png", &chara, &code);
        EXPECT_EQ(chara, s.s + 1);
        // The sprites keep marching, so the exact frame depends on the moment. Any of the four
        // upward codes is accepted.
        EXPECT_TRUE(code >= 9 && code <= 12) << code;
    }
    ASSERT_TRUE(step_to(p, "more_holy"));
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    // Emptied before the last lines, so the single request counted below is the one the scene's
    // end makes.
    clear_scene_requests();
    ASSERT_TRUE(step_to_last(p));
    next();
    EXPECT_EQ(get_int("story_flg"), 68);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map47_1", 2, 3.0f}));
    // Following the request builds the plaza at stage 68, entry 2, which puts the leader back on
    // the square he spoke from, (787, 1080).
    place::PlaceLayer* rebuilt = arrived();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->start_no, 2);
    EXPECT_EQ(rebuilt->record().pc_sprite1->position(), (engine::Vec2{787, 1080}));
    // The scene raised this hold at its first line. It must be down after the rebuild, or the
    // player could not walk on.
    EXPECT_EQ(get_int("eventstop"), 0);
}

}  // namespace
}  // namespace ril::test
