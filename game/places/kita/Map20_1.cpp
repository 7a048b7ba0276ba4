/*
 * Defines a dungeon with a fade overlay, its escape leading to entry 3 of Field3; the content is
 * applied last.
 */
#include "game/places/kita/Map20_1.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map20_1cls*& m20_1 = Map20_1::live_record();

const PlaceDef& Map20_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = dungeon("Map20_1", 35, "Field3", 3);
        d.fade_overlay = true;
        apply_content(d, content_of("Map20_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
