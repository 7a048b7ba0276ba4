/*
 * Takes the town preset, switches yes/no on and talk plates off, and then applies the content; the
 * finished definition is kept for later calls.
 */
#include "game/places/kita/Map21_1.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map21_1cls*& m21_1 = Map21_1::live_record();

const PlaceDef& Map21_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = town("Map21_1", 38);
        d.yes_no = true;
        // The keeper's talk shows no speaker.
        d.talk_plates = false;
        apply_content(d, content_of("Map21_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
