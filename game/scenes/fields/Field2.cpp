/*
 * Defines a world map and the two conversations its story can start there. The constructor stores
 * both under small ids, and story_triggers() compares the saved stage with the ones that have a
 * scene, sets eventstop, places the party and starts the matching id. The map's tables come from
 * data(), which builds them once.
 */
#include "game/scenes/fields/Field2.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/WorldMap.hpp"
#include "game/scenes/place/talk/Chain.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

// f2 is a reference to the record pointer itself, so it follows the pointer when that changes.
Field2cls*& f2 = Field2::live_record();

namespace {
constexpr int kArrival = 1, kArrivalMax = 4;
constexpr int kAfterTower = 2, kAfterTowerMax = 9;
constexpr double kLeadIn = 2.0;
}  // namespace

const PlaceDef& Field2::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field2", 401, "bgm_f1.mp3");
        // The battle's return finds "start_pos" as the build left it.
        d.battle_keeps_part = false;
        // The entry number is ignored, as each arrival uses part 1.
        d.choose_part = [](int) { return snow_part(1, "field2"); };
        d.spawns = {{1, {2857, 3150}}, {2, {2002, 2295}}, {3, {1732, 2430}}, {4, {877, 2205}},
                    {5, {1417, 2700}}, {7, {3397, 1125}}, {8, {3352, 2790}}, {10, {3127, 3375}},
                    {11, {877, 1215}}, {12, {2902, 1935}}};
        d.spawn_default = {-1, {2002, 2295}};
        d.offsets = {{1, {-2537, -2582}}, {2, {-1682, -1727}}, {3, {-1412, -1862}}, {4, {-557, -1637}},
                     {5, {-1097, -2132}}, {7, {-3077, -557}},  {8, {-3032, -2222}}, {10, {-2807, -2807}},
                     {11, {-557, -647}},  {12, {-2582, -1367}}};
        // The default spawn and offset repeat entry 2's values, so a change to one belongs in the
        // other.
        d.offset_default = {-1682, -1727};
        const int normal = 1;
        d.exits = {
            exit_to({Area::at(3127, 3420)}, "Map10_1", 2, {{"area", 0}, {"area_map", 2}}),
            exit_to({Area::at(877, 1260)}, "Map10_1", 4, {{"area", 0}, {"area_map", 4}}),
            exit_to({Area::at(2857, 3195), Area::at(2902, 3195)}, "Map11_1", 0, {}, 0, normal),
            exit_to({Area::at(2002, 2340), Area::at(2047, 2340)}, "Map12_1", 0, {}, 0, normal),
            exit_to({Area::at(1732, 2475)}, "Map13_1", 0),
            exit_to({Area::at(877, 2250)}, "Map14_1", 0, {}, 0, normal),
            exit_to({Area::at(1417, 2745)}, "Map15_1", 0, {{"map15flg", 0}}),
            exit_to({Area::at(3307, 2835), Area::at(3352, 2835)}, "Map16_1", 0, {}, 0, normal),
            exit_to({Area::at(3397, 1170)}, "Map17_1", 0),
            exit_to({Area::at(2902, 1980)}, "Map116_1", 0, {{"area_map", 0}}),
        };
        return d;
    }();
    return d;
}

TalkRules Field2::talk_rules() {
    TalkRules r;
    r.quotes = QuoteRule::WithoutOpenQuote;
    r.taps_read_animestop = false;
    return r;
}

Field2::Field2() {
    conversations[kArrival] = field2_arrival();
    conversations[kAfterTower] = field2_after_tower();
}

// Returns true only when it has started a scene. Stage 18 also needs map13flg at 4: with map13flg
// at 3 it falls through to false and nothing is written.
bool Field2::story_triggers() {
    int stage = story_flg();
    if (stage == 16) {
        set_int("eventstop", 1);
        flush();
        // These are the spawn and offset of entry 10, (3127, 3375) and (-2807, -2807). They are
        // written out again here, so moving that entry means changing both places.
        stage_party({3127, 3375}, 1, {-2807, -2807});
        open_after_lead_in(kArrival, kArrivalMax, kLeadIn);
        return true;
    }
    if (stage == 18 && get_int("map13flg") == 4) {
        set_int("eventstop", 1);
        flush();
        // Uses entry 3's spawn and offset, beside the exit to Map13_1. This talk starts at once,
        // while the arrival talk waits for the lead-in.
        stage_party({1732, 2430}, 2, {-1412, -1862});
        talk.start(kAfterTower, kAfterTowerMax);
        return true;
    }
    return false;
}


}  // namespace ril
