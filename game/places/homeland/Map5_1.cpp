/*
 * Defines the cave once from the dungeon preset, with the escape leading to entry 5 of Field1, and
 * applies the content over the fields set here.
 */
#include "game/places/homeland/Map5_1.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map5_1cls*& m5_1 = Map5_1::live_record();

const PlaceDef& Map5_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = dungeon("Map5_1", 9, "Field1", 5);
        d.fade_overlay = true;  // the herb's fanfare waits on it
        d.talk_plates = false;
        apply_content(d, content_of("Map5_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
