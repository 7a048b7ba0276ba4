#include <algorithm>

#include "game/places/colosseum/Map24_4.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Map24_4cls*& m24_4 = Map24_4::live_record();

const PlaceDef& Map24_4::data() {
    static const PlaceDef d = [] {
        PlaceDef d = town("Map24_4", 44);
        d.fade_overlay = true;
        d.party_size = PartySize::DlcLineup;
        apply_content(d, content_of("Map24_4"));
        return d;
    }();
    return d;
}

Map24_4::Map24_4() {
    // The winner's purse and the lobby's map id in one flush: a resume during the fade neither
    // pays twice nor replays the ceremony; the purse keeps its cap like every other gain.
    register_hook("prize", [] {
        constexpr long long kPrize = 10000;
        set_int("gold", static_cast<int>(std::min<long long>(get_int("gold") + kPrize, max_gold())));
        set_int("lastmap", 43);
    });
}

bool Map24_4::init() {
    if (!TalkScene::init()) return false;
    if (rec().overlay) rec().overlay->set_position(787, 1125);
    return true;
}

}  // namespace ril
