/*
 * Ties the content's two tonic hooks to one TopUp; the check returns its result as a choice.
 */
#include "game/places/homeland/Map4.hpp"

#include "game/scenes/place/ContentPlace.hpp"

namespace ril {

using namespace place;

Map4::Map4() {
    register_choice("tonic_check", [this] { return tonic_.check(); });
    register_hook("tonic_add", [this] { tonic_.add(); });
}

RIL_PLACE_SHELL(Map4)

}  // namespace ril
