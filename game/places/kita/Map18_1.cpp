/*
 * Builds the definition once from the church-town preset and the content alone; no field is
 * adjusted between the two steps.
 */
#include "game/places/kita/Map18_1.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map18_1cls*& m18_1 = Map18_1::live_record();

const PlaceDef& Map18_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = church_town("Map18_1", 31, {787, 1126});
        apply_content(d, content_of("Map18_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
