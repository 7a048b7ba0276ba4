#include "game/scenes/place/PlaceGrid.hpp"

#include <algorithm>
#include <climits>
#include <string>

#include "game/core/registry/PlaceCatalogue.hpp"

namespace ril::place {

bool PlaceGrid::tile_at(float x, float y, TileCoord& out) const {
    if (tile_width <= 0 || tile_height <= 0) return false;
    float fx = (x - static_cast<float>(origin_x)) / static_cast<float>(tile_width);
    float fy = (static_cast<float>(origin_y) + pixel_height() - y) / static_cast<float>(tile_height);
    // Outside the map there is no tile to stand on: truncation would fold a point just left of
    // or above the map onto the edge tiles.
    if (fx < 0 || fy < 0 || fx >= static_cast<float>(width) || fy >= static_cast<float>(height)) return false;
    out = {static_cast<int>(fx), static_cast<int>(fy)};
    return true;
}

std::uint32_t PlaceGrid::gid(const std::vector<std::uint32_t>& layer, int w, int h, TileCoord t) {
    if (t.x < 0 || t.y < 0 || t.x >= w || t.y >= h) return 0;
    std::size_t i = static_cast<std::size_t>(t.y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(t.x);
    return i < layer.size() ? (layer[i] & 0x1FFFFFFFu) : 0;
}

std::vector<Pos> named_points(const PlaceDef& def) {
    std::vector<Pos> pts;
    pts.push_back(def.spawn_default.at);
    for (const auto& s : def.spawns) pts.push_back(s.at);
    for (const auto& g : def.gates)
        if (!g.run) pts.push_back(g.at);  // a run lies across the map the other points make
    for (const auto& e : def.exits)
        for (const auto& a : e.where) {
            if (a.kind == Area::Kind::Outside) {
                // The exit lies beyond the box: the map reaches a step past each bounded side, at
                // the middle of the other bounds, or at the default spawn where they are open.
                auto bounded = [](int v) { return v > -kNoLimit && v < kNoLimit; };
                auto across = [&](int lo, int hi, int spawn) {
                    if (bounded(lo) && bounded(hi)) return lo / 2 + hi / 2;
                    return bounded(lo) ? lo : bounded(hi) ? hi : spawn;
                };
                const int mid_x = across(a.x0, a.x1, def.spawn_default.at.x);
                const int mid_y = across(a.y0, a.y1, def.spawn_default.at.y);
                if (bounded(a.x0)) pts.push_back({a.x0 - kStep, mid_y});
                if (bounded(a.x1)) pts.push_back({a.x1 + kStep, mid_y});
                if (bounded(a.y0)) pts.push_back({mid_x, a.y0 - kStep});
                if (bounded(a.y1)) pts.push_back({mid_x, a.y1 + kStep});
                continue;
            }
            // Open-ended runs ("x at most 2362") cover only their bounded end.
            area_ends(a, pts);
        }
    return pts;
}

PlaceGrid placeholder_grid(const std::vector<Pos>& points) {
    // Tiles counted from the scene's 0 point: x in column floor(x / 45); a point at y = 45m
    // stands in row m - 1 from the bottom (a tile holds the y in (45(m-1), 45m]).
    auto floor_div = [](int v) { return v >= 0 ? v / kStep : -((-v + kStep - 1) / kStep); };
    int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        int c = floor_div(points[i].x);
        int r = -floor_div(-points[i].y) - 1;
        if (i == 0) {
            c0 = c1 = c;
            r0 = r1 = r;
        }
        c0 = std::min(c0, c), c1 = std::max(c1, c);
        r0 = std::min(r0, r), r1 = std::max(r1, r);
    }
    // Two free tiles beyond the outermost points, then the wall; the map starts at the scene's
    // 0 point unless a point lies too near it.
    constexpr int kBeyond = 3, kMinWidth = 15, kMinHeight = 26;
    int left = 0, bottom = 0, right = kMinWidth - 1, top = kMinHeight - 1;
    if (!points.empty()) {
        left = std::min(0, c0 - kBeyond);
        bottom = std::min(0, r0 - kBeyond);
        right = std::max(c1 + kBeyond, left + kMinWidth - 1);
        top = std::max(r1 + kBeyond, bottom + kMinHeight - 1);
    }
    PlaceGrid g;
    g.width = right - left + 1;
    g.height = top - bottom + 1;
    g.origin_x = left * kStep;
    g.origin_y = bottom * kStep;
    g.placeholder = true;
    std::size_t n = static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height);
    g.meta.assign(n, 0);
    g.encount.assign(n, 0);
    g.topography.assign(n, 0);
    for (int x = 0; x < g.width; ++x) {
        g.meta[static_cast<std::size_t>(x)] = 1;
        g.meta[static_cast<std::size_t>(g.height - 1) * g.width + x] = 1;
    }
    for (int y = 0; y < g.height; ++y) {
        g.meta[static_cast<std::size_t>(y) * g.width] = 1;
        g.meta[static_cast<std::size_t>(y) * g.width + g.width - 1] = 1;
    }
    return g;
}

