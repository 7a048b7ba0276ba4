#include "game/places/world/Field2.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"
#include "game/scenes/place/talk/Chain.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field2cls*& f2 = Field2::live_record();

namespace {
constexpr int kArrival = 1, kArrivalMax = 4;
constexpr int kAfterTower = 2, kAfterTowerMax = 9;
constexpr double kLeadIn = 2.0;
}  // namespace

const PlaceDef& Field2::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field2", 401, "bgm_f1.mp3");
        d.no_encounter_while_held = true;
        // The battle's return finds "start_pos" as the build left it.
        d.battle_keeps_part = false;
        apply_content(d, content_of("Field2"));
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

bool Field2::story_triggers() {
    int stage = story_flg();
    if (stage == 16) {
        set_int("eventstop", 1);
        flush();
        stage_party({3127, 3375}, 1, {-2807, -2807});
        open_after_lead_in(kArrival, kArrivalMax, kLeadIn);
        return true;
    }
    if (stage == 18 && get_int("map13flg") == 4) {
        set_int("eventstop", 1);
        flush();
        stage_party({1732, 2430}, 2, {-1412, -1862});
        talk.start(kAfterTower, kAfterTowerMax);
        return true;
    }
    return false;
}


}  // namespace ril
