/*
 * Builds the map's definition once, on the first call of data, and hands out that same object
 * afterwards.
 */
#include "game/places/world/Field5.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;

Field5cls*& f5 = Field5::live_record();

const PlaceDef& Field5::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field5", 404, "bgm_f1.mp3");
        d.talk_plates = false;
        // Applied last, so content wins over the values set above.
        apply_content(d, content_of("Field5"));
        return d;
    }();
    return d;
}

}  // namespace ril
