/*
 * The plain town preset with the content applied over it, built on the first data() call and
 * shared afterwards.
 */
#include "game/places/kita/Map18_3.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map18_3cls*& m18_3 = Map18_3::live_record();

const PlaceDef& Map18_3::data() {
    static const PlaceDef d = [] {
        PlaceDef d = town("Map18_3", 33);
        apply_content(d, content_of("Map18_3"));
        return d;
    }();
    return d;
}

}  // namespace ril