namespace {
constexpr std::uint32_t kUncovered = UINT32_MAX;

std::size_t square_index(const PlaceGrid& g, int cx, int ry) {
    return static_cast<std::size_t>(ry) * static_cast<std::size_t>(g.width) + static_cast<std::size_t>(cx);
}

// Calls `fn(cx, ry)` for each square an area covers: a point the square it lies in, the others
// every square whose leader point they hold.
template <class Fn>
void each_square(const PlaceGrid& g, const Area& a, Fn fn) {
    if (a.kind == Area::Kind::Point) {
        TileCoord t;
        if (g.tile_at(static_cast<float>(a.x0), static_cast<float>(a.y0), t)) fn(t.x, t.y);
        return;
    }
    for (int ry = 0; ry < g.height; ++ry)
        for (int cx = 0; cx < g.width; ++cx) {
            Pos p = square_point(g, cx, ry);
            if (a.contains(static_cast<float>(p.x), static_cast<float>(p.y))) fn(cx, ry);
        }
}

// The code each square takes from the walls, kUncovered where no row covers it.
std::vector<std::uint32_t> wall_codes(const PlaceGrid& g, const std::vector<WallRow>& walls) {
    std::vector<std::uint32_t> codes(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height), kUncovered);
    for (const WallRow& w : walls)
        for (const Area& a : w.where)
            each_square(g, a, [&](int cx, int ry) {
                codes[square_index(g, cx, ry)] = static_cast<std::uint32_t>(w.code);
            });
    return codes;
}
}  // namespace

Pos square_point(const PlaceGrid& g, int cx, int ry) {
    // The leader's point on a square: the middle of its column, the top of its row.
    return {g.origin_x + cx * g.tile_width + g.tile_width / 2,
            g.origin_y + g.height * g.tile_height - ry * g.tile_height};
}

void area_ends(const Area& a, std::vector<Pos>& out) {
    if (a.x0 > -kNoLimit && a.y0 > -kNoLimit) out.push_back({a.x0, a.y0});
    if (a.x1 < kNoLimit && a.y1 < kNoLimit) out.push_back({a.x1, a.y1});
}

void put_walls(PlaceGrid& g, const std::vector<WallRow>& walls) {
    std::vector<std::uint32_t> codes = wall_codes(g, walls);
    // The ring stays: the party never walks off the map.
    for (int ry = 1; ry + 1 < g.height; ++ry)
        for (int cx = 1; cx + 1 < g.width; ++cx) {
            std::size_t i = static_cast<std::size_t>(ry) * static_cast<std::size_t>(g.width) + static_cast<std::size_t>(cx);
            if (codes[i] != kUncovered) g.meta[i] = codes[i];
        }
}

