#include "game/places/urawa/Map33_1.hpp"

#include "game/places/urawa/Depths.hpp"

namespace ril {

using namespace place;

Map33_1cls*& m33_1 = Map33_1::live_record();

const PlaceDef& Map33_1::data() {
    static const PlaceDef d = [] {
        // The escape spell leads out by the mouth the party came in by ("iriguti" 0 or 1).
        PlaceDef d = depths("Map33_1", 81, 6, 8);
        apply_content(d, content_of("Map33_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
