/*
 * The form starts from church_town, takes the content of its class name, and is kept in a static
 * for later calls.
 */
#include "game/places/greatshrine/Map12_1.hpp"

#include "game/scenes/place/Town.hpp"

#include "game/scenes/place/ContentTables.hpp"

namespace ril {

using namespace place;

Map12_1cls*& m12_1 = Map12_1::live_record();

const PlaceDef& Map12_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = church_town("Map12_1", 18);
        apply_content(d, content_of("Map12_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
