/*
 * Registers the TopUp's check as a choice and its add as a hook, under the names hook_names()
 * lists.
 */
#include "game/places/urawa/Map32_1.hpp"

#include "game/scenes/place/ContentPlace.hpp"

namespace ril {

using namespace place;

Map32_1::Map32_1() {
    register_choice("chamu_check", [this] { return chamu_.check(); });
    register_hook("chamu_add", [this] { chamu_.add(); });
}

RIL_PLACE_SHELL(Map32_1)

}  // namespace ril
