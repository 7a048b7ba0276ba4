// The great library: its hall and archive by story stage, the two movable bookshelves, the
// scholars' line counts and the archive's hidden treasures.
#include "komaba_fixture.hpp"

namespace ril::test {
namespace {

using Library = KomabaTest;

TEST_F(Library, PartsAndMapsByStage) {
    // The stage picks the map and the entry picks the part: the hall changes its map at 72 and the
    // archive at 73. Entries 8 and 1 share one square, as do 9 and 3.
    struct Case {
        int stage, entry, part;
        const char* tmx;
        const char* music;
        int x, y;
    } cases[] = {
        {70, 0, 1, "map51_1.tmx", "bgm_f6.mp3", 1147, 810}, {71, 8, 1, "map51_1.tmx", "bgm_f6.mp3", 1732, 1665},
        {72, 1, 1, "map51_2.tmx", "bgm_f6.mp3", 1732, 1665}, {72, 3, 2, "map51_3.tmx", "bgm_d3.mp3", 2362, 2835},
        {72, 2, 2, "map51_3.tmx", "bgm_d3.mp3", 1597, 855}, {73, 9, 2, "map51_4.tmx", "bgm_d3.mp3", 2362, 2835},
        {73, 5, 3, "map51_5.tmx", "bgm_d3.mp3", 697, 3600}, {73, 4, 3, "map51_5.tmx", "bgm_d3.mp3", 697, 990},
        {73, 7, 1, "map51_2.tmx", "bgm_f6.mp3", 1147, 810},  // no such entry: the door
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " entry " + std::to_string(c.entry));
        // Cleared for each case, so the 1 checked below must come from this build.
        set_int("ruura_check23", 0);
        place::ContentPlace* p = at_stage("Map51_1", c.stage, c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->part, c.part);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(g.music(), c.music);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(get_int("lastmap"), 124);
        EXPECT_EQ(get_int("ruura_check23"), 1);
    }
}

TEST_F(Library, EachBookshelfMovesAtItsStage) {
    // Each row names a shelf's square and what moving it leads to: the hall's shelf takes 71 to 72
    // and comes back at entry 8, the archive's takes 72 to 73 and comes back at entry 9.
    struct Case {
        int stage, entry, x, y;
        int next_stage, next_entry;
        const char* next_tmx;
    } cases[] = {
        {71, 0, 1732, 1665, 72, 8, "map51_2.tmx"},
        {72, 3, 2362, 2835, 73, 9, "map51_4.tmx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        place::ContentPlace* p = at_stage("Map51_1", c.stage, c.entry);
        // The hall's staircase leads nowhere before the shelf has moved.
        if (c.stage == 71) {
            // The leader stands on the shelf's own square and steps up. Half a second is left for
            // a scene request to appear, and none may.
            on(p, 1732, 1665, 9);
            walk(p, 1, 1);
            g.advance_seconds(0.5);
            EXPECT_TRUE(scene_requests().empty());
        }
        // These are the first walk codes of the four facings, so the spot must answer to standing
        // on the square, whichever way the leader looks.
        for (int dir : {1, 5, 9, 13}) {
            on(p, c.x, c.y, dir);
            EXPECT_EQ(p->kaiwa_no, 13) << "facing " << dir;
        }
        // The mark hangs 60 above the square itself, as the leader stands on this spot instead of
        // facing it.
        EXPECT_EQ(p->record().bikuri->position(), (engine::Vec2{float(c.x), float(c.y + 60)}));
        // "No" leaves the shelf where it stands, to be tried again.
        ok();
        next();
        answer(p, false);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("story_flg"), c.stage);
        // The spot must be found again after a "no"; if the refusal used it up, the story could
        // not go past this stage.
        on(p, c.x, c.y, 9);
        EXPECT_EQ(p->kaiwa_no, 13);
        EXPECT_TRUE(p->record().bikuri->visible());
        ok();
        next();
        answer(p, true);
        EXPECT_TRUE(g.played("play_effect", "se_hatuken.mp3"));
        // This tap comes while the notice is up. The stage is read straight after to show that the
        // tap did not cut the wait short.
        next();  // taps wait for the notice
        EXPECT_EQ(get_int("story_flg"), c.stage);
        g.advance_seconds(2.1);
        EXPECT_EQ(get_int("story_flg"), c.next_stage);
        EXPECT_EQ(only_request(), (SceneRequest{"Map51_1", c.next_entry, 2.0f}));
        // The place is built again from the request, with the new stage already written. That is
        // why the same class now shows the next map, with the leader back on the shelf's square.
        auto* back = static_cast<place::ContentPlace*>(arrived());
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->tmx, c.next_tmx);
        EXPECT_EQ(back->pc_x, c.x);
        EXPECT_EQ(back->pc_y, c.y);
        EXPECT_EQ(back->rec().pc_sprite1->picture(), "pc1_9.png");
        on(back, c.x, c.y, 9);
        EXPECT_EQ(back->kaiwa_no, 0) << "the shelf stays moved";
        // The request is dropped so that the next round's check for a single request counts only
        // its own.
        clear_scene_requests();
    }
    // Before stage 71 the hall has no shelf to move.
    place::ContentPlace* p = at_stage("Map51_1", 70, 1);
    on(p, 1732, 1665, 9);
    EXPECT_EQ(p->kaiwa_no, 0);
}

TEST_F(Library, ScholarsAndHiddenTreasures) {
    // The points are the scholars' own squares. The leader is put one tile (45) below and faces
    // up, so scholar 1 at (607, 1215) is spoken to from (607, 1170).
    struct Scholar { int no, x, y, lines; } scholars[] = {
        {1, 607, 1215, 2}, {2, 697, 1350, 2}, {5, 922, 1350, 2}, {8, 1372, 1080, 1}, {12, 1687, 1215, 2},
    };
    for (const Scholar& s : scholars) {
        SCOPED_TRACE(s.no);
        place::ContentPlace* p = at_stage("Map51_1", 71, 0);
        on(p, s.x, s.y - 45, 9);
        EXPECT_EQ(p->kaiwa_no, s.no);
        EXPECT_EQ(p->kaiwa_max, s.lines);
    }
    // A hidden treasure with no bag room stays; taken, its spot is gone.
    place::ContentPlace* p = at_stage("Map51_1", 73, 3);
    // With full bags the find can be opened and tapped through, but its flag must stay 0, or the
    // treasure would be lost without ever being carried.
    bags_full();
    on(p, 2227, 2970, 9);
    ASSERT_EQ(p->kaiwa_no, 14);
    EXPECT_EQ(p->record().bikuri->picture(), "bikuri.png");
    ok();
    tap_out(p);
    EXPECT_EQ(get_int("item51_1_1"), 0);
    // Room is made in the bags without rebuilding the place, so the same spot has to work on a
    // second try.
    bag(1, 0, 0);
    on(p, 2227, 2970, 9);
    ASSERT_EQ(p->kaiwa_no, 14);
    ok();
    tap_out(p);
    EXPECT_EQ(get_int("item51_1_1"), 1);
    EXPECT_EQ(carried(1, 16), 1);
    on(p, 2227, 2970, 9);
    EXPECT_EQ(p->kaiwa_no, 0);
}

}  // namespace
}  // namespace ril::test
