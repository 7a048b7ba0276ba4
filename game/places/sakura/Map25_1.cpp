#include "game/places/sakura/Map25_1.hpp"

#include "game/scenes/place/ContentPlace.hpp"
#include "game/core/Keys.hpp"

namespace ril {

using namespace place;

place::PlaceRecord*& m25_1 = Map25_1::live_record();

// The third member (whoever stands in that slot) drawn facing left.
Map25_1::Map25_1() {
    register_hook("third_faces_left", [this] { rec().pc_sprite(2)->set_texture(key("pc%d_5.png", get_int("member3"))); });
}

RIL_PLACE_SHELL(Map25_1)

}  // namespace ril
