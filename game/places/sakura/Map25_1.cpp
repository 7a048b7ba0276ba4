#include "game/places/sakura/Map25_1.hpp"

#include "game/scenes/place/Town.hpp"

#include "game/core/Keys.hpp"

namespace ril {

using namespace place;

Map25_1cls*& m25_1 = Map25_1::live_record();

const PlaceDef& Map25_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = church_town("Map25_1", 45);
        apply_content(d, content_of("Map25_1"));
        return d;
    }();
    return d;
}

// The third member (whoever stands in that slot) drawn facing left.
Map25_1::Map25_1() {
    register_hook("third_faces_left", [this] { rec().pc_sprite(2)->set_texture(key("pc%d_5.png", get_int("member3"))); });
}

}  // namespace ril
