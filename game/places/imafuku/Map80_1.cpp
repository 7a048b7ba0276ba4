#include "game/places/imafuku/Map80_1.hpp"

#include "game/scenes/place/ContentPlace.hpp"

namespace ril {

namespace {
constexpr int kFlameHall = 12;
}  // namespace

// Solvite's hall: the roll never turns into a battle there.
bool Map80_1::encounter_allowed() const { return part != kFlameHall; }

RIL_PLACE_SHELL(Map80_1)

}  // namespace ril
