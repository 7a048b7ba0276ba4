#pragma once
// The rows of a place's tables that the place pattern walks as they are read: parts, points,
// areas, spawns, views, walls, exits, gates, party slots and the form's cover. One shape each, so
// that no table is copied on its way in.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Camera.hpp"
#include "game/scenes/content/Expr.hpp"

namespace ril::content {

// A stored key an exit or an effect writes.
struct KeyValue {
    std::string key;
    int value = 0;
    std::string from;  // set: the stored key whose value is written instead of `value`
    KeyValue() = default;
    KeyValue(std::string k, int v, std::string f = {}) : key(std::move(k)), value(v), from(std::move(f)) {}
    bool operator==(const KeyValue&) const = default;
};

// One row of the part chooser: while `when` holds for the entry, the build shows this tile map,
// part and map variant, with the row's music, spawn row and map id. A class that decides the part
// by its own state makes one the same way. The first three come first so a test's chooser can say
// {1, 1, "tiny.tmx"}.
struct PartRow {
    int part = 1, map = 1;
    std::string tmx;
    // The music of the build: unset plays the form's `music`; "" keeps what plays, "0" stops it.
    std::optional<std::string> music = std::nullopt;
    std::optional<int> spawn = std::nullopt;  // the spawn row to start at; unset: the row of "start_pos"
    int map_id = 0;  // 0: the place's map id (what view_init writes to "lastmap")
    // false: the build leaves "lastmap" and the entry keys as the previous scene left them.
    bool view_init = true;
    // true: the view is the opener's entry's even where `spawn` picks another start (a place
    // whose start follows the story alone).
    bool entry_view = false;
    Expr when{};  // empty: always
    int line = 0;
    bool operator==(const PartRow&) const = default;
};

// A point of the tile map in whole points (x to the right, y upwards).
struct Point2 {
    int x = 0, y = 0;
    bool operator==(const Point2&) const = default;
};

// The full-screen cover a place makes: its picture and where it waits clear until an effect fades
// it; while `shown` holds at the build it stands shown from the start (a backdrop under it, a
// picture a chain pans), at `shown_at` where that is given; drawn at `z` among the layer's nodes
// (with the window's z, above it, as most places have it).
struct CoverDef {
    std::string picture = "area17.jpg";
    std::optional<Point2> at;
    Expr shown;  // empty: clear at every build
    std::optional<Point2> shown_at;
    int z = 6;
    bool operator==(const CoverDef&) const = default;
};

// Where a leader position matches: one point, a run of x on one row, a run of y on one column,
// a box, or anywhere outside a box. Bounds are inclusive.
struct AreaDef {
    enum class Kind { Point, Row, Column, Outside, Box } kind = Kind::Point;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool operator==(const AreaDef&) const = default;

    static AreaDef at(int x, int y) { return {Kind::Point, x, x, y, y}; }
    // x from x0 to x1 on row y.
    static AreaDef row(int x0, int x1, int y) { return {Kind::Row, x0, x1, y, y}; }
    // y from y0 to y1 on column x.
    static AreaDef column(int y0, int y1, int x) { return {Kind::Column, x, x, y0, y1}; }
    static AreaDef outside(int x0, int x1, int y0, int y1) { return {Kind::Outside, x0, x1, y0, y1}; }

    bool contains(float px, float py) const {
        if (kind == Kind::Outside) return px < x0 || px > x1 || py < y0 || py > y1;
        return px >= x0 && px <= x1 && py >= y0 && py <= y1;
    }
};

// "start_pos" → start point and facing; entry -1 is the default row (never looked up).
struct SpawnDef {
    int entry = -1;
    Point2 at;
    int facing = 1;
    bool unlisted = false;  // entry: [N, default]: every entry without a row is built as entry N
    int line = 0;
    bool operator==(const SpawnDef&) const = default;
};

struct ViewDef {
    int entry = -1;
    Point2 offset;
    int line = 0;
    // A view no row gives: the one that centres this point (the entry's spawn), clamped to the
    // map it is built on; `offset` is that view where the map's size is unknown.
    std::optional<Point2> centred_on = std::nullopt;
    bool operator==(const ViewDef&) const = default;
};

// The layer's offset a view row gives on a map: a written one as it is written, a default one
// clamped to the map's edges by the camera's rule.
Point2 view_on(const ViewDef& v, MapSize map = {});

// Tiles of "meta" a generated map carries (the layout's walls where the tile map file is
// missing; code 0 a free tile the map must reach). A loaded map is checked against them.
struct WallDef {
    std::vector<AreaDef> where;
    int part = 0, map = 0;         // 0: every part, every variant
    std::vector<std::string> tmx;  // empty: every tile map file
    int code = 1;
    int line = 0;
    bool operator==(const WallDef&) const = default;

    bool applies(int p, int m, const std::string& file) const {
        return (part == 0 || part == p) && (map == 0 || map == m) &&
               (tmx.empty() || std::find(tmx.begin(), tmx.end(), file) != tmx.end());
    }
};

// One exit. The first row whose part, map variant, condition and area all match fires.
struct ExitDef {
    int line = 0;
    std::vector<AreaDef> where;
    std::string to;  // a class, or "self" for a change of part (map_change(entry))
    int entry = 0;
    std::vector<KeyValue> keys;  // written (then flushed) before the target is built
    int part = 0, map = 0;       // 0: any part, any map variant
    Expr when;                   // empty: always
    double fade = 0;  // seconds; 0: the usual
    std::string hides;  // a tile-map layer put away as the exit fires (a door that opens)
    bool operator==(const ExitDef&) const = default;

    bool same_place() const { return to == "self"; }
};

// A story gate on the "meta" layer: a wall tile `tile` at `at` that lets the party pass while
// `open` holds (a locked door once its key is set, a barrier, a guard's blocking tile). The
// generated map (when the tile map is missing) places the tile, so the gate holds there too.
struct GateDef {
    int line = 0;
    int part = 0;
    Point2 at;
    // A run of tiles instead of one (a closed gate across a bridge): `at` to `to` on one row or
    // column, an open end reaching the map's edge.
    bool run = false;
    AreaDef along;
    int tile = 0;
    Expr open;  // empty: never opens
    bool operator==(const GateDef&) const = default;

    bool opens(const SceneValues& scene) const { return !open.empty() && open.holds(scene); }
};

// A party slot (1-4) shown only while `when` holds, on top of the party-size rule.
struct SlotDef {
    int line = 0;
    int slot = 0;
    Expr when;
    bool operator==(const SlotDef&) const = default;
};

}  // namespace ril::content
