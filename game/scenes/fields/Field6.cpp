/*
 * Defines a two-part world map and one story talk tied to a hidden way in. data() builds the
 * spawns, offsets and exits once, and second_part() maps an entry number to the tiles to load. The
 * talk and one of the exits share the saved flag map38flg: story_triggers() moves it from 1 to 2,
 * and the value 2 enables the exit.
 */
#include "game/scenes/fields/Field6.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/WorldMap.hpp"
#include "game/scenes/place/talk/Chain.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field6cls*& f6 = Field6::live_record();

namespace {
constexpr int kSecretEntrance = 1, kSecretEntranceMax = 8;
constexpr double kLeadIn = 2.0;

// Both ends count: 4 and 13 are in the second part, while 1 to 3, 21 and unlisted numbers are in
// the first. A new second-part entry outside this range needs the test widened.
bool second_part(int entry) { return entry >= 4 && entry <= 13; }
}  // namespace

const PlaceDef& Field6::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field6", 405, "bgm_f1.mp3");
        d.choose_part = [](int start_no) {
            return second_part(start_no) ? snow_part(2, "field6_2") : snow_part(1, "field6_1");
        };
        d.spawns = {{1, {3757, 2205}}, {2, {3757, 2565}}, {3, {2542, 4275}},  {4, {4252, 225}},
                    {5, {3127, 2880}}, {6, {1957, 585}},  {7, {3712, 990}},   {8, {3037, 990}},
                    {9, {3352, 720}},  {10, {3397, 1305}}, {11, {3262, 1080}}, {12, {3352, 945}},
                    {13, {382, 1935}}, {21, {607, 3780}}};
        d.spawn_default = {-1, {3847, 225}};
        // Offsets are (320, 568) minus the spawn, held at the map's edges. Entry 4 is held on both
        // axes: (320 - 4252, 568 - 225) = (-3932, 343) becomes (-3860, 0). Entry 6 needs no limit,
        // as 568 - 585 = -17.
        d.offsets = {{1, {-3437, -1637}},  {2, {-3437, -1997}},  {3, {-2222, -3364}},  {4, {-3860, 0}},
                     {5, {-2807, -2312}},  {6, {-1637, -17}},    {7, {-3392, -422}},   {8, {-2717, -422}},
                     {9, {-3032, -152}},   {10, {-3077, -737}},  {11, {-2942, -512}},  {12, {-3032, -377}},
                     {13, {-62, -1367}},   {21, {-287, -3212}}};
        d.offset_default = {-3527, 0};
        const int normal = 1;
        // Map37_1 joins the parts through two open columns: y from 4320 upward at x 2542 in the
        // first part, and y up to 180 at x 4252 in the second. Five exits lead to Map38_1 with
        // entries 0 to 4, and the one for entry 3 works only while map38flg is 2.
        d.exits = {
            // The first part.
            exit_to({Area::at(3847, 270)}, "Map10_1", 18, {{"area", 0}, {"area_map", 18}}, 1),
            exit_to({Area::at(607, 3825)}, "Map10_1", 20, {{"area", 0}, {"area_map", 20}}, 1),
            exit_to({Area::at(3757, 2250), Area::at(3757, 2295)}, "Map36_1", 0, {{"map36flg", 0}}, 1, normal),
            exit_to({Area::at(3757, 2520), Area::at(3757, 2475)}, "Map36_1", 1, {{"map36flg", 0}, {"start_pos", 1}}, 1,
                    normal),
            exit_to({Area::column(4320, kNoLimit, 2542)}, "Map37_1", 0, {}, 1, normal),
            // The second part.
            exit_to({Area::column(-kNoLimit, 180, 4252)}, "Map37_1", 1, {{"start_pos", 1}}, 2, normal),
            exit_to({Area::at(3127, 2925)}, "Map40_1", 0, {}, 2, normal),
            exit_to({Area::at(1957, 630)}, "Map41_1", 0, {}, 2, normal),
            exit_to({Area::at(3667, 1035), Area::at(3667, 990)}, "Map38_1", 0, {}, 2, normal),
            exit_to({Area::at(3082, 1035), Area::at(3082, 990)}, "Map38_1", 1, {{"start_pos", 1}}, 2, normal),
            exit_to({Area::at(3352, 765), Area::at(3397, 765)}, "Map38_1", 2, {{"start_pos", 2}}, 2, normal),
            when(exit_to({Area::at(3397, 1260)}, "Map38_1", 3, {{"start_pos", 3}}, 2, normal),
                 [] { return get_int("map38flg") == 2; }),
            exit_to({Area::at(3307, 1080)}, "Map38_1", 4, {{"start_pos", 4}}, 2, normal),
            exit_to({Area::at(3352, 990), Area::at(3397, 990)}, "Map39_1", 0, {}, 2, normal),
            exit_to({Area::at(337, 1980), Area::at(382, 1980)}, "Map42_1", 0, {}, 2, normal),
        };
        return d;
    }();
    return d;
}

TalkRules Field6::talk_rules() {
    TalkRules r;
    r.taps_read_animestop = false;
    return r;
}

// The id used here must be the one story_triggers() passes on, since that is how the talk is
// found.
Field6::Field6() {
    conversations[kSecretEntrance] = field6_secret_entrance();
}

// Runs when map38flg is 1 and raises it to 2 before the flush, so the next call finds 2 and
// returns false. The same write enables the exit at (3397, 1260), which means the flag has to
// change here even if the talk itself is altered.
bool Field6::story_triggers() {
    if (get_int("map38flg") != 1) return false;
    set_int("eventstop", 1);
    set_int("map38flg", 2);
    flush();
    setViewPointCenter();
    open_after_lead_in(kSecretEntrance, kSecretEntranceMax, kLeadIn);
    return true;
}


}  // namespace ril
