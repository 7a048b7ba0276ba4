/*
 * Starts from the plain town preset and adds the yes/no form, the fade overlay and an overlay
 * position by hand before the content is applied.
 */
#include "game/places/homeland/Map3_2.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map3_2cls*& m3_2 = Map3_2::live_record();

const PlaceDef& Map3_2::data() {
    static const PlaceDef d = [] {
        PlaceDef d = town("Map3_2", 7);
        d.yes_no = true;
        d.fade_overlay = true;
        d.overlay_at = Pos{787, 1120};
        apply_content(d, content_of("Map3_2"));
        return d;
    }();
    return d;
}

}  // namespace ril
