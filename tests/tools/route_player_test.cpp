// The route player's pieces that need no screen: the goal reader, the path finder on a made-up
// place, the scene-way finder on a made-up graph of exits, the record's grind shares and the
// memory table.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "game/core/Keys.hpp"
#include "game/scenes/place/Town.hpp"
#include "game/scenes/place/WorldMap.hpp"
#include "game/scenes/place_fake_view.hpp"
#include "tools/route/Goals.hpp"
#include "tools/route/PathFinder.hpp"
#include "tools/route/Record.hpp"
#include "tools/route/SceneWay.hpp"

namespace ril::route {
namespace {

// ---- goals ------------------------------------------------------------------------------

TEST(RouteGoals, EachGoalReads) {
    struct Case {
        const char* line;
        GoalKind kind;
        std::string name;
        int number, count;
    };
    const Case cases[] = {
        {"go Map13_1", GoalKind::Go, "Map13_1", -1, 1},
        {"go Field2 3   # the door", GoalKind::Go, "Field2", 3, 1},
        {"walk 697 990", GoalKind::Walk, "", 697, 990},
        {"talk 16", GoalKind::Talk, "", 16, 1},
        {"tap newgame.png", GoalKind::Tap, "newgame.png", 0, 1},
        {"see newgameplus.png", GoalKind::See, "newgameplus.png", 0, 1},
        {"answer yes", GoalKind::Answer, "", 1, 1},
        {"answer no", GoalKind::Answer, "", 2, 1},
        {"answer 3", GoalKind::Answer, "", 3, 1},
        {"read", GoalKind::Read, "", 0, 1},
        {"until story_flg >= 3", GoalKind::Until, "story_flg >= 3", 0, 1},
        {"rest", GoalKind::Rest, "", 0, 1},
        {"buy 1 3", GoalKind::Buy, "", 1, 3},
        {"buy 102", GoalKind::Buy, "", 102, 1},
        {"sell 101", GoalKind::Sell, "", 101, 1},
        {"sell junk", GoalKind::Sell, "", 0, 1},
        {"prize 10 3", GoalKind::Prize, "", 10, 3},
        {"equip best", GoalKind::EquipBest, "", 0, 1},
        {"revive", GoalKind::Revive, "", 0, 1},
        {"heal", GoalKind::Heal, "", 0, 1},
        {"grind until lv1 >= 5 && lv2 >= 5", GoalKind::Grind, "lv1 >= 5 && lv2 >= 5", 0, 1},
        {"fight", GoalKind::Fight, "", 0, 1},
        {"shot 01-castle", GoalKind::Shot, "01-castle", 0, 1},
    };
    for (const Case& c : cases) {
        ParseResult r = parse_route(std::string("# a comment\n\n") + c.line + "\n");
        ASSERT_EQ(r.error, "") << c.line;
        ASSERT_EQ(r.goals.size(), 1u) << c.line;
        const Goal& g = r.goals[0];
        EXPECT_EQ(g.line, 3) << c.line;
        EXPECT_EQ(g.kind, c.kind) << c.line;
        EXPECT_EQ(g.name, c.name) << c.line;
        EXPECT_EQ(g.number, c.number) << c.line;
        EXPECT_EQ(g.count, c.count) << c.line;
    }
    // The inn to rest at while grinding, and the entry into it when the inn is off its first part.
    for (auto [line, inn, entry] : {std::tuple{"grind until lv1 >= 5 rest Map1", "Map1", -1},
                                    std::tuple{"grind until lv1 >= 5 rest Map36_1 4", "Map36_1", 4}}) {
        ParseResult r = parse_route(std::string(line) + "\n");
        ASSERT_EQ(r.error, "") << line;
        EXPECT_EQ(r.goals[0].name, "lv1 >= 5") << line;
        EXPECT_EQ(r.goals[0].inn, inn) << line;
        EXPECT_EQ(r.goals[0].inn_entry, entry) << line;
    }
    ParseResult w = parse_route("wait 2.5\nexpect story_flg=25 now_hp1=@max_hp1\n");
    ASSERT_EQ(w.goals.size(), 2u);
    EXPECT_DOUBLE_EQ(w.goals[0].seconds, 2.5);
    EXPECT_EQ(w.goals[1].expect,
              (std::vector<Goal::Expectation>{{"story_flg", 25, ""}, {"now_hp1", 0, "max_hp1"}}));
}

TEST(RouteGoals, ABadLineIsNamedByItsNumberAndNothingIsKept) {
    const std::pair<const char*, const char*> cases[] = {
        {"fly Map1", "route line 3: unknown goal: fly"},
        {"go", "route line 3: go needs CLASS [ENTRY]"},
        {"go Map1 east", "route line 3: the entry is not a whole number: east"},
        {"talk", "route line 3: talk needs the spot's number"},
        {"answer maybe", "route line 3: answer needs yes, no or a button's number: maybe"},
        {"expect story_flg", "route line 3: expect needs KEY=VALUE (a whole number or @KEY): story_flg"},
        {"expect story_flg=x", "route line 3: expect needs KEY=VALUE (a whole number or @KEY): story_flg=x"},
        {"expect story_flg=@", "route line 3: expect needs KEY=VALUE (a whole number or @KEY): story_flg=@"},
        {"buy 1 0", "route line 3: the count must be at least 1"},
        {"sell 0", "route line 3: sell needs ITEM or junk"},
        {"sell", "route line 3: sell needs ITEM or junk"},
        {"prize 10", "route line 3: prize needs ITEM COUNT"},
        {"equip worst", "route line 3: equip takes only: equip best"},
        {"read now", "route line 3: read takes nothing more"},
        {"wait -1", "route line 3: wait needs SECONDS"},
    };
    for (auto [line, error] : cases) {
        ParseResult r = parse_route(std::string("read\n# fine so far\n") + line + "\nread\n");
        EXPECT_EQ(r.error, error) << line;
        EXPECT_TRUE(r.goals.empty()) << line;
    }
    ParseResult bad = parse_route("until story_flg >=\n");
    EXPECT_EQ(bad.error.rfind("route line 1: the condition does not read: ", 0), 0u) << bad.error;
}

// ---- the path finder --------------------------------------------------------------------

// Column c, row r from the top of a grid `h` rows high, as a leader's point.
Pos at(int c, int r, int h) { return {c * 45 + 22, (h - r) * 45}; }

class RoutePath : public test::PlaceTest {
protected:
    static constexpr int kH = 7;
    static constexpr std::uint32_t kDoor = 482;
    // Two rooms split by a wall; a door in it (row 3) opens with "key_test"; a pillar in the
    // left room.
    std::unique_ptr<place::PlaceCore> place() {
        def = place::town("TinyHouse", 999);
        def.choose_part = place::one_part("tiny.tmx");
        def.spawn_default = {-1, at(1, 3, kH)};
        place::GateRow door;
        door.at = at(5, 3, kH);
        door.tile = kDoor;
        std::string fault;
        door.open = content::Expr::parse("key_test == 1", fault);
        def.gates = {door};
        place::PlaceGrid g = test::grid_from({
            "##########",
            "#....#...#",
            "#.#..#...#",
            "#.#..D...#",
            "#.#..#...#",
            "#....#...#",
            "##########",
        });
        g.meta[3 * 10 + 5] = kDoor;
        auto core = build(def, g);
        return core;
    }
    place::PlaceDef def;
};

TEST_F(RoutePath, GoesAroundAWallAndTurnsWhereThePathTurns) {
    auto c = place();
    Pos lo, hi;
    place_box(*c, lo, hi);
    Walkable ok = place_walkable(*c, {});
    // From the left of the pillar (column 2) to its right: round its top or bottom end.
    auto p = find_path(at(1, 3, kH), {at(3, 3, kH)}, ok, lo, hi);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->points.size(), 6u);  // two along, two across, two back
    EXPECT_EQ(p->points.back(), at(3, 3, kH));
    for (const Pos& q : p->points) EXPECT_TRUE(ok(q));
    for (size_t k = 0; k < p->points.size(); ++k) {
        Pos from = k == 0 ? at(1, 3, kH) : p->points[k - 1];
        EXPECT_EQ(step(from, p->dirs[k]), p->points[k]);
    }
    // A person on the way is walked round too: over the pillar's top and down its right side.
    auto q = find_path(at(1, 3, kH), {at(1, 5, kH)}, place_walkable(*c, {at(1, 4, kH)}), lo, hi);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->points.size(), 10u);
    EXPECT_EQ(std::count(q->points.begin(), q->points.end(), at(1, 4, kH)), 0);
}

