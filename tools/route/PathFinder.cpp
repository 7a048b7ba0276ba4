/*
 * Searches a place's points breadth first, one pad step at a time. find_path gives a shortest way
 * to whichever goal it meets first, and flood gives the points within reach. Both take the
 * walkable test and the box as arguments, which place_walkable and place_box build from a live
 * place. no_path_message words the failure when find_path finds nothing.
 */
#include "tools/route/PathFinder.hpp"

#include <algorithm>
#include <map>
#include <queue>
#include <set>

#include "game/scenes/place/PlaceCore.hpp"

namespace ril::route {

using place::kStep;

Pos step(Pos p, int dir) {
    switch (dir) {
        case kUp: p.y += kStep; break;
        case kDown: p.y -= kStep; break;
        case kRight: p.x += kStep; break;
        case kLeft: p.x -= kStep; break;
        // An unknown code leaves the point where it is.
        default: break;
    }
    return p;
}

std::optional<Path> find_path(Pos from, const std::vector<Pos>& goals, const Walkable& ok, Pos lo, Pos hi) {
    auto is_goal = [&](Pos p) { return std::find(goals.begin(), goals.end(), p) != goals.end(); };
    auto less = [](Pos a, Pos b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    std::map<Pos, std::pair<Pos, int>, decltype(less)> came(less);
    std::queue<Pos> todo;
    todo.push(from);
    // The start is its own parent and is not tested with `ok`, so a leader already on a blocked
    // point can still walk off it. A start that is a goal gives an empty path, not nullopt.
    came[from] = {from, 0};
    std::optional<Pos> found;
    if (is_goal(from)) found = from;
    while (!found && !todo.empty()) {
        Pos p = todo.front();
        todo.pop();
        for (int d : {kUp, kDown, kRight, kLeft}) {
            Pos q = step(p, d);
            if (q.x < lo.x || q.y < lo.y || q.x > hi.x || q.y > hi.y || came.count(q)) continue;
            if (!ok(q)) continue;
            came[q] = {p, d};
            if (is_goal(q)) {
                found = q;
                break;
            }
            todo.push(q);
        }
    }
    if (!found) return std::nullopt;
    Path path;
    for (Pos p = *found; !(p == from);) {
        auto [prev, d] = came[p];
        path.points.push_back(p);
        path.dirs.push_back(d);
        p = prev;
    }
    std::reverse(path.points.begin(), path.points.end());
    std::reverse(path.dirs.begin(), path.dirs.end());
    return path;
}

std::vector<Pos> flood(Pos from, const Walkable& ok, Pos lo, Pos hi) {
    std::set<std::pair<int, int>> seen{{from.x, from.y}};
    std::vector<Pos> out{from};
    for (size_t k = 0; k < out.size(); ++k)
        for (int d : {kUp, kDown, kRight, kLeft}) {
            Pos q = step(out[k], d);
            // A point enters `seen` before `ok` is asked, so a blocked one is probed once and not
            // again from its other neighbours.
            if (q.x < lo.x || q.y < lo.y || q.x > hi.x || q.y > hi.y || !seen.insert({q.x, q.y}).second || !ok(q)) continue;
            out.push_back(q);
        }
    return out;
}

Walkable place_walkable(const place::PlaceCore& core, std::vector<Pos> blocked) {
    std::set<std::pair<int, int>> shut;
    for (Pos p : blocked) shut.insert({p.x, p.y});
    // The set is moved into the function, but core is held by reference and must outlive it.
    return [&core, shut = std::move(shut)](Pos p) {
        if (shut.count({p.x, p.y})) return false;
        // The walk probes a point ten below a row's top (the feet), which lies in the same
        // square as the point itself; a point off the square grid is probed where it lies.
        float y = static_cast<float>(p.y);
        // On the 45-point grid a y of 855 is a row's top (19 * 45) and is probed at 845; a y of
        // 860 is probed as it is.
        if (p.y % kStep == 0) y -= 10;
        return core.standable({static_cast<float>(p.x), y});
    };
}

void place_box(const place::PlaceCore& core, Pos& lo, Pos& hi) {
    lo = {core.grid.origin_x, core.grid.origin_y};
    hi = {core.grid.origin_x + static_cast<int>(core.grid.pixel_width()),
          core.grid.origin_y + static_cast<int>(core.grid.pixel_height())};
}

std::string no_path_message(Pos from, const std::vector<Pos>& goals, const std::string& where) {
    std::string s = "no path from (" + std::to_string(from.x) + ", " + std::to_string(from.y) + ") to ";
    // Names four goals at most: with six, the text ends in "or 2 more".
    for (size_t k = 0; k < goals.size() && k < 4; ++k)
        s += (k ? " or (" : "(") + std::to_string(goals[k].x) + ", " + std::to_string(goals[k].y) + ")";
    if (goals.size() > 4) s += " or " + std::to_string(goals.size() - 4) + " more";
    return s + " in " + where + ": walled off (a closed gate or door?)";
}

}  // namespace ril::route
