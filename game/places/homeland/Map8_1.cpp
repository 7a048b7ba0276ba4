/*
 * Builds a church town with its overlay position given in the call and no talk plates, then
 * applies the content, once per run.
 */
#include "game/places/homeland/Map8_1.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map8_1cls*& m8_1 = Map8_1::live_record();

const PlaceDef& Map8_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = church_town("Map8_1", 15, Pos{787, 1125});
        d.talk_plates = false;
        apply_content(d, content_of("Map8_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