std::vector<std::string> wall_faults(const PlaceGrid& g, const std::vector<WallRow>& walls) {
    std::vector<std::uint32_t> codes = wall_codes(g, walls);
    std::vector<std::string> faults;
    for (int ry = 0; ry < g.height; ++ry)
        for (int cx = 0; cx < g.width; ++cx) {
            std::uint32_t want = codes[static_cast<std::size_t>(ry) * static_cast<std::size_t>(g.width) + static_cast<std::size_t>(cx)];
            if (want == kUncovered) continue;
            std::uint32_t is = g.meta_gid({cx, ry});
            Pos p = square_point(g, cx, ry);
            std::string where = "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
            if (want == 1 && is == 0) faults.push_back(where + " should be closed");
            else if (want == 0 && is != 0) faults.push_back(where + " should be open");
            else if (want > 1 && is != want)
                faults.push_back(where + " should be tile " + std::to_string(want) + ", is " + std::to_string(is));
        }
    return faults;
}

PlaceGrid placeholder_grid(const PlaceDef& def) { return placeholder_grid(named_points(def)); }

FloorKind floor_kind(std::string_view class_name, Form form) {
    static const std::pair<const char*, FloorKind> classes[] = {
        {"Map2_1", FloorKind::Castle},   {"Map9_1", FloorKind::Castle},   {"Map18_1", FloorKind::Castle},
        {"Map25_1", FloorKind::Castle},  {"Map27_1", FloorKind::Castle},  {"Map43_1", FloorKind::Castle},
        {"Map13_1", FloorKind::Tower},
        {"Map30_1", FloorKind::Tower},   {"Map30_2", FloorKind::Tower},   {"Map30_3", FloorKind::Tower},
        {"Map1", FloorKind::Shrine},     {"Map3_2", FloorKind::Shrine},   {"Map6_1", FloorKind::Shrine},
        {"Map10_1", FloorKind::Shrine},  {"Map12_1", FloorKind::Shrine},  {"Map14_1", FloorKind::Shrine},
        {"Map18_3", FloorKind::Shrine},  {"Map19_1", FloorKind::Shrine},  {"Map23_1", FloorKind::Shrine},
        {"Map26_1", FloorKind::Shrine},  {"Map28_1", FloorKind::Shrine},  {"Map116_1", FloorKind::Shrine},
        // Caves are dungeons by their form too; named here so a world map's door to one shows it.
        {"Map4", FloorKind::Cave},       {"Map5_1", FloorKind::Cave},     {"Map7_1", FloorKind::Cave},
        {"Map17_1", FloorKind::Cave},    {"Map20_1", FloorKind::Cave},    {"Map22_1", FloorKind::Cave},
        {"Map32_1", FloorKind::Cave},    {"Map33_1", FloorKind::Cave},    {"Map34_1", FloorKind::Cave},
    };
    for (const auto& [name, kind] : classes)
        if (class_name == name) return kind;
    if (form == Form::WorldMap) return FloorKind::World;
    // The colosseum and the game halls are stone buildings; the great shrine's region is holy ground.
    if (find_place(class_name)) {
        const std::string_view region = place_region(class_name);
        if (region == "colosseum" || region == "halls") return FloorKind::Castle;
        if (region == "greatshrine") return FloorKind::Shrine;
    }
    return form == Form::Dungeon ? FloorKind::Cave : FloorKind::Town;
}

FloorKind floor_kind(const PlaceDef& def) { return floor_kind(def.class_name, def.form); }

std::string floor_picture(FloorKind kind) {
    static const char* names[] = {"town", "castle", "cave", "tower", "shrine", "world"};
    return std::string("ground_") + names[static_cast<int>(kind)] + ".png";
}

