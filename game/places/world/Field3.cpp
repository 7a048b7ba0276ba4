#include "game/places/world/Field3.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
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

bool second_part(int entry) { return entry == 5 || entry == 7 || entry == 8 || entry == 9 || entry == 11; }
}  // namespace

const PlaceDef& Field3::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field3", 402, "bgm_f1.mp3");
        d.no_encounter_while_held = true;
        apply_content(d, content_of("Field3"));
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
    if (stage != 25 && stage != 28) return false;
    set_int("eventstop", 1);
    flush();
    if (stage == 25) {
        stage_party({1147, 1125}, 2, {-827, -557});
        open_after_lead_in(kArrival, kArrivalMax, kLeadIn);
    } else {
        open_after_lead_in(kStolenBox, kStolenBoxMax, kLeadIn);
    }
    return true;
}


}  // namespace ril
