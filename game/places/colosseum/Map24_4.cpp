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
        d.overlay_at = Pos{787, 1125};
        apply_content(d, content_of("Map24_4"));
        return d;
    }();
    return d;
}


}  // namespace ril