namespace {
constexpr std::uint32_t kFloor = 1, kWall = 2, kRoad = 3, kStairs = 4, kDoorway = 5;
constexpr std::uint32_t kForest = 2, kMountain = 3, kWater = 4, kTown = 5, kCave = 6, kCastle = 7;

// A world map: hills on the ring, the sea along its foot, woods just inside; a door mark on each
// exit's point by what lies behind it (another world map's edge needs none).
void world_tiles(const PlaceGrid& g, const PlaceDef& def, std::vector<std::uint32_t>& t) {
    const std::size_t w = static_cast<std::size_t>(g.width), h = static_cast<std::size_t>(g.height);
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            std::size_t i = y * w + x;
            if (g.meta[i] != 0) {
                t[i] = y + 1 == h ? kWater : kMountain;
            } else if (x == 1 || y == 1 || x + 2 == w || y + 2 == h) {
                t[i] = kForest;  // clear of every point
            }
        }
    for (const ExitRow& e : def.exits) {
        if (e.same_place() || e.to.rfind("Field", 0) == 0) continue;
        FloorKind k = floor_kind(e.to, Form::Town);
        std::uint32_t mark = k == FloorKind::Cave || k == FloorKind::Tower ? kCave
                             : k == FloorKind::Castle || k == FloorKind::Shrine ? kCastle
                                                                                : kTown;
        for (const Area& a : e.where)
            if (a.kind == Area::Kind::Point) each_square(g, a, [&](int cx, int ry) { t[square_index(g, cx, ry)] = mark; });
    }
}
}  // namespace

std::vector<std::uint32_t> floor_tiles(const PlaceGrid& g, const PlaceDef& def, const FloorMarks& marks) {
    std::vector<std::uint32_t> t(g.meta.size());
    for (std::size_t i = 0; i < g.meta.size(); ++i) t[i] = g.meta[i] != 0 ? kWall : kFloor;
    if (def.form == Form::WorldMap) {
        world_tiles(g, def, t);
        return t;
    }
    // Whoever stands on a square closes it, but the square is floor.
    for (Pos p : marks.standing)
        each_square(g, Area::at(p.x, p.y), [&](int cx, int ry) { t[square_index(g, cx, ry)] = kFloor; });
    // Stairs to another floor of the place, a doorway out of it, a road where the way out is all
    // beyond a line (a gate, an open edge), on the exit's threshold: each free square it holds that
    // a free square outside it leads into (a gate's gap, not the land beyond).
    std::vector<bool> held(t.size());
    for (const ExitRow& e : def.exits) {
        if ((e.part != 0 && e.part != marks.part) || (e.map != 0 && e.map != marks.map)) continue;
        std::fill(held.begin(), held.end(), false);
        bool beyond = false;
        for (const Area& a : e.where) {
            each_square(g, a, [&](int cx, int ry) { held[square_index(g, cx, ry)] = true; });
            beyond = beyond || a.kind == Area::Kind::Outside;
        }
        const std::uint32_t mark = e.same_place() ? kStairs : beyond ? kRoad : kDoorway;
        auto free_outside = [&](int cx, int ry) {
            return cx >= 0 && ry >= 0 && cx < g.width && ry < g.height && !held[square_index(g, cx, ry)] &&
                   g.meta_gid({cx, ry}) == 0;
        };
        for (int ry = 0; ry < g.height; ++ry)
            for (int cx = 0; cx < g.width; ++cx)
                if (held[square_index(g, cx, ry)] && g.meta_gid({cx, ry}) == 0 &&
                    (free_outside(cx - 1, ry) || free_outside(cx + 1, ry) || free_outside(cx, ry - 1) || free_outside(cx, ry + 1)))
                    t[square_index(g, cx, ry)] = mark;
    }
    return t;
}

Ground floor_ground(const PlaceGrid& g, const PlaceDef& def, const FloorMarks& marks) {
    std::vector<std::uint32_t> inside = floor_tiles(g, def, marks);
    Ground out;
    out.width = g.width + 2 * kGroundMarginX;
    out.height = g.height + 2 * kGroundMarginY;
    out.tiles.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    // Beyond the edge the ring goes on: each square there takes the tile of the nearest ring square.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const int cx = std::clamp(x - kGroundMarginX, 0, g.width - 1), ry = std::clamp(y - kGroundMarginY, 0, g.height - 1);
            out.tiles[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(x)] =
                inside[static_cast<std::size_t>(ry) * static_cast<std::size_t>(g.width) + static_cast<std::size_t>(cx)];
        }
    return out;
}

