#pragma once
// Paths on a place's 45-point grid: from the leader's point to a goal point, one pad step at a
// time, around walls, people and closed gates.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/scenes/place/PlaceData.hpp"

namespace ril::place {
class PlaceCore;
}

namespace ril::route {

using place::Pos;

// The pad's codes, as the walk tick reads them from "move".
enum Dir { kUp = 1, kDown = 2, kRight = 3, kLeft = 4 };
Pos step(Pos p, int dir);

struct Path {
    std::vector<Pos> points;  // from the start (excluded) to the goal (included)
    std::vector<int> dirs;    // the pad code of each step
};

// May the leader stand on `p`?
using Walkable = std::function<bool(Pos p)>;

// The shortest path of pad steps from `from` to any of `goals`, keeping inside the box
// [lo, hi]; nullopt when every goal is walled off. A goal may itself be unwalkable only when
// `goal_may_block` (a talk spot's person).
std::optional<Path> find_path(Pos from, const std::vector<Pos>& goals, const Walkable& ok, Pos lo, Pos hi);

// Every point reachable from `from` (itself included) by pad steps on walkable points.
std::vector<Pos> flood(Pos from, const Walkable& ok, Pos lo, Pos hi);

// What the leader may stand on in a live place: its grid's free tiles and open gates, less the
// points given (people, and exits the walk must not step on).
Walkable place_walkable(const place::PlaceCore& core, std::vector<Pos> blocked);
// The grid's box of points, for find_path.
void place_box(const place::PlaceCore& core, Pos& lo, Pos& hi);

// "no path from (562, 855) to (697, 855) in Map1: walled off (a closed gate or door?)".
std::string no_path_message(Pos from, const std::vector<Pos>& goals, const std::string& where);

}  // namespace ril::route
