// What a row or field left out of a content file reads as (the camera's view of its spawn, a spot
// on its person), and the sweep that strips the rows equal to it while proving the file reads the
// same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files.hpp"
#include "game/scenes/content/Content.hpp"
#include "tools/content_sweep/Sweep.hpp"

namespace ril::test {
namespace {

using content::parse_content;
using content::PlaceContent;
using content::Point2;

constexpr const char* kHead = R"(class: Map99_1
spawns:
  - {entry: default, at: [697, 720], facing: 9}
  - {entry: 2, at: [400, 900], facing: 1}
people:
  - {no: 1, at: [697, 990], picture: npc3.png, anime: FRONT1}
  - {no: 2, part: 2, at: [100, 200], picture: npc3.png, anime: FRONT1}
talks:
  hi:
    - {ja: やあ。, en: Hi.}
)";

// The view an entry is built with: its row, else the default row's.
Point2 view_at(const PlaceContent& c, int entry) {
    for (const auto& v : c.views)
        if (v.entry == entry) return v.offset;
    for (const auto& v : c.views)
        if (v.entry == -1) return v.offset;
    return {};
}

TEST(ContentDefaults, ARowEqualToItsDefaultReadsAsLeftOutAndADifferentRowWins) {
    struct Case {
        const char* rows;    // views and spots written
        int entry;           // the view read at this entry ...
        Point2 view;         // ... is this
        Point2 spot;         // and the first spot's point this
    } cases[] = {
        {"spots:\n  - {no: 1, talk: hi}\n", -1, {-377, -152}, {697, 990}},
        {"views:\n  - {entry: default, offset: [-377, -152]}\nspots:\n  - {no: 1, at: [697, 990], talk: hi}\n", -1,
         {-377, -152}, {697, 990}},
        {"spots:\n  - {no: 1, talk: hi}\n", 2, {-80, -332}, {697, 990}},
        {"views:\n  - {entry: 2, offset: [-80, -332]}\nspots:\n  - {no: 1, talk: hi}\n", 2, {-80, -332}, {697, 990}},
        // Entry 5 has no spawn row: it is built from the default row and shares its view.
        {"spots:\n  - {no: 1, talk: hi}\n", 5, {-377, -152}, {697, 990}},
        // Written rows that differ win.
        {"views:\n  - {entry: 2, offset: [-5, -6]}\nspots:\n  - {no: 1, at: [10, 20], talk: hi}\n", 2, {-5, -6}, {10, 20}},
        {"views:\n  - {entry: default, offset: [-5, -6]}\nspots:\n  - {no: 1, talk: hi}\n", 5, {-5, -6}, {697, 990}},
        // A spot of part 2 stands on the person of part 2; the part-1 person of its number is not its.
        {"spots:\n  - {no: 2, part: 2, talk: hi}\n", -1, {-377, -152}, {100, 200}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rows);
        const PlaceContent c = parse_content("Map99_1.yaml", std::string(kHead) + k.rows);
        ASSERT_TRUE(c.errors.empty()) << c.errors.front();
        EXPECT_EQ(view_at(c, k.entry), k.view);
        ASSERT_EQ(c.spots.size(), 1u);
        EXPECT_EQ(c.spots[0].at, k.spot);
    }
}

// A view left out is the camera's view of the spawn: here clamped at the map's corner alone, and
// where the place is built to the edges of the tile map it loads. A row equal to it reads the
// same; a centred row past the edge wins, on every map.
TEST(ContentDefaults, AViewLeftOutIsClampedToTheMapAndAWrittenRowWins) {
    const std::string head = "class: Map99_1\nspawns:\n  - {entry: default, at: [697, 720]}\n"
                             "  - {entry: 3, at: [200, 300]}\n";
    const struct {
        const char* rows;
        Point2 here, on_small_map;  // the small map: 450 x 900, narrower and lower than the screen
    } cases[] = {
        {"", {0, 0}, {190, 236}},
        {"views:\n  - {entry: 3, offset: [0, 0]}\n", {0, 0}, {0, 0}},
        {"views:\n  - {entry: 3, offset: [120, 268]}\n", {120, 268}, {120, 268}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.rows);
        const PlaceContent c = parse_content("Map99_1.yaml", head + k.rows);
        ASSERT_TRUE(c.errors.empty()) << c.errors.front();
        EXPECT_EQ(view_at(c, 3), k.here);
        for (const auto& v : c.views) {
            if (v.entry == 3) {
                EXPECT_EQ(content::view_on(v, {450, 900}), k.on_small_map);
            }
        }
    }
}

TEST(ContentDefaults, AFacingWordReadsAsItsWalkCode) {
    struct Case {
        const char* facing;
        int code;
    } cases[] = {{"down", 1}, {"left", 5}, {"up", 9}, {"right", 13}, {"7", 7}};
    for (const Case& k : cases) {
        const PlaceContent c = parse_content(
            "Map99_1.yaml", std::string("class: Map99_1\nspawns:\n  - {entry: 1, at: [0, 0], facing: ") + k.facing + "}\n");
        ASSERT_TRUE(c.errors.empty()) << c.errors.front();
        EXPECT_EQ(c.spawns.at(0).facing, k.code) << k.facing;
    }
    EXPECT_EQ(parse_content("Map99_1.yaml", "class: Map99_1\nspawns:\n  - {entry: 1, at: [0, 0], facing: north}\n").errors.size(),
              1u);
}

// The "start_pos" writes an effect list makes before its open, and the entry each writes.
std::vector<int> start_writes(const content::Effects& list) {
    std::vector<int> out;
    for (const content::Effect& e : list) {
        if (e.op == content::Op::Open) break;
        for (const content::KeyValue& k : e.keys)
            if (e.op == content::Op::Set && k.key == "start_pos") out.push_back(k.value);
    }
    return out;
}

TEST(ContentDefaults, AnOpenWritesItsEntryUnlessItsListDidOrItKeepsStartPos) {
    struct Case {
        const char* build;
        std::vector<int> writes;
    } cases[] = {
        {"[{open: Map2_1, entry: 4}]", {4}},
        {"[{set: {start_pos: 4}}, {open: Map2_1, entry: 4}]", {4}},
        {"[{set: {start_pos: 2, map9flg: 1}}, {wait: 1}, {open: Map2_1, entry: 4}]", {2}},
        {"[{set: {map9flg: 1}}, {open: Map2_1, entry: 4, start_pos: keep}]", {}},
    };
    for (const Case& k : cases) {
        const PlaceContent c = parse_content("Map99_1.yaml", std::string("class: Map99_1\nbuild: ") + k.build + "\n");
        ASSERT_TRUE(c.errors.empty()) << c.errors.front();
        EXPECT_EQ(start_writes(c.build), k.writes) << k.build;
    }
    EXPECT_EQ(parse_content("Map99_1.yaml", "class: Map99_1\nbuild: [{open: Map2_1, entry: 4, start_pos: 3}]\n").errors.size(), 1u);
}

TEST(ContentDefaults, AMoveWithAFacingIsATurnAndTheMove) {
    const PlaceContent turned = parse_content(
        "Map99_1.yaml", "class: Map99_1\nbuild: [{turn: guard, code: 5}, {move: guard, to: [1, 2], seconds: 1}, "
                        "{turn: guard, code: 7}, {move: guard, to: [3, 4]}]\n");
    const PlaceContent folded = parse_content(
        "Map99_1.yaml", "class: Map99_1\nbuild: [{move: guard, to: [1, 2], seconds: 1, facing: left}, "
                        "{move: guard, to: [3, 4], facing: 7}]\n");
    ASSERT_TRUE(turned.errors.empty() && folded.errors.empty());
    EXPECT_EQ(turned.build, folded.build);
    // A turn and a stand face a way by its word too.
    const PlaceContent coded = parse_content(
        "Map99_1.yaml", "class: Map99_1\nbuild: [{turn: guard, code: 13}, {stand: leader, at: [1, 2], code: 9}]\n");
    const PlaceContent worded = parse_content(
        "Map99_1.yaml", "class: Map99_1\nbuild: [{turn: guard, facing: right}, {stand: leader, at: [1, 2], facing: up}]\n");
    ASSERT_TRUE(coded.errors.empty() && worded.errors.empty());
    EXPECT_EQ(coded.build, worded.build);
}

TEST(ContentDefaults, ANamedEntryGroupReadsAsTheEntriesSpeltOut) {
    const PlaceContent named = parse_content("Map99_1.yaml", "class: Map99_1\nentries: {town: [0..1, 6]}\nparts:\n"
                                                             "  - {when: \"$start in town && story_flg == 3\", part: 2}\n"
                                                             "  - {when: \"!($entry in town)\", part: 3}\n");
    const PlaceContent spelt = parse_content("Map99_1.yaml", "class: Map99_1\nparts:\n"
                                                             "  - {when: \"($start in 0..1 || $start == 6) && story_flg == 3\", part: 2}\n"
                                                             "  - {when: \"!($entry in 0..1 || $entry == 6)\", part: 3}\n");
    ASSERT_TRUE(named.errors.empty()) << named.errors.front();
    EXPECT_EQ(named.parts.at(0).when, spelt.parts.at(0).when);
    EXPECT_EQ(named.parts.at(1).when, spelt.parts.at(1).when);
    EXPECT_EQ(parse_content("Map99_1.yaml", "class: Map99_1\nentries: {town: [1]}\nparts:\n  - {when: \"$start in hall\"}\n")
                  .errors.size(),
              1u);
}

TEST(ContentDefaults, ASpotWithNoPointAndNoPersonIsAFault) {
    const PlaceContent c = parse_content("Map99_1.yaml", std::string(kHead) + "spots:\n  - {no: 2, talk: hi}\n");
    ASSERT_EQ(c.errors.size(), 1u);
    EXPECT_NE(c.errors[0].find("no person of number 2"), std::string::npos) << c.errors[0];
}

TEST(ContentDefaults, ASpotStandsOnThePersonOfItsOwnConditionElseTheFirst) {
    constexpr const char* kPeople = R"(class: Map99_1
people:
  - {no: 3, at: [100, 100], picture: npc3.png, anime: FRONT3, when: "story_flg < 5"}
  - {no: 3, at: [200, 100], picture: npc3.png, anime: FRONT3, when: "story_flg >= 5"}
  - {no: 3, at: [300, 100], picture: npc3.png, anime: FRONT3}
talks:
  hi:
    - {ja: やあ。, en: Hi.}
spots:
)";
    struct Case {
        const char* spot;
        Point2 at;
    } cases[] = {
        {"{no: 3, talk: hi, when: \"story_flg >= 5\"}", {200, 100}},
        {"{no: 3, talk: hi, when: \"story_flg < 5\"}", {100, 100}},
        {"{no: 3, talk: hi}", {300, 100}},                             // the person with no condition either
        {"{no: 3, talk: hi, when: \"story_flg == 7\"}", {100, 100}},   // no person stands by it: the first
        {"{no: 3, at: [5, 6], talk: hi, when: \"story_flg >= 5\"}", {5, 6}},  // a written point wins
    };
    for (const Case& k : cases) {
        const PlaceContent c = parse_content("Map99_1.yaml", std::string(kPeople) + "  - " + k.spot + "\n");
        ASSERT_TRUE(c.errors.empty()) << c.errors.front();
        EXPECT_EQ(c.spots.at(0).at, k.at) << k.spot;
    }
}

