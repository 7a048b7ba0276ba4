/*
 * Builds the town once from church_town's defaults, its own overlay position and its content, in
 * that order.
 */
#include "game/places/world/Map1.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map1cls*& m1 = Map1::live_record();

const PlaceDef& Map1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = church_town("Map1", 1);
        d.overlay_at = Pos{787, 1125};
        apply_content(d, content_of("Map1"));
        return d;
    }();
    return d;
}

}  // namespace ril
