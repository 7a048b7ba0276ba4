// The three towers: every stair row, the right tower's own arrival, the way out, the escape spell,
// the continue, and the chest monsters of towers and caves.
#include <cstdlib>
#include <map>

#include "urawa_fixture.hpp"

namespace ril::test {
namespace {

// True when (x, y) lies in an exit area of floor `part`, whether a stair or the way out.
// every_stair uses it to show that an arrival does not stand on an exit, and to find a free square
// to step from.
bool on_exit(const place::PlaceDef& d, int part, int x, int y) {
    for (const place::ExitRow& r : d.exits)
        if (r.part == part)
            for (const place::Area& a : r.where)
                if (a.contains(static_cast<float>(x), static_cast<float>(y))) return true;
    return false;
}

// The nearest stair of `part` to (x, y), in steps along the grid.
int steps_to_stair(const place::PlaceDef& d, int part, int x, int y) {
    // Larger than any real distance. A floor without stairs returns it unchanged, so the
    // comparison with 1 or 2 steps fails instead of passing by chance.
    int best = 1 << 20;
    for (const place::ExitRow& r : d.exits) {
        // Ways out of the tower are skipped: the distance is to a stair within the same place.
        if (r.part != part || !r.same_place()) continue;
        // Tries the squares of the area's lower edge, 45 apart, and adds the horizontal and
        // vertical distance. A point 45 to the side and 90 above counts (45 + 90) / 45 = 3 steps.
        for (const place::Area& a : r.where)
            for (int sx = a.x0; sx <= a.x1; sx += 45)
                best = std::min(best, (std::abs(sx - x) + std::abs(a.y0 - y)) / 45);
    }
    return best;
}

class Towers : public UrawaTest {
protected:
    // Takes its rows from the place's own definition, so a stair added there is tested without a
    // change here. The first pass opens each arrival and notes which entry reaches which floor;
    // the second needs those notes to open the floor a stair starts from.
    void every_stair(const char* cls, std::vector<int> two_steps) {
        const place::PlaceDef& d = place::place_def(cls);
        std::map<int, int> entry_of_floor;
        // Arrival: one step from the twin stair (two for the listed entries), never on a stair.
        for (const place::ExitRow& r : d.exits) {
            if (!r.same_place()) continue;
            place::ContentPlace* p = open_place(cls, r.entry, r.entry);
            ASSERT_NE(p, nullptr);
            // emplace keeps the first entry found for a floor and ignores later ones; any entry
            // that arrives there will do.
            entry_of_floor.emplace(p->part, r.entry);
            bool two = std::find(two_steps.begin(), two_steps.end(), r.entry) != two_steps.end();
            EXPECT_FALSE(on_exit(d, p->part, p->pc_x, p->pc_y)) << cls << " entry " << r.entry;
            EXPECT_EQ(steps_to_stair(d, p->part, p->pc_x, p->pc_y), two ? 2 : 1) << cls << " entry " << r.entry;
        }
        // Each stair row, stepped on from a free square beside it.
        for (const place::ExitRow& r : d.exits) {
            if (!r.same_place()) continue;
            const place::Area& a = r.where[0];
            // A floor that no stair leads to is missing from the map, and the lookup then yields
            // 0, the tower's entrance. The assertion below stops the test if that is not the floor
            // wanted.
            place::ContentPlace* p = open_place(cls, entry_of_floor[r.part], entry_of_floor[r.part]);
            ASSERT_EQ(p->part, r.part);
            // An offset from the stair and the walk code that leads back onto it: from 45 above
            // the code is 2, from below 1, from the left 3, from the right 4.
            struct Side { int dx, dy, move; } sides[] = {{0, 45, 2}, {0, -45, 1}, {-45, 0, 3}, {45, 0, 4}};
            for (const Side& s : sides) {
                int x = a.x0 + s.dx, y = a.y0 + s.dy;
                // Starting on another exit would blur which one made the request, so such a side
                // is passed over. The first free side is enough and ends the loop.
                if (on_exit(d, r.part, x, y)) continue;
                stand(p, x, y, 1);
                g.advance(2);
                // Cleared between standing and walking, so entry [0] below is the request of this
                // one step.
                clear_scene_requests();
                walk(p, s.move, 1);
                ASSERT_FALSE(scene_requests().empty()) << cls << " floor " << r.part << " (" << a.x0 << ", " << a.y0 << ")";
                EXPECT_EQ(scene_requests()[0], (SceneRequest{cls, r.entry, 2.0f})) << cls << " floor " << r.part;
                EXPECT_TRUE(g.played("play_effect", "se_kaidan.mp3"));
                break;
            }
        }
    }
};

TEST_F(Towers, EveryStairLeadsBesideItsTwinAndNeverOntoAStair) {
    every_stair("Map30_1", {1, 13});
    every_stair("Map30_2", {});
    every_stair("Map30_3", {1, 13});
}

TEST_F(Towers, ArrivalsWayOutEscapeAndContinue) {
    // `out` is the world map's entry outside the tower, the same for walking out and for the
    // spell; the two differ in the last value of the request, 2.0 against 3.0.
    struct Row { int cls; int out; int lastmap; } rows[] = {{1, 3, 56}, {2, 4, 63}, {3, 5, 71}};
    for (const Row& r : rows) {
        // Returns the common base, so the checks below are written once for the three towers.
        auto build = [&](int entry) -> place::PlaceLayer* {
            if (r.cls == 1) return open_place("Map30_1", entry, entry);
            if (r.cls == 2) return open_place("Map30_2", entry, entry);
            return open_place("Map30_3", entry, entry);
        };
        place::PlaceLayer* p = build(0);
        EXPECT_EQ(p->pc_x, 1012);
        EXPECT_EQ(p->pc_y, 720);
        EXPECT_EQ(get_int("lastmap"), r.lastmap);
        EXPECT_TRUE(g.played("play_music", "bgm_d4.mp3"));
        clear_scene_requests();
        walk(p, 2, 1);
        ASSERT_FALSE(scene_requests().empty());
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field5", r.out, 2.0f}));
        // The escape spell from the top floor.
        p = build(r.cls == 2 ? 42 : 14);
        clear_scene_requests();
        set_int("riremito", 1);
        g.advance(20);
        ASSERT_FALSE(scene_requests().empty());
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field5", r.out, 3.0f}));
        // Taken back so that the next place built does not answer the spell again.
        set_int("riremito", 0);
        // A damaged "start_pos" builds the ground floor at entry 0's spawn.
        set_int("start_pos", 77);
        p = build(77);
        EXPECT_EQ(p->part, 1);
        EXPECT_EQ(p->pc_x, 1012);
        EXPECT_EQ(p->pc_y, 720);
        EXPECT_EQ(get_int("lastmap"), r.lastmap);
    }
    // The centre tower's chest 18 has its mark 80 above it.
    place::ContentPlace* c = open_place("Map30_2", 38, 38);
    // The party stands one square below the chest, which is at 1395 + 45 = 1440; the mark belongs
    // at 1440 + 80 = 1520.
    stand(c, 742, 1395, 9);
    g.advance_seconds(0.3);
    ASSERT_EQ(c->kaiwa_no, 18);
    EXPECT_EQ(c->record().bikuri->position(), (engine::Vec2{742, 1520}));
    // The right tower's own arrival from floor 4.
    place::ContentPlace* p = open_place("Map30_3", 5, 5);
    EXPECT_EQ(p->part, 3);
    EXPECT_EQ(p->pc_x, 1057);
    EXPECT_EQ(p->pc_y, 855);
    EXPECT_EQ(get_int("lastmap"), 73);
}

// Chest monsters: the money and the chest's key at line 1, the line-up at line 3, then the battle.
TEST_F(Towers, ChestMonstersOfTowersAndCaves) {
    // x and y are the chest's own square; the party stands 45 below it, so the first row puts it
    // at (1327, 1125). `cls` 4 is the cave Map34_1, and `count` equals the number of non-zero
    // "eno" values.
    struct Row {
        int cls, entry, x, y, money;
        const char* key;
        int eno5, eno6, eno7, egr1, egr2, egr3, count;
    } rows[] = {
        {1, 0, 1327, 1170, 1000, "item30_1_2", 73, 45, 45, 6, 7, 0, 3},
        {1, 0, 697, 1530, 1000, "item30_1_3", 47, 0, 0, 0, 0, 0, 1},
        {1, 5, 742, 1305, 1200, "item30_1_12", 86, 85, 85, 6, 7, 0, 3},
        {2, 0, 1462, 1395, 600, "item30_2_2", 86, 85, 85, 6, 7, 0, 3},
        {2, 38, 967, 1755, 1500, "item30_2_20", 74, 0, 0, 0, 0, 0, 1},
        {3, 3, 832, 1665, 600, "item30_3_9", 86, 85, 85, 6, 7, 0, 3},
        {3, 0, 697, 1170, 500, "item30_3_1", 47, 0, 0, 0, 0, 0, 1},
        {4, 4, 562, 945, 1200, "item34_1_8", 47, 0, 0, 0, 0, 0, 1},
        {4, 4, 1777, 1395, 1200, "item34_1_9", 73, 45, 45, 6, 7, 0, 3},
    };
    for (const Row& r : rows) {
        set_int("gold", 100);
        set_int("takara_battle", 0);
        // -1 occurs in no row, so an expected 0 proves that the chest wrote the empty places too
        // and left nothing of an earlier line-up.
        for (const char* k : {"eno5", "eno6", "eno7", "egr1", "egr2", "egr3", "enemy_cnt"}) set_int(k, -1);
        flush();
        place::PlaceLayer* p = r.cls == 1 ? static_cast<place::PlaceLayer*>(open_place("Map30_1", r.entry, r.entry))
                             : r.cls == 2 ? static_cast<place::PlaceLayer*>(open_place("Map30_2", r.entry, r.entry))
                             : r.cls == 3 ? static_cast<place::PlaceLayer*>(open_place("Map30_3", r.entry, r.entry))
                                          : static_cast<place::PlaceLayer*>(open_place("Map34_1", r.entry, r.entry));
        // Kept because `p` is replaced when the place is built again, and the return has to land
        // on this same floor.
        const int floor = p->part;
        stand(p, r.x, r.y - 45, 9);
        g.advance_seconds(0.3);
        ASSERT_NE(p->kaiwa_no, 0) << r.key;
        EXPECT_EQ(p->kaiwa_max, 3) << r.key;
        ok();
        EXPECT_EQ(get_int("gold"), 100 + r.money) << r.key;
        EXPECT_EQ(get_int(r.key), 1) << r.key;
        clear_scene_requests();
        lines(2);
        EXPECT_EQ(get_int("eno5"), r.eno5) << r.key;
        EXPECT_EQ(get_int("eno6"), r.eno6) << r.key;
        EXPECT_EQ(get_int("eno7"), r.eno7) << r.key;
        EXPECT_EQ(get_int("egr1"), r.egr1) << r.key;
        EXPECT_EQ(get_int("egr2"), r.egr2) << r.key;
        EXPECT_EQ(get_int("egr3"), r.egr3) << r.key;
        EXPECT_EQ(get_int("enemy_cnt"), r.count) << r.key;
        EXPECT_EQ(get_int("takara_battle"), 1) << r.key;
        // The battle's return uses this value to rebuild the floor, so it has to be the entry the
        // party came in by.
        EXPECT_EQ(get_int("start_pos"), r.entry) << r.key;
        ASSERT_FALSE(scene_requests().empty()) << r.key;
        EXPECT_EQ(scene_requests()[0].class_name, "Battle") << r.key;

        // The return builds the same floor where the party stood; nothing fires before a step.
        set_int("battle_flg", 1);
        set_int("bposx", r.x);
        set_int("bposy", r.y - 45);
        set_int("bmove", 9);
        set_int("eventstop", 0);
        set_int("encount_cancel", 0);
        flush();
        clear_scene_requests();
        p = r.cls == 1 ? static_cast<place::PlaceLayer*>(open_place("Map30_1", r.entry, 0))
          : r.cls == 2 ? static_cast<place::PlaceLayer*>(open_place("Map30_2", r.entry, 0))
          : r.cls == 3 ? static_cast<place::PlaceLayer*>(open_place("Map30_3", r.entry, 0))
                       : static_cast<place::PlaceLayer*>(open_place("Map34_1", r.entry, 0));
        EXPECT_EQ(p->part, floor) << r.key;
        EXPECT_EQ(p->pc_x, r.x) << r.key;
        EXPECT_EQ(p->pc_y, r.y - 45) << r.key;
        // A full second without a step must bring neither a request nor a talk, although the party
        // stands right before the chest.
        g.advance_seconds(1.0);
        EXPECT_TRUE(scene_requests().empty()) << r.key;
        EXPECT_EQ(p->kaiwa_no, 0) << r.key << ": an emptied chest is no target";
        set_int("encount_cancel", 1);
        flush();
    }
}

// Full bags: an item chest stays shut and in reach, a money chest opens anyway.
TEST_F(Towers, FullBagsKeepItemChestsShutAndMoneyChestsOpen) {
    // All three members are filled, since one bag with room could take the item and the chest
    // would open.
    for (int c = 1; c <= 3; ++c) bag(c, 15, 1);
    set_int("gold", 0);
    flush();
    place::ContentPlace* p = open_place("Map30_1", 0, 0);
    stand(p, 697, 1125, 9);  // chest 1, item 7
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 1);
    ok();
    tap_out(p);
    EXPECT_EQ(get_int("item30_1_1"), 0);
    // Time for the check of the square to run again once the talk has closed; without it,
    // "kaiwa_no" would not show that the chest can be opened later.
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 1) << "still a target";
    p = open_place("Map30_1", 4, 4);
    stand(p, 1192, 1035, 9);  // chest 10, 500 Ril
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 10);
    ok();
    tap_out(p);
    // Money needs no room in a bag: with the bags still full the key is set, and the gold goes
    // from 0 to 500.
    EXPECT_EQ(get_int("item30_1_10"), 1);
    EXPECT_EQ(get_int("gold"), 500);
}

}  // namespace
}  // namespace ril::test
