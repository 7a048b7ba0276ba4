/*
 * Floods outward breadth-first from a start square, and the grid overload passes open_square as
 * the test for squares to enter.
 */
#include "support/reach.hpp"

#include <queue>

namespace testsupport {

std::set<Square> reach(Square from, const std::function<bool(Square)>& free) {
    // The start is never put to `free`, so it is in the result even when blocked.
    std::set<Square> seen{from};
    std::queue<Square> open;
    open.push(from);
    while (!open.empty()) {
        const Square p = open.front();
        open.pop();
        for (Square d : {Square{45, 0}, Square{-45, 0}, Square{0, 45}, Square{0, -45}}) {
            const Square n{p.first + d.first, p.second + d.second};
            if (seen.count(n) || !free(n)) continue;
            // Marked on queueing, so no square is queued twice; the loop ends only if `free`
            // bounds the area.
            seen.insert(n);
            open.push(n);
        }
    }
    return seen;
}

bool open_square(const ril::place::PlaceGrid& g, Square s) {
    ril::place::TileCoord t;
    // A failed tile_at closes the square before `t` is used.
    return g.tile_at(static_cast<float>(s.first), static_cast<float>(s.second), t) && g.meta_gid(t) == 0;
}

std::set<Square> reach(const ril::place::PlaceGrid& g, Square from) {
    return reach(from, [&g](Square s) { return open_square(g, s); });
}

}  // namespace testsupport
