/*
 * Lays the Map30_3 content over a depths() base once and hands callers the same constant
 * definition from then on.
 */
#include "game/places/urawa/Map30_3.hpp"

#include "game/places/urawa/Depths.hpp"

namespace ril {

using namespace place;

Map30_3cls*& m30_3 = Map30_3::live_record();

const PlaceDef& Map30_3::data() {
    static const PlaceDef d = [] {
        PlaceDef d = depths("Map30_3", 71, 5);
        apply_content(d, content_of("Map30_3"));
        return d;
    }();
    return d;
}

}  // namespace ril
