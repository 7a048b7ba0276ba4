/*
 * Defines a world map split into two parts and starts its two story talks. The entry number
 * selects the part through second_part(), and the exits carry the same part number so that each
 * applies to the right half. story_triggers() reads the saved stage, sets eventstop and opens the
 * conversation that the constructor stored under the matching id.
 */
#include "game/scenes/fields/Field3.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/WorldMap.hpp"
#include "game/scenes/place/talk/Chain.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field3cls*& f3 = Field3::live_record();

namespace {
constexpr int kArrival = 1, kArrivalMax = 8;
constexpr int kStolenBox = 2, kStolenBoxMax = 16;
constexpr double kLeadIn = 2.0;

// Lists the entries whose spawns lie in the second part; any other number, 0 included, falls to
// the first. A new second-part entry must be added here, or the first part's tiles would load with
// coordinates meant for the second.
bool second_part(int entry) { return entry == 5 || entry == 7 || entry == 8 || entry == 9 || entry == 11; }
}  // namespace

const PlaceDef& Field3::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field3", 402, "bgm_f1.mp3");
        d.choose_part = [](int start_no) {
            return second_part(start_no) ? snow_part(2, "field3_2") : snow_part(1, "field3_1");
        };
        d.spawns = {{1, {2992, 1170}}, {2, {2632, 2655}}, {3, {1102, 2880}}, {4, {2992, 2475}},
                    {5, {1912, 2025}}, {6, {3172, 855}},  {7, {1957, 540}},  {8, {2677, 2160}},
                    {9, {1822, 3735}}, {10, {1147, 1125}}, {11, {3757, 900}}};
        d.spawn_default = {-1, {1777, 1710}};
        // Each offset is (320, 568) minus the spawn, with y held at 0 when it would be positive:
        // entry 7 gives 568 - 540 = 28, so it becomes 0.
        d.offsets = {{1, {-2672, -602}},   {2, {-2312, -2087}}, {3, {-782, -2312}},  {4, {-2672, -1907}},
                     {5, {-1592, -1457}},  {6, {-2852, -287}},  {7, {-1637, 0}},     {8, {-2357, -1592}},
                     {9, {-1502, -3167}},  {10, {-827, -557}},  {11, {-3437, -332}}};
        d.offset_default = {-1457, -1142};
        const int normal = 1;
        // The fifth argument is the part an exit belongs to, needed because both parts use the
        // same range of coordinates. The kNoLimit rows are open on one side: x from 3037 upward at
        // y 2475 leaves the first part, and spawn 4 at x 2992 sits 45 short of it.
        d.exits = {
            // The first part.
            exit_to({Area::at(1147, 1170)}, "Map10_1", 6, {{"area", 0}, {"area_map", 6}}, 1),
            exit_to({Area::at(1777, 1755), Area::at(1822, 1755)}, "Map18_1", 0, {}, 1, normal),
            exit_to({Area::at(2992, 1215)}, "Map18_3", 0, {}, 1, normal),
            exit_to({Area::at(2632, 2700)}, "Map19_1", 0, {}, 1, normal),
            exit_to({Area::at(1102, 2925)}, "Map20_1", 0, {}, 1),
            exit_to({Area::row(3037, kNoLimit, 2475)}, "Map21_1", 0, {}, 1, normal),
            exit_to({Area::at(3172, 900)}, "Map22_1", 0, {{"iriguti", 0}}, 1),
            // The second part.
            exit_to({Area::at(3757, 945)}, "Map10_1", 8, {{"area", 0}, {"map10flg", 0}, {"area_map", 8}}, 2),
            exit_to({Area::at(1957, 585)}, "Map22_1", 1, {{"start_pos", 1}, {"iriguti", 1}}, 2),
            exit_to({Area::row(-kNoLimit, 1867, 2025)}, "Map21_1", 1, {{"start_pos", 1}}, 2, normal),
            exit_to({Area::at(1822, 3780)}, "Map24_1", 0, {{"map24flg", 0}}, 2, normal),
            exit_to({Area::at(2632, 2205), Area::at(2677, 2205)}, "Map23_1", 0, {}, 2, normal),
        };
        return d;
    }();
    return d;
}

TalkRules Field3::talk_rules() {
    TalkRules r;
    r.quotes = QuoteRule::WithoutOpenQuote;
    r.taps_read_animestop = false;
    return r;
}

Field3::Field3() {
    conversations[kArrival] = field3_arrival();
    conversations[kStolenBox] = field3_stolen_box();
}

bool Field3::story_triggers() {
    int stage = story_flg();
    // Leaves before any flag is written unless the stage has a scene, so the code below can treat
    // "not 25" as 28.
    if (stage != 25 && stage != 28) return false;
    set_int("eventstop", 1);
    flush();
    if (stage == 25) {
        // Repeats entry 10's spawn and offset, which must stay in step with the tables above.
        // Stage 28 has no such call and goes straight to its talk.
        stage_party({1147, 1125}, 2, {-827, -557});
        open_after_lead_in(kArrival, kArrivalMax, kLeadIn);
    } else {
        open_after_lead_in(kStolenBox, kStolenBoxMax, kLeadIn);
    }
    return true;
}


}  // namespace ril
