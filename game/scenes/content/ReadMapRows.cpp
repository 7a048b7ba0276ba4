// The rows that lay out a place's map: parts, spawns, views, exits, gates, walls and party slots.
#include "game/scenes/content/Reader.hpp"

namespace ril::content {

// A fault does not drop the row: it is reported, and the row is added with what could be read. The
// other rows of this file are kept in the same way.
void Reader::read_part(const Node& r) {
    only(r, {"when", "part", "map", "tmx", "music", "spawn", "map_id", "view_init", "entry_view"}, "parts");
    PartRow p;
    p.line = line_of(r);
    p.when = condition(r["when"]);
    // A row that leaves out its part or map means number 1.
    p.part = number(r["part"], "part", 1);
    p.map = number(r["map"], "map", 1);
    p.tmx = text(r["tmx"], "tmx");
    // Set only when written, so that a row without music or spawn keeps the values a PartRow
    // starts with.
    if (r["music"]) p.music = text(r["music"], "music");
    if (r["spawn"]) p.spawn = number(r["spawn"], "spawn");
    p.map_id = number(r["map_id"], "map_id");
    p.view_init = flag(r["view_init"], "view_init", true);
    p.entry_view = flag(r["entry_view"], "entry_view", false);
    c_.parts.push_back(std::move(p));
}

void Reader::read_spawn(const Node& r) {
    only(r, {"entry", "at", "facing"}, "spawns");
    SpawnDef s;
    s.line = line_of(r);
    // entry: [N, default]: the row of entry N, which every entry without a row is built as.
    if (const Node e = r["entry"]; e && e.IsSequence()) {
        // [3, default] gives a spawn for entry 3 and makes 3 the file's unlisted entry. If several
        // rows say so, the last one read stands.
        if (e.size() != 2 || !e[1].IsScalar() || e[1].Scalar() != "default") error(e, "entry is N, default or [N, default]");
        s.entry = number(e[0], "entry", 0);
        s.unlisted = true;
        c_.unlisted_entry = s.entry;
    } else {
        // A plain "default" gives -1 here, which names no listed entry.
        s.entry = entry(r["entry"]);
    }
    s.at = point(r["at"], "at");
    s.facing = facing(r["facing"]);
    c_.spawns.push_back(s);
}

void Reader::read_view(const Node& r) {
    only(r, {"entry", "offset"}, "views");
    // The view has no point to centre on, so view_on returns the offset as written. Its presence
    // also keeps derive_views from adding a view for the same entry.
    c_.views.push_back({entry(r["entry"]), point(r["offset"], "offset"), line_of(r)});
}

void Reader::read_exit(const Node& r) {
    only(r, {"at", "row", "column", "outside", "box", "to", "entry", "set", "part", "map", "when", "fade", "hides"}, "exits");
    ExitDef e;
    e.line = line_of(r);
    // An exit may have several areas at once: points, row, column, outside and box are all added
    // to the one list.
    read_points(r, e.where);
    if (r["outside"]) e.where.push_back(area(r["outside"], AreaDef::Kind::Outside));
    if (r["box"]) e.where.push_back(area(r["box"], AreaDef::Kind::Box));
    if (e.where.empty()) error(r, "the exit has no area (at, row, column, outside or box)");
    e.to = text(r["to"], "to");
    if (e.to.empty()) error(r, "the exit leads nowhere (to:)");
    // Read as a plain number and not through entry(), so the word "default" has no special meaning
    // here.
    e.entry = number(r["entry"], "entry");
    e.keys = keys(r["set"], "set");
    e.hides = text(r["hides"], "hides");
    e.part = number(r["part"], "part");
    e.map = number(r["map"], "map");
    e.when = condition(r["when"]);
    e.fade = seconds(r["fade"], "fade");
    c_.exits.push_back(std::move(e));
}

// Unlike an exit or a wall, a gate has one place: a single point, or a run along one row or one
// column.
void Reader::read_gate(const Node& r) {
    only(r, {"part", "at", "row", "column", "tile", "open"}, "gates");
    GateDef g;
    g.line = line_of(r);
    g.part = number(r["part"], "part");
    if (r["row"] || r["column"]) {
        g.run = true;
        // When both are written the row is used and the fault below is reported; a point beside a
        // run is reported and not read.
        g.along = r["row"] ? area(r["row"], AreaDef::Kind::Row) : area(r["column"], AreaDef::Kind::Column);
        if (r["at"] || (r["row"] && r["column"])) error(r, "a gate stands at a point, a row or a column");
    } else {
        g.at = point(r["at"], "at");
    }
    g.tile = number(r["tile"], "tile");
    if (g.tile <= 0) error(r, "a gate needs its meta tile (tile:)");
    g.open = condition(r["open"]);
    // The node itself is tested, since the condition read from it does not tell whether one was
    // written.
    if (!r["open"]) error(r, "a gate needs the condition that opens it (open:)");
    c_.gates.push_back(std::move(g));
}

void Reader::read_wall(const Node& r) {
    only(r, {"part", "map", "tmx", "at", "row", "column", "box", "code"}, "walls");
    WallDef w;
    w.line = line_of(r);
    w.part = number(r["part"], "part");
    w.map = number(r["map"], "map");
    // One map name or a list of them; both end up as a list, which stays empty when the field is
    // left out.
    if (const Node t = r["tmx"]) {
        if (t.IsSequence())
            for (const Node& n : t) w.tmx.push_back(text(n, "tmx"));
        else
            w.tmx.push_back(text(t, "tmx"));
    }
    read_points(r, w.where);
    if (r["box"]) w.where.push_back(area(r["box"], AreaDef::Kind::Box));
    if (w.where.empty()) error(r, "the wall has no area (at, row, column or box)");
    // A wall blocks with code 1 unless it says otherwise. 0 is a valid code, so only negative ones
    // are faults.
    w.code = number(r["code"], "code", 1);
    if (w.code < 0) error(r["code"], "code is a tile code (0: a free tile the map must reach)");
    c_.walls.push_back(std::move(w));
}

void Reader::read_slot(const Node& r) {
    only(r, {"slot", "when"}, "party");
    SlotDef d{line_of(r), number(r["slot"], "slot"), condition(r["when"])};
    // Slots count from 1, so 0 is a fault as well as 5.
    if (d.slot < 1 || d.slot > 4) error(r, "slot is 1 to 4");
    c_.party.push_back(std::move(d));
}

}  // namespace ril::content