TEST_F(RoutePath, ThroughADoorOnlyOnceItsKeyIsSet) {
    auto c = place();
    Pos lo, hi;
    place_box(*c, lo, hi);
    const Pos from = at(4, 3, kH), room = at(7, 3, kH);
    EXPECT_FALSE(find_path(from, {room}, place_walkable(*c, {}), lo, hi));
    EXPECT_EQ(no_path_message(from, {room}, "TinyHouse"),
              "no path from (202, 180) to (337, 180) in TinyHouse: walled off (a closed gate or door?)");
    set_int("key_test", 1);
    auto p = find_path(from, {room}, place_walkable(*c, {}), lo, hi);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->points, (std::vector<Pos>{at(5, 3, kH), at(6, 3, kH), room}));
    EXPECT_EQ(p->dirs, (std::vector<int>{kRight, kRight, kRight}));
}

// ---- the way over scenes ----------------------------------------------------------------

TEST(RouteSceneWay, FewestSceneChangesOverPartsAndEntries) {
    // A world map whose door leads into a castle's hall; the hall's stairs (a change of part)
    // lead up; the throne room is reached only from upstairs. A second road reaches a town.
    std::vector<WayEdge> edges = {
        {{"Field", 0}, "Castle", 0, 1, 0},
        {{"Castle", 1}, "Field", 2, 1, 0},
        {{"Castle", 1}, "Castle", 4, 2, 0},  // stairs up
        {{"Castle", 2}, "Castle", 1, 1, 0},  // stairs down
        {{"Castle", 2}, "Throne", 0, 1, 0},
        {{"Field", 0}, "Town", 0, 1, 0},
        {{"Town", 1}, "Field", 5, 1, 0},
    };
    auto way = find_way(edges, {"Town", 1}, "Throne", -1);
    ASSERT_TRUE(way);
    std::vector<std::string> hops;
    for (const WayEdge& e : *way) hops.push_back(e.to + " " + std::to_string(e.entry));
    EXPECT_EQ(hops, (std::vector<std::string>{"Field 5", "Castle 0", "Castle 4", "Throne 0"}));

    // An entry asked for: the castle's upper part through the stairs.
    auto up = find_way(edges, {"Field", 1}, "Castle", 4);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->size(), 2u);

    EXPECT_FALSE(find_way(edges, {"Field", 1}, "Colosseum", -1));
    EXPECT_FALSE(find_way(edges, {"Throne", 1}, "Field", -1)) << "the throne room has no exit in this graph";
    EXPECT_EQ(exits_known(edges, "Castle"), "exits known from Castle: Field 2, Castle 4, Castle 1, Throne 0");
    EXPECT_EQ(exits_known(edges, "Throne"), "exits known from Throne: none");
}

