#include "game/places/colosseum/Map24_1.hpp"

#include "game/scenes/place/ContentPlace.hpp"
#include "game/core/Keys.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Map24_1::Map24_1() {
    // Registration and the exit stop send Sid in rested; Loussier waits in the stands.
    register_hook("refill", [] {
        set_int("now_hp1", get_int("max_hp1"));
        set_int("now_mp1", get_int("max_mp1"));
    });
}

RIL_PLACE_SHELL(Map24_1)

}  // namespace ril
