// Exits on the real scenes, two ways. One table of exits as the places must have them: walked
// onto in a story state, each asks for its scene and entry with its sound, fade and keys (or
// nothing opens), and that scene, built at the entry, stands the party on no exit. Then every
// exit row of every built place as its content loads: from each entry the place defines, the rows
// in force on that build are reachable from the arrival, the arrival itself is no exit, and
// stepping onto a row's square from a free neighbour (the pad held through the fade) asks once for
// exactly its target, at an entry the target defines, with the row's keys written.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fields_b_fixture.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "harness/places.hpp"
#include "support/reach.hpp"

namespace ril::test {
namespace {

using testsupport::Square;

// The squares of an area on the map, on the 45-point lattice of `on` (the arrival's).
std::vector<Square> squares_of(const place::Area& a, const place::PlaceGrid& g, Square on) {
    using K = place::Area::Kind;
    if (a.kind == K::Point) return {{a.x0, a.y0}};
    std::vector<Square> out;
    const int map_x1 = g.origin_x + static_cast<int>(g.pixel_width());
    const int map_y1 = g.origin_y + static_cast<int>(g.pixel_height());
    // Outside a box: every square of the map beyond it; otherwise the box's squares on the map.
    const bool beyond = a.kind == K::Outside;
    const int lo_x = beyond ? g.origin_x : std::max(a.x0, g.origin_x), hi_x = beyond ? map_x1 : std::min(a.x1, map_x1);
    const int lo_y = beyond ? g.origin_y : std::max(a.y0, g.origin_y), hi_y = beyond ? map_y1 : std::min(a.y1, map_y1);
    auto first = [](int lo, int lattice) { return lo + (((lattice - lo) % 45) + 45) % 45; };
    for (int y = first(lo_y, on.second); y <= hi_y; y += 45)
        for (int x = first(lo_x, on.first); x <= hi_x; x += 45)
            if (a.contains(static_cast<float>(x), static_cast<float>(y))) out.push_back({x, y});
    return out;
}

// The table: where the party walks in which story state, and what stepping on opens (or that
// nothing does: another stage or map, another part, a key not yet set, a closed gate).
constexpr int kUp = 1, kDown = 2, kRight = 3, kLeft = 4;  // pad codes of "move"

struct Key {
    const char* key;
    int value;
};
struct Walk {
    int x, y;       // where the walk ends: the exit's square
    int move;       // the pad code held
    int steps = 1;  // squares walked onto it, from as many back the other way
};
struct Sound {
    const char* effect;
    bool music_stops;
};
// Leaving a town plays the stairs; a world map's exit and a change of floor stop the music too.
constexpr Sound stairs{"se_kaidan.mp3", false}, hush{"se_kaidan.mp3", true}, silent{nullptr, false};
constexpr const char* kBlocked = "(a wall or gate short of the square)";

// A few story keys, held in place so that the table is constant data rather than code that
// builds it (a table of vectors compiled to one function of a thousand rows).
struct Keys {
    static constexpr int kMost = 6;
    Key k[kMost] = {};
    int n = 0;
    constexpr Keys() = default;
    constexpr Keys(std::initializer_list<Key> list) {
        if (list.size() > kMost) throw "more keys than a row holds";
        for (const Key& key : list) k[n++] = key;
    }
    constexpr const Key* begin() const { return k; }
    constexpr const Key* end() const { return k + n; }
};

struct ExitCase {
    const char* cls;
    int start;                  // the build's entry: chooses the part
    Keys state;                 // story keys before the build
    Walk walk;
    const char* to;             // the scene asked for; nullptr: nothing opens; kBlocked: never got there
    int entry = 0;
    Sound sound = silent;
    float fade = 0;
    Keys keys = {};                              // written before the target is built
    std::optional<Square> lands = std::nullopt;  // where the target stands the party
};

constexpr Keys plain = {{"story_flg", 64}}, snow = {{"story_flg", 128}};
constexpr Keys cave_story = {{"story_flg", 47}, {"map26flg", 5}};  // the cave's step to be cleared
// The later regions walk with the whole party of four.
constexpr Keys fort = {{"story_flg", 52}, {"member", 4}}, siege = {{"story_flg", 53}, {"member", 4}};
constexpr Keys relieved = {{"story_flg", 56}, {"member", 4}}, ford = {{"story_flg", 57}, {"member", 4}};
constexpr Keys whole = {{"story_flg", 58}, {"member", 4}}, open_ways = {{"story_flg", 60}, {"member", 4}};
constexpr Keys ruin = {{"story_flg", 61}, {"member", 4}}, west = {{"story_flg", 64}, {"member", 4}};
constexpr Keys shelf_found = {{"story_flg", 72}, {"member", 4}};
constexpr Keys shelf_moved = {{"story_flg", 73}, {"member", 4}};
constexpr Keys old_man_spoke = {{"story_flg", 76}, {"member", 4}};
constexpr Keys smith_open = {{"story_flg", 81}, {"member", 4}};
constexpr Keys after_arrival = {{"story_flg", 79}, {"map55flg", 3}};
constexpr Keys council = {{"story_flg", 88}, {"member", 2}, {"member1", 6}, {"member2", 7}};
constexpr Keys prince = {{"story_flg", 89}, {"member", 2}};  // the second party, alone
constexpr Keys stairs_found = {{"story_flg", 92}, {"member", 2}, {"map64flg", 1}};
constexpr Keys drained = {{"story_flg", 102}, {"member", 2}};
constexpr Keys resort_empty = {{"story_flg", 105}, {"member", 2}};
constexpr Keys crest_given = {{"story_flg", 113}, {"member", 2}};
constexpr Keys seal_open = {{"story_flg", 114}, {"member", 2}};
constexpr Keys castle_won = {{"story_flg", 116}, {"member", 2}, {"map80flg", 1}};
constexpr Keys kugedo = {{"story_flg", 99}, {"member", 2}, {"member1", 6}, {"member2", 7}};
constexpr Keys woods = {{"story_flg", 97}, {"member", 2}, {"member1", 6}, {"member2", 7}};  // no story left there
constexpr Keys across = {{"story_flg", 82}, {"member", 4}, {"map59flg", 2}};  // the guard beaten
constexpr Keys spoken = {{"story_flg", 82}, {"member", 4}, {"map61flg", 1}};  // Bikuni has spoken
constexpr Keys shrine = {{"story_flg", 117}, {"member", 2}};  // Kaya gone ahead to the castle
constexpr Keys third = {{"story_flg", 127}, {"member", 4}};  // the first party in the third chapter
constexpr Keys coast = {{"story_flg", 127}, {"member", 4}, {"map99flg", 1}};  // the third chapter's coast
constexpr Keys passage_open = {{"story_flg", 127}, {"member", 4}, {"map102flg", 1}};  // after the village's night
// Kaya Shrine: on the way down, after a lost second last fight, after it won.
constexpr Keys way_down = {{"story_flg", 128}, {"member", 4}, {"map111flg", 2}, {"map111flg2", 1}};
constexpr Keys second_lost = {{"story_flg", 128}, {"member", 4}, {"map111flg", 3}};
constexpr Keys second_won = {{"story_flg", 128}, {"member", 4}, {"map111flg", 4}};
constexpr Keys opening = {{"story_flg", 126}, {"member", 4}};  // the first party's third chapter
constexpr Keys received = {{"story_flg", 127}, {"member", 4}};  // the king has received the party
constexpr Keys gate_open = {{"story_flg", 127}, {"member", 4}, {"map95flg", 1}};
// A new place's rows go in this table, under a comment naming the place, not in a file of their own.
constexpr ExitCase kExitCases[] = {
    // Field1: the village's door is shut on the snow map.
    {"Field1", 1, {{"story_flg", 127}}, {1912, 1440, kUp}, "Map1", 0, hush, 2},
    {"Field1", 1, {{"story_flg", 128}}, {1912, 1440, kUp}, nullptr},
    // Field2: one part; the town-like doors are shut on the snow map.
    {"Field2", 0, {}, {3127, 3420, kDown}, "Map10_1", 2, hush, 2, {{"area", 0}, {"area_map", 2}}},
    {"Field2", 0, snow, {877, 1260, kDown}, "Map10_1", 4, hush, 2, {{"area", 0}, {"area_map", 4}}},
    {"Field2", 0, {}, {2857, 3195, kDown}, "Map11_1", 0, hush, 2},
    {"Field2", 0, {}, {2902, 3195, kDown}, "Map11_1", 0, hush, 2},
    {"Field2", 0, snow, {2902, 3195, kDown}, nullptr},
    {"Field2", 0, {}, {2002, 2340, kDown}, "Map12_1", 0, hush, 2},
    {"Field2", 0, {}, {2047, 2340, kDown}, "Map12_1", 0, hush, 2},
    {"Field2", 0, snow, {2002, 2340, kDown}, nullptr},
    {"Field2", 0, snow, {1732, 2475, kDown}, "Map13_1", 0, hush, 2},
    {"Field2", 0, {}, {877, 2250, kDown}, "Map14_1", 0, hush, 2},
    {"Field2", 0, snow, {877, 2250, kDown}, nullptr},
    {"Field2", 0, {{"story_flg", 128}, {"map15flg", 3}}, {1417, 2745, kDown}, "Map15_1", 0, hush, 2, {{"map15flg", 0}}},
    {"Field2", 0, {}, {3307, 2835, kDown}, "Map16_1", 0, hush, 2},
    {"Field2", 0, {}, {3352, 2835, kDown}, "Map16_1", 0, hush, 2},
    {"Field2", 0, snow, {3352, 2835, kDown}, nullptr},
    {"Field2", 0, snow, {3397, 1170, kDown}, "Map17_1", 0, hush, 2},
    {"Field2", 0, {{"story_flg", 128}, {"area_map", 9}}, {2902, 1980, kDown}, "Map116_1", 0, hush, 2, {{"area_map", 0}}},
    // Field3, part 1 (entries other than 5, 7, 8, 9, 11).
    {"Field3", 0, {}, {1147, 1170, kDown}, "Map10_1", 6, hush, 2, {{"area", 0}, {"area_map", 6}}},
    {"Field3", 10, snow, {1147, 1170, kDown}, "Map10_1", 6, hush, 2, {{"area", 0}, {"area_map", 6}}},
    {"Field3", 0, {}, {1777, 1755, kDown}, "Map18_1", 0, hush, 2},
    {"Field3", 0, {}, {1822, 1755, kDown}, "Map18_1", 0, hush, 2},
    {"Field3", 0, snow, {1822, 1755, kDown}, nullptr},
    {"Field3", 1, {}, {2992, 1215, kDown}, "Map18_3", 0, hush, 2},
    {"Field3", 2, {}, {2632, 2700, kDown}, "Map19_1", 0, hush, 2},
    {"Field3", 2, snow, {2632, 2700, kDown}, nullptr},
    {"Field3", 3, snow, {1102, 2925, kDown}, "Map20_1", 0, hush, 2},
    {"Field3", 4, {}, {3037, 2475, kDown}, "Map21_1", 0, hush, 2},
    {"Field3", 4, {}, {3127, 2475, kDown}, "Map21_1", 0, hush, 2},
    {"Field3", 4, {}, {2992, 2475, kDown}, nullptr},
    {"Field3", 4, snow, {3037, 2475, kDown}, nullptr},
    {"Field3", 6, {{"story_flg", 128}, {"iriguti", 1}}, {3172, 900, kDown}, "Map22_1", 0, hush, 2, {{"iriguti", 0}}},
    {"Field3", 0, {}, {3757, 945, kDown}, nullptr},  // a second-part door does nothing here
    // Field3, part 2.
    {"Field3", 11, {{"map10flg", 5}}, {3757, 945, kDown}, "Map10_1", 8, hush, 2, {{"area", 0}, {"map10flg", 0}, {"area_map", 8}}},
    {"Field3", 7, snow, {1957, 585, kDown}, "Map22_1", 1, hush, 2, {{"start_pos", 1}, {"iriguti", 1}}},
    {"Field3", 5, {}, {1867, 2025, kDown}, "Map21_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Field3", 5, {}, {112, 2025, kDown}, "Map21_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Field3", 5, {}, {1912, 2025, kDown}, nullptr},
    {"Field3", 5, snow, {1867, 2025, kDown}, nullptr},
    {"Field3", 9, {{"map24flg", 6}}, {1822, 3780, kDown}, "Map24_1", 0, hush, 2, {{"map24flg", 0}}},
    {"Field3", 9, snow, {1822, 3780, kDown}, nullptr},
    {"Field3", 8, {}, {2632, 2205, kDown}, "Map23_1", 0, hush, 2},
    {"Field3", 8, {}, {2677, 2205, kDown}, "Map23_1", 0, hush, 2},
    {"Field3", 8, {}, {1147, 1170, kDown}, nullptr},  // a first-part door does nothing here
    // Field4: one part.
    {"Field4", 0, {}, {2587, 450, kDown}, "Map10_1", 10, hush, 2, {{"area", 0}, {"area_map", 10}}},
    {"Field4", 0, snow, {2497, 4050, kDown}, "Map10_1", 12, hush, 2, {{"area", 0}, {"area_map", 12}}},
    {"Field4", 0, {}, {2722, 1395, kDown}, "Map25_1", 0, hush, 2},
    {"Field4", 0, {}, {2767, 1395, kDown}, "Map25_1", 0, hush, 2},
    {"Field4", 0, snow, {2722, 1395, kDown}, nullptr},
    {"Field4", 0, snow, {1327, 3375, kDown}, "Map26_1", 0, hush, 2},
    {"Field4", 0, {}, {2182, 2610, kDown}, "Map27_1", 0, hush, 2},
    {"Field4", 0, snow, {2182, 2610, kDown}, nullptr},
    {"Field4", 0, {{"story_flg", 48}, {"map28flg2", 1}}, {3937, 2340, kDown}, "Map28_1", 0, hush, 2, {{"map28flg2", 0}}},
    {"Field4", 0, {{"story_flg", 49}, {"map28flg2", 1}}, {3937, 2340, kDown}, "Map28_1", 0, hush, 2, {{"map28flg2", 1}}},
    {"Field4", 0, snow, {3937, 2340, kDown}, nullptr},
    {"Field4", 0, {}, {2407, 990, kDown}, "Map29_1", 0, hush, 2},
    {"Field4", 0, {}, {2452, 990, kDown}, "Map29_1", 0, hush, 2},
    {"Field4", 0, snow, {2452, 990, kDown}, nullptr},
    // Field6, part 1 (entries other than 4 to 13).
    {"Field6", 0, snow, {3847, 270, kDown}, "Map10_1", 18, hush, 2, {{"area", 0}, {"area_map", 18}}},
    {"Field6", 21, {}, {607, 3825, kDown}, "Map10_1", 20, hush, 2, {{"area", 0}, {"area_map", 20}}},
    {"Field6", 1, {{"map36flg", 4}}, {3757, 2250, kDown}, "Map36_1", 0, hush, 2, {{"map36flg", 0}}},
    {"Field6", 1, {{"map36flg", 4}}, {3757, 2295, kDown}, "Map36_1", 0, hush, 2, {{"map36flg", 0}}},
    {"Field6", 2, {{"map36flg", 4}}, {3757, 2520, kDown}, "Map36_1", 1, hush, 2, {{"map36flg", 0}, {"start_pos", 1}}},
    {"Field6", 2, {}, {3757, 2475, kDown}, "Map36_1", 1, hush, 2, {{"map36flg", 0}, {"start_pos", 1}}},
    {"Field6", 2, snow, {3757, 2475, kDown}, nullptr},
    {"Field6", 3, {}, {2542, 4320, kDown}, "Map37_1", 0, hush, 2},
    {"Field6", 3, {}, {2542, 4365, kDown}, "Map37_1", 0, hush, 2},
    {"Field6", 3, {}, {2542, 4275, kDown}, nullptr},
    {"Field6", 3, {}, {2587, 4365, kDown}, nullptr},
    {"Field6", 3, snow, {2542, 4320, kDown}, nullptr},
    // Field6, part 2.
    {"Field6", 4, {}, {4252, 180, kDown}, "Map37_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Field6", 4, {}, {4252, 90, kDown}, "Map37_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Field6", 4, {}, {4252, 225, kDown}, nullptr},
    {"Field6", 5, {}, {3127, 2925, kDown}, "Map40_1", 0, hush, 2},
    {"Field6", 6, {}, {1957, 630, kDown}, "Map41_1", 0, hush, 2},
    {"Field6", 7, {}, {3667, 1035, kDown}, "Map38_1", 0, hush, 2},
    {"Field6", 7, {}, {3667, 990, kDown}, "Map38_1", 0, hush, 2},
    {"Field6", 8, {}, {3082, 1035, kDown}, "Map38_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Field6", 8, {}, {3082, 990, kDown}, "Map38_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Field6", 9, {}, {3352, 765, kDown}, "Map38_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Field6", 9, {}, {3397, 765, kDown}, "Map38_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Field6", 10, {{"map38flg", 2}}, {3397, 1260, kDown}, "Map38_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Field6", 10, {{"map38flg", 0}}, {3397, 1260, kDown}, nullptr},
    {"Field6", 10, {{"story_flg", 128}, {"map38flg", 2}}, {3397, 1260, kDown}, nullptr},
    {"Field6", 11, {}, {3307, 1080, kDown}, "Map38_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Field6", 12, {}, {3352, 990, kDown}, "Map39_1", 0, hush, 2},
    {"Field6", 12, {}, {3397, 990, kDown}, "Map39_1", 0, hush, 2},
    {"Field6", 13, {}, {337, 1980, kDown}, "Map42_1", 0, hush, 2},
    {"Field6", 13, {}, {382, 1980, kDown}, "Map42_1", 0, hush, 2},
    {"Field6", 13, snow, {382, 1980, kDown}, nullptr},
    {"Field6", 13, {}, {3847, 270, kDown}, nullptr},  // a first-part door does nothing here
    // Field5, part 1 (normal and snow) and part 2.
    {"Field5", 0, {}, {1867, 2565, kDown}, "Map10_1", 14, hush, 2, {{"area", 0}, {"area_map", 14}}},
    {"Field5", 0, {}, {2227, 1890, kDown}, "Map30_1", 0, hush, 2},
    {"Field5", 0, snow, {2452, 1845, kDown}, "Map30_2", 0, hush, 2},
    {"Field5", 0, {}, {2677, 1890, kDown}, "Map30_3", 0, hush, 2},
    {"Field5", 0, {}, {1777, 2070, kDown}, "Map31_1", 0, hush, 2},
    {"Field5", 0, {}, {1822, 2070, kDown}, "Map31_1", 0, hush, 2},
    {"Field5", 0, snow, {1822, 2070, kDown}, nullptr},  // the town is shut on the snow map
    {"Field5", 0, {}, {1912, 1800, kDown}, "Map32_1", 0, hush, 2},
    {"Field5", 0, snow, {1912, 1800, kDown}, nullptr},
    {"Field5", 0, snow, {3487, 2565, kDown}, "Map33_1", 0, hush, 2, {{"iriguti", 0}}},
    {"Field5", 0, {}, {562, 900, kDown}, "Map34_1", 0, hush, 2},
    {"Field5", 8, {}, {3757, 2835, kDown}, "Map10_1", 16, hush, 2, {{"area", 0}, {"area_map", 16}}},
    {"Field5", 11, {}, {2362, 2655, kDown}, "Map33_1", 9, hush, 2, {{"start_pos", 9}, {"iriguti", 1}}},
    {"Field5", 11, {}, {1057, 2655, kDown}, "Map33_1", 9, hush, 2, {{"start_pos", 9}, {"iriguti", 1}}},
    {"Field5", 11, {}, {2407, 2655, kDown}, nullptr},
    {"Field5", 8, {}, {562, 900, kDown}, nullptr},  // a part-1 door does nothing on part 2
    // Field11: each tile map tests only its own list.
    {"Field11", 2, {}, {2857, 3195, kDown}, "Map84_1", 5, hush, 2, {{"start_pos", 5}, {"iriguti", 1}}},
    {"Field11", 3, {}, {3037, 1890, kDown}, "Map87_1", 0, hush, 2},
    {"Field11", 4, {}, {1957, 2025, kDown}, "Map82_1", 0, hush, 2},
    {"Field11", 5, {}, {2002, 2025, kDown}, "Map82_1", 0, hush, 2},
    {"Field11", 5, {}, {1012, 4140, kDown}, "Map85_1", 0, hush, 2, {{"iriguti", 0}}},
    {"Field11", 2, {}, {3262, 2745, kDown}, nullptr},
    {"Field11", 0, {}, {3262, 2745, kDown}, "Map10_1", 30, hush, 2, {{"area", 0}, {"area_map", 30}}},
    {"Field11", 1, {}, {2812, 1440, kDown}, "Map83_1", 0, hush, 2},
    {"Field11", 6, {}, {3307, 855, kDown}, "Map84_1", 0, hush, 2, {{"iriguti", 0}}},
    {"Field11", 7, {}, {1417, 1890, kDown}, "Map85_1", 5, hush, 2, {{"start_pos", 5}, {"iriguti", 1}}},
    {"Field11", 8, {}, {832, 2070, kDown}, "Map86_1", 0, hush, 2, {{"iriguti", 0}}},
    {"Field11", 9, {}, {2047, 2475, kDown}, "Map86_1", 5, hush, 2, {{"start_pos", 5}, {"iriguti", 1}}},
    {"Field11", 10, {}, {2047, 945, kDown}, "Map81_1", 0, hush, 2},
    // Field12.
    {"Field12", 0, {}, {1417, 3825, kDown}, "Map10_1", 28, hush, 2, {{"area", 0}, {"area_map", 28}}},
    {"Field12", 0, {}, {1597, 2790, kDown}, "Map88_1", 0, hush, 2},
    {"Field12", 0, {}, {1642, 2790, kDown}, "Map88_1", 0, hush, 2},
    {"Field12", 0, {}, {1237, 2745, kDown}, "Map89_1", 0, hush, 2},
    {"Field12", 0, {}, {2092, 2700, kDown}, "Map90_1", 0, hush, 2},
    // Field13_1 to Field13_5.
    {"Field13_1", 0, {}, {1057, 1440, kDown}, "Map92_1", 0, hush, 2},
    {"Field13_1", 0, {}, {1102, 1440, kDown}, "Map92_1", 0, hush, 2},
    {"Field13_1", 0, {}, {1147, 1440, kDown}, "Map92_1", 0, hush, 2},
    {"Field13_1", 0, {}, {1192, 1440, kDown}, nullptr},
    {"Field13_1", 0, {}, {967, 1170, kDown}, "Map93_1", 0, hush, 2},
    {"Field13_1", 0, {}, {1012, 1170, kDown}, "Map93_1", 0, hush, 2},
    {"Field13_1", 0, {}, {967, 810, kDown}, "Map97_1", 0, hush, 2},
    {"Field13_1", 0, {}, {742, 3015, kDown}, "Map96_1", 0, hush, 2},
    {"Field13_1", 0, {}, {2047, 1485, kDown}, "Map94_1", 0, hush, 2},
    {"Field13_1", 0, {}, {2407, 2475, kDown}, "Map95_1", 0, hush, 2},
    {"Field13_1", 0, {}, {2812, 1305, kDown}, "Map98_1", 0, hush, 2},
    {"Field13_1", 0, {}, {607, 1620, kDown}, "Map116_1", 2, hush, 2, {{"area_map", 2}}},
    {"Field13_2", 0, {}, {2947, 1890, kDown}, "Map99_1", 0, hush, 2},
    {"Field13_2", 0, {}, {2812, 3150, kDown}, "Map98_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Field13_2", 0, {}, {1687, 1170, kDown}, "Map100_1", 0, hush, 2},
    {"Field13_2", 0, {}, {1282, 1890, kDown}, "Map101_1", 0, hush, 2},
    {"Field13_2", 0, {}, {3397, 2655, kDown}, "Map35_1", 0, hush, 2},
    {"Field13_3", 0, {}, {3262, 2475, kDown}, "Map101_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Field13_3", 0, {}, {3217, 765, kDown}, "Map103_1", 0, hush, 2},
    {"Field13_3", 0, {}, {2137, 1845, kDown}, "Map102_1", 0, hush, 2},
    {"Field13_3", 0, {}, {1372, 2115, kDown}, "Map104_1", 0, hush, 2, {{"iriguti", 0}}},
    {"Field13_4", 0, {}, {2047, 315, kDown}, "Map104_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Field13_4", 2, {}, {2047, 315, kDown}, "Map104_1", 1, hush, 2, {{"start_pos", 1}}},  // same list on both parts
    {"Field13_4", 1, {}, {2677, 1665, kDown}, "Map105_1", 0, hush, 2},
    {"Field13_4", 2, {}, {2542, 1665, kDown}, "Map105_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Field13_4", 3, {}, {1327, 1665, kDown}, "Map106_1", 0, hush, 2},
    {"Field13_4", 4, {}, {1642, 2025, kDown}, "Map107_1", 0, hush, 2, {{"iriguti", 0}}},
    {"Field13_5", 0, {}, {1507, 1215, kDown}, "Map107_1", 11, hush, 2, {{"iriguti", 1}, {"start_pos", 11}}},
    {"Field13_5", 0, {}, {1642, 2745, kDown}, "Map108_1", 0, hush, 2},
    {"Field13_5", 0, {}, {2677, 1980, kDown}, "Map109_1", 0, hush, 2},
    {"Field13_5", 0, {}, {2137, 1665, kDown}, "Map109_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Field13_5", 0, {}, {2452, 1755, kDown}, "Map110_1", 0, hush, 2},
    // Field7: shrine rooms, castle and town rows, the bridge plaza column by direction, caves.
    {"Field7", 0, plain, {3487, 2070, kDown}, "Map10_1", 24, hush, 2, {{"area", 0}, {"area_map", 24}}},
    {"Field7", 0, plain, {697, 4050, kDown}, "Map10_1", 22, hush, 2, {{"area", 0}, {"area_map", 22}}},
    {"Field7", 0, plain, {2317, 2340, kDown}, "Map43_1", 0, hush, 2},
    {"Field7", 0, plain, {2362, 2340, kDown}, "Map43_1", 0, hush, 2},
    {"Field7", 0, plain, {2362, 1125, kDown}, "Map44_1", 0, hush, 2},
    {"Field7", 0, plain, {2407, 1125, kDown}, "Map44_1", 0, hush, 2},
    {"Field7", 2, plain, {2587, 3105, kDown}, "Map47_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Field7", 2, plain, {2587, 3195, kDown}, "Map47_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Field7", 2, plain, {2587, 3150, kUp}, "Map47_1", 0, hush, 2},
    {"Field7", 2, plain, {2587, 3105, kRight}, "Map47_1", 0, hush, 2},
    {"Field7", 4, plain, {2227, 4275, kDown}, "Map48_1", 0, hush, 2},
    {"Field7", 5, plain, {697, 3510, kDown}, "Map49_1", 0, hush, 2},
    {"Field7", 0, snow, {2317, 2340, kDown}, nullptr},
    {"Field7", 0, snow, {2407, 1125, kDown}, nullptr},
    {"Field7", 2, snow, {2587, 3150, kDown}, nullptr},
    {"Field7", 4, snow, {2227, 4275, kDown}, "Map48_1", 0, hush, 2},
    {"Field7", 0, snow, {3487, 2070, kDown}, "Map10_1", 24, hush, 2, {{"area", 0}, {"area_map", 24}}},
    // Field8: the final dungeon's door needs the snow map and "map111flg".
    {"Field8", 10, plain, {2812, 3915, kDown}, "Map10_1", 26, hush, 2, {{"area", 0}, {"area_map", 26}}},
    {"Field8", 11, plain, {1417, 3825, kDown}, "Map10_1", 28, hush, 2, {{"area", 0}, {"area_map", 28}}},
    {"Field8", 0, plain, {2632, 1530, kDown}, "Map50_1", 0, hush, 2},
    {"Field8", 0, plain, {2677, 1530, kDown}, "Map50_1", 0, hush, 2},
    {"Field8", 1, plain, {3082, 1485, kDown}, "Map51_1", 0, hush, 2},
    {"Field8", 2, snow, {3667, 1935, kDown}, "Map52_1", 0, hush, 2},
    {"Field8", 3, snow, {2272, 2700, kRight}, "Map53_1", 0, hush, 2},
    {"Field8", 4, snow, {2092, 2700, kLeft}, "Map53_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Field8", 5, plain, {2362, 3060, kDown}, "Map54_1", 0, hush, 2},
    {"Field8", 7, snow, {3217, 2430, kDown}, "Map116_1", 1, hush, 2, {{"area_map", 1}}},
    {"Field8", 6, {{"story_flg", 128}, {"map111flg", 1}}, {1237, 2745, kDown}, "Map111_1", 0, hush, 2},
    {"Field8", 6, {{"story_flg", 128}, {"map111flg", 0}}, {1237, 2745, kDown}, nullptr},
    {"Field8", 6, {{"story_flg", 127}, {"map111flg", 1}}, {1237, 2745, kDown}, nullptr},
    {"Field8", 0, snow, {2677, 1530, kDown}, nullptr},
    {"Field8", 1, snow, {3082, 1485, kDown}, nullptr},
    {"Field8", 5, snow, {2362, 3060, kDown}, nullptr},
    // Field9: each part knows only its own doors.
    {"Field9", 2, plain, {2857, 3195, kDown}, "Map56_1", 5, hush, 2, {{"start_pos", 5}, {"iriguti", 1}}},
    {"Field9", 3, plain, {3037, 1890, kDown}, "Map57_1", 0, hush, 2},
    {"Field9", 4, plain, {1957, 2025, kDown}, "Map58_1", 0, hush, 2},
    {"Field9", 4, plain, {2002, 2025, kDown}, "Map58_1", 0, hush, 2},
    {"Field9", 5, plain, {1012, 4140, kDown}, "Map59_1", 0, hush, 2, {{"iriguti", 0}}},
    {"Field9", 10, plain, {3262, 2745, kDown}, "Map10_1", 30, hush, 2, {{"area", 0}, {"area_map", 30}}},
    {"Field9", 0, plain, {2767, 1395, kDown}, "Map55_1", 0, hush, 2, {{"map55flg", 0}}},
    {"Field9", 0, plain, {2812, 1395, kDown}, "Map55_1", 0, hush, 2, {{"map55flg", 0}}},
    {"Field9", 1, plain, {3307, 855, kDown}, "Map56_1", 0, hush, 2, {{"iriguti", 0}}},
    {"Field9", 6, plain, {1417, 1890, kUp}, "Map59_1", 5, hush, 2, {{"start_pos", 5}, {"iriguti", 1}}},
    {"Field9", 7, plain, {832, 2070, kLeft}, "Map60_1", 0, hush, 2, {{"iriguti", 0}}},
    {"Field9", 8, plain, {2047, 2475, kDown}, "Map60_1", 5, hush, 2, {{"start_pos", 5}, {"iriguti", 1}}},
    {"Field9", 9, plain, {2047, 945, kDown}, "Map61_1", 0, hush, 2},
    {"Field9", 3, plain, {2047, 945, kDown}, nullptr},
    {"Field9", 0, plain, {3037, 1890, kDown}, nullptr},
    {"Field9", 3, snow, {3037, 1890, kDown}, nullptr},
    {"Field9", 4, snow, {2002, 2025, kDown}, nullptr},
    {"Field9", 0, snow, {2812, 1395, kDown}, nullptr},
    {"Field9", 2, snow, {2857, 3195, kDown}, "Map56_1", 5, hush, 2, {{"start_pos", 5}, {"iriguti", 1}}},
    {"Field9", 9, snow, {2047, 945, kDown}, "Map61_1", 0, hush, 2},
    // Field10_1: no door writes "start_pos".
    {"Field10_1", 0, {}, {1057, 1440, kDown}, "Map62_1", 0, hush, 2},
    {"Field10_1", 0, {}, {1102, 1440, kDown}, "Map62_1", 0, hush, 2},
    {"Field10_1", 0, {}, {1147, 1440, kDown}, "Map62_1", 0, hush, 2},
    {"Field10_1", 0, {}, {1192, 1440, kDown}, nullptr},
    {"Field10_1", 1, {}, {967, 1170, kDown}, "Map63_1", 0, hush, 2},
    {"Field10_1", 1, {}, {1012, 1170, kDown}, "Map63_1", 0, hush, 2},
    {"Field10_1", 2, {}, {967, 810, kDown}, "Map67_1", 0, hush, 2},
    {"Field10_1", 2, {}, {1012, 810, kDown}, nullptr},
    {"Field10_1", 3, {}, {742, 3015, kDown}, "Map66_1", 0, hush, 2},
    {"Field10_1", 4, {}, {2047, 1485, kDown}, "Map64_1", 0, hush, 2},
    {"Field10_1", 5, {}, {2407, 2475, kDown}, "Map65_1", 0, hush, 2},
    {"Field10_1", 5, {}, {2452, 2475, kDown}, "Map65_1", 0, hush, 2},
    {"Field10_1", 6, {}, {2857, 1530, kLeft}, "Map68_1", 0, hush, 2, {{"iriguti", 0}, {"map68flg", 0}}},
    // Field10_2 to Field10_5.
    {"Field10_2", 0, {}, {2947, 1890, kDown}, "Map69_1", 0, hush, 2},
    {"Field10_2", 0, {}, {2992, 1890, kDown}, "Map69_1", 0, hush, 2},
    {"Field10_2", 1, {}, {3037, 2790, kDown}, "Map68_1", 127, hush, 2, {{"iriguti", 1}, {"start_pos", 127}}},
    {"Field10_2", 2, {}, {1687, 1170, kDown}, "Map70_1", 0, hush, 2},
    {"Field10_2", 3, {}, {1237, 1890, kDown}, "Map71_1", 0, hush, 2},
    {"Field10_2", 3, {}, {1282, 1890, kDown}, "Map71_1", 0, hush, 2},
    {"Field10_3", 0, {}, {3262, 2475, kUp}, "Map71_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Field10_3", 1, {}, {3217, 765, kDown}, "Map73_1", 0, hush, 2},
    {"Field10_3", 2, {}, {2137, 1845, kDown}, "Map72_1", 0, hush, 2},
    {"Field10_3", 2, {}, {2182, 1845, kDown}, "Map72_1", 0, hush, 2},
    {"Field10_3", 3, {}, {1372, 2115, kLeft}, "Map74_1", 0, hush, 2, {{"iriguti", 0}}},
    {"Field10_4", 0, {}, {2047, 315, kRight}, "Map74_1", 1, hush, 2, {{"iriguti", 1}, {"start_pos", 1}}},
    {"Field10_4", 1, {}, {2632, 1665, kDown}, "Map75_1", 0, hush, 2},
    {"Field10_4", 2, {}, {2677, 1665, kDown}, "Map75_1", 0, hush, 2},
    {"Field10_4", 2, {}, {2542, 1665, kDown}, "Map75_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Field10_4", 1, {}, {2587, 1665, kDown}, "Map75_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Field10_4", 3, {}, {1327, 1665, kDown}, "Map76_1", 0, hush, 2, {{"map79flg", 0}}},
    {"Field10_4", 4, {}, {1642, 2025, kDown}, "Map77_1", 0, hush, 2, {{"iriguti", 0}}},
    {"Field10_5", 0, {}, {1507, 1215, kDown}, "Map77_1", 11, hush, 2, {{"iriguti", 1}, {"start_pos", 11}}},
    {"Field10_5", 1, {}, {1642, 2745, kDown}, "Map78_1", 0, hush, 2},
    {"Field10_5", 2, {}, {2677, 1980, kUp}, "Map79_1", 0, hush, 2},
    {"Field10_5", 3, {}, {2137, 1665, kDown}, "Map79_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Field10_5", 4, {}, {2452, 1755, kDown}, "Map80_1", 0, hush, 2},
    // The warp shrine: each room's door, two steps down from the arrival, opens the world map beside it.
    {"Map10_1", 0, {{"story_flg", 130}, {"area_map", 0}}, {697, 720, kDown, 2}, "Field1", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 1, {{"story_flg", 20}, {"area_map", 1}}, {697, 720, kDown, 2}, "Field1", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 2, {{"story_flg", 20}, {"area_map", 2}}, {697, 720, kDown, 2}, "Field2", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 3, {{"story_flg", 130}, {"area_map", 3}}, {697, 720, kDown, 2}, "Field2", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 4, {{"story_flg", 20}, {"area_map", 4}}, {697, 720, kDown, 2}, "Field2", 11, stairs, 2, {{"start_pos", 11}}},
    {"Map10_1", 5, {{"story_flg", 20}, {"area_map", 5}}, {697, 720, kDown, 2}, "Field2", 11, stairs, 2, {{"start_pos", 11}}},
    {"Map10_1", 6, {{"story_flg", 130}, {"area_map", 6}}, {697, 720, kDown, 2}, "Field3", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 7, {{"story_flg", 20}, {"area_map", 7}}, {697, 720, kDown, 2}, "Field3", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 8, {{"story_flg", 20}, {"area_map", 8}}, {697, 720, kDown, 2}, "Field3", 11, stairs, 2, {{"start_pos", 11}}},
    {"Map10_1", 9, {{"story_flg", 130}, {"area_map", 9}}, {697, 720, kDown, 2}, "Field3", 11, stairs, 2, {{"start_pos", 11}}},
    {"Map10_1", 10, {{"story_flg", 20}, {"area_map", 10}}, {697, 720, kDown, 2}, "Field4", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 11, {{"story_flg", 20}, {"area_map", 11}}, {697, 720, kDown, 2}, "Field4", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 12, {{"story_flg", 130}, {"area_map", 12}}, {697, 720, kDown, 2}, "Field4", 11, stairs, 2, {{"start_pos", 11}}},
    {"Map10_1", 13, {{"story_flg", 20}, {"area_map", 13}}, {697, 720, kDown, 2}, "Field4", 11, stairs, 2, {{"start_pos", 11}}},
    {"Map10_1", 14, {{"story_flg", 20}, {"area_map", 14}}, {697, 720, kDown, 2}, "Field5", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 15, {{"story_flg", 130}, {"area_map", 15}}, {697, 720, kDown, 2}, "Field5", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 16, {{"story_flg", 20}, {"area_map", 16}}, {697, 720, kDown, 2}, "Field5", 11, stairs, 2, {{"start_pos", 11}}},
    {"Map10_1", 17, {{"story_flg", 20}, {"area_map", 17}}, {697, 720, kDown, 2}, "Field5", 11, stairs, 2, {{"start_pos", 11}}},
    {"Map10_1", 18, {{"story_flg", 130}, {"area_map", 18}}, {697, 720, kDown, 2}, "Field6", 20, stairs, 2, {{"start_pos", 20}}},
    {"Map10_1", 19, {{"story_flg", 20}, {"area_map", 19}}, {697, 720, kDown, 2}, "Field6", 20, stairs, 2, {{"start_pos", 20}}},
    {"Map10_1", 20, {{"story_flg", 20}, {"area_map", 20}}, {697, 720, kDown, 2}, "Field6", 21, stairs, 2, {{"start_pos", 21}}},
    {"Map10_1", 21, {{"story_flg", 130}, {"area_map", 21}}, {697, 720, kDown, 2}, "Field6", 21, stairs, 2, {{"start_pos", 21}}},
    {"Map10_1", 22, {{"story_flg", 20}, {"area_map", 22}}, {697, 720, kDown, 2}, "Field7", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 23, {{"story_flg", 20}, {"area_map", 23}}, {697, 720, kDown, 2}, "Field7", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 24, {{"story_flg", 130}, {"area_map", 24}}, {697, 720, kDown, 2}, "Field7", 11, stairs, 2, {{"start_pos", 11}}},
    {"Map10_1", 25, {{"story_flg", 20}, {"area_map", 25}}, {697, 720, kDown, 2}, "Field7", 11, stairs, 2, {{"start_pos", 11}}},
    {"Map10_1", 26, {{"story_flg", 20}, {"area_map", 26}}, {697, 720, kDown, 2}, "Field8", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 27, {{"story_flg", 130}, {"area_map", 27}}, {697, 720, kDown, 2}, "Field8", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 28, {{"story_flg", 20}, {"area_map", 28}}, {697, 720, kDown, 2}, "Field8", 11, stairs, 2, {{"start_pos", 11}}},
    {"Map10_1", 29, {{"story_flg", 20}, {"area_map", 29}}, {697, 720, kDown, 2}, "Field8", 11, stairs, 2, {{"start_pos", 11}}},
    {"Map10_1", 30, {{"story_flg", 130}, {"area_map", 30}}, {697, 720, kDown, 2}, "Field9", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 31, {{"story_flg", 20}, {"area_map", 31}}, {697, 720, kDown, 2}, "Field9", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 28, {{"story_flg", 100}, {"area_map", 28}}, {697, 720, kDown, 2}, "Field12", 11, stairs, 2, {{"start_pos", 11}}},
    {"Map10_1", 29, {{"story_flg", 100}, {"area_map", 29}}, {697, 720, kDown, 2}, "Field12", 11, stairs, 2, {{"start_pos", 11}}},
    {"Map10_1", 30, {{"story_flg", 100}, {"area_map", 30}}, {697, 720, kDown, 2}, "Field11", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 31, {{"story_flg", 100}, {"area_map", 31}}, {697, 720, kDown, 2}, "Field11", 10, stairs, 2, {{"start_pos", 10}}},
    {"Map10_1", 40, {{"story_flg", 20}, {"area_map", 40}}, {697, 720, kDown, 2}, nullptr},  // no such room
    // The first region's magic square, crest cave and forest altar, floor by floor.
    {"Map6_1", 1, {}, {1597, 1395, kUp}, "Map6_1", 4, hush, 2},
    {"Map6_1", 3, {}, {697, 1620, kUp}, "Map6_1", 5, hush, 2},
    {"Map6_1", 2, {}, {2632, 1800, kUp}, "Field1", 11, stairs, 2},
    {"Map6_1", 0, {}, {1597, 720, kDown}, "Field1", 6, stairs, 2},
    {"Map6_1", 4, {}, {652, 810, kDown}, "Map6_1", 1, hush, 2},
    {"Map6_1", 5, {}, {1642, 810, kRight}, "Map6_1", 3, hush, 2},
    {"Map6_1", 6, {}, {427, 1935, kUp}, "Map6_1", 7, hush, 2},
    {"Map6_1", 7, {}, {652, 1035, kUp}, "Map6_1", 6, hush, 2},
    {"Map6_1", 8, {}, {652, 720, kDown}, "Field1", 12, stairs, 2},
    {"Map7_1", 0, {}, {1237, 675, kDown}, "Field1", 7, stairs, 2},
    {"Map7_1", 0, {}, {427, 1575, kLeft}, "Map7_1", 2, hush, 2},
    {"Map7_1", 2, {}, {1462, 1575, kRight}, "Map7_1", 1, hush, 2},
    {"Map7_1", 2, {}, {787, 1170, kUp}, "Map7_1", 4, hush, 2},
    {"Map7_1", 4, {}, {607, 945, kDown}, "Map7_1", 3, hush, 2},
    {"Map9_1", 0, {}, {517, 720, kDown}, "Map9_1", 2, hush, 2},
    {"Map9_1", 0, {}, {517, 2430, kUp}, "Field1", 9, stairs, 2},
    {"Map9_1", 2, {}, {472, 2295, kUp}, "Map9_1", 1, hush, 2},
    {"Map9_1", 3, {}, {922, 2880, kUp}, "Map9_1", 4, hush, 2},
    {"Map9_1", 4, {}, {922, 720, kDown}, "Map9_1", 3, hush, 2},
    // The first region's towns and caves at stage 15: edges, floors and the way down.
    {"Map3_1", 0, {{"story_flg", 15}}, {337, 900, kLeft}, "Field1", 2, stairs, 2},
    {"Map3_1", 0, {{"story_flg", 15}}, {1192, 675, kDown}, "Field1", 2, stairs, 2},
    {"Map3_1", 0, {{"story_flg", 15}}, {1192, 1530, kUp}, "Field1", 2, stairs, 2},
    {"Map3_2", 0, {{"story_flg", 15}}, {832, 675, kDown}, "Field1", 3, stairs, 2},
    {"Map3_2", 0, {{"story_flg", 15}}, {832, 1665, kUp}, "Field1", 3, stairs, 2},
    {"Map4", 0, {{"story_flg", 15}}, {382, 900, kLeft}, "Field1", 4, stairs, 2},
    {"Map4", 0, {{"story_flg", 15}}, {1537, 900, kRight}, "Field1", 4, stairs, 2},
    {"Map4", 0, {{"story_flg", 15}}, {922, 675, kDown}, "Field1", 4, stairs, 2},
    {"Map5_1", 0, {{"story_flg", 15}}, {517, 675, kDown}, "Field1", 5, stairs, 2},  // the cave's mouth
    {"Map5_1", 0, {{"story_flg", 15}}, {1327, 1440, kRight}, "Map5_1", 2, hush, 2},  // down to floor 2
    {"Map5_1", 2, {{"story_flg", 15}}, {607, 765, kDown}, "Map5_1", 1, hush, 2},  // back up
    {"Map8_1", 0, {{"story_flg", 15}}, {2182, 1305, kRight}, "Field1", 8, stairs, 2},
    {"Map8_1", 0, {{"story_flg", 15}}, {337, 1305, kLeft}, "Field1", 8, stairs, 2},
    {"Map8_1", 0, {{"story_flg", 15}}, {652, 1530, kUp}, "Map8_1", 3, hush, 2},  // into the passage
    {"Map8_1", 2, {{"story_flg", 15}}, {652, 1710, kUp}, "Map8_1", 4, hush, 2},  // into it from the stairs' side
    {"Map8_1", 2, {{"story_flg", 15}}, {607, 1890, kUp}, "Map113_1", 0, stairs, 2},  // down to the Never Ending Cave
    {"Map8_1", 3, {{"story_flg", 15}}, {472, 1080, kUp}, "Map8_1", 2, hush, 2},  // the passage's far end
    {"Map8_1", 4, {{"story_flg", 15}}, {472, 855, kDown}, "Map8_1", 1, hush, 2},  // its village end
    // The castle at stage 3: its floors and the gate.
    {"Map2_1", 1, {{"story_flg", 3}}, {1552, 1845, kUp}, "Map2_1", 4, hush, 2},
    {"Map2_1", 1, {{"story_flg", 3}}, {2452, 1440, kRight}, "Map2_1", 5, hush, 2},
    {"Map2_1", 3, {{"story_flg", 3}}, {652, 1440, kLeft}, "Map2_1", 6, hush, 2},
    {"Map2_1", 0, {{"story_flg", 3}}, {1552, 630, kDown}, "Field1", 0, stairs, 2},
    {"Map2_1", 4, {{"story_flg", 3}}, {787, 900, kDown}, "Map2_1", 1, hush, 2},
    {"Map2_1", 5, {{"story_flg", 3}}, {652, 855, kDown}, "Map2_1", 2, hush, 2},
    {"Map2_1", 6, {{"story_flg", 3}}, {517, 1080, kLeft}, "Map2_1", 3, hush, 2},
    // The great shrine's region: towns, the tower and the caves, walked from the arrival.
    {"Map11_1", 0, {{"story_flg", 30}}, {1192, 675, kDown, 3}, "Field2", 1, stairs, 2},
    {"Map12_1", 0, {{"story_flg", 30}}, {1147, 675, kDown, 3}, "Field2", 2, stairs, 2},
    {"Map13_1", 0, {{"story_flg", 30}}, {832, 675, kDown, 4}, "Field2", 3, stairs, 2},
    {"Map13_1", 1, {{"story_flg", 30}}, {517, 1440, kUp}, "Map13_1", 3, hush, 2},
    {"Map13_1", 16, {{"story_flg", 30}}, {832, 990, kDown}, "Map13_1", 15, hush, 2},
    {"Map14_1", 0, {{"story_flg", 30}}, {832, 675, kDown, 3}, "Field2", 4, stairs, 2},
    {"Map15_1", 0, {{"story_flg", 30}}, {1282, 675, kDown, 4}, "Field2", 5, stairs, 2},
    {"Map17_1", 0, {{"story_flg", 30}}, {652, 675, kDown, 3}, "Field2", 7, stairs, 2},
    {"Map17_1", 1, {{"story_flg", 30}}, {652, 1080, kUp}, "Map17_1", 2, hush, 2},
    {"Map17_1", 6, {{"story_flg", 30}}, {562, 855, kDown, 2}, "Map17_1", 5, hush, 2},
    // The captor's cave and the shrine town at stage 37.
    {"Map19_1", 0, {{"story_flg", 37}}, {472, 675, kDown, 3}, "Field3", 2, stairs, 2},
    {"Map19_1", 0, {{"story_flg", 37}}, {337, 855, kLeft, 3}, "Field3", 2, stairs, 2},
    {"Map20_1", 0, {{"story_flg", 37}}, {652, 675, kDown, 3}, "Field3", 3, stairs, 2},
    {"Map20_1", 1, {{"story_flg", 37}}, {652, 1035, kUp}, "Map20_1", 2, hush, 2},
    {"Map20_1", 2, {{"story_flg", 37}}, {1957, 2115, kUp}, "Map20_1", 1, hush, 2},
    {"Map20_1", 3, {{"story_flg", 37}}, {607, 855, kDown}, "Map20_1", 4, hush, 2},
    {"Map20_1", 4, {{"story_flg", 37}}, {652, 900, kDown}, "Map20_1", 3, hush, 2},
    // The game halls: the way out, and the stairs between the floors.
    {"Map16_1", 0, {}, {922, 720, kDown}, "Field2", 8, stairs, 2},
    {"Map16_1", 0, {}, {877, 1575, kUp}, "Map16_1", 3, hush, 2},
    {"Map16_1", 0, {}, {1192, 1440, kUp}, "Map16_1", 4, hush, 2},
    {"Map16_1", 3, {}, {832, 900, kDown}, "Map16_1", 1, hush, 2},
    {"Map16_1", 4, {}, {472, 900, kDown}, "Map16_1", 2, hush, 2},
    {"Map29_1", 0, {}, {832, 675, kDown}, "Field4", 5, stairs, 2},
    {"Map29_1", 0, {}, {832, 1395, kUp}, "Map29_1", 4, hush, 2},
    {"Map29_1", 0, {}, {1147, 1125, kUp}, "Map29_1", 5, hush, 2},
    {"Map29_1", 0, {}, {517, 1125, kUp}, "Map29_1", 6, hush, 2},
    {"Map29_1", 4, {}, {832, 900, kDown}, "Map29_1", 1, hush, 2},
    {"Map29_1", 5, {}, {517, 855, kDown}, "Map29_1", 2, hush, 2},
    {"Map29_1", 6, {}, {517, 1125, kUp}, "Map29_1", 3, hush, 2},
    {"Map35_1", 0, {}, {832, 720, kDown}, "Field13_2", 4, stairs, 3},
    {"Map35_1", 0, {}, {787, 1440, kUp}, "Map35_1", 3, hush, 2},
    {"Map35_1", 0, {}, {472, 1440, kUp}, "Map35_1", 4, hush, 2},
    {"Map35_1", 3, {}, {832, 1170, kDown}, "Map35_1", 1, hush, 2},
    {"Map35_1", 4, {}, {697, 945, kUp}, "Map35_1", 2, hush, 2},
    {"Map42_1", 0, {}, {832, 675, kDown}, "Field6", 13, stairs, 2},
    {"Map42_1", 0, {}, {877, 1305, kUp}, "Map42_1", 2, hush, 2},
    {"Map42_1", 2, {}, {832, 900, kDown}, "Map42_1", 1, hush, 2},
    // The temple: its stairs, and its doors before its story too.
    {"Map28_1", 1, {{"story_flg", 49}}, {877, 1440, kUp}, "Map28_1", 5, hush, 2},
    {"Map28_1", 5, {{"story_flg", 49}}, {562, 900, kUp}, "Map28_1", 1, hush, 2},
    {"Map28_1", 0, {{"story_flg", 49}}, {877, 675, kDown}, "Field4", 4, stairs, 2},
    {"Map28_1", 0, {{"story_flg", 30}}, {832, 675, kDown}, "Field4", 4, stairs, 2},
    // Musashi Urawa's towns and caves (the towers' stairs aside).
    {"Map30_1", 0, {{"story_flg", 51}}, {1012, 675, kDown}, "Field5", 3, stairs, 2},
    {"Map30_2", 0, {{"story_flg", 51}}, {1012, 675, kDown}, "Field5", 4, stairs, 2},
    {"Map30_3", 0, {{"story_flg", 51}}, {1012, 675, kDown}, "Field5", 5, stairs, 2},
    {"Map31_1", 0, {{"story_flg", 51}}, {1957, 1440, kRight}, "Field5", 0, stairs, 2},
    {"Map31_1", 0, {{"story_flg", 51}}, {1867, 2295, kUp}, "Field5", 0, stairs, 2},
    {"Map31_1", 1, {{"story_flg", 51}}, {472, 1530, kLeft}, "Map31_1", 2, hush, 2},
    {"Map31_1", 2, {{"story_flg", 51}}, {562, 855, kDown}, "Map31_1", 1, hush, 2},
    {"Map32_1", 0, {{"story_flg", 51}}, {877, 675, kDown}, "Field5", 2, stairs, 2},
    {"Map33_1", 0, {{"story_flg", 51}}, {697, 585, kDown}, "Field5", 6, stairs, 2},
    {"Map33_1", 0, {{"story_flg", 51}}, {697, 1170, kUp}, "Map33_1", 2, hush, 2},
    {"Map33_1", 2, {{"story_flg", 51}}, {1417, 1980, kRight}, "Map33_1", 1, hush, 2},
    {"Map33_1", 2, {{"story_flg", 51}}, {1372, 2430, kUp}, "Map33_1", 4, hush, 2},
    {"Map33_1", 4, {{"story_flg", 51}}, {1192, 1350, kUp}, "Map33_1", 3, hush, 2},
    {"Map33_1", 4, {{"story_flg", 51}}, {1372, 2430, kUp}, "Map33_1", 6, hush, 2},
    {"Map33_1", 6, {{"story_flg", 51}}, {472, 900, kLeft}, "Map33_1", 5, hush, 2},
    {"Map33_1", 6, {{"story_flg", 51}}, {652, 900, kRight}, "Map33_1", 8, hush, 2},
    {"Map33_1", 8, {{"story_flg", 51}}, {697, 585, kDown}, "Field5", 8, stairs, 2},
    {"Map33_1", 8, {{"story_flg", 51}}, {697, 1170, kUp}, "Map33_1", 7, hush, 2},
    {"Map34_1", 0, {{"story_flg", 51}}, {967, 675, kDown}, "Field5", 7, stairs, 2},
    {"Map34_1", 0, {{"story_flg", 51}}, {427, 1665, kLeft}, "Map34_1", 2, hush, 2},
    {"Map34_1", 2, {{"story_flg", 51}}, {2587, 3015, kUp}, "Map34_1", 1, hush, 2},
    {"Map34_1", 2, {{"story_flg", 51}}, {1642, 1665, kUp}, "Map34_1", 4, hush, 2},
    {"Map34_1", 4, {{"story_flg", 51}}, {1237, 1080, kLeft}, "Map34_1", 3, hush, 2},
    // The Colosseum: doors that open and shut with the tournament's value ("map24flg") and stage.
    {"Map24_1", 1, {{"story_flg", 37}, {"map24flg", 3}}, {652, 1080, kLeft}, "Map24_4", 0, hush, 2, {{"map24flg", 0}}},
    {"Map24_1", 2, {{"story_flg", 37}, {"map24flg", 1}}, {967, 1800, kUp}, "Map24_2", 0, hush, 2},
    {"Map24_1", 2, {{"story_flg", 38}, {"map24flg", 10}}, {967, 1800, kUp}, nullptr},
    {"Map24_1", 2, {{"story_flg", 36}}, {967, 1800, kUp}, nullptr},
    {"Map24_1", 0, {{"story_flg", 36}}, {967, 675, kDown, 2}, "Field3", 9, hush, 2},
    {"Map24_2", 0, {{"story_flg", 38}, {"map24flg", 10}}, {562, 855, kLeft}, "Map24_1", 2, hush, 2},
    {"Map24_2", 0, {{"story_flg", 37}, {"map24flg", 2}}, {562, 855, kLeft}, nullptr},
    {"Map24_2", 1, {{"story_flg", 37}, {"map24flg", 2}}, {697, 855, kRight}, "Map24_3", 0, hush, 2},
    {"Map24_3", 0, {{"story_flg", 37}, {"map24flg", 9}}, {832, 1485, kUp}, "Map24_2", 1, hush, 2},
    {"Map24_3", 0, {{"story_flg", 37}, {"map24flg", 6}}, {832, 1485, kUp}, nullptr},
    {"Map24_3", 2, {{"story_flg", 37}, {"map24flg", 9}}, {832, 855, kDown}, "Map24_4", 2, hush, 2},
    {"Map24_3", 2, {{"story_flg", 37}, {"map24flg", 3}}, {832, 855, kDown}, "Map24_4", 1, hush, 2},
    {"Map24_4", 2, {{"story_flg", 37}, {"map24flg", 9}}, {1192, 1080, kRight}, "Map24_3", 2, hush, 2},
    {"Map24_4", 0, {{"story_flg", 37}}, {427, 1575, kLeft}, "Map24_1", 1, hush, 2},
    // Sakura's places: the descent to Ril Cave's third floor clears the cave's story step.
    {"Map25_1", 0, cave_story, {1282, 675, kDown}, "Field4", 0, stairs, 2},
    {"Map25_1", 0, cave_story, {562, 675, kDown}, "Field4", 0, stairs, 2},
    {"Map27_1", 0, cave_story, {787, 675, kDown}, "Field4", 3, stairs, 2},
    {"Map27_1", 0, cave_story, {967, 675, kDown}, "Field4", 3, stairs, 2},
    {"Map26_1", 0, cave_story, {562, 810, kDown}, "Field4", 2, stairs, 2},
    {"Map26_1", 0, cave_story, {562, 1125, kUp}, "Map26_1", 2, hush, 2},
    {"Map26_1", 2, cave_story, {1597, 2295, kUp}, "Map26_1", 1, hush, 2},
    {"Map26_1", 2, cave_story, {2002, 810, kDown}, "Map26_1", 4, hush, 2, {{"map26flg", 0}}},
    {"Map26_1", 4, cave_story, {607, 810, kDown}, "Map26_1", 3, hush, 2},
    // The third region's places, with where each target stands the party.
    {"Map18_1", 1, {}, {1282, 2295, kUp}, "Map18_1", 2, hush, 2, {}, {{787, 945}}},
    {"Map18_1", 1, {}, {1237, 2295, kUp}, "Map18_1", 2, hush, 2, {}, {{787, 945}}},
    {"Map18_1", 1, {}, {1327, 2295, kUp}, "Map18_1", 2, hush, 2, {}, {{787, 945}}},
    {"Map18_1", 2, {}, {787, 900, kDown}, "Map18_1", 1, hush, 2, {}, {{1282, 2160}}},
    {"Map18_1", 0, {}, {1282, 675, kDown}, "Field3", 0, stairs, 2, {}, {{1777, 1710}}},
    {"Map18_3", 0, {}, {787, 675, kDown}, "Field3", 1, stairs, 2, {}, {{2992, 1170}}},
    {"Map21_1", 0, {}, {382, 945, kLeft}, "Field3", 4, stairs, 2, {}, {{2992, 2475}}},
    {"Map21_1", 1, {}, {2002, 945, kRight}, "Field3", 5, stairs, 2, {}, {{1912, 2025}}},
    {"Map22_1", 0, {}, {742, 1980, kRight}, "Field3", 6, stairs, 2, {}, {{3172, 855}}},
    {"Map22_1", 1, {}, {2497, 1215, kUp}, "Field3", 7, stairs, 2, {}, {{1957, 540}}},
    // The bridge's gate stands closed until the toll is paid.
    {"Map21_1", 0, {}, {2002, 945, kRight, 18}, kBlocked},
    {"Map21_1", 0, {{"map21flg", 1}}, {2002, 945, kRight, 18}, "Field3", 5, stairs, 2},
    {"Map23_1", 0, {}, {1507, 1305, kRight}, "Field3", 8, stairs, 2, {}, {{2677, 2160}}},
    {"Map23_1", 0, {}, {337, 1305, kLeft}, "Field3", 8, stairs, 2, {}, {{2677, 2160}}},
    // The knights' fort: the yard's south and north gates and its two stairs down; the lower
    // floor's two stairs up. The border gate: the north end (open from stage 56), the south end.
    {"Map36_1", 0, fort, {1057, 720, kDown}, "Field6", 1, stairs, 2, {{"start_pos", 1}}, {{3757, 2205}}},
    {"Map36_1", 1, fort, {1057, 2970, kUp}, "Field6", 2, stairs, 2, {{"start_pos", 2}}, {{3757, 2565}}},
    {"Map36_1", 1, siege, {1057, 2970, kUp}, "Field6", 2, stairs, 2, {{"start_pos", 2}}, {{3757, 2565}}},
    {"Map36_1", 2, fort, {697, 2025, kLeft}, "Map36_1", 4, hush, 2, {{"start_pos", 4}}, {{472, 1215}}},
    {"Map36_1", 3, siege, {1417, 2025, kRight}, "Map36_1", 5, hush, 2, {{"start_pos", 5}}, {{1237, 1215}}},
    {"Map36_1", 4, fort, {472, 1260, kUp}, "Map36_1", 2, hush, 2, {{"start_pos", 2}}, {{742, 2025}}},
    {"Map36_1", 5, relieved, {1237, 1260, kUp}, "Map36_1", 3, hush, 2, {{"start_pos", 3}}, {{1372, 2025}}},
    {"Map37_1", 1, relieved, {652, 1755, kUp}, "Field6", 4, stairs, 2, {{"start_pos", 4}}, {{4252, 225}}},
    {"Map37_1", 0, fort, {652, 675, kDown}, "Field6", 3, stairs, 2, {{"start_pos", 3}}, {{2542, 4275}}},
    // The secret entrance and ford: each approach by its own side (from stage 60, when it is
    // walked), the ford by its banks.
    {"Map38_1", 0, open_ways, {967, 1080, kRight, 2}, "Field6", 7, hush, 2, {}, {{3712, 990}}},
    {"Map38_1", 0, open_ways, {922, 1080, kRight}, nullptr},
    {"Map38_1", 1, open_ways, {337, 1080, kLeft, 2}, "Field6", 8, hush, 2, {}, {{3037, 990}}},
    {"Map38_1", 2, open_ways, {742, 675, kDown, 2}, "Field6", 9, hush, 2, {}, {{3352, 720}}},
    {"Map38_1", 3, ford, {742, 1305, kUp, 4}, "Field6", 10, hush, 2, {}, {{3397, 1305}}},
    {"Map38_1", 4, ford, {337, 945, kLeft, 9}, "Field6", 10, hush, 2, {}, {{3397, 1305}}},
    {"Map38_1", 4, ford, {1147, 945, kRight, 9}, "Field6", 10, hush, 2, {}, {{3397, 1305}}},
    {"Map38_1", 4, ford, {1102, 945, kRight, 8}, nullptr},
    {"Map38_1", 4, ford, {742, 630, kDown, 7}, "Field6", 11, hush, 2, {}, {{3262, 1080}}},
    // The besieged castle: the hall's four edges, the pub's stairs below 60 only, the treasure room.
    {"Map39_1", 0, whole, {1327, 675, kDown, 4}, "Field6", 12, stairs, 2, {{"start_pos", 12}}, {{3352, 945}}},
    {"Map39_1", 0, ruin, {337, 900, kLeft}, "Field6", 12, stairs, 2, {{"start_pos", 12}}, {{3352, 945}}},
    {"Map39_1", 0, whole, {2362, 900, kRight}, "Field6", 12, stairs, 2, {{"start_pos", 12}}, {{3352, 945}}},
    {"Map39_1", 0, ruin, {1327, 2475, kUp}, "Field6", 12, stairs, 2, {{"start_pos", 12}}, {{3352, 945}}},
    {"Map39_1", 1, whole, {832, 1080, kDown}, "Map39_1", 3, hush, 2, {{"start_pos", 3}}, {{697, 900}}},
    {"Map39_1", 1, ruin, {832, 1080, kDown}, nullptr},
    {"Map39_1", 2, whole, {1732, 2250, kUp}, "Map39_1", 4, hush, 2, {{"start_pos", 4}}, {{607, 1080}}},
    {"Map39_1", 2, ruin, {1732, 2250, kUp}, "Map39_1", 4, hush, 2, {{"start_pos", 4}}, {{607, 1080}}},
    {"Map39_1", 3, whole, {697, 855, kDown}, "Map39_1", 1, hush, 2, {{"start_pos", 1}}, {{832, 1125}}},
    {"Map39_1", 4, ruin, {607, 1125, kUp}, "Map39_1", 2, hush, 2, {{"start_pos", 2}}, {{1732, 2205}}},
    // The storehouse, out by its door row; the hospital's storeroom door and the hall's two sides.
    {"Map40_1", 0, whole, {787, 675, kDown, 4}, "Field6", 5, stairs, 2, {{"start_pos", 5}}, {{3127, 2880}}},
    {"Map41_1", 1, whole, {967, 1575, kUp}, "Map41_1", 2, hush, 2, {{"start_pos", 2}}, {{697, 900}}},
    {"Map41_1", 0, whole, {607, 675, kDown, 4}, "Field6", 6, stairs, 2, {{"start_pos", 6}}, {{1957, 585}}},
    {"Map41_1", 0, whole, {607, 1845, kUp}, "Field6", 6, stairs, 2, {{"start_pos", 6}}, {{1957, 585}}},
    {"Map41_1", 2, whole, {742, 900, kRight}, "Map41_1", 1, hush, 2, {{"start_pos", 1}}, {{967, 1530}}},
    // Minuma Castle: the gate hall's south edge anywhere, its stairs and the throne hall's stairs.
    {"Map43_1", 0, west, {1147, 675, kDown}, "Field7", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map43_1", 0, west, {607, 675, kDown}, "Field7", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map43_1", 1, west, {832, 1665, kUp}, "Map43_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map43_1", 3, west, {1462, 1665, kUp}, "Map43_1", 6, hush, 2, {{"start_pos", 6}}},
    {"Map43_1", 2, west, {1102, 1800, kUp}, "Map43_1", 8, hush, 2, {{"start_pos", 8}}},
    {"Map43_1", 2, west, {1192, 1800, kUp}, "Map43_1", 8, hush, 2, {{"start_pos", 8}}},
    {"Map43_1", 4, west, {472, 900, kDown}, "Map43_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map43_1", 6, west, {1282, 900, kDown}, "Map43_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map43_1", 5, west, {1147, 855, kDown}, "Map43_1", 7, hush, 2, {{"start_pos", 7}}},
    {"Map43_1", 7, west, {1057, 855, kRight}, "Map43_1", 5, hush, 2, {{"start_pos", 5}}},
    {"Map43_1", 8, west, {967, 1080, kDown}, "Map43_1", 2, hush, 2, {{"start_pos", 2}}},
    // Nakagawa: the north gate, the two doors and the south edge; the house and the bar.
    {"Map44_1", 0, west, {607, 2250, kUp}, "Field7", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map44_1", 1, west, {1147, 1440, kDown}, "Map44_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map44_1", 2, west, {1417, 1440, kDown}, "Map44_1", 5, hush, 2, {{"start_pos", 5}}},
    {"Map44_1", 3, west, {1957, 675, kDown}, "Map45_1", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map44_1", 4, west, {472, 900, kDown}, "Map44_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map44_1", 5, west, {922, 945, kRight}, "Map44_1", 2, hush, 2, {{"start_pos", 2}}},
    // The water dragon's path: the town's side at any x, the shrine's door on its tile.
    {"Map45_1", 0, west, {697, 2025, kUp}, "Map44_1", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map45_1", 1, west, {697, 855, kDown}, "Map46_1", 0, stairs, 2, {{"start_pos", 0}}},
    // The dragon's shrine: its way out.
    {"Map46_1", 0, west, {787, 855, kDown}, "Map45_1", 1, stairs, 2, {{"start_pos", 1}}},
    // The bridge plaza: its two ends, by y alone.
    {"Map47_1", 0, west, {787, 675, kDown}, "Field7", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map47_1", 1, west, {787, 1800, kUp}, "Field7", 3, stairs, 2, {{"start_pos", 3}}},
    // The flute cave: the way out on floor 1 and every stair.
    {"Map48_1", 0, west, {517, 765, kDown}, "Field7", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map48_1", 0, west, {922, 1485, kDown}, "Map48_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map48_1", 0, west, {1687, 1125, kDown}, "Map48_1", 8, hush, 2, {{"start_pos", 8}}},
    {"Map48_1", 3, west, {427, 1350, kDown}, "Map48_1", 9, hush, 2, {{"start_pos", 9}}},
    {"Map48_1", 3, west, {742, 1125, kDown}, "Map48_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map48_1", 3, west, {1102, 765, kDown}, "Map48_1", 11, hush, 2, {{"start_pos", 11}}},
    {"Map48_1", 6, west, {427, 1260, kDown}, "Map48_1", 15, hush, 2, {{"start_pos", 15}}},
    {"Map48_1", 6, west, {832, 765, kDown}, "Map48_1", 17, hush, 2, {{"start_pos", 17}}},
    {"Map48_1", 6, west, {1237, 1260, kDown}, "Map48_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map48_1", 9, west, {472, 900, kDown}, "Map48_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map48_1", 10, west, {472, 855, kDown}, "Map48_1", 18, hush, 2, {{"start_pos", 18}}},
    {"Map48_1", 10, west, {607, 810, kDown}, "Map48_1", 5, hush, 2, {{"start_pos", 5}}},
    {"Map48_1", 10, west, {1192, 810, kDown}, "Map48_1", 21, hush, 2, {{"start_pos", 21}}},
    {"Map48_1", 13, west, {427, 1575, kDown}, "Map48_1", 23, hush, 2, {{"start_pos", 23}}},
    {"Map48_1", 13, west, {787, 1035, kDown}, "Map48_1", 22, hush, 2, {{"start_pos", 22}}},
    {"Map48_1", 13, west, {922, 1350, kDown}, "Map48_1", 6, hush, 2, {{"start_pos", 6}}},
    {"Map48_1", 16, west, {922, 2250, kDown}, "Map48_1", 7, hush, 2, {{"start_pos", 7}}},
    {"Map48_1", 16, west, {472, 900, kDown}, "Map48_1", 25, hush, 2, {{"start_pos", 25}}},
    {"Map48_1", 18, west, {787, 900, kDown}, "Map48_1", 10, hush, 2, {{"start_pos", 10}}},
    {"Map48_1", 19, west, {517, 1215, kDown}, "Map48_1", 26, hush, 2, {{"start_pos", 26}}},
    {"Map48_1", 19, west, {1147, 1125, kDown}, "Map48_1", 28, hush, 2, {{"start_pos", 28}}},
    {"Map48_1", 19, west, {1372, 990, kDown}, "Map48_1", 12, hush, 2, {{"start_pos", 12}}},
    {"Map48_1", 22, west, {517, 1305, kDown}, "Map48_1", 14, hush, 2, {{"start_pos", 14}}},
    {"Map48_1", 23, west, {517, 1260, kDown}, "Map48_1", 13, hush, 2, {{"start_pos", 13}}},
    {"Map48_1", 23, west, {2047, 1305, kDown}, "Map48_1", 27, hush, 2, {{"start_pos", 27}}},
    {"Map48_1", 23, west, {2587, 1395, kDown}, "Map48_1", 16, hush, 2, {{"start_pos", 16}}},
    {"Map48_1", 26, west, {967, 945, kDown}, "Map48_1", 19, hush, 2, {{"start_pos", 19}}},
    {"Map48_1", 26, west, {1822, 1800, kDown}, "Map48_1", 20, hush, 2, {{"start_pos", 20}}},
    {"Map48_1", 26, west, {1282, 900, kDown}, "Map48_1", 24, hush, 2, {{"start_pos", 24}}},
    // The inner cave: the way out at any x on floor 1, its four stairs.
    {"Map49_1", 0, west, {1102, 720, kDown}, "Field7", 5, stairs, 2, {{"start_pos", 5}}},
    {"Map49_1", 0, west, {1552, 720, kDown}, "Field7", 5, stairs, 2, {{"start_pos", 5}}},
    {"Map49_1", 1, west, {1597, 1260, kDown}, "Map49_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map49_1", 2, west, {1597, 2025, kUp}, "Map49_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map49_1", 3, west, {517, 945, kLeft}, "Map49_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map49_1", 4, west, {3217, 1935, kUp}, "Map49_1", 3, hush, 2, {{"start_pos", 3}}},
    // The castle town: its north and south edges.
    {"Map50_1", 0, west, {877, 765, kDown}, "Field8", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map50_1", 99, west, {1147, 2250, kUp}, "Field8", 0, stairs, 2, {{"start_pos", 0}}},
    // The great library: the hall's door row, the stairs of the open shelves, the way into
    // the tower.
    {"Map51_1", 0, west, {1147, 720, kDown}, "Field8", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map51_1", 8, shelf_found, {1732, 1710, kUp}, "Map51_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map51_1", 2, west, {1642, 855, kRight}, "Map51_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map51_1", 9, shelf_moved, {2362, 2880, kUp}, "Map51_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map51_1", 4, west, {697, 900, kDown}, "Map51_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map51_1", 5, west, {697, 3645, kUp}, "Map52_1", 1, stairs, 2, {{"start_pos", 1}}},
    // The old man's house: off the yard, through the door, out of the room.
    {"Map54_1", 0, west, {787, 720, kDown}, "Field8", 5, stairs, 2, {{"start_pos", 5}}},
    {"Map54_1", 0, west, {382, 855, kLeft}, "Field8", 5, stairs, 2, {{"start_pos", 5}}},
    {"Map54_1", 1, west, {787, 1080, kUp}, "Map54_1", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map54_1", 2, old_man_spoke, {607, 720, kDown}, "Map54_1", 1, stairs, 2, {{"start_pos", 1}}},
    // The tower: floor 1's door row and the way down into the library, then every stair.
    {"Map52_1", 0, west, {1372, 675, kDown}, "Field8", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map52_1", 1, west, {1372, 1215, kDown}, "Map51_1", 5, stairs, 2, {{"start_pos", 5}}},
    {"Map52_1", 0, west, {1282, 1800, kUp}, "Map52_1", 9, hush, 2, {{"start_pos", 9}}},
    {"Map52_1", 0, west, {1462, 1800, kUp}, "Map52_1", 10, hush, 2, {{"start_pos", 10}}},
    {"Map52_1", 0, west, {1282, 2025, kUp}, "Map52_1", 11, hush, 2, {{"start_pos", 11}}},
    {"Map52_1", 0, west, {1462, 2025, kUp}, "Map52_1", 12, hush, 2, {{"start_pos", 12}}},
    {"Map52_1", 6, west, {1462, 990, kUp}, "Map52_1", 17, hush, 2, {{"start_pos", 17}}},
    {"Map52_1", 6, west, {2227, 1080, kUp}, "Map52_1", 19, hush, 2, {{"start_pos", 19}}},
    {"Map52_1", 6, west, {1237, 1215, kUp}, "Map52_1", 21, hush, 2, {{"start_pos", 21}}},
    {"Map52_1", 6, west, {1237, 1575, kUp}, "Map52_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map52_1", 6, west, {1417, 1575, kUp}, "Map52_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map52_1", 6, west, {1237, 1800, kUp}, "Map52_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map52_1", 6, west, {1417, 1800, kUp}, "Map52_1", 5, hush, 2, {{"start_pos", 5}}},
    {"Map52_1", 6, west, {2227, 1845, kUp}, "Map52_1", 23, hush, 2, {{"start_pos", 23}}},
    {"Map52_1", 6, west, {1732, 1935, kUp}, "Map52_1", 24, hush, 2, {{"start_pos", 24}}},
    {"Map52_1", 6, west, {607, 2160, kUp}, "Map52_1", 26, hush, 2, {{"start_pos", 26}}},
    {"Map52_1", 6, west, {2227, 2295, kUp}, "Map52_1", 27, hush, 2, {{"start_pos", 27}}},
    {"Map52_1", 17, west, {1462, 990, kUp}, "Map52_1", 6, hush, 2, {{"start_pos", 6}}},
    {"Map52_1", 17, west, {1597, 1035, kUp}, "Map52_1", 29, hush, 2, {{"start_pos", 29}}},
    {"Map52_1", 17, west, {2227, 1080, kUp}, "Map52_1", 7, hush, 2, {{"start_pos", 7}}},
    {"Map52_1", 17, west, {517, 1215, kUp}, "Map52_1", 30, hush, 2, {{"start_pos", 30}}},
    {"Map52_1", 17, west, {1237, 1215, kUp}, "Map52_1", 8, hush, 2, {{"start_pos", 8}}},
    {"Map52_1", 17, west, {1867, 1305, kUp}, "Map52_1", 32, hush, 2, {{"start_pos", 32}}},
    {"Map52_1", 17, west, {2227, 1845, kUp}, "Map52_1", 13, hush, 2, {{"start_pos", 13}}},
    {"Map52_1", 17, west, {1732, 1935, kUp}, "Map52_1", 14, hush, 2, {{"start_pos", 14}}},
    {"Map52_1", 17, west, {1012, 2070, kUp}, "Map52_1", 35, hush, 2, {{"start_pos", 35}}},
    {"Map52_1", 17, west, {607, 2160, kUp}, "Map52_1", 15, hush, 2, {{"start_pos", 15}}},
    {"Map52_1", 17, west, {2227, 2295, kUp}, "Map52_1", 16, hush, 2, {{"start_pos", 16}}},
    {"Map52_1", 28, west, {652, 990, kUp}, "Map52_1", 39, hush, 2, {{"start_pos", 39}}},
    {"Map52_1", 28, west, {1597, 1035, kUp}, "Map52_1", 18, hush, 2, {{"start_pos", 18}}},
    {"Map52_1", 28, west, {517, 1215, kUp}, "Map52_1", 20, hush, 2, {{"start_pos", 20}}},
    {"Map52_1", 28, west, {2227, 1260, kUp}, "Map52_1", 41, hush, 2, {{"start_pos", 41}}},
    {"Map52_1", 28, west, {1867, 1305, kUp}, "Map52_1", 22, hush, 2, {{"start_pos", 22}}},
    {"Map52_1", 28, west, {2137, 1485, kUp}, "Map52_1", 44, hush, 2, {{"start_pos", 44}}},
    {"Map52_1", 28, west, {742, 1800, kUp}, "Map52_1", 45, hush, 2, {{"start_pos", 45}}},
    {"Map52_1", 28, west, {1012, 2070, kUp}, "Map52_1", 25, hush, 2, {{"start_pos", 25}}},
    {"Map52_1", 28, west, {517, 2160, kUp}, "Map52_1", 48, hush, 2, {{"start_pos", 48}}},
    {"Map52_1", 28, west, {2227, 2250, kUp}, "Map52_1", 49, hush, 2, {{"start_pos", 49}}},
    {"Map52_1", 38, west, {652, 990, kUp}, "Map52_1", 28, hush, 2, {{"start_pos", 28}}},
    {"Map52_1", 38, west, {1777, 990, kUp}, "Map52_1", 51, hush, 2, {{"start_pos", 51}}},
    {"Map52_1", 38, west, {1687, 1215, kUp}, "Map52_1", 52, hush, 2, {{"start_pos", 52}}},
    {"Map52_1", 38, west, {2227, 1260, kUp}, "Map52_1", 31, hush, 2, {{"start_pos", 31}}},
    {"Map52_1", 38, west, {562, 1350, kUp}, "Map52_1", 53, hush, 2, {{"start_pos", 53}}},
    {"Map52_1", 38, west, {1462, 1440, kUp}, "Map52_1", 54, hush, 2, {{"start_pos", 54}}},
    {"Map52_1", 38, west, {2137, 1485, kUp}, "Map52_1", 33, hush, 2, {{"start_pos", 33}}},
    {"Map52_1", 38, west, {742, 1800, kUp}, "Map52_1", 34, hush, 2, {{"start_pos", 34}}},
    {"Map52_1", 38, west, {1102, 1800, kUp}, "Map52_1", 56, hush, 2, {{"start_pos", 56}}},
    {"Map52_1", 38, west, {2047, 2025, kUp}, "Map52_1", 57, hush, 2, {{"start_pos", 57}}},
    {"Map52_1", 38, west, {517, 2160, kUp}, "Map52_1", 36, hush, 2, {{"start_pos", 36}}},
    {"Map52_1", 38, west, {2227, 2250, kUp}, "Map52_1", 37, hush, 2, {{"start_pos", 37}}},
    {"Map52_1", 50, west, {517, 990, kUp}, "Map52_1", 59, hush, 2, {{"start_pos", 59}}},
    {"Map52_1", 50, west, {1777, 990, kUp}, "Map52_1", 38, hush, 2, {{"start_pos", 38}}},
    {"Map52_1", 50, west, {1687, 1215, kUp}, "Map52_1", 40, hush, 2, {{"start_pos", 40}}},
    {"Map52_1", 50, west, {697, 1350, kUp}, "Map52_1", 42, hush, 2, {{"start_pos", 42}}},
    {"Map52_1", 50, west, {1462, 1440, kUp}, "Map52_1", 43, hush, 2, {{"start_pos", 43}}},
    {"Map52_1", 50, west, {922, 1800, kUp}, "Map52_1", 60, hush, 2, {{"start_pos", 60}}},
    {"Map52_1", 50, west, {1102, 1800, kUp}, "Map52_1", 46, hush, 2, {{"start_pos", 46}}},
    {"Map52_1", 50, west, {2047, 2025, kUp}, "Map52_1", 47, hush, 2, {{"start_pos", 47}}},
    {"Map52_1", 50, west, {517, 2160, kUp}, "Map52_1", 62, hush, 2, {{"start_pos", 62}}},
    {"Map52_1", 59, west, {517, 990, kUp}, "Map52_1", 50, hush, 2, {{"start_pos", 50}}},
    {"Map52_1", 59, west, {922, 1800, kUp}, "Map52_1", 55, hush, 2, {{"start_pos", 55}}},
    {"Map52_1", 59, west, {1102, 1800, kUp}, "Map52_1", 63, hush, 2, {{"start_pos", 63}}},
    {"Map52_1", 59, west, {517, 2160, kUp}, "Map52_1", 58, hush, 2, {{"start_pos", 58}}},
    {"Map52_1", 63, west, {1372, 1620, kUp}, "Map52_1", 61, hush, 2, {{"start_pos", 61}}},
    // The underground path: the east end's mouth and stairs, the middle's two stairs, the
    // west end's mouth and stairs.
    {"Map53_1", 0, west, {1507, 900, kRight}, "Field8", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map53_1", 1, west, {832, 1440, kUp}, "Map53_1", 5, hush, 2, {{"start_pos", 5}}},
    {"Map53_1", 5, west, {2272, 1215, kUp}, "Map53_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map53_1", 6, west, {472, 1215, kUp}, "Map53_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map53_1", 4, west, {382, 900, kLeft}, "Field8", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map53_1", 3, west, {1012, 1440, kUp}, "Map53_1", 6, hush, 2, {{"start_pos", 6}}},
    // The South Cave: the north mouth, the stairs of its three parts, the south mouth.
    {"Map56_1", 0, west, {517, 1800, kUp}, "Field9", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map56_1", 0, west, {562, 1800, kUp}, "Field9", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map56_1", 1, west, {1102, 1215, kUp}, "Map56_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map56_1", 2, west, {787, 1935, kUp}, "Map56_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map56_1", 3, west, {697, 810, kLeft}, "Map56_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map56_1", 4, west, {427, 1440, kUp}, "Map56_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map56_1", 5, west, {877, 720, kDown}, "Field9", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map56_1", 5, west, {922, 720, kDown}, "Field9", 2, stairs, 2, {{"start_pos", 2}}},
    // Bikuni's shrine: out at any x of floor 1's south edge, and the stairs of six floors.
    {"Map57_1", 0, west, {832, 765, kDown}, "Field9", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map57_1", 0, west, {787, 765, kDown}, "Field9", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map57_1", 1, west, {832, 1620, kUp}, "Map57_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map57_1", 2, west, {607, 945, kUp}, "Map57_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map57_1", 2, west, {427, 855, kDown}, "Map57_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map57_1", 4, west, {427, 855, kDown}, "Map57_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map57_1", 4, west, {607, 945, kUp}, "Map57_1", 6, hush, 2, {{"start_pos", 6}}},
    {"Map57_1", 6, west, {607, 945, kUp}, "Map57_1", 5, hush, 2, {{"start_pos", 5}}},
    {"Map57_1", 6, west, {427, 855, kDown}, "Map57_1", 8, hush, 2, {{"start_pos", 8}}},
    {"Map57_1", 8, west, {427, 855, kDown}, "Map57_1", 7, hush, 2, {{"start_pos", 7}}},
    {"Map57_1", 8, west, {607, 945, kUp}, "Map57_1", 10, hush, 2, {{"start_pos", 10}}},
    {"Map57_1", 10, west, {697, 990, kDown}, "Map57_1", 9, hush, 2, {{"start_pos", 9}}},
    // Mamiya Village: both edges of the village, its doors, the house, the smith's house (its
    // cellar stairs once the house is open) and the cellar.
    {"Map58_1", 0, west, {1642, 720, kDown}, "Field9", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map58_1", 2, west, {1642, 2250, kUp}, "Field9", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map58_1", 1, west, {517, 1800, kLeft}, "Map58_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map58_1", 2, west, {1687, 1890, kRight}, "Map58_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map58_1", 3, west, {652, 855, kDown}, "Map58_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map58_1", 4, west, {967, 810, kRight}, "Map58_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map58_1", 5, smith_open, {787, 1260, kUp}, "Map58_1", 6, hush, 2, {{"start_pos", 6}}},
    {"Map58_1", 6, west, {832, 855, kDown}, "Map58_1", 5, hush, 2, {{"start_pos", 5}}},
    // Map55_1: out of the main part to the south, west or east; its stairs only at y 3285.
    {"Map55_1", 0, after_arrival, {1057, 720, kDown, 2}, "Field9", 0, stairs, 2, {}, {{2812, 1350}}},
    {"Map55_1", 99, after_arrival, {382, 2385, kLeft}, "Field9", 0, stairs, 2},
    {"Map55_1", 99, after_arrival, {1732, 2385, kRight}, "Field9", 0, stairs, 2},
    {"Map55_1", 1, after_arrival, {517, 3240, kUp}, nullptr},
    {"Map55_1", 1, after_arrival, {472, 3285, kUp, 2}, "Map55_1", 3, hush, 2, {{"start_pos", 3}}, {{517, 1035}}},
    {"Map55_1", 1, after_arrival, {562, 3285, kUp, 2}, "Map55_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map55_1", 2, after_arrival, {1552, 3285, kUp, 2}, "Map55_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map55_1", 2, after_arrival, {1642, 3285, kUp, 2}, "Map55_1", 4, hush, 2, {{"start_pos", 4}}, {{1327, 1035}}},
    {"Map55_1", 3, after_arrival, {517, 1080, kUp}, "Map55_1", 1, hush, 2, {{"start_pos", 1}}, {{517, 3195}}},
    {"Map55_1", 4, after_arrival, {1327, 1080, kUp}, "Map55_1", 2, hush, 2, {{"start_pos", 2}}, {{1597, 3195}}},
    // The south tower: floor 1's door row, then every stair (floor 5's answers along its row).
    {"Map70_1", 0, {}, {967, 720, kDown}, "Field10_2", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map70_1", 1, {}, {1057, 1125, kRight}, "Map70_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map70_1", 2, {}, {877, 1485, kLeft}, "Map70_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map70_1", 3, {}, {1057, 1125, kLeft}, "Map70_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map70_1", 4, {}, {877, 1485, kRight}, "Map70_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map70_1", 5, {}, {1102, 1305, kLeft}, "Map70_1", 6, hush, 2, {{"start_pos", 6}}},
    {"Map70_1", 6, {}, {1102, 1305, kUp}, "Map70_1", 5, hush, 2, {{"start_pos", 5}}},
    {"Map70_1", 7, {}, {832, 1305, kUp}, "Map70_1", 8, hush, 2, {{"start_pos", 8}}},
    {"Map70_1", 8, {}, {832, 1305, kRight}, "Map70_1", 7, hush, 2, {{"start_pos", 7}}},
    {"Map70_1", 9, {}, {562, 990, kLeft}, "Map70_1", 10, hush, 2, {{"start_pos", 10}}},
    {"Map70_1", 10, {}, {607, 990, kLeft}, "Map70_1", 9, hush, 2, {{"start_pos", 9}}},
    {"Map70_1", 11, {}, {922, 1530, kUp}, "Map70_1", 12, hush, 2, {{"start_pos", 12}}},
    {"Map70_1", 11, {}, {1012, 1530, kUp}, "Map70_1", 12, hush, 2, {{"start_pos", 12}}},
    {"Map70_1", 11, {}, {1057, 1530, kUp}, nullptr},
    {"Map70_1", 12, {}, {967, 1575, kUp}, "Map70_1", 11, hush, 2, {{"start_pos", 11}}},
    {"Map70_1", 6, {}, {1057, 1125, kUp}, nullptr},  // floor 1's stairs are not floor 3's
    // The forest maze: its two ways out, room 1's top at y 1350 (1349 stays), room 2's left
    // side at x 382 (383 stays), room 21's top only from y 1620, and the way from room 40 into
    // room 42, which starts its fight afresh.
    {"Map68_1", 0, woods, {877, 1350, kUp}, "Field10_1", 6, stairs, 2, {{"start_pos", 6}}, {{2992, 1530}}},
    {"Map68_1", 0, woods, {877, 1349, kUp}, nullptr},
    {"Map68_1", 127, woods, {832, 720, kDown}, "Field10_2", 1, stairs, 2, {{"start_pos", 1}}, {{3037, 2655}}},
    {"Map68_1", 2, woods, {382, 1260, kLeft}, "Map68_1", 5, hush, 2, {{"start_pos", 5}}, {{922, 1035}}},
    {"Map68_1", 2, woods, {383, 1260, kLeft}, nullptr},
    {"Map68_1", 62, woods, {832, 1575, kUp}, nullptr},
    {"Map68_1", 62, woods, {832, 1620, kUp}, "Map68_1", 59, hush, 2, {{"start_pos", 59}}, {{517, 810}}},
    {"Map68_1", 120, {{"story_flg", 97}, {"member", 2}, {"map68flg", 2}}, {517, 720, kDown}, "Map68_1", 126, hush, 2,
     {{"start_pos", 126}, {"map68flg", 0}}, {{832, 1530}}},
    // Kugedo Village: off its edges and through the north fence's two gaps to the world map;
    // into each house and out again beside its door.
    {"Map69_1", 0, kugedo, {337, 1035, kLeft}, "Field10_2", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map69_1", 0, kugedo, {2047, 720, kDown}, "Field10_2", 0, stairs, 2, {{"start_pos", 0}}, {{2992, 1845}}},
    {"Map69_1", 0, kugedo, {2047, 765, kDown}, nullptr},
    {"Map69_1", 1, kugedo, {652, 2115, kUp}, "Field10_2", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map69_1", 0, kugedo, {1102, 945, kDown}, "Field10_2", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map69_1", 0, kugedo, {1147, 945, kDown}, "Field10_2", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map69_1", 1, kugedo, {697, 2070, kRight}, "Map69_1", 3, hush, 2, {{"start_pos", 3}}, {{1012, 900}}},
    {"Map69_1", 2, kugedo, {472, 2070, kLeft}, "Map69_1", 4, hush, 2, {{"start_pos", 4}}, {{832, 1215}}},
    {"Map69_1", 3, kugedo, {1012, 855, kDown}, "Map69_1", 1, hush, 2, {{"start_pos", 1}}, {{652, 2070}}},
    {"Map69_1", 4, kugedo, {832, 1260, kUp}, "Map69_1", 2, hush, 2, {{"start_pos", 2}}, {{517, 2070}}},
    // The railway gate: off the hall's edges (y 720 stays) and down its stairs; up the passage's
    // stairs but at the farewell's stage; off the passage's east end.
    {"Map67_1", 0, {}, {922, 675, kDown}, "Field10_1", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map67_1", 0, {}, {922, 720, kDown}, nullptr},
    {"Map67_1", 0, {}, {247, 810, kLeft}, "Field10_1", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map67_1", 0, {}, {1597, 810, kRight}, "Field10_1", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map67_1", 1, {}, {922, 2430, kUp}, "Map67_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map67_1", 2, {}, {877, 990, kDown}, "Map67_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map67_1", 3, {{"story_flg", 116}, {"map67flg", 1}}, {877, 990, kDown}, nullptr},
    {"Map67_1", 3, {{"story_flg", 122}}, {2857, 1935, kRight}, "Map81_1", 3, stairs, 2, {{"start_pos", 3}}},
    // The home castle: the town's three gates to the world map, the castle bridge, the stairs
    // down from 110, the hall's two doors, the rooms' and the stairs hall's way back.
    {"Map62_1", 0, council, {2992, 1305, kDown}, "Field10_1", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map62_1", 0, council, {3037, 1305, kDown}, "Field10_1", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map62_1", 0, council, {3082, 1305, kDown}, "Field10_1", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map62_1", 0, council, {2947, 1305, kDown}, nullptr},
    {"Map62_1", 1, council, {3037, 3375, kUp}, "Field10_1", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map62_1", 99, council, {3802, 3105, kRight}, "Field10_1", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map62_1", 1, council, {2227, 3510, kUp}, "Map62_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map62_1", 12, {{"story_flg", 109}}, {967, 1530, kUp}, nullptr},
    {"Map62_1", 12, {{"story_flg", 110}}, {967, 1530, kUp}, "Map62_1", 5, hush, 2, {{"start_pos", 5}}},
    {"Map62_1", 2, council, {697, 900, kDown}, "Map62_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map62_1", 3, council, {697, 1665, kDown}, "Map62_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map62_1", 4, council, {472, 1080, kUp}, "Map62_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map62_1", 5, council, {787, 990, kDown}, "Map62_1", 12, hush, 2, {{"start_pos", 12}}},
    // West Bazaar: its north and south edges and the two side gates of row 1485, nothing
    // elsewhere on that row.
    {"Map63_1", 0, prince, {922, 810, kDown}, "Field10_1", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map63_1", 99, prince, {1147, 2250, kUp}, "Field10_1", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map63_1", 0, prince, {517, 1485, kLeft}, "Field10_1", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map63_1", 0, prince, {1327, 1485, kRight}, "Field10_1", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map63_1", 0, prince, {607, 1485, kLeft}, nullptr},
    // The magic-square village: its three edges, the stairs once found, the cellar's way up.
    {"Map64_1", 0, prince, {337, 765, kLeft}, "Field10_1", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map64_1", 0, prince, {1507, 765, kRight}, "Field10_1", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map64_1", 0, prince, {922, 675, kDown, 2}, "Field10_1", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map64_1", 5, prince, {1462, 1530, kUp}, nullptr},
    {"Map64_1", 5, stairs_found, {1462, 1530, kUp}, "Map64_1", 6, hush, 2, {{"start_pos", 6}}},
    {"Map64_1", 6, prince, {832, 900, kDown}, "Map64_1", 5, hush, 2, {{"start_pos", 5}}, Square{1462, 1485}},
    // The crest cave: out past the mouth at any x, the stairs of its four floors, and floor 1's
    // stairs not on floor 3.
    {"Map66_1", 0, prince, {1192, 720, kDown}, "Field10_1", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map66_1", 0, prince, {1282, 720, kDown}, "Field10_1", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map66_1", 0, prince, {1192, 765, kDown}, nullptr},
    {"Map66_1", 1, prince, {697, 810, kDown}, "Map66_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map66_1", 2, prince, {1192, 1845, kDown}, "Map66_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map66_1", 3, prince, {967, 810, kRight}, "Map66_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map66_1", 4, prince, {1462, 1935, kUp}, "Map66_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map66_1", 5, prince, {877, 1620, kUp}, "Map66_1", 7, hush, 2, {{"start_pos", 7}}},
    {"Map66_1", 6, prince, {1597, 1260, kRight}, "Map66_1", 8, hush, 2, {{"start_pos", 8}}},
    {"Map66_1", 7, prince, {787, 810, kRight}, "Map66_1", 5, hush, 2, {{"start_pos", 5}}},
    {"Map66_1", 8, prince, {1417, 810, kRight}, "Map66_1", 6, hush, 2, {{"start_pos", 6}}},
    {"Map66_1", 7, prince, {697, 810, kDown}, nullptr},
    // The confectioner's village: the south gate's columns and the south-east path, nothing beside them.
    {"Map65_1", 0, prince, {877, 1170, kDown}, "Field10_1", 5, stairs, 2, {{"start_pos", 5}}},
    {"Map65_1", 0, prince, {652, 1170, kDown}, "Field10_1", 5, stairs, 2, {{"start_pos", 5}}},
    {"Map65_1", 0, prince, {922, 1170, kDown}, nullptr},
    {"Map65_1", 2, prince, {2722, 990, kLeft}, "Field10_1", 5, stairs, 2, {{"start_pos", 5}}},
    {"Map65_1", 2, prince, {2812, 990, kDown}, "Field10_1", 5, stairs, 2, {{"start_pos", 5}}},
    {"Map65_1", 2, prince, {2857, 990, kDown}, nullptr},
    // The riverside town: its south gate, either side edge on any row, the north edge.
    {"Map71_1", 0, drained, {652, 675, kDown}, "Field10_2", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map71_1", 0, drained, {607, 675, kDown}, "Field10_2", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map71_1", 0, drained, {337, 1080, kLeft}, "Field10_2", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map71_1", 0, drained, {1552, 1080, kRight}, "Field10_2", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map71_1", 1, drained, {1282, 3150, kUp}, "Field10_3", 0, stairs, 2, {{"start_pos", 0}}},
    // The beach cave: out at the mouth of floor 1, and the stairs of its four floors.
    {"Map73_1", 0, drained, {2047, 675, kDown}, "Field10_3", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map73_1", 1, drained, {1507, 1935, kUp}, "Map73_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map73_1", 2, drained, {1372, 1575, kRight}, "Map73_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map73_1", 3, drained, {1687, 1845, kRight}, "Map73_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map73_1", 4, drained, {1597, 1485, kUp}, "Map73_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map73_1", 5, drained, {427, 945, kLeft}, "Map73_1", 6, hush, 2, {{"start_pos", 6}}},
    {"Map73_1", 6, drained, {967, 1665, kUp}, "Map73_1", 5, hush, 2, {{"start_pos", 5}}},
    // The coast village: out past any of its four edges, the inn door and the bar's street
    // door; the inn rooms' way out (one step left of the door) and stairs down, the bar's
    // street door and stairs up.
    {"Map72_1", 0, drained, {337, 1080, kLeft}, "Field10_3", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map72_1", 0, drained, {2407, 1080, kRight}, "Field10_3", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map72_1", 0, drained, {1057, 675, kDown}, "Field10_3", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map72_1", 0, drained, {1057, 2025, kUp}, "Field10_3", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map72_1", 0, drained, {697, 1260, kUp}, "Map72_1", 3, hush, 2, {{"start_pos", 3}}, Square{1012, 900}},
    {"Map72_1", 0, drained, {472, 1890, kUp}, "Map72_1", 5, hush, 2, {{"start_pos", 5}}},
    {"Map72_1", 3, drained, {1012, 855, kDown}, "Map72_1", 1, hush, 2, {{"start_pos", 1}}, Square{652, 1260}},
    {"Map72_1", 4, drained, {472, 1665, kUp}, "Map72_1", 6, hush, 2, {{"start_pos", 6}}},
    {"Map72_1", 5, drained, {472, 1035, kUp}, "Map72_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map72_1", 6, drained, {427, 720, kDown, 2}, "Map72_1", 4, hush, 2, {{"start_pos", 4}}},
    // The shrine passage, drained: its southern stair (any height up the column) and its
    // northern one; flooded, the stairs are never reached.
    {"Map74_1", 0, drained, {1057, 945, kDown}, "Field10_3", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map74_1", 1, drained, {607, 1260, kUp}, "Field10_4", 0, stairs, 2, {{"start_pos", 0}}},
    // The resort: its gates by x alone.
    {"Map75_1", 0, resort_empty, {3667, 1260, kRight}, "Field10_4", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map75_1", 0, resort_empty, {3622, 1260, kRight}, nullptr},
    {"Map75_1", 1, resort_empty, {427, 1305, kLeft}, "Field10_4", 2, stairs, 2, {{"start_pos", 2}}},
    // The sealed temple: out of the hall on either side or at its south end.
    {"Map76_1", 0, crest_given, {337, 945, kLeft}, "Field10_4", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map76_1", 0, crest_given, {1327, 945, kRight}, "Field10_4", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map76_1", 0, crest_given, {832, 810, kDown}, "Field10_4", 3, stairs, 2, {{"start_pos", 3}}},
    // The way to the sanctuary: its two mouths and the stairs of its six floors (floor 4's
    // lower stairs on row 720 only).
    {"Map77_1", 0, crest_given, {922, 900, kDown}, "Field10_4", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map77_1", 1, crest_given, {1282, 2520, kUp}, "Map77_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map77_1", 2, crest_given, {562, 675, kDown}, "Map77_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map77_1", 3, crest_given, {2092, 1845, kUp}, "Map77_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map77_1", 4, crest_given, {967, 675, kDown}, "Map77_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map77_1", 5, crest_given, {562, 1935, kUp}, "Map77_1", 6, hush, 2, {{"start_pos", 6}}},
    {"Map77_1", 6, crest_given, {517, 720, kDown}, "Map77_1", 5, hush, 2, {{"start_pos", 5}}},
    {"Map77_1", 7, crest_given, {1462, 720, kDown}, "Map77_1", 8, hush, 2, {{"start_pos", 8}}},
    {"Map77_1", 6, crest_given, {562, 720, kDown}, nullptr},
    {"Map77_1", 7, crest_given, {1507, 720, kDown}, "Map77_1", 8, hush, 2, {{"start_pos", 8}}},
    {"Map77_1", 7, crest_given, {1417, 720, kDown}, nullptr},
    {"Map77_1", 8, crest_given, {1327, 1935, kUp}, "Map77_1", 7, hush, 2, {{"start_pos", 7}}},
    {"Map77_1", 9, crest_given, {562, 675, kDown}, "Map77_1", 10, hush, 2, {{"start_pos", 10}}},
    {"Map77_1", 10, crest_given, {877, 2250, kUp}, "Map77_1", 9, hush, 2, {{"start_pos", 9}}},
    {"Map77_1", 11, crest_given, {877, 765, kDown}, "Field10_5", 0, stairs, 2, {{"start_pos", 0}}},
    // The north fountain: out of its clearing on any side.
    {"Map78_1", 0, seal_open, {697, 675, kDown}, "Field10_5", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map78_1", 0, seal_open, {337, 990, kLeft}, "Field10_5", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map78_1", 0, seal_open, {1057, 990, kRight}, "Field10_5", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map78_1", 0, seal_open, {697, 1440, kUp}, "Field10_5", 1, stairs, 2, {{"start_pos", 1}}},
    // The seal: its two ways out, the door into the inner rooms and the way back.
    {"Map79_1", 0, seal_open, {832, 720, kDown}, "Field10_5", 2, hush, 2, {{"start_pos", 2}}},
    {"Map79_1", 1, seal_open, {832, 1575, kUp}, "Map79_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map79_1", 2, seal_open, {697, 630, kDown}, "Map79_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map79_1", 4, seal_open, {697, 720, kDown}, "Field10_5", 3, hush, 2, {{"start_pos", 3}}},
    // The castle at the chapter's end: out of part 1's box, every door between its twelve
    // parts, part 11's north edge, and the hall's lower door that lets the boss wait again.
    {"Map80_1", 0, castle_won, {922, 675, kDown}, "Field10_5", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map80_1", 1, castle_won, {922, 2295, kUp}, "Map80_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map80_1", 2, castle_won, {1687, 1395, kUp}, "Map80_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map80_1", 2, castle_won, {517, 1935, kUp}, "Map80_1", 7, hush, 2, {{"start_pos", 7}}},
    {"Map80_1", 2, castle_won, {517, 1035, kUp}, "Map80_1", 8, hush, 2, {{"start_pos", 8}}},
    {"Map80_1", 2, castle_won, {2767, 1980, kUp}, "Map80_1", 11, hush, 2, {{"start_pos", 11}}},
    {"Map80_1", 2, castle_won, {2677, 990, kUp}, "Map80_1", 12, hush, 2, {{"start_pos", 12}}},
    {"Map80_1", 7, castle_won, {517, 2025, kUp}, "Map80_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map80_1", 7, castle_won, {517, 1035, kUp}, "Map80_1", 5, hush, 2, {{"start_pos", 5}}},
    {"Map80_1", 7, castle_won, {2317, 1260, kUp}, "Map80_1", 16, hush, 2, {{"start_pos", 16}}},
    {"Map80_1", 10, castle_won, {652, 1800, kUp}, "Map80_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map80_1", 10, castle_won, {652, 2115, kUp}, "Map80_1", 17, hush, 2, {{"start_pos", 17}}},
    {"Map80_1", 10, castle_won, {517, 855, kUp}, "Map80_1", 6, hush, 2, {{"start_pos", 6}}},
    {"Map80_1", 13, castle_won, {517, 2025, kUp}, "Map80_1", 19, hush, 2, {{"start_pos", 19}}},
    {"Map80_1", 13, castle_won, {517, 855, kUp}, "Map80_1", 9, hush, 2, {{"start_pos", 9}}},
    {"Map80_1", 13, castle_won, {1147, 1485, kUp}, "Map80_1", 22, hush, 2, {{"start_pos", 22}}},
    {"Map80_1", 13, castle_won, {1777, 1755, kUp}, "Map80_1", 23, hush, 2, {{"start_pos", 23}}},
    {"Map80_1", 17, castle_won, {1372, 1620, kUp}, "Map80_1", 10, hush, 2, {{"start_pos", 10}}},
    {"Map80_1", 17, castle_won, {517, 810, kUp}, "Map80_1", 25, hush, 2, {{"start_pos", 25}}},
    {"Map80_1", 19, castle_won, {652, 855, kUp}, "Map80_1", 13, hush, 2, {{"start_pos", 13}}},
    {"Map80_1", 19, castle_won, {1237, 1035, kUp}, "Map80_1", 26, hush, 2, {{"start_pos", 26}}},
    {"Map80_1", 19, castle_won, {1822, 855, kUp}, "Map80_1", 29, hush, 2, {{"start_pos", 29}}},
    {"Map80_1", 22, castle_won, {1102, 1350, kUp}, "Map80_1", 14, hush, 2, {{"start_pos", 14}}},
    {"Map80_1", 22, castle_won, {472, 1035, kUp}, "Map80_1", 15, hush, 2, {{"start_pos", 15}}},
    {"Map80_1", 24, castle_won, {2722, 1350, kUp}, "Map80_1", 18, hush, 2, {{"start_pos", 18}}},
    {"Map80_1", 24, castle_won, {1642, 2250, kUp}, "Map80_1", 28, hush, 2, {{"start_pos", 28}}},
    {"Map80_1", 26, castle_won, {1147, 1980, kUp}, "Map80_1", 20, hush, 2, {{"start_pos", 20}}},
    {"Map80_1", 26, castle_won, {1462, 1665, kUp}, "Map80_1", 31, hush, 2, {{"start_pos", 31}}},
    {"Map80_1", 26, castle_won, {1687, 1575, kUp}, "Map80_1", 24, hush, 2, {{"start_pos", 24}}},
    {"Map80_1", 26, castle_won, {2137, 1575, kUp}, "Map80_1", 21, hush, 2, {{"start_pos", 21}}},
    {"Map80_1", 30, castle_won, {742, 2970, kUp}, "Map80_1", 32, hush, 2, {{"start_pos", 32}, {"map80flg", 0}}},
    {"Map80_1", 31, castle_won, {742, 720, kDown}, "Map80_1", 27, hush, 2, {{"start_pos", 27}}},
    {"Map80_1", 32, castle_won, {922, 945, kRight}, "Map80_1", 30, hush, 2, {{"start_pos", 30}}},
    // Water Park: its gates by x alone, on any row.
    {"Map105_1", 0, {{"story_flg", 127}, {"member", 4}}, {3847, 1260, kRight}, "Field13_4", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map105_1", 0, {{"story_flg", 127}, {"member", 4}}, {3802, 1260, kRight}, nullptr},
    {"Map105_1", 1, {{"story_flg", 127}, {"member", 4}}, {562, 1305, kLeft}, "Field13_4", 2, stairs, 2, {{"start_pos", 2}}},
    // The sealed temple of the third chapter: out of the hall on either side or at its south end.
    {"Map106_1", 0, {{"story_flg", 127}, {"member", 4}, {"map106flg", 1}}, {337, 945, kLeft}, "Field13_4", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map106_1", 0, {{"story_flg", 127}, {"member", 4}, {"map106flg", 1}}, {1327, 945, kRight}, "Field13_4", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map106_1", 0, {{"story_flg", 127}, {"member", 4}, {"map106flg", 1}}, {832, 810, kDown}, "Field13_4", 3, stairs, 2, {{"start_pos", 3}}},
    // The way to the sanctuary of the third chapter: its two mouths and the stairs of its six
    // floors (floor 4's way down on row 720 alone, its way up on any square of the north-east).
    {"Map107_1", 0, {{"story_flg", 127}, {"member", 4}}, {922, 900, kDown}, "Field13_4", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map107_1", 1, {{"story_flg", 127}, {"member", 4}}, {1282, 2520, kUp}, "Map107_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map107_1", 2, {{"story_flg", 127}, {"member", 4}}, {562, 675, kDown}, "Map107_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map107_1", 3, {{"story_flg", 127}, {"member", 4}}, {2092, 1845, kUp}, "Map107_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map107_1", 4, {{"story_flg", 127}, {"member", 4}}, {967, 675, kDown}, "Map107_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map107_1", 5, {{"story_flg", 127}, {"member", 4}}, {562, 1935, kUp}, "Map107_1", 6, hush, 2, {{"start_pos", 6}}},
    {"Map107_1", 6, {{"story_flg", 127}, {"member", 4}}, {517, 720, kDown}, "Map107_1", 5, hush, 2, {{"start_pos", 5}}},
    {"Map107_1", 6, {{"story_flg", 127}, {"member", 4}}, {472, 720, kLeft}, "Map107_1", 5, hush, 2, {{"start_pos", 5}}},
    {"Map107_1", 6, {{"story_flg", 127}, {"member", 4}}, {517, 765, kUp}, nullptr},
    {"Map107_1", 7, {{"story_flg", 127}, {"member", 4}}, {1462, 720, kDown}, "Map107_1", 8, hush, 2, {{"start_pos", 8}}},
    {"Map107_1", 7, {{"story_flg", 127}, {"member", 4}}, {1507, 720, kDown}, "Map107_1", 8, hush, 2, {{"start_pos", 8}}},
    {"Map107_1", 8, {{"story_flg", 127}, {"member", 4}}, {1327, 1935, kUp}, "Map107_1", 7, hush, 2, {{"start_pos", 7}}},
    {"Map107_1", 9, {{"story_flg", 127}, {"member", 4}}, {562, 675, kDown}, "Map107_1", 10, hush, 2, {{"start_pos", 10}}},
    {"Map107_1", 10, {{"story_flg", 127}, {"member", 4}}, {877, 2250, kUp}, "Map107_1", 9, hush, 2, {{"start_pos", 9}}},
    {"Map107_1", 11, {{"story_flg", 127}, {"member", 4}}, {877, 765, kDown}, "Field13_5", 0, stairs, 2, {{"start_pos", 0}}},
    // The north fountain of the third chapter: any step out of the clearing.
    {"Map108_1", 0, {{"story_flg", 127}, {"member", 4}}, {697, 675, kDown}, "Field13_5", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map108_1", 0, {{"story_flg", 127}, {"member", 4}}, {337, 990, kLeft}, "Field13_5", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map108_1", 0, {{"story_flg", 127}, {"member", 4}}, {1057, 990, kRight}, "Field13_5", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map108_1", 0, {{"story_flg", 127}, {"member", 4}}, {697, 1440, kUp}, "Field13_5", 1, stairs, 2, {{"start_pos", 1}}},
    // The sanctuary's seal of the third chapter: the hall's door and stairs, the seal room's
    // way down, the second seal room's door; the music plays on through each.
    {"Map109_1", 0, {{"story_flg", 127}, {"member", 4}}, {832, 720, kDown}, "Field13_5", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map109_1", 1, {{"story_flg", 127}, {"member", 4}}, {832, 1575, kUp}, "Map109_1", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map109_1", 2, {{"story_flg", 127}, {"member", 4}}, {697, 630, kDown}, "Map109_1", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map109_1", 4, {{"story_flg", 127}, {"member", 4}}, {697, 720, kDown}, "Field13_5", 3, stairs, 2, {{"start_pos", 3}}},
    // The crest sanctuary: out of the hall past either side or its south edge (not the row
    // above it), both squares of each stair pair up to the crest room, and its stairs down.
    {"Map110_1", 0, {{"story_flg", 127}, {"member", 4}}, {337, 765, kLeft}, "Field13_5", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map110_1", 0, {{"story_flg", 127}, {"member", 4}}, {1507, 765, kRight}, "Field13_5", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map110_1", 0, {{"story_flg", 127}, {"member", 4}}, {922, 675, kDown, 2}, "Field13_5", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map110_1", 0, {{"story_flg", 127}, {"member", 4}}, {922, 720, kDown}, nullptr},
    {"Map110_1", 1, {{"story_flg", 127}, {"member", 4}}, {697, 2115, kUp, 2}, "Map110_1", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map110_1", 1, {{"story_flg", 127}, {"member", 4}}, {652, 2115, kUp}, "Map110_1", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map110_1", 2, {{"story_flg", 127}, {"member", 4}}, {1147, 2115, kUp, 2}, "Map110_1", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map110_1", 2, {{"story_flg", 127}, {"member", 4}}, {1192, 2115, kUp}, "Map110_1", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map110_1", 3, {{"story_flg", 127}, {"member", 4}}, {472, 945, kLeft}, "Map110_1", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map110_1", 4, {{"story_flg", 127}, {"member", 4}, {"map110flg", 1}}, {1372, 945, kRight}, "Map110_1", 2, stairs, 2, {{"start_pos", 2}}},
    // The shrine across the water: out past either outer part's edge (the float target), and
    // the stairs of its three parts.
    {"Map59_1", 0, across, {697, 675, kDown, 2}, "Field9", 5, stairs, 2, {{"start_pos", 5}}},
    {"Map59_1", 1, across, {697, 1125, kUp}, "Map59_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map59_1", 2, across, {742, 810, kRight}, "Map59_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map59_1", 3, across, {652, 1845, kLeft}, "Map59_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map59_1", 4, across, {697, 1125, kUp}, "Map59_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map59_1", 5, across, {697, 675, kDown, 2}, "Field9", 6, stairs, 2, {{"start_pos", 6}}},
    // The cave across the water: both mouths (the float target) and the stairs of its parts.
    {"Map60_1", 0, across, {607, 720, kDown, 2}, "Field9", 7, stairs, 2, {{"start_pos", 7}}},
    {"Map60_1", 1, across, {607, 990, kUp}, "Map60_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map60_1", 2, across, {517, 810, kLeft}, "Map60_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map60_1", 3, across, {3127, 2790, kRight}, "Map60_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map60_1", 4, across, {697, 900, kUp}, "Map60_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map60_1", 5, across, {697, 720, kDown}, "Field9", 8, stairs, 2, {{"start_pos", 8}}},
    // The town across the water: out of part 1's box (the float target), the door between
    // the parts (Bikuni's talk starts over), and part 2's west end to the railway line.
    {"Map61_1", 0, spoken, {922, 675, kDown, 3}, "Field9", 9, stairs, 2, {{"start_pos", 9}}},
    {"Map61_1", 1, spoken, {922, 2430, kUp}, "Map61_1", 2, hush, 2, {{"start_pos", 2}, {"map61flg", 0}}},
    {"Map61_1", 2, spoken, {2272, 990, kDown}, "Map61_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map61_1", 4, spoken, {337, 1935, kLeft, 3}, "Map97_1", 3, stairs, 2, {{"start_pos", 3}}},
    // The railway town: past either side or the south edge of the town (one square inside
    // each stays), the door between the parts (the music plays on), the station's west end.
    {"Map81_1", 0, shrine, {337, 810, kLeft}, "Field11", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map81_1", 0, shrine, {382, 810, kLeft}, nullptr},
    {"Map81_1", 0, shrine, {1507, 810, kRight}, "Field11", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map81_1", 0, shrine, {1462, 810, kRight}, nullptr},
    {"Map81_1", 0, shrine, {922, 675, kDown}, "Field11", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map81_1", 0, shrine, {922, 720, kDown}, nullptr},
    {"Map81_1", 1, shrine, {922, 2430, kUp}, "Map81_1", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map81_1", 2, shrine, {2317, 990, kDown}, "Map81_1", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map81_1", 3, shrine, {337, 1935, kLeft}, "Map67_1", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map81_1", 3, shrine, {382, 1935, kLeft}, nullptr},
    // The pioneer village: off the east side, above or below its band.
    {"Map82_1", 0, shrine, {1282, 810, kRight}, "Field11", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map82_1", 0, shrine, {1237, 810, kRight}, nullptr},
    {"Map82_1", 0, shrine, {787, 675, kDown}, "Field11", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map82_1", 0, shrine, {787, 720, kDown}, nullptr},
    {"Map82_1", 0, shrine, {787, 1665, kUp}, "Field11", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map82_1", 0, shrine, {787, 1620, kUp}, nullptr},
    // The castle estate: below its south edge.
    {"Map83_1", 0, shrine, {787, 675, kDown}, "Field11", 9, stairs, 2, {{"start_pos", 9}}},
    {"Map83_1", 0, shrine, {787, 720, kDown}, nullptr},
    // The three-floor cave: both mouths and the stairs of its floors.
    {"Map84_1", 0, shrine, {562, 1800, kUp}, "Field11", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map84_1", 0, shrine, {517, 1800, kUp}, "Field11", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map84_1", 1, shrine, {1102, 1215, kUp}, "Map84_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map84_1", 2, shrine, {787, 1935, kUp}, "Map84_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map84_1", 3, shrine, {697, 810, kLeft}, "Map84_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map84_1", 4, shrine, {427, 1440, kUp}, "Map84_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map84_1", 5, shrine, {877, 720, kDown}, "Field11", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map84_1", 5, shrine, {922, 720, kDown}, "Field11", 2, stairs, 2, {{"start_pos", 2}}},
    // The three-room shrine: out of either outer room's box (one square inside each side
    // stays) and the stairs of its rooms.
    {"Map85_1", 0, shrine, {697, 675, kDown}, "Field11", 5, stairs, 2, {{"start_pos", 5}}},
    {"Map85_1", 0, shrine, {697, 720, kDown}, nullptr},
    {"Map85_1", 0, shrine, {337, 765, kLeft}, "Field11", 5, stairs, 2, {{"start_pos", 5}}},
    {"Map85_1", 0, shrine, {382, 765, kLeft}, nullptr},
    {"Map85_1", 0, shrine, {1057, 765, kRight}, "Field11", 5, stairs, 2, {{"start_pos", 5}}},
    {"Map85_1", 0, shrine, {1012, 765, kRight}, nullptr},
    {"Map85_1", 0, shrine, {787, 1395, kUp}, "Field11", 5, stairs, 2, {{"start_pos", 5}}},
    {"Map85_1", 0, shrine, {787, 1350, kUp}, nullptr},
    {"Map85_1", 1, shrine, {697, 1125, kUp}, "Map85_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map85_1", 2, shrine, {742, 810, kRight}, "Map85_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map85_1", 3, shrine, {652, 1845, kLeft}, "Map85_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map85_1", 4, shrine, {697, 1125, kUp}, "Map85_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map85_1", 5, shrine, {697, 675, kDown}, "Field11", 6, stairs, 2, {{"start_pos", 6}}},
    {"Map85_1", 5, shrine, {1057, 765, kRight}, "Field11", 6, stairs, 2, {{"start_pos", 6}}},
    // The cave with two chests: both mouths and the stairs of its floors.
    {"Map86_1", 0, shrine, {607, 720, kDown, 2}, "Field11", 7, stairs, 2, {{"start_pos", 7}}},
    {"Map86_1", 1, shrine, {607, 990, kUp}, "Map86_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map86_1", 2, shrine, {517, 810, kLeft}, "Map86_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map86_1", 3, shrine, {3127, 2790, kRight}, "Map86_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map86_1", 4, shrine, {697, 900, kUp}, "Map86_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map86_1", 5, shrine, {697, 720, kDown}, "Field11", 8, stairs, 2, {{"start_pos", 8}}},
    // The six-room shrine: out below room 1, and on down and back up its stairs.
    {"Map87_1", 0, shrine, {832, 765, kDown}, "Field11", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map87_1", 1, shrine, {832, 1620, kUp}, "Map87_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map87_1", 2, shrine, {607, 945, kUp}, "Map87_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map87_1", 2, shrine, {427, 855, kDown}, "Map87_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map87_1", 4, shrine, {607, 945, kUp}, "Map87_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map87_1", 4, shrine, {427, 855, kDown}, "Map87_1", 6, hush, 2, {{"start_pos", 6}}},
    {"Map87_1", 6, shrine, {607, 945, kUp}, "Map87_1", 5, hush, 2, {{"start_pos", 5}}},
    {"Map87_1", 6, shrine, {427, 855, kDown}, "Map87_1", 8, hush, 2, {{"start_pos", 8}}},
    {"Map87_1", 8, shrine, {607, 945, kUp}, "Map87_1", 7, hush, 2, {{"start_pos", 7}}},
    {"Map87_1", 8, shrine, {427, 855, kDown}, "Map87_1", 10, hush, 2, {{"start_pos", 10}}},
    {"Map87_1", 10, shrine, {697, 990, kDown}, "Map87_1", 9, hush, 2, {{"start_pos", 9}}},
    // The empty shrine and the closed underground path.
    {"Map89_1", 0, shrine, {967, 765, kDown, 3}, "Field12", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map89_1", 0, shrine, {967, 810, kDown, 2}, nullptr},
    {"Map90_1", 0, shrine, {382, 945, kLeft, 3}, "Field12", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map90_1", 0, shrine, {427, 945, kLeft, 2}, nullptr},
    // The hand-over castle: off the story's stages the hall's edges lead out, one step off
    // the door; at 118 they turn the party back inside instead.
    {"Map88_1", 0, {{"story_flg", 100}}, {1372, 720, kDown}, "Field12", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map88_1", 0, {{"story_flg", 121}}, {337, 855, kLeft}, "Field12", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map88_1", 0, {{"story_flg", 121}}, {2407, 855, kRight}, "Field12", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map88_1", 0, {{"story_flg", 118}}, {1372, 720, kDown}, nullptr},
    // The third chapter's magic square: its three edges, the stairs up to the chamber and back.
    {"Map94_1", 0, third, {337, 765, kLeft}, "Field13_1", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map94_1", 0, third, {1507, 765, kRight}, "Field13_1", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map94_1", 0, third, {922, 675, kDown, 2}, "Field13_1", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map94_1", 5, third, {1462, 1530, kUp}, "Map94_1", 6, hush, 2, {{"start_pos", 6}}},
    {"Map94_1", 6, third, {832, 900, kDown}, "Map94_1", 5, hush, 2, {{"start_pos", 5}}, Square{1462, 1485}},
    // The mall: the side gates on row 1485 only, the north and south edges on any row.
    {"Map93_1", 0, third, {517, 1485, kLeft}, "Field13_1", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map93_1", 0, third, {562, 1485, kLeft}, nullptr},
    {"Map93_1", 0, third, {1327, 1485, kRight}, "Field13_1", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map93_1", 0, third, {1282, 1485, kRight}, nullptr},
    {"Map93_1", 0, third, {517, 1440, kLeft}, nullptr},
    {"Map93_1", 0, {{"story_flg", 128}, {"member", 4}}, {922, 810, kDown}, "Field13_1", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map93_1", 0, third, {922, 855, kDown}, nullptr},
    {"Map93_1", 0, third, {922, 2250, kUp}, "Field13_1", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map93_1", 0, third, {922, 2205, kUp}, nullptr},
    // The village before the barrier: the south gate and the south-east path.
    {"Map95_1", 0, third, {742, 1170, kDown, 2}, "Field13_1", 5, stairs, 2, {{"start_pos", 5}}},
    {"Map95_1", 0, third, {742, 1215, kDown}, nullptr},
    {"Map95_1", 0, third, {2767, 990, kDown}, "Field13_1", 5, stairs, 2, {{"start_pos", 5}}},
    // The four-floor cave: out past the mouth at any x, the stairs of its four floors.
    {"Map96_1", 0, third, {1192, 720, kDown}, "Field13_1", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map96_1", 0, third, {1192, 765, kDown}, nullptr},
    {"Map96_1", 1, third, {697, 810, kDown}, "Map96_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map96_1", 2, third, {1192, 1845, kDown}, "Map96_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map96_1", 3, third, {967, 810, kRight}, "Map96_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map96_1", 4, third, {1462, 1935, kUp}, "Map96_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map96_1", 5, third, {877, 1620, kUp}, "Map96_1", 7, hush, 2, {{"start_pos", 7}}},
    {"Map96_1", 6, third, {1597, 1260, kRight}, "Map96_1", 8, hush, 2, {{"start_pos", 8}}},
    {"Map96_1", 7, third, {787, 810, kRight}, "Map96_1", 5, hush, 2, {{"start_pos", 5}}},
    {"Map96_1", 8, third, {1417, 810, kRight}, "Map96_1", 6, hush, 2, {{"start_pos", 6}}},
    // The village beyond the barrier: its west, north and south edges, the two squares of the
    // lane south, and the doors of the house and the hut, whose insides lead back beside them.
    {"Map99_1", 0, third, {337, 1350, kLeft}, "Field13_2", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map99_1", 0, third, {382, 1350, kLeft}, nullptr},
    {"Map99_1", 0, third, {1012, 2115, kUp}, "Field13_2", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map99_1", 0, third, {1012, 2070, kUp}, nullptr},
    {"Map99_1", 0, third, {2047, 720, kDown}, "Field13_2", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map99_1", 0, third, {2002, 765, kDown}, nullptr},
    {"Map99_1", 0, third, {1102, 945, kDown}, "Field13_2", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map99_1", 0, third, {1147, 945, kDown}, "Field13_2", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map99_1", 0, third, {1057, 945, kDown}, nullptr},
    {"Map99_1", 0, third, {697, 2070, kUp}, "Map99_1", 3, hush, 2, {{"start_pos", 3}}, Square{1012, 900}},
    {"Map99_1", 0, third, {472, 2070, kUp}, "Map99_1", 4, hush, 2, {{"start_pos", 4}}, Square{832, 1215}},
    {"Map99_1", 3, third, {1012, 855, kDown}, "Map99_1", 1, hush, 2, {{"start_pos", 1}}, Square{652, 2070}},
    {"Map99_1", 4, third, {832, 1260, kUp}, "Map99_1", 2, hush, 2, {{"start_pos", 2}}, Square{517, 2070}},
    // The third chapter's south tower: floor 1's door row, then every stair (floor 5's answers
    // along its row).
    {"Map100_1", 0, coast, {967, 720, kDown}, "Field13_2", 2, stairs, 2, {{"start_pos", 2}}, {{1687, 1125}}},
    {"Map100_1", 0, coast, {1012, 720, kDown}, "Field13_2", 2, stairs, 2, {{"start_pos", 2}}, {{1687, 1125}}},
    {"Map100_1", 1, coast, {1057, 1125, kRight}, "Map100_1", 3, hush, 2, {{"start_pos", 3}}, {{1102, 1125}}},
    {"Map100_1", 2, coast, {877, 1485, kLeft}, "Map100_1", 4, hush, 2, {{"start_pos", 4}}, {{832, 1485}}},
    {"Map100_1", 3, coast, {1057, 1125, kLeft}, "Map100_1", 1, hush, 2, {{"start_pos", 1}}, {{1012, 1125}}},
    {"Map100_1", 4, coast, {877, 1485, kRight}, "Map100_1", 2, hush, 2, {{"start_pos", 2}}, {{922, 1485}}},
    {"Map100_1", 5, coast, {1102, 1305, kLeft}, "Map100_1", 6, hush, 2, {{"start_pos", 6}}, {{1102, 1260}}},
    {"Map100_1", 6, coast, {1102, 1305, kUp}, "Map100_1", 5, hush, 2, {{"start_pos", 5}}, {{1147, 1305}}},
    {"Map100_1", 7, coast, {832, 1305, kUp}, "Map100_1", 8, hush, 2, {{"start_pos", 8}}, {{787, 1305}}},
    {"Map100_1", 8, coast, {832, 1305, kRight}, "Map100_1", 7, hush, 2, {{"start_pos", 7}}, {{832, 1260}}},
    {"Map100_1", 9, coast, {562, 990, kLeft}, "Map100_1", 10, hush, 2, {{"start_pos", 10}}, {{652, 990}}},
    {"Map100_1", 10, coast, {607, 990, kLeft}, "Map100_1", 9, hush, 2, {{"start_pos", 9}}, {{607, 990}}},
    {"Map100_1", 11, coast, {922, 1530, kUp}, "Map100_1", 12, hush, 2, {{"start_pos", 12}}, {{967, 1530}}},
    {"Map100_1", 11, coast, {967, 1530, kUp}, "Map100_1", 12, hush, 2, {{"start_pos", 12}}, {{967, 1530}}},
    {"Map100_1", 11, coast, {1012, 1530, kUp}, "Map100_1", 12, hush, 2, {{"start_pos", 12}}, {{967, 1530}}},
    {"Map100_1", 11, coast, {1057, 1530, kUp}, nullptr},
    {"Map100_1", 12, coast, {967, 1575, kUp}, "Map100_1", 11, hush, 2, {{"start_pos", 11}}, {{967, 1395}}},
    {"Map100_1", 6, coast, {1057, 1125, kUp}, nullptr},  // floor 1's stairs are not floor 3's
    // The third chapter's research-office town: its south gate, either side edge on any row,
    // the north edge.
    {"Map101_1", 0, coast, {652, 675, kDown}, "Field13_2", 3, stairs, 2, {{"start_pos", 3}}, {{1282, 1845}}},
    {"Map101_1", 0, coast, {607, 675, kDown}, "Field13_2", 3, stairs, 2, {{"start_pos", 3}}, {{1282, 1845}}},
    {"Map101_1", 0, coast, {337, 1080, kLeft}, "Field13_2", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map101_1", 0, coast, {1552, 1080, kRight}, "Field13_2", 3, stairs, 2, {{"start_pos", 3}}},
    {"Map101_1", 1, coast, {1282, 3150, kUp}, "Field13_3", 0, stairs, 2, {{"start_pos", 0}}, {{3262, 2520}}},
    // The third chapter's village of the scholar: off any of its four edges to the field, the
    // doors between the village, the guest house and the pub both ways.
    {"Map102_1", 0, coast, {337, 1080, kLeft}, "Field13_3", 2, stairs, 2, {{"start_pos", 2}}, {{2182, 1800}}},
    {"Map102_1", 0, coast, {2407, 1080, kRight}, "Field13_3", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map102_1", 0, coast, {1057, 675, kDown}, "Field13_3", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map102_1", 0, coast, {1057, 2025, kUp}, "Field13_3", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map102_1", 0, coast, {697, 1260, kUp}, "Map102_1", 3, hush, 2, {{"start_pos", 3}}, {{1012, 900}}},
    {"Map102_1", 0, coast, {472, 1890, kUp}, "Map102_1", 5, hush, 2, {{"start_pos", 5}}, {{472, 990}}},
    {"Map102_1", 3, coast, {1012, 855, kDown}, "Map102_1", 1, hush, 2, {{"start_pos", 1}}, {{652, 1260}}},
    {"Map102_1", 4, coast, {472, 1665, kUp}, "Map102_1", 6, hush, 2, {{"start_pos", 6}}, {{427, 810}}},
    {"Map102_1", 5, coast, {472, 1035, kUp}, "Map102_1", 2, hush, 2, {{"start_pos", 2}}, {{472, 1845}}},
    {"Map102_1", 6, coast, {427, 720, kDown, 2}, "Map102_1", 4, hush, 2, {{"start_pos", 4}}, {{472, 1620}}},
    {"Map102_1", 3, coast, {472, 1890, kDown}, nullptr},  // the village's pub door is not the guest house's
    // The third chapter's beach cave: out at the mouth of floor 1, and the stairs of its four floors.
    {"Map103_1", 0, coast, {2047, 675, kDown}, "Field13_3", 1, stairs, 2, {{"start_pos", 1}}, {{3217, 720}}},
    {"Map103_1", 1, coast, {1507, 1935, kUp}, "Map103_1", 2, hush, 2, {{"start_pos", 2}}, {{1327, 1575}}},
    {"Map103_1", 2, coast, {1372, 1575, kRight}, "Map103_1", 1, hush, 2, {{"start_pos", 1}}, {{1507, 1890}}},
    {"Map103_1", 3, coast, {1687, 1845, kRight}, "Map103_1", 4, hush, 2, {{"start_pos", 4}}, {{1597, 1440}}},
    {"Map103_1", 4, coast, {1597, 1485, kUp}, "Map103_1", 3, hush, 2, {{"start_pos", 3}}, {{1642, 1845}}},
    {"Map103_1", 5, coast, {427, 945, kLeft}, "Map103_1", 6, hush, 2, {{"start_pos", 6}}, {{967, 1620}}},
    {"Map103_1", 6, coast, {967, 1665, kUp}, "Map103_1", 5, hush, 2, {{"start_pos", 5}}, {{472, 945}}},
    // The third chapter's shrine passage, drained: its southern stair (any height up the
    // column) and its northern one; flooded, the stairs are never reached.
    {"Map104_1", 0, passage_open, {1057, 945, kDown}, "Field13_3", 3, stairs, 2, {{"start_pos", 3}}, {{1417, 2115}}},
    {"Map104_1", 1, passage_open, {607, 1260, kUp}, "Field13_4", 0, stairs, 2, {{"start_pos", 0}}, {{2002, 315}}},
    // Kaya Shrine: out of floor 1's north edge (any x), down from its south edge, back up from
    // floor 2's north edge, every stair between the fifteen floors, floor 11's row 1305 at any
    // x, and the stairs to the last floor that set the confrontation again (never after the
    // second fight won, when they lead to its end).
    {"Map111_1", 0, way_down, {967, 675, kDown, 2}, "Field8", 6, stairs, 2, {{"start_pos", 6}}},
    {"Map111_1", 0, way_down, {1012, 675, kDown, 2}, "Field8", 6, stairs, 2, {{"start_pos", 6}}},
    {"Map111_1", 1, way_down, {967, 2205, kUp, 2}, "Map111_1", 2, hush, 2, {{"start_pos", 2}}},
    {"Map111_1", 2, way_down, {1417, 675, kDown, 2}, "Map111_1", 1, hush, 2, {{"start_pos", 1}}},
    {"Map111_1", 31, way_down, {3037, 1305, kDown, 2}, "Map111_1", 28, hush, 2, {{"start_pos", 28}}},
    {"Map111_1", 31, way_down, {3082, 1305, kDown, 2}, "Map111_1", 28, hush, 2, {{"start_pos", 28}}},
    {"Map111_1", 36, way_down, {1372, 1890, kUp}, "Map111_1", 38, hush, 2, {{"map111flg", 2}, {"start_pos", 38}}},
    {"Map111_1", 36, second_lost, {1372, 1890, kUp}, "Map111_1", 38, hush, 2, {{"map111flg", 2}, {"start_pos", 38}}},
    {"Map111_1", 36, second_won, {1372, 1890, kUp}, "Map111_1", 40, hush, 2, {{"map111flg", 4}, {"start_pos", 40}}},
    {"Map111_1", 3, way_down, {1372, 1845, kUp}, "Map111_1", 4, hush, 2, {{"start_pos", 4}}},
    {"Map111_1", 4, way_down, {1507, 2115, kUp}, "Map111_1", 3, hush, 2, {{"start_pos", 3}}},
    {"Map111_1", 5, way_down, {2272, 2070, kLeft}, "Map111_1", 13, hush, 2, {{"start_pos", 13}}},
    {"Map111_1", 6, way_down, {1237, 1350, kLeft}, "Map111_1", 15, hush, 2, {{"start_pos", 15}}},
    {"Map111_1", 7, way_down, {517, 900, kDown}, "Map111_1", 9, hush, 2, {{"start_pos", 9}}},
    {"Map111_1", 8, way_down, {1147, 2070, kUp}, "Map111_1", 23, hush, 2, {{"start_pos", 23}}},
    {"Map111_1", 11, way_down, {1147, 855, kDown}, "Map111_1", 20, hush, 2, {{"start_pos", 20}}},
    {"Map111_1", 9, way_down, {472, 1485, kLeft}, "Map111_1", 7, hush, 2, {{"start_pos", 7}}},
    {"Map111_1", 10, way_down, {1822, 1485, kRight}, "Map111_1", 24, hush, 2, {{"start_pos", 24}}},
    {"Map111_1", 12, way_down, {562, 3420, kLeft}, "Map111_1", 26, hush, 2, {{"start_pos", 26}}},
    {"Map111_1", 13, way_down, {3082, 3420, kUp}, "Map111_1", 5, hush, 2, {{"start_pos", 5}}},
    {"Map111_1", 14, way_down, {1417, 2700, kUp}, "Map111_1", 22, hush, 2, {{"start_pos", 22}}},
    {"Map111_1", 15, way_down, {2047, 2700, kUp}, "Map111_1", 6, hush, 2, {{"start_pos", 6}}},
    {"Map111_1", 16, way_down, {2902, 2070, kLeft}, "Map111_1", 25, hush, 2, {{"start_pos", 25}}},
    {"Map111_1", 17, way_down, {1687, 1800, kUp}, "Map111_1", 27, hush, 2, {{"start_pos", 27}}},
    {"Map111_1", 18, way_down, {2587, 1125, kLeft}, "Map111_1", 29, hush, 2, {{"start_pos", 29}}},
    {"Map111_1", 19, way_down, {1147, 990, kUp}, "Map111_1", 21, hush, 2, {{"start_pos", 21}}},
    {"Map111_1", 20, way_down, {1372, 1620, kUp}, "Map111_1", 11, hush, 2, {{"start_pos", 11}}},
    {"Map111_1", 21, way_down, {697, 855, kDown, 2}, "Map111_1", 19, hush, 2, {{"start_pos", 19}}},
    {"Map111_1", 22, way_down, {1372, 1620, kUp}, "Map111_1", 14, hush, 2, {{"start_pos", 14}}},
    {"Map111_1", 23, way_down, {922, 810, kDown, 2}, "Map111_1", 8, hush, 2, {{"start_pos", 8}}},
    {"Map111_1", 24, way_down, {472, 1620, kUp}, "Map111_1", 10, hush, 2, {{"start_pos", 10}}},
    {"Map111_1", 25, way_down, {1372, 855, kRight}, "Map111_1", 16, hush, 2, {{"start_pos", 16}}},
    {"Map111_1", 26, way_down, {472, 2115, kUp}, "Map111_1", 12, hush, 2, {{"start_pos", 12}}},
    {"Map111_1", 27, way_down, {2092, 900, kRight}, "Map111_1", 17, hush, 2, {{"start_pos", 17}}},
    {"Map111_1", 29, way_down, {787, 1035, kDown, 2}, "Map111_1", 18, hush, 2, {{"start_pos", 18}}},
    {"Map111_1", 28, way_down, {787, 1665, kUp}, "Map111_1", 31, hush, 2, {{"start_pos", 31}}},
    {"Map111_1", 30, way_down, {922, 3645, kUp}, "Map111_1", 32, hush, 2, {{"start_pos", 32}}},
    {"Map111_1", 32, way_down, {922, 1710, kUp}, "Map111_1", 30, hush, 2, {{"start_pos", 30}}},
    {"Map111_1", 33, way_down, {3172, 900, kRight}, "Map111_1", 35, hush, 2, {{"start_pos", 35}}},
    {"Map111_1", 35, way_down, {787, 1260, kUp}, "Map111_1", 33, hush, 2, {{"start_pos", 33}}},
    {"Map111_1", 34, way_down, {1462, 2970, kRight}, "Map111_1", 37, hush, 2, {{"start_pos", 37}}},
    {"Map111_1", 37, way_down, {1372, 765, kDown}, "Map111_1", 34, hush, 2, {{"start_pos", 34}}},
    {"Map111_1", 38, way_down, {1102, 990, kDown, 2}, "Map111_1", 36, hush, 2, {{"start_pos", 36}}},
    // The third chapter's castle town: its three ways out to the world map (leaving
    // "start_pos" 0), and the stairs and doors between its four parts.
    {"Map92_1", 0, received, {3037, 1305, kDown, 2}, "Field13_1", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map92_1", 0, received, {2992, 3375, kUp}, "Field13_1", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map92_1", 0, received, {3802, 3105, kRight}, "Field13_1", 0, stairs, 2, {{"start_pos", 0}}},
    {"Map92_1", 1, received, {2272, 3510, kUp}, "Map92_1", 2, hush, 2, {{"start_pos", 2}}, Square{697, 945}},
    {"Map92_1", 6, received, {967, 1530, kRight}, "Map92_1", 5, hush, 2, {{"start_pos", 5}}, Square{787, 1035}},
    {"Map92_1", 2, received, {697, 900, kDown}, "Map92_1", 1, hush, 2, {{"start_pos", 1}}, Square{2227, 3420}},
    {"Map92_1", 3, received, {697, 1665, kUp}, "Map92_1", 4, hush, 2, {{"start_pos", 4}}, Square{472, 1035}},
    {"Map92_1", 4, received, {472, 1080, kUp}, "Map92_1", 3, hush, 2, {{"start_pos", 3}}, Square{697, 1620}},
    {"Map92_1", 5, received, {787, 990, kDown}, "Map92_1", 6, hush, 2, {{"start_pos", 6}}, Square{922, 1530}},
    // The railway line into the third chapter: out of the entrance hall's box to the world
    // map (one square inside each bound stays), the stairs between the parts, the line's east end.
    {"Map97_1", 0, opening, {247, 810, kLeft}, "Field13_1", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map97_1", 0, opening, {292, 810, kLeft}, nullptr},
    {"Map97_1", 0, opening, {1597, 810, kRight}, "Field13_1", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map97_1", 0, opening, {1552, 810, kRight}, nullptr},
    {"Map97_1", 0, opening, {922, 675, kDown}, "Field13_1", 2, stairs, 2, {{"start_pos", 2}}},
    {"Map97_1", 0, opening, {922, 720, kDown}, nullptr},
    {"Map97_1", 1, opening, {922, 2430, kUp}, "Map97_1", 2, hush, 2, {{"start_pos", 2}}, Square{877, 1035}},
    {"Map97_1", 2, opening, {877, 990, kDown}, "Map97_1", 1, hush, 2, {{"start_pos", 1}}, Square{922, 2385}},
    {"Map97_1", 3, opening, {2857, 1935, kRight}, "Map61_1", 4, stairs, 2, {{"start_pos", 4}}},
    {"Map97_1", 3, opening, {2812, 1935, kRight}, nullptr},
    // The barrier gate, open: north to the first world map, south to the second.
    {"Map98_1", 0, gate_open, {832, 1665, kUp}, "Field13_1", 6, stairs, 2, {{"start_pos", 6}}},
    {"Map98_1", 0, gate_open, {832, 1620, kUp}, nullptr},
    {"Map98_1", 1, gate_open, {832, 630, kDown}, "Field13_2", 1, stairs, 2, {{"start_pos", 1}}},
    {"Map98_1", 1, gate_open, {832, 675, kDown}, nullptr},
};

std::string asked(const SceneRequest& r) {
    return r.class_name + " " + std::to_string(r.entry) + " through " + std::to_string(r.fade_seconds) + " s";
}

class ExitTable : public FieldsB {
protected:
    void SetUp() override {
        FieldsB::SetUp();
        set_float("npcmove", 0.5f);
        set_int("opning", 5);  // past the prologue's opening walk
        set_int("max_item", 15);
        set_int("max_gold", 99999);
        set_int("member3", 3);
        set_int("member4", 4);
        set_int("encount_cancel", 1);  // no random battle on the way
        flush();
    }
    void check(const ExitCase& c);
};

// One row: build, walk, see what was asked for, then build that and stand in it.
void ExitTable::check(const ExitCase& c) {
    const Walk& w = c.walk;
    SCOPED_TRACE(std::string(c.cls) + " entry " + std::to_string(c.start) + " onto (" + std::to_string(w.x) +
                 ", " + std::to_string(w.y) + ") pad " + std::to_string(w.move));
    engine::set_store(engine::make_memory_store());
    SetUp();
    for (const Key& k : c.state) set_int(k.key, k.value);
    flush();
    place::PlaceLayer* l = open(c.cls, c.start, c.start);
    ASSERT_NE(l, nullptr);
    const bool world_map = l->def().form == place::Form::WorldMap;
    // Stale values, so that a key the row must write is seen written.
    for (const Key& k : c.keys) {
        const bool story = std::any_of(c.state.begin(), c.state.end(),
                                       [&](const Key& s) { return std::string(s.key) == k.key; });
        if (!story && std::string(k.key) != "start_pos") set_int(k.key, 77);
    }
    flush();
    const int dx[] = {0, 0, 0, 45, -45}, dy[] = {0, 45, -45, 0, 0};
    const Square from{w.x - dx[w.move] * w.steps, w.y - dy[w.move] * w.steps};
    stand(l, from.first, from.second);
    g.advance(2);
    g.clear_audio();
    // Requests are only logged while the walk goes on: the keys are seen as the row left
    // them, and the old scene stays on through the fade.
    set_scene_opener(nullptr);
    hold(w.move);
    for (int f = 0; f < 30 * w.steps + 30 && scene_requests().empty() && (l->pc_x != w.x || l->pc_y != w.y); ++f)
        g.advance();
    hold(0);
    const bool opened = until_request(0.5);
    if (c.to == kBlocked) {
        EXPECT_FALSE(opened);
        EXPECT_NE(Square(l->pc_x, l->pc_y), Square(w.x, w.y));
        return;
    }
    EXPECT_EQ(Square(l->pc_x, l->pc_y), Square(w.x, w.y)) << "the walk stopped short";
    if (!c.to) {
        EXPECT_FALSE(opened);
        EXPECT_FALSE(g.played("play_effect", "se_kaidan.mp3"));
        return;
    }
    ASSERT_TRUE(opened);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(asked(scene_requests()[0]), asked({c.to, c.entry, c.fade}));
    EXPECT_TRUE(g.played("play_effect", c.sound.effect));
    EXPECT_EQ(g.played("stop_music", ""), c.sound.music_stops);
    bool writes_start = false;
    for (const Key& k : c.keys) {
        EXPECT_EQ(get_int(k.key), k.value) << k.key;
        writes_start |= std::string(k.key) == "start_pos";
    }
    // A world map's entry is reset at every build; its exits write only their own keys.
    if (world_map && !writes_start) {
        EXPECT_EQ(get_int("start_pos"), 0);
    }
    // Held through the fade, the exit fires once.
    hold(w.move);
    g.advance_seconds(c.fade + 0.5);
    hold(0);
    EXPECT_EQ(scene_requests().size(), 1u) << "fired again";

    // The scene asked for, built as the opener builds it, stands the party on no exit.
    install_scene_opener();
    clear_scene_requests();
    SceneFactory target = scene_factory(c.to);
    if (!target) {
        EXPECT_NE(find_place(c.to), nullptr) << "no place " << c.to;
        return;  // not built yet: its placeholder opens
    }
    g.run(target(c.entry), true);
    place::PlaceLayer* next = layer();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(std::string(next->def().class_name), c.to);
    if (c.lands) {
        EXPECT_EQ(Square(next->pc_x, next->pc_y), *c.lands);
    }
    // The entry the exit wrote is the one the target's build read (the build clears the key).
    for (const Key& k : c.keys)
        if (std::string(k.key) == "start_pos") {
            EXPECT_EQ(next->start_no, k.value) << "the entry the target read";
        }
    g.advance_seconds(1.0);
    EXPECT_TRUE(scene_requests().empty()) << "the arrival fired";
}

TEST_F(ExitTable, EachRowOpensItsSceneOrNothing) {
    for (const ExitCase& c : kExitCases) check(c);
}

// Edges that hold to their line, looked up on the place's rows: a point just inside a row's edge
// (or in another part) is no exit, and a row that holds at any point past its edge leads there to
// its own target.
TEST_F(ExitTable, EdgesHoldToTheirLine) {
    struct Probe {
        const char* cls;
        int part, map_no, x, y;
        const char* to;  // nullptr: no exit there
        int entry = 0;
    } probes[] = {
        {"Map43_1", 1, 1, 1147, 676, nullptr},        {"Map43_1", 1, 1, 1057, 1800, nullptr},
        {"Map44_1", 1, 1, 607, 2249, nullptr},        {"Map44_1", 1, 1, 1957, 676, nullptr},
        {"Map45_1", 1, 1, 697, 1980, nullptr},        {"Map45_1", 1, 1, 742, 855, nullptr},
        {"Map45_1", 1, 1, 1012, 2070, "Map44_1", 3},  {"Map47_1", 1, 1, 787, 720, nullptr},
        {"Map47_1", 1, 1, 787, 1755, nullptr},        {"Map47_1", 1, 1, 1012, 630, "Field7", 2},
        {"Map47_1", 6, 6, 562, 1845, "Field7", 3},    {"Map50_1", 1, 1, 877, 810, nullptr},
        {"Map50_1", 1, 1, 1147, 2205, nullptr},       {"Map51_1", 1, 1, 1147, 765, nullptr},
        {"Map52_1", 1, 1, 1372, 720, nullptr},        {"Map53_1", 1, 1, 1462, 900, nullptr},
        {"Map53_1", 3, 1, 427, 900, nullptr},         {"Map53_1", 2, 1, 832, 1440, nullptr},
        {"Map54_1", 1, 1, 427, 765, nullptr},         {"Map54_1", 1, 1, 1147, 1575, nullptr},
        {"Map57_1", 1, 1, 832, 766, nullptr},         {"Map58_1", 1, 1, 1642, 721, nullptr},
        {"Map58_1", 1, 1, 1642, 2249, nullptr},
        {"Map104_1", 1, 2, 1057, 945, "Field13_3", 3}, {"Map104_1", 1, 2, 1057, 90, "Field13_3", 3},
        {"Map104_1", 1, 2, 1102, 945, nullptr},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::string(p.cls) + " part " + std::to_string(p.part) + " map " + std::to_string(p.map_no) +
                     " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
        const place::PlaceDef* def = place::built_place(p.cls);
        ASSERT_NE(def, nullptr);
        const place::ExitRow* row =
            place::find_exit(*def, p.part, p.map_no, static_cast<float>(p.x), static_cast<float>(p.y));
        if (!p.to) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->same_place() ? std::string(p.cls) : row->to, p.to);
        EXPECT_EQ(row->entry, p.entry);
    }
}

class Exits : public FieldsB, public ::testing::WithParamInterface<std::string> {
protected:
    // A new store past the prologue's opening walk (which holds the first world map), at a story
    // stage: the first chapter's, the second party's, or the snow's (the maps' variants).
    void fresh() {
        engine::set_store(engine::make_memory_store());
        SetUp();
        set_int("opning", 5);
        set_int("story_flg", stage);
        // A place whose story scene holds every build until its key is settled.
        if (GetParam() == "Map59_1") set_int("map59flg", 2);  // the guard beaten
        if (GetParam() == "Map104_1") set_int("map102flg", 1);  // the passage drained
        if (GetParam() == "Map111_1") set_int("map111flg", 2);  // the shrine's arrival talk seen
        if (GetParam() == "Map106_1") set_int("map106flg", 1);  // the temple's first visit heard
        flush();
    }
    int stage = 0;
};

TEST_P(Exits, EveryRowInForceIsReachedAndOpensItsTargetOnce) {
    const std::string cls = GetParam();
    const place::PlaceDef* def = place::built_place(cls);
    ASSERT_NE(def, nullptr);
    std::vector<int> entries;
    for (int e = 0; e < 100; ++e)
        if (place::defines_entry(*def, e)) entries.push_back(e);
    ASSERT_FALSE(entries.empty());
    std::set<std::size_t> stepped;
    for (int story : {0, 64, 128}) {
        stage = story;
        SCOPED_TRACE("story_flg " + std::to_string(story));

        // First every build: what a walk reaches from the arrivals of each part and map variant.
        using PartKey = std::pair<int, int>;
        std::map<PartKey, std::set<Square>> reached;
        std::set<Square> reached_anywhere;  // for the rows of every part
        for (int entry : entries) {
            SCOPED_TRACE(cls + " entry " + std::to_string(entry));
            fresh();
            place::PlaceLayer* l = open(cls, entry, entry);
            ASSERT_NE(l, nullptr);
            const Square arrival{l->pc_x, l->pc_y};
            EXPECT_EQ(place::find_exit(*def, l->part, l->map_no, static_cast<float>(arrival.first),
                                       static_cast<float>(arrival.second), l->scene_values()),
                      nullptr)
                << "the arrival is an exit";
            const std::set<Square> r = testsupport::reach(l->grid, arrival);
            reached[{l->part, l->map_no}].insert(r.begin(), r.end());
            reached_anywhere.insert(r.begin(), r.end());
        }

        // Then, on each build, every row in force: stepped onto from a free neighbour.
        for (int entry : entries) {
            SCOPED_TRACE(cls + " entry " + std::to_string(entry));
            fresh();
            place::PlaceLayer* l = open(cls, entry, entry);
            const std::set<Square>& in_part = reached[{l->part, l->map_no}];
            const place::SceneValues values = l->scene_values();
            const int part = l->part, map_no = l->map_no;
            const place::PlaceGrid grid = l->grid;  // the layer goes with the first step's change
            auto exit_at = [&](Square s) {
                return place::find_exit(*def, part, map_no, static_cast<float>(s.first),
                                        static_cast<float>(s.second), values);
            };
            for (std::size_t i = 0; i < def->exits.size(); ++i) {
                const place::ExitRow& row = def->exits[i];
                if ((row.part != 0 && row.part != part) || (row.map != 0 && row.map != map_no)) continue;
                if (!row.when.holds(values)) continue;
                const std::string where = "exit row " + std::to_string(i) + " (to " + (row.same_place() ? cls : row.to) +
                                          " " + std::to_string(row.entry) + ")";
                // A square of the row a walk reaches (from this part's arrivals, or any part's for a
                // row of every part), with a free neighbour that is no exit itself.
                const std::set<Square>& free = row.part == 0 ? reached_anywhere : in_part;
                std::optional<std::pair<Square, int>> step;  // the neighbour and the pad code onto the square
                bool shadowed = false;
                for (const place::Area& a : row.where) {
                    for (const Square& s : squares_of(a, grid, *free.begin())) {
                        if (step) break;
                        if (!free.count(s)) continue;
                        if (exit_at(s) != &row) {
                            shadowed = true;  // an earlier row takes the square in this story state
                            continue;
                        }
                        const std::pair<Square, int> from[] = {{{s.first, s.second - 45}, 1},
                                                               {{s.first, s.second + 45}, 2},
                                                               {{s.first - 45, s.second}, 3},
                                                               {{s.first + 45, s.second}, 4}};
                        for (const auto& [n, code] : from)
                            if (!step && free.count(n) && !exit_at(n)) step = {n, code};
                    }
                }
                if (shadowed && !step) continue;  // an earlier row takes every square of this one
                if (!step) {
                    ADD_FAILURE() << where << " cannot be reached from the part's arrivals";
                    continue;
                }
                if (stepped.count(i)) continue;
                stepped.insert(i);
                // Step onto it with the pad held on through the fade.
                fresh();
                l = open(cls, entry, entry);
                g.advance(2);
                if (l->kaiwa_no != 0 || get_int("eventstop") != 0) {
                    stepped.erase(i);  // a story scene holds this build; another build may step it
                    continue;
                }
                stand(l, step->first.first, step->first.second);
                hold(step->second);
                if (!until_request(1.5)) {
                    hold(0);
                    if (l->kaiwa_no != 0 || get_int("eventstop") != 0) {  // the first step starts a story talk
                        stepped.erase(i);
                        continue;
                    }
                    ADD_FAILURE() << where << " did not fire from (" << step->first.first << ", " << step->first.second
                                  << ") pad " << step->second;
                    continue;
                }
                const SceneRequest first = scene_requests()[0];
                // The target is built at the request and takes "start_pos" in; the other keys stay.
                for (const content::KeyValue& k : row.keys) {
                    if (std::string(k.key) != "start_pos") {
                        EXPECT_EQ(get_int(k.key), k.value) << where << ": " << k.key;
                    }
                }
                g.advance_seconds(std::max(static_cast<float>(row.fade), 2.0f) + 0.5);
                hold(0);
                EXPECT_EQ(scene_requests().size(), 1u) << where << " fired again";
                const std::string target = row.same_place() ? cls : row.to;
                EXPECT_EQ(first.class_name, target) << where;
                EXPECT_EQ(first.entry, row.entry) << where;
                if (const place::PlaceDef* to = place::built_place(target)) {
                    EXPECT_TRUE(place::defines_entry(*to, row.entry))
                        << where << ": " << target << " has no entry " << row.entry << " (its entries: "
                        << place::entries_text(*to) << ")";
                } else {
                    EXPECT_NE(find_place(target), nullptr) << where << ": no place " << target;
                }
            }
        }
    }
    if (!def->exits.empty()) {
        EXPECT_FALSE(stepped.empty()) << cls << ": no exit row was stepped onto";
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltPlaces, Exits, ::testing::ValuesIn(built_place_names()), place_param_name);

}  // namespace
}  // namespace ril::test