TEST(RouteSceneWay, APartSplitByWallsIsLeftOnlyByTheExitsWithinReach) {
    // A village whose part 1 is split: the stairs down stand behind a wall, reached from the
    // passage (part 2) that comes back into part 1 on the stairs' side.
    std::vector<WayEdge> edges = {
        {{"Village", 1}, "Cave", 0, 1, 0},     // the stairs, behind the wall
        {{"Village", 1}, "Village", 3, 2, 0},  // into the passage
        {{"Village", 2}, "Village", 2, 1, 0},  // out on the stairs' side
        {{"Village", 1}, "Field", 8, 1, 0},
        {{"Field", 1}, "Village", 0, 1, 0},
    };
    EXPECT_EQ(find_way(edges, {"Village", 1}, "Cave", -1)->size(), 1u) << "with every exit in reach";
    // From the gate's side the stairs are out of reach, as they are again on arriving back at
    // the gate from the field; on the stairs' side (entry 2) they are in reach.
    auto within_reach = [](const WayNode& at, int entry, const WayEdge& e) {
        return at.cls != "Village" || entry == 2 || e.to != "Cave";
    };
    auto way = find_way(edges, {"Village", 1}, "Cave", -1, within_reach);
    ASSERT_TRUE(way);
    std::vector<std::string> hops;
    for (const WayEdge& e : *way) hops.push_back(e.to + " " + std::to_string(e.entry));
    EXPECT_EQ(hops, (std::vector<std::string>{"Village 3", "Village 2", "Cave 0"}));
    // Nothing in reach leads on: no way.
    EXPECT_FALSE(find_way(edges, {"Village", 1}, "Cave", -1,
                          [](const WayNode&, int, const WayEdge& e) { return e.to == "Field"; }));
}

