/*
 * The first data() call lays the Map30_2 content over a depths() base; later calls return the same
 * object.
 */
#include "game/places/urawa/Map30_2.hpp"

#include "game/places/urawa/Depths.hpp"

namespace ril {

using namespace place;

Map30_2cls*& m30_2 = Map30_2::live_record();

const PlaceDef& Map30_2::data() {
    static const PlaceDef d = [] {
        PlaceDef d = depths("Map30_2", 63, 4);
        apply_content(d, content_of("Map30_2"));
        return d;
    }();
    return d;
}

}  // namespace ril
