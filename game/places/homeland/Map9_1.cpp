/*
 * Bars random battles only while part and story_flg are both 3; either one alone leaves them
 * allowed.
 */
#include "game/places/homeland/Map9_1.hpp"

#include "game/scenes/place/ContentPlace.hpp"
#include "game/core/Keys.hpp"

namespace ril {

using namespace place;

namespace {
constexpr int kAltarRoom = 3;
constexpr int kEscortStage = 3;
}  // namespace

bool Map9_1::encounter_allowed() const { return !(part == kAltarRoom && get_int("story_flg") == kEscortStage); }

RIL_PLACE_SHELL(Map9_1)

}  // namespace ril
