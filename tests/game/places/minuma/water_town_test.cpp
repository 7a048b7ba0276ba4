// Nakagawa, the water town: its look and its ruffian by story stage, the line counts that follow
// the stage, the menu's pause and revival.
#include <string>

#include "minuma_fixture.hpp"

namespace ril::test {
namespace {

using WaterTown = MinumaTest;

// Each test puts stored values in place, builds Map44_1 through at_stage at a story stage and an
// entry, and reads the outcome off the ContentPlace and the store. Facing a spot selects a talk
// into kaiwa_no and kaiwa_max, ok opens it, and taps carry it to its end, where the story value
// may move on. The tables run the same steps over several stages; the later tests cover the menu
// value and the party's arrival at a revival.
constexpr int kRuffianX = 562, kRuffianY = 2070;

TEST_F(WaterTown, StagesChooseTheLookAndTheRuffian) {
    // The order matters: the values index want_no and want_max below, and >= Story picks out the
    // two states that have a talk. Story is 2, giving talk 20 with 23 lines; News is 3, giving
    // talk 20 with 2.
    enum Ruffian { Absent, Silent, Story, News };
    struct Case {
        int stage, variant;
        const char* tmx;
        const char* music;
        Ruffian ruffian;
    } cases[] = {
        {63, 2, "map44_3.tmx", "bgm_e5.mp3", Silent}, {64, 1, "map44_1.tmx", "bgm_f3.mp3", Absent},
        {65, 2, "map44_2.tmx", "bgm_e5.mp3", Absent}, {66, 2, "map44_3.tmx", "bgm_e5.mp3", Story},
        {67, 2, "map44_3.tmx", "bgm_e5.mp3", News},   {69, 2, "map44_3.tmx", "bgm_e5.mp3", News},
        {70, 3, "map44_1.tmx", "bgm_f3.mp3", Absent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        place::ContentPlace* p = at_stage("Map44_1", c.stage, 0);
        EXPECT_EQ(p->map_no, c.variant);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(g.music(), c.music);
        const auto& hum = p->rec().hum;
        const bool stands = hum.size() > 20 && hum[20] && hum[20]->figure()->visible();
        EXPECT_EQ(stands, c.ruffian != Absent);
        face_up_to(p, kRuffianX, kRuffianY);
        const int want_no[] = {0, 0, 20, 20}, want_max[] = {0, 0, 23, 2};
        EXPECT_EQ(p->kaiwa_no, want_no[c.ruffian]);
        if (c.ruffian >= Story) { EXPECT_EQ(p->kaiwa_max, want_max[c.ruffian]); }
        if (c.ruffian != Story) continue;
        ok();
        EXPECT_EQ(get_int("eventstop"), 1);
        EXPECT_EQ(get_int("voice_event"), 101);
        ASSERT_TRUE(tap_to_last(p));
        // Reaching the last line moves nothing: 66 holds until the tap that closes the talk, which
        // writes 67 and clears eventstop.
        EXPECT_EQ(get_int("story_flg"), 66);
        tap_out(p);
        EXPECT_EQ(get_int("story_flg"), 67);
        EXPECT_EQ(get_int("eventstop"), 0);
        g.advance_seconds(0.3);
        EXPECT_EQ(p->kaiwa_max, 2) << "his news only from now";
    }
}

TEST_F(WaterTown, LineCountsFollowTheStage) {
    // v1, v2 and v3 are the line counts wanted at stages 64, 66 and 70, in that order; actor 10
    // has 1, 1 and 2.
    struct Actor { int part, entry, no, x, y, v1, v2, v3; } actors[] = {
        {1, 0, 4, 1417, 1620, 2, 1, 1},  {1, 0, 10, 1282, 2070, 1, 1, 2}, {1, 0, 15, 1372, 1125, 2, 1, 2},
        {1, 0, 16, 1102, 900, 2, 1, 1},  {1, 0, 17, 1192, 900, 2, 1, 2},  {1, 0, 8, 2047, 1440, 2, 2, 2},
        {2, 4, 2, 787, 990, 2, 2, 1},    {2, 4, 5, 1012, 945, 2, 2, 2},   {3, 5, 8, 742, 855, 2, 2, 2},
    };
    const int stages[] = {64, 66, 70};
    for (const Actor& a : actors) {
        const int want[] = {a.v1, a.v2, a.v3};
        for (int v = 0; v < 3; ++v) {
            SCOPED_TRACE("part " + std::to_string(a.part) + " actor " + std::to_string(a.no) + " stage " +
                         std::to_string(stages[v]));
            place::ContentPlace* p = at_stage("Map44_1", stages[v], a.entry);
            // Actor numbers repeat between parts, as 8 does in parts 1 and 3, so the part is
            // settled before the talk number means anything.
            ASSERT_EQ(p->part, a.part);
            face_up_to(p, a.x, a.y);
            ASSERT_EQ(p->kaiwa_no, a.no);
            EXPECT_EQ(p->kaiwa_max, want[v]);
        }
    }
}

TEST_F(WaterTown, TheMenuFreezesTheFirstFifteenOfTheStreets) {
    place::ContentPlace* p = at_stage("Map44_1", 66, 0);
    set_int("menu", 1);
    flush();
    g.advance_seconds(0.3);
    const auto& hum = p->rec().hum;
    // An empty animation name means the actor is halted. Actors 16 to 20 keep theirs while the
    // menu is up.
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(hum[n]->anime().empty(), n <= 15) << "actor " << n;
    set_int("menu", 0);
    flush();
    g.advance_seconds(0.3);
    EXPECT_EQ(hum[4]->anime(), "FRONT4");
}

TEST_F(WaterTown, RevivalStandsBeforeThePriest) {
    // Revival: before the priest, across his counter; every build records the town.
    set_int("lastmap", 0);
    // Zeroed first, so the values read at the end can only come from the builds.
    set_int("death_return", 0);
    set_int("ruura_check21", 0);
    // A damaged entry is the north gate's.
    place::ContentPlace* p = at_stage("Map44_1", 66, 42);
    EXPECT_EQ(p->part, 1);
    EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{607, 2115}));
    p = at_stage("Map44_1", 66, 99);
    EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{1957, 1395}));
    EXPECT_EQ(p->rec().pc_sprite1->picture(), "pc1_9.png");
    EXPECT_EQ(get_int("lastmap"), 104);
    EXPECT_EQ(get_int("death_return"), 13);
    EXPECT_EQ(get_int("ruura_check21"), 1);
    // From the revival spot itself, facing up must already reach talk 7, without a step.
    look(p, 1957, 1395, 9);
    EXPECT_EQ(p->kaiwa_no, 7);
    ok();
    EXPECT_TRUE(p->record().church_layer->visible());
}

}  // namespace
}  // namespace ril::test
