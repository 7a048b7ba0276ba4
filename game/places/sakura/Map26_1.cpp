/*
 * Defines a dungeon with a fade overlay whose escape leads to entry 2 of Field4, then applies the
 * content over it.
 */
#include "game/places/sakura/Map26_1.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map26_1cls*& m26_1 = Map26_1::live_record();

const PlaceDef& Map26_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = dungeon("Map26_1", 46, "Field4", 2);
        d.fade_overlay = true;
        apply_content(d, content_of("Map26_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
