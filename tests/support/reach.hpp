#pragma once
// The squares a walk reaches from a start point, one 45-point step up, down, left or right at a
// time, through the squares `free` lets it stand on.
#include <functional>
#include <set>
#include <utility>

#include "game/scenes/place/PlaceGrid.hpp"

namespace testsupport {

using Square = std::pair<int, int>;  // x, y in points

std::set<Square> reach(Square from, const std::function<bool(Square)>& free);

// A square of the grid that is no wall on its "meta" layer.
bool open_square(const ril::place::PlaceGrid& g, Square s);

std::set<Square> reach(const ril::place::PlaceGrid& g, Square from);

}  // namespace testsupport
