/*
 * Defines the map by laying its content over world_map's defaults, and adjusts one rule for its
 * talks.
 */
#include "game/places/world/Field6.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field6cls*& f6 = Field6::live_record();


const PlaceDef& Field6::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field6", 405, "bgm_f1.mp3");
        apply_content(d, content_of("Field6"));
        return d;
    }();
    return d;
}

TalkRules Field6::talk_rules() {
    TalkRules r;
    // Only this rule is changed; the others keep the TalkRules defaults.
    r.taps_read_animestop = false;
    return r;
}

}  // namespace ril