constexpr const char* kTalks = R"(class: Map99_1
chests:
  - {no: 1, talk: 3, key: item99_1_1, at: [0, 0], item: 4}
talks:
  first:
    - {ja: 一。, en: One.}
  second:
    - {ja: 二。, en: Two.}
  third:
    - {ja: 三。, en: Three.}
  fourth:
    - {ja: 四。, en: Four.}
)";

TEST(ContentDefaults, ATalkWithoutANumberTakesItsOrderAndAWrittenNumberWins) {
    struct Case {
        const char* effect;
        int no;
    } cases[] = {
        {"{talk: second}", 2},
        {"{talk: second, no: 2}", 2},
        {"{talk: fourth, lead_in: 2}", 4},
        {"{talk: second, no: 9}", 9},
    };
    for (const Case& k : cases) {
        const PlaceContent c =
            parse_content("Map99_1.yaml", std::string(kTalks) + "build: [" + k.effect + "]\n");
        ASSERT_TRUE(c.errors.empty()) << c.errors.front();
        EXPECT_EQ(c.build.at(0).no, k.no) << k.effect;
    }
}

TEST(ContentDefaults, ATalksDefaultNumberIsItsAlone) {
    struct Case {
        const char* effects;
        const char* fault;  // "" for none
    } cases[] = {
        {"[{talk: first}, {talk: second}, {talk: first}]", ""},
        {"[{talk: first, no: 7}, {talk: second, no: 7}]", ""},  // both write it: one conversation's alternatives
        {"[{talk: first}, {talk: second, no: 1}]", "talk \"first\" takes number 1 by its order, and talk \"second\""},
        {"[{talk: third}]", "which chest 1's line has"},
        {"[{talk: nowhere}]", "talk \"nowhere\" is not among this file's talks"},
        {"[{talk: first, no: 0}]", "a talk's number is 1 or more"},
    };
    for (const Case& k : cases) {
        const PlaceContent c =
            parse_content("Map99_1.yaml", std::string(kTalks) + "build: " + k.effects + "\n");
        if (*k.fault == 0) {
            EXPECT_TRUE(c.errors.empty()) << k.effects << ": " << c.errors.front();
            continue;
        }
        ASSERT_FALSE(c.errors.empty()) << k.effects;
        EXPECT_NE(c.errors.front().find(k.fault), std::string::npos) << c.errors.front();
    }
}

