/*
 * Builds a game hall's form in layers: the town's, the fixed hall settings, the flags drawn from
 * the overlay list, then the content.
 */
#include "game/places/halls/GameHall.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril::halls {

using namespace place;

PlaceDef game_hall(const char* class_name, int map_id, std::initializer_list<Overlay> overlays, bool plates) {
    PlaceDef d = town(class_name, map_id);
    d.talk_plates = plates;  // only a story talk names its speakers
    d.yes_no = true;
    d.fade_overlay = true;
    d.overlay_at = Pos{787, 1125};
    d.overlay_order = overlays;
    // Flags are only turned on: {Gold, Casino, Shop} sets casino and shop and leaves church as
    // town() gave it.
    for (Overlay o : overlays) {
        d.shop = d.shop || o == Overlay::Shop;
        d.church = d.church || o == Overlay::Church;
        d.casino = d.casino || o == Overlay::Casino;
    }
    apply_content(d, content_of(class_name));
    return d;
}

}  // namespace ril::halls
