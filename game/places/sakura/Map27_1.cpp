#include "game/places/sakura/Map27_1.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map27_1cls*& m27_1 = Map27_1::live_record();

const PlaceDef& Map27_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = town("Map27_1", 49);
        d.fade_overlay = true;
        apply_content(d, content_of("Map27_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