MapSize map_size(const PlaceGrid& grid) {
    if (grid.placeholder) return {};
    return {grid.pixel_width(), grid.pixel_height()};
}

ViewPoint camera_view(const PlaceGrid& grid, float px, float py) {
    float ox = static_cast<float>(grid.origin_x), oy = static_cast<float>(grid.origin_y);
    ViewPoint v = camera_view(px - ox, py - oy, grid.pixel_width(), grid.pixel_height());
    return {v.x - ox, v.y - oy};
}

const SpawnRow& spawn_row(const PlaceDef& def, int entry) {
    for (const auto& r : def.spawns)
        if (r.entry == entry) return r;
    return def.spawn_default;
}

bool defines_entry(const PlaceDef& def, int entry, bool listed) {
    if (entry < 0) return false;
    if (def.factory_entries > 0) return entry < def.factory_entries;
    if ((!listed && def.unlisted_entry >= 0) || entry == def.unlisted_entry || (entry == 0 && def.has_spawn_default))
        return true;
    for (const auto& r : def.spawns)
        if (r.entry == entry) return true;
    for (const auto& [lo, hi] : def.named_entries)
        if (entry >= lo && entry <= hi) return true;
    return false;
}

std::string entries_text(const PlaceDef& def, bool only_listed) {
    if (def.factory_entries > 0) return "0-" + std::to_string(def.factory_entries - 1);
    if (!only_listed && def.unlisted_entry >= 0) return "any";
    std::vector<int> listed;
    if (def.has_spawn_default) listed.push_back(0);
    if (def.unlisted_entry >= 0) listed.push_back(def.unlisted_entry);
    for (const auto& r : def.spawns) listed.push_back(r.entry);
    for (const auto& [lo, hi] : def.named_entries)
        for (int e = std::max(lo, 0); e <= hi && e - lo < 100; ++e) listed.push_back(e);
    std::sort(listed.begin(), listed.end());
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    std::string out;
    for (int e : listed) out += (out.empty() ? "" : " ") + std::to_string(e);
    return out.empty() ? "none" : out;
}

Pos entry_offset(const PlaceDef& def, int entry, MapSize map) {
    for (const auto& r : def.offsets)
        if (r.entry == entry) return content::view_on(r, map);
    return content::view_on({-1, def.offset_default, 0, def.default_centred_on}, map);
}

const ExitRow* find_exit(const PlaceDef& def, int part, int map_no, float x, float y, const SceneValues& scene) {
    for (const auto& e : def.exits) {
        if (e.part != 0 && e.part != part) continue;
        if (e.map != 0 && e.map != map_no) continue;
        if (!e.when.holds(scene)) continue;
        for (const auto& a : e.where)
            if (a.contains(x, y)) return &e;
    }
    return nullptr;
}

}  // namespace ril::place

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/tilemap_data.hpp"

namespace ril::place {

PlaceGrid grid_of(const engine::TileMapData& map) {
    PlaceGrid g;
    g.width = map.width;
    g.height = map.height;
    g.tile_width = map.tile_width;
    g.tile_height = map.tile_height;
    auto take = [&](const char* name, std::vector<std::uint32_t>& out) {
        if (const auto* l = map.layer(name)) out = l->gids;
    };
    take("meta", g.meta);
    take("encount", g.encount);
    take("topography", g.topography);
    return g;
}

std::optional<PlaceGrid> load_place_grid(const std::string& tmx) {
    auto path = engine::find_asset(tmx);
    if (!path) return std::nullopt;
    std::string error;
    auto map = engine::load_tmx(*path, &error);
    if (!map) {
        engine::notice("%s: %s", tmx.c_str(), error.c_str());
        return std::nullopt;
    }
    return grid_of(*map);
}

}  // namespace ril::place
