/*
 * Makes the place's definition on first use: the town preset plus a fade overlay, then the tables
 * of its content.
 */
#include "game/places/homeland/Map6_1.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map6_1cls*& m6_1 = Map6_1::live_record();

const PlaceDef& Map6_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = town("Map6_1", 11);
        d.fade_overlay = true;
        apply_content(d, content_of("Map6_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
