#include "game/places/urawa/Map32_1.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map32_1cls*& m32_1 = Map32_1::live_record();

const PlaceDef& Map32_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = town("Map32_1", 80);
        d.yes_no = true;
        d.fade_overlay = true;
        d.talk_plates = false;
        apply_content(d, content_of("Map32_1"));
        return d;
    }();
    return d;
}

Map32_1::Map32_1() {
    register_choice("chamu_check", [this] { return chamu_.check(); });
    register_hook("chamu_add", [this] { chamu_.add(); });
}

}  // namespace ril