TEST(ContentSweep, StripsATalksNumberOnlyWhereItIsItsOrderAndTheOrderIsItsAlone) {
    const std::string written = std::string(kTalks) +
                                "triggers:\n"
                                "  - {when: \"story_flg == 1\", do: [{hold: true}, {talk: second, no: 2}]}\n"
                                "  - {when: \"story_flg == 2\", do: [{talk: first, no: 12, lead_in: 2}]}\n"
                                "  - {when: \"story_flg == 3\", do: [{talk: fourth, no: 4}]}\n"
                                "  - {when: \"story_flg == 4\", do: [{talk: third, no: 3}]}\n"
                                "  - {when: \"story_flg == 5\", do: [{talk: first, no: 4}]}\n";
    const sweep::Result r = sweep::sweep("Map99_1.yaml", written, sweep::Before::Swept, sweep::Only::TalkNumbers);
    ASSERT_EQ(r.fault, "");
    // second's 2 goes; first's 12 is not its order; fourth's 4 is first's too, and third's 3 is the chest's.
    EXPECT_EQ(r.counts.talk_numbers_removed, 1);
    std::string expected = written;
    expected.replace(expected.find("{talk: second, no: 2}"), 21, "{talk: second}");
    EXPECT_EQ(r.text, expected);
    EXPECT_EQ(sweep::same_content("Map99_1.yaml", written, r.text, sweep::Before::Swept), "");
    const sweep::Result again = sweep::sweep("Map99_1.yaml", r.text, sweep::Before::Swept);
    EXPECT_FALSE(again.counts.changed());
    // A number stripped where it is not the talk's order is caught.
    std::string wrong = written;
    wrong.replace(wrong.find("{talk: first, no: 12"), 20, "{talk: first");
    EXPECT_NE(sweep::same_content("Map99_1.yaml", written, wrong, sweep::Before::Swept), "");
}

