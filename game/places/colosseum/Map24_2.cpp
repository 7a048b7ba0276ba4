#include "game/places/colosseum/Map24_2.hpp"

#include "game/scenes/place/ContentPlace.hpp"
#include "game/core/Keys.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Map24_2::Map24_2() {
    // The first build after registration: the competitors' area, match 1 next.
    register_hook("enter", [] {
        if (get_int("story_flg") == 37 && get_int("map24flg") == 1) set_int("map24flg", 2);
    });
}

RIL_PLACE_SHELL(Map24_2)

}  // namespace ril
