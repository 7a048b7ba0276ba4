#include "game/places/greatshrine/Map13_1.hpp"

#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map13_1cls*& m13_1 = Map13_1::live_record();

const PlaceDef& Map13_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = dungeon("Map13_1", 19, "Field2", 3);
        d.fade_overlay = true;
        apply_content(d, content_of("Map13_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