TEST(ContentSweep, StripsOnlyWhatEqualsItsDefaultAndKeepsWhatADefaultWouldChange) {
    // Written for a reader without defaults: entry 2's spawn has no view row and takes the
    // default view, which a default would change, so the sweep writes that row out.
    const std::string written = std::string(kHead) +
                                "views:\n"
                                "  - {entry: default, offset: [-377, -152]}\n"
                                "  - {entry: 7, offset: [-1, -2]}\n"
                                "spots:\n"
                                "  - {no: 1, at: [697, 990], talk: hi}\n"
                                "  - {no: 1, at: [5, 6], talk: hi}\n"
                                "chains:\n"
                                "  out:\n"
                                "    - [{set: {start_pos: 3, map9flg: 1}}, {open: Map2_1, entry: 3}]\n"
                                "    - [{set: {map9flg: 2}}, {open: Map2_1, entry: 0}]\n";
    const sweep::Result r = sweep::sweep("Map99_1.yaml", written);
    std::string worded_head = kHead;
    for (auto [code, word] : {std::pair{"facing: 9}", "facing: up}"}, std::pair{"facing: 1}", "facing: down}"}})
        worded_head.replace(worded_head.find(code), std::string(code).size(), word);
    ASSERT_EQ(r.fault, "");
    EXPECT_EQ(r.counts.views_removed, 1);
    EXPECT_EQ(r.counts.views_written, 1);
    EXPECT_EQ(r.counts.spot_points_removed, 1);
    EXPECT_EQ(r.counts.facings_worded, 2);
    EXPECT_EQ(r.counts.start_writes_removed, 1);
    EXPECT_EQ(r.counts.opens_kept, 1);
    EXPECT_EQ(r.text, worded_head +
                          "views:\n"
                          "  - {entry: 7, offset: [-1, -2]}\n"
                          "  - {entry: 2, offset: [-377, -152]}\n"
                          "spots:\n"
                          "  - {no: 1, talk: hi}\n"
                          "  - {no: 1, at: [5, 6], talk: hi}\n"
                          "chains:\n"
                          "  out:\n"
                          "    - [{set: {map9flg: 1}}, {open: Map2_1, entry: 3}]\n"
                          "    - [{set: {map9flg: 2}}, {open: Map2_1, entry: 0, start_pos: keep}]\n");
    EXPECT_EQ(sweep::same_content("Map99_1.yaml", written, r.text), "");
    // Swept again, nothing is left to strip; read as written, it is refused, not mangled.
    const sweep::Result again = sweep::sweep("Map99_1.yaml", r.text, sweep::Before::Swept);
    EXPECT_EQ(again.fault, "");
    EXPECT_FALSE(again.counts.changed());
    EXPECT_EQ(again.text, r.text);
    const sweep::Result wrong = sweep::sweep("Map99_1.yaml", r.text, sweep::Before::AsWritten);
    EXPECT_NE(wrong.fault, "");
    EXPECT_EQ(wrong.text, r.text);
    // A strip that would change the file is caught.
    EXPECT_NE(sweep::same_content("Map99_1.yaml", written, std::string(kHead) + "spots:\n  - {no: 1, talk: hi}\n"), "");
}

