#include "game/places/world/Field6.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"
#include "game/scenes/place/talk/Chain.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field6cls*& f6 = Field6::live_record();

namespace {
constexpr int kSecretEntrance = 1, kSecretEntranceMax = 8;
constexpr double kLeadIn = 2.0;

bool second_part(int entry) { return entry >= 4 && entry <= 13; }
}  // namespace

const PlaceDef& Field6::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field6", 405, "bgm_f1.mp3");
        d.no_encounter_while_held = true;
        apply_content(d, content_of("Field6"));
        return d;
    }();
    return d;
}

TalkRules Field6::talk_rules() {
    TalkRules r;
    r.taps_read_animestop = false;
    return r;
}

Field6::Field6() {
    conversations[kSecretEntrance] = field6_secret_entrance();
}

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
