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
        d.overlay_at = Pos{787, 1125};
        apply_content(d, content_of("Map24_1"));
        return d;
    }();
    return d;
}


}  // namespace ril