// A written view goes where it equals the clamped default on every map the place's parts may be
// built on: without their tile maps (corner edges alone) and on each one the asset folders hold.
TEST(ContentSweep, StripsAViewEqualToTheClampedDefaultOnEveryMapItsPartsLoad) {
    const std::vector<std::string> paths = engine::asset_paths();
    engine::add_asset_path(RIL_FIXTURES);
    auto file = [](const std::string& parts) {
        return "class: Map99_1\nparts:\n" + parts +
               "spawns:\n  - {entry: default, at: [697, 720]}\n  - {entry: 3, at: [200, 300]}\n"
               "  - {entry: 4, at: [697, 5000]}\n  - {entry: 5, at: [200, 900]}\n"
               "views:\n"
               "  - {entry: 3, offset: [0, 0]}\n"          // the corner's clamp
               "  - {entry: 4, offset: [-377, -4064]}\n"   // a top edge: the map's height is a tile map's
               "  - {entry: 5, offset: [120, -332]}\n";    // centred past the left edge
    };
    const std::string missing = "  - {part: 1, tmx: no_such_map.tmx}\n";
    const std::string small = "  - {when: \"$start == 9\", part: 2, tmx: maps/place_walk.tmx}\n";  // 450 x 540
    const struct {
        std::string parts;
        int removed;
    } cases[] = {{missing, 1}, {small + missing, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.parts);
        const std::string text = file(k.parts);
        const sweep::Result r = sweep::sweep("Map99_1.yaml", text, sweep::Before::Swept, sweep::Only::Views);
        ASSERT_EQ(r.fault, "");
        EXPECT_EQ(r.counts.views_removed, k.removed);
        EXPECT_EQ(r.text.find("{entry: 3, offset") == std::string::npos, k.removed == 1) << r.text;
        EXPECT_NE(r.text.find("{entry: 4, offset: [-377, -4064]}"), std::string::npos);
        EXPECT_NE(r.text.find("{entry: 5, offset: [120, -332]}"), std::string::npos);
        EXPECT_EQ(sweep::same_content("Map99_1.yaml", text, r.text, sweep::Before::Swept), "");
    }
    // Left out on the small map, entry 3 would lie against the screen's far edges.
    const std::string with_row = file(small + missing);
    std::string without = with_row;
    without.erase(without.find("  - {entry: 3, offset"), std::string("  - {entry: 3, offset: [0, 0]}\n").size());
    EXPECT_EQ(sweep::same_content("Map99_1.yaml", with_row, without, sweep::Before::Swept), "views (entry 3)");
    engine::clear_asset_paths();
    for (const std::string& p : paths) engine::add_asset_path(p);
}

}  // namespace
}  // namespace ril::test
