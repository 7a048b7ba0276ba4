/*
 * Church-town preset plus content, assembled inside a static initialiser so that every data() call
 * returns the same object.
 */
#include "game/places/kita/Map23_1.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map23_1cls*& m23_1 = Map23_1::live_record();

const PlaceDef& Map23_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = church_town("Map23_1", 40, {787, 1125});
        apply_content(d, content_of("Map23_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