TEST(RouteSceneWay, TheGamesExitsLeadFromTheFirstWorldMapToTheFirstTown) {
    engine::set_store(engine::make_memory_store());
    std::vector<WayEdge> edges = content_edges();
    auto way = find_way(edges, {"Field1", part_for("Field1", 0)}, "Map1", -1);
    ASSERT_TRUE(way) << exits_known(edges, "Field1");
    EXPECT_EQ(way->back().to, "Map1");
}

// ---- the record -------------------------------------------------------------------------

// A grind's time counts from its start to its end, in the chapter its events fall in; a grind
// cut off by the chapter's hand-over counts in each for its own part.
TEST(RouteRecord, TheGrindsShareIsCountedByChapter) {
    auto at = [](double t, int story, const std::string& kind, const std::string& text = "") {
        Event e;
        e.time = t, e.story = story, e.kind = kind, e.text = text;
        return e;
    };
    const std::vector<Event> record{at(0, 0, "check"),      at(100, 3, "grind", "start: lv1 >= 5"),
                                    at(400, 3, "battle"),    at(700, 3, "grind", "end"),
                                    at(1000, 83, "stage"),   at(1000, 84, "grind", "start: lv6 >= 9"),
                                    at(1500, 84, "battle"),  at(2000, 125, "stage"),
                                    at(2100, 125, "grind", "end"), at(3000, 128, "check")};
    const std::vector<ChapterTime> c = grind_shares(record);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].chapter, 1);
    EXPECT_DOUBLE_EQ(c[0].time, 1000);
    EXPECT_DOUBLE_EQ(c[0].grinding, 600);
    EXPECT_EQ(c[1].chapter, 2);
    EXPECT_DOUBLE_EQ(c[1].time, 1000);
    EXPECT_DOUBLE_EQ(c[1].grinding, 1000);
    EXPECT_DOUBLE_EQ(c[2].time, 1000);
    EXPECT_DOUBLE_EQ(c[2].grinding, 100);
    EXPECT_EQ(grind_shares_text(record), "Game time in grinds: chapter 1: 60 % of 1000 s; chapter 2: 100 % of 1000 s; "
                                         "chapter 3: 10 % of 1000 s; the whole: 57 % of 3000 s");
}

// The page names the seed and the way it was played, not always the first seed's.
TEST(RouteRecord, ThePageNamesTheSeedPlayed) {
    const std::vector<Event> none;
    EXPECT_NE(record_markdown(none, "", {7, false}).find("with seed 7 by the route player (taps and the pad only)"),
              std::string::npos);
    EXPECT_NE(record_markdown(none, "", {1, true}).find("with seed 1 by the route player (key presses alone)"),
              std::string::npos);
}

// The memory table: a row a sample in MiB, and its plot beside it under the same name.
TEST(RouteRecord, TheMemoryTableHasARowASampleAndItsPlotBesideIt) {
    const auto dir = std::filesystem::temp_directory_path() / ("ril_memory_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::vector<MemorySample> samples{{3, 40, 100, 60u << 20, 61u << 20, 8u << 20, 20u << 20},
                                            {4, 90, 250, 70u << 20, 75u << 20, 9u << 20, 3u << 19}};
    std::string why;
    ASSERT_TRUE(write_memory(samples, (dir / "memory.tsv").string(), &why)) << why;
    std::ifstream in(dir / "memory.tsv");
    std::vector<std::string> rows;
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], "3\t40\t100\t60.0\t61.0\t8.0\t20.0");
    EXPECT_EQ(rows[2], "4\t90\t250\t70.0\t75.0\t9.0\t1.5");
    EXPECT_TRUE(std::filesystem::exists(dir / "memory.png"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ril::route
