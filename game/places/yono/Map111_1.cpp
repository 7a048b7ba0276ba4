#include "game/places/yono/Map111_1.hpp"

#include "game/scenes/place/ContentPlace.hpp"

namespace ril {

namespace {
constexpr int kLastFloor = 15;
}  // namespace

// The last foe's floor: the roll never turns into a battle there.
bool Map111_1::encounter_allowed() const { return part != kLastFloor; }

RIL_PLACE_SHELL(Map111_1)

}  // namespace ril
