/*
 * Builds the lobby's form on the first call of data(); later calls return the same object.
 */
#include "game/places/colosseum/Map24_3.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

// Refers to the record pointer itself, so it follows every change of that pointer.
Map24_3cls*& m24_3 = Map24_3::live_record();

const PlaceDef& Map24_3::data() {
    static const PlaceDef d = [] {
        PlaceDef d = town("Map24_3", 43);
        d.yes_no = true;
        d.fade_overlay = true;
        d.shop = true;
        d.overlay_at = Pos{787, 1125};
        apply_content(d, content_of("Map24_3"));
        return d;
    }();
    return d;
}

}  // namespace ril
