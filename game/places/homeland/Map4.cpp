#include "game/places/homeland/Map4.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map4cls*& m4 = Map4::live_record();

const PlaceDef& Map4::data() {
    static const PlaceDef d = [] {
        PlaceDef d = town("Map4", 8);
        d.church = true;
        d.yes_no = true;
        d.fade_overlay = true;
        d.overlay_at = Pos{787, 1120};
        apply_content(d, content_of("Map4"));
        return d;
    }();
    return d;
}

Map4::Map4() {
    register_choice("tonic_check", [this] { return tonic_.check(); });
    register_hook("tonic_add", [this] { tonic_.add(); });
}

}  // namespace ril
