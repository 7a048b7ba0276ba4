#include "game/places/sakura/Map27_1.hpp"

#include "game/scenes/place/ContentPlace.hpp"
#include "game/core/Keys.hpp"

namespace ril {

using namespace place;

place::PlaceRecord*& m27_1 = Map27_1::live_record();

// The blue key is a flag of the store (the doors read it as one), not a number.
Map27_1::Map27_1() { register_hook("blue_key", [] { set_bool("door_key2", true); }); }

RIL_PLACE_SHELL(Map27_1)

}  // namespace ril
