// The beach cave: its floors by entry, a battle back to the floor it left, the money chests
// whose monsters come out after the money, the crest under its guardian, and item chests that
// wait for room in a bag.
#include <string>

#include "imafuku_fixture.hpp"

namespace ril::test {
namespace {

// Builds the cave as Map73_1 at stage 100 by entry number, then checks what a visit leaves in the
// saved ints, the pictures and the scene requests. Saved ints outlive a rebuild, so the chest
// loops put gold, flags or bags back before they build again. No battle is fought: the tests stop
// at its request or set by hand the values it would bring back.
class BeachCave : public ImafukuTest {
protected:
    // The unchecked cast gives access to part and tmx; a null from build() passes through it as
    // null, so a caller can still test for it.
    place::ContentPlace* cave(int entry) {
        return static_cast<place::ContentPlace*>(build("Map73_1", 100, entry));
    }
    // Faces the chest whose box stands at (x, y) from the square below its spot.
    void face_chest(place::PlaceLayer* p, int x, int y) { face_up_to(p, x, y + 20); }
    static void bags_full() { fill_bags({6, 7}, 15, 2); }
};

TEST_F(BeachCave, EntriesChooseTheFloorAndTheStart) {
    // Entries 0 and 1 share the first floor, 2 and 3 the second, 4 and 5 the third, each with its
    // own start square. lastmap is 172 plus the floor, so entry 4 on floor 3 gives 175.
    struct Case { int entry, part; const char* tmx; int x, y, dir, lastmap; } cases[] = {
        {0, 1, "map73_1.tmx", 2047, 765, 9, 173},  {1, 1, "map73_1.tmx", 1507, 1890, 1, 173},
        {2, 2, "map73_2.tmx", 1327, 1575, 13, 174}, {3, 2, "map73_2.tmx", 1642, 1845, 13, 174},
        {4, 3, "map73_3.tmx", 1597, 1440, 1, 175},  {5, 3, "map73_3.tmx", 472, 945, 5, 175},
        {6, 4, "map73_4.tmx", 967, 1620, 1, 176},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        place::ContentPlace* p = cave(c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->part, c.part);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc6_" + std::to_string(c.dir) + ".png");
        EXPECT_EQ(get_int("lastmap"), c.lastmap);
        EXPECT_EQ(g.music(), "bgm_d3.mp3");
    }
}

TEST_F(BeachCave, ABattleOnFloorThreeComesBackThereAndKeepsItsMapId) {
    cave(4);
    ASSERT_EQ(get_int("lastmap"), 175);
    set_int("battle_flg", 1);
    set_int("bposx", 1192);
    set_int("bposy", 1125);
    set_int("bmove", 5);
    flush();
    // Entry 0 by itself means floor 1 at (2047, 765), so part 3 has to come from the 4. The square
    // comes from bposx and bposy, not from entry 4's own start at (1597, 1440).
    place::ContentPlace* p = open_place("Map73_1", 4, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->part, 3);
    EXPECT_EQ(p->pc_x, 1192);
    EXPECT_EQ(p->pc_y, 1125);
    EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc6_5.png");
    EXPECT_EQ(get_int("lastmap"), 175);
    EXPECT_EQ(get_int("battle_flg"), 0);
    EXPECT_EQ(get_int("start_pos"), 0);
}

TEST_F(BeachCave, MoneyChestsPayOpenAndThenLetTheirMonstersOut) {
    struct Row {
        int entry, x, y;
        const char* key;
        int eno5, eno6, eno7, egr1, egr2, egr3;
    } rows[] = {
        {0, 2632, 835, "item73_1_4", 81, 94, 94, 6, 7, 0},
        {2, 607, 2050, "item73_1_5", 73, 73, 73, 6, 5, 7},
        {4, 472, 1510, "item73_1_9", 74, 74, 74, 6, 5, 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        clear_scene_requests();
        set_int("gold2", 100);
        set_int("takara_battle", 0);
        set_int("eventstop", 0);  // the last row's battle would have released the map's hold
        place::ContentPlace* p = cave(r.entry);
        face_chest(p, r.x, r.y);
        ASSERT_NE(p->kaiwa_no, 0);
        ok();
        // The first tap has already paid, 100 + 1000, and marked the chest opened; the fight is
        // requested two taps later.
        EXPECT_EQ(get_int("gold2"), 1100);
        EXPECT_EQ(get_int(r.key), 1) << "opened on its first line";
        EXPECT_TRUE(g.shown(g.find_picture("takara2.png")));
        next();
        EXPECT_TRUE(scene_requests().empty());
        next();
        expect_chest_battle({r.eno5, r.eno6, r.eno7, r.egr1, r.egr2, r.egr3, 3}, r.entry);
    }
}

TEST_F(BeachCave, TheCrestHoldsTapsSevenSecondsThenItsGuardianFights) {
    place::ContentPlace* p = cave(6);
    face_chest(p, 652, 880);
    ASSERT_EQ(p->kaiwa_no, 12);
    ok();
    EXPECT_EQ(get_int("hmj11"), 1);
    EXPECT_EQ(get_int("item73_1_12"), 1);
    EXPECT_TRUE(g.shown(g.find_picture("takara2.png")));
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    // Five waits of 1.2 s make 6.0 s, still inside the seven, so none of these taps may move
    // kaiwa_cnt. The 1.5 s after the loop makes 7.5 s, and the next tap counts.
    for (int i = 0; i < 5; ++i) {
        g.advance_seconds(1.2);
        next();
    }
    EXPECT_EQ(p->kaiwa_cnt, 1) << "taps wait out the jingle";
    g.advance_seconds(1.5);
    EXPECT_EQ(g.music(), "bgm_d3.mp3");
    next();
    EXPECT_EQ(p->kaiwa_cnt, 2);
    next();
    EXPECT_EQ(get_int("eno5"), 220);
    EXPECT_EQ(get_int("enemy_cnt"), 1);
    EXPECT_EQ(get_int("takara_battle"), 1);
    ASSERT_TRUE(until_request(3.5));
    EXPECT_EQ(scene_requests()[0].class_name, "Battle");
    // Back from the fight the crest's box stands open and offers nothing.
    set_int("battle_flg", 1);
    set_int("bposx", 652);
    // The box at y 880 has its spot at 880 + 20 = 900; the party fought from 45 below that, 855.
    set_int("bposy", 855);
    set_int("bmove", 9);
    set_int("eventstop", 0);
    flush();
    p = open_place("Map73_1", 6, 0);
    EXPECT_TRUE(g.shown(g.find_picture("takara2.png")));
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 0);
    EXPECT_EQ(get_int("hmj11"), 1);
}

TEST_F(BeachCave, ItemChestsWithFullBagsStayOfferedUntilThereIsRoom) {
    struct Row { int entry, x, y; const char* key; int item; } rows[] = {
        {0, 517, 2275, "item73_1_1", 1},   {0, 2677, 1780, "item73_1_2", 511}, {0, 472, 1015, "item73_1_3", 18},
        {2, 1822, 1600, "item73_1_6", 410}, {2, 1867, 1600, "item73_1_7", 16}, {2, 1192, 1015, "item73_1_8", 11},
        {4, 697, 1195, "item73_1_10", 512}, {4, 787, 880, "item73_1_11", 18},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        bags_full();
        place::ContentPlace* p = cave(r.entry);
        face_chest(p, r.x, r.y);
        ASSERT_NE(p->kaiwa_no, 0);
        const int spot = p->kaiwa_no;
        ok();
        tap_out(p);
        EXPECT_EQ(get_int(r.key), 0) << "full bags";
        g.advance_seconds(0.3);
        EXPECT_EQ(p->kaiwa_no, spot) << "still offered";
        // Character 7 now has two entries of item 2, which no row's chest holds. carried() reads
        // no further than the saved count, so entries left in higher slots do not matter and the
        // one found below is the chest's.
        bag(7, 2, 2);
        ok();
        tap_out(p);
        EXPECT_EQ(get_int(r.key), 1);
        EXPECT_EQ(carried(7, r.item), 1);
        g.advance_seconds(0.3);
        EXPECT_EQ(p->kaiwa_no, 0) << "opened once";
    }
}

}  // namespace
}  // namespace ril::test
