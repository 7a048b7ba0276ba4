/*
 * Builds the place once, on the first data() call: depths() makes the base, then the Map30_1
 * content is applied.
 */
#include "game/places/urawa/Map30_1.hpp"

#include "game/places/urawa/Depths.hpp"

namespace ril {

using namespace place;

Map30_1cls*& m30_1 = Map30_1::live_record();

const PlaceDef& Map30_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = depths("Map30_1", 56, 3);
        apply_content(d, content_of("Map30_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
