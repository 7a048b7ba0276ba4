/*
 * Turns lists of points, straight runs, doors and open spots into marks on a place's meta grid,
 * and checks a grid against the same lists. tiles() works out the plain closed set, which
 * close_tiles() writes and check_meta() compares. Positions are map coordinates, and
 * PlaceGrid::tile_at() converts them to tiles or reports that they lie outside.
 */
#include "game/scenes/place/ClosedTiles.hpp"

#include <algorithm>

namespace ril::place {

namespace {
bool listed(const std::vector<Pos>& v, Pos p) { return std::find(v.begin(), v.end(), p) != v.end(); }

std::string where(Pos p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// Gives 0 for a position outside the grid, the same value as an open tile; only inside tells the
// two apart.
std::uint32_t meta_at(const PlaceGrid& g, Pos p, bool& inside) {
    TileCoord t;
    inside = g.tile_at(static_cast<float>(p.x), static_cast<float>(p.y), t);
    return inside ? g.meta_gid(t) : 0;
}
}  // namespace

// Expands runs and points into one list without duplicates, in order of first appearance. A spot
// listed as open wins over any run or point that covers it.
std::vector<Pos> ClosedTiles::tiles() const {
    std::vector<Pos> out;
    auto add = [&](Pos p) {
        if (!listed(open, p) && !listed(out, p)) out.push_back(p);
    };
    // The ends of a run may come in either order. Steps count from the lower end, so the upper one
    // is included only if it lies a whole number of kStep away; equal ends give one tile.
    for (const Run& r : runs)
        for (int v = std::min(r.from, r.to); v <= std::max(r.from, r.to); v += kStep)
            add(r.kind == Run::Kind::Row ? Pos{v, r.at} : Pos{r.at, v});
    for (Pos p : points) add(p);
    // Doors come out of the plain set because they carry their own gid and are handled separately.
    std::erase_if(out, [&](Pos p) {
        return std::any_of(doors.begin(), doors.end(), [&](const Door& d) { return d.at == p; });
    });
    return out;
}

// Gathers the named positions and both ends of each run, but not the tiles between. That is enough
// to find outer bounds, and duplicates are kept.
std::vector<Pos> ClosedTiles::extent() const {
    std::vector<Pos> out = points;
    for (const Run& r : runs) {
        out.push_back(r.kind == Run::Kind::Row ? Pos{r.from, r.at} : Pos{r.at, r.from});
        out.push_back(r.kind == Run::Kind::Row ? Pos{r.to, r.at} : Pos{r.at, r.to});
    }
    for (const Door& d : doors) out.push_back(d.at);
    out.insert(out.end(), open.begin(), open.end());
    return out;
}

// Appends without removing duplicates, which tiles() drops later. An open spot from one side also
// cancels a closed tile from the other.
void ClosedTiles::merge(const ClosedTiles& o) {
    points.insert(points.end(), o.points.begin(), o.points.end());
    runs.insert(runs.end(), o.runs.begin(), o.runs.end());
    doors.insert(doors.end(), o.doors.begin(), o.doors.end());
    open.insert(open.end(), o.open.begin(), o.open.end());
}

void close_tiles(PlaceGrid& g, const ClosedTiles& closed) {
    auto put = [&](Pos p, std::uint32_t gid) {
        TileCoord t;
        // Positions outside the grid are skipped without a report.
        if (!g.tile_at(static_cast<float>(p.x), static_cast<float>(p.y), t)) return;
        // Rows are stored one after another: with width 10, tile (3, 2) is at index 2 * 10 + 3 =
        // 23.
        g.meta[static_cast<std::size_t>(t.y) * static_cast<std::size_t>(g.width) + static_cast<std::size_t>(t.x)] = gid;
    };
    // Plain closed tiles get gid 1. Open spots are not written at all, so they keep whatever value
    // the grid already had.
    for (Pos p : closed.tiles()) put(p, 1);
    for (const auto& d : closed.doors) put(d.at, d.gid);
}

// Returns one message per mismatch, so an empty list means the grid agrees. A plain closed tile
// passes with any nonzero value, while a door must hold exactly its own gid.
std::vector<std::string> check_meta(const PlaceGrid& g, const ClosedTiles& closed) {
    std::vector<std::string> faults;
    bool inside = false;
    for (Pos p : closed.tiles())
        if (meta_at(g, p, inside) == 0) faults.push_back(where(p) + " should be closed");
    for (Pos p : closed.open)
        if (meta_at(g, p, inside) != 0) faults.push_back(where(p) + " should be open");
    for (const auto& d : closed.doors) {
        std::uint32_t gid = meta_at(g, d.at, inside);
        if (gid != d.gid)
            faults.push_back(where(d.at) + " should be door " + std::to_string(d.gid) + ", is " + std::to_string(gid));
    }
    return faults;
}

}  // namespace ril::place
