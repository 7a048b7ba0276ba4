/*
 * Puts the town's form together on the first call of data() and hands out that same object from
 * then on.
 */
#include "game/places/greatshrine/Map11_1.hpp"

#include "game/scenes/place/Town.hpp"

#include "game/scenes/place/ContentTables.hpp"

namespace ril {

using namespace place;

Map11_1cls*& m11_1 = Map11_1::live_record();

const PlaceDef& Map11_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = church_town("Map11_1", 17);
        apply_content(d, content_of("Map11_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
