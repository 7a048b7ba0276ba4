#include "game/places/colosseum/Map24_1.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Map24_1cls*& m24_1 = Map24_1::live_record();

const PlaceDef& Map24_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = town("Map24_1", 41);
        d.yes_no = true;
        d.fade_overlay = true;
        d.party_size = PartySize::DlcLineup;
        apply_content(d, content_of("Map24_1"));
        return d;
    }();
    return d;
}

Map24_1::Map24_1() {
    // Registration and the exit stop send Sid in rested; Loussier waits in the stands.
    register_hook("refill", [] {
        set_int("now_hp1", get_int("max_hp1"));
        set_int("now_mp1", get_int("max_mp1"));
    });
}

bool Map24_1::init() {
    if (!TalkScene::init()) return false;
    if (rec().overlay) rec().overlay->set_position(787, 1125);
    return true;
}

}  // namespace ril
