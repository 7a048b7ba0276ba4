#include "game/scenes/place/ContentTables.hpp"

#include "engine/log.hpp"

namespace ril::place {

const content::PlaceContent& content_of(std::string_view class_name) {
    static const content::PlaceContent none;
    const content::PlaceContent* c = content::place_content(class_name);
    if (!c) {
        engine::log("no content file for %.*s", static_cast<int>(class_name.size()), class_name.data());
        return none;
    }
    for (const std::string& e : c->errors) engine::log("%s", e.c_str());
    return *c;
}

PartChoice choose_part(const content::PlaceContent& c, int start_no) {
    SceneValues v;
    v.entry = v.start = start_no;
    for (const content::PartRow& r : c.parts) {
        if (!r.when.holds(v)) continue;
        PartChoice p;
        p.part = r.part;
        p.map_no = r.map;
        p.tmx = r.tmx;
        p.music = r.music;
        if (r.spawn) p.spawn_entry = *r.spawn;
        p.map_id = r.map_id;
        p.view_init = r.view_init;
        p.entry_view = r.entry_view;
        return p;
    }
    return PartChoice{};
}

namespace {
Area area_of(const content::AreaDef& a) {
    using K = content::AreaDef::Kind;
    Area::Kind k = a.kind == K::Point ? Area::Kind::Point
                   : a.kind == K::Row ? Area::Kind::Row
                   : a.kind == K::Column ? Area::Kind::Column
                   : a.kind == K::Box    ? Area::Kind::Box
                                         : Area::Kind::Outside;
    return Area{k, a.x0, a.x1, a.y0, a.y1};
}
}  // namespace

void apply_content(PlaceDef& def, const content::PlaceContent& c) {
    const content::PlaceContent* cp = &c;
    if (!c.parts.empty()) def.choose_part = [cp](int start_no) { return choose_part(*cp, start_no); };
    def.spawns.clear();
    def.unlisted_entry = c.unlisted_entry;
    for (const content::SpawnDef& s : c.spawns) {
        SpawnRow row{s.entry, {s.at.x, s.at.y}, s.facing};
        if (s.entry < 0) {
            def.spawn_default = row;
            def.has_spawn_default = true;
        } else {
            def.spawns.push_back(row);
        }
    }
    def.named_entries = c.named_entries();
    def.offsets.clear();
    for (const content::ViewDef& v : c.views) {
        if (v.entry < 0)
            def.offset_default = {v.offset.x, v.offset.y};
        else
            def.offsets.push_back({v.entry, {v.offset.x, v.offset.y}});
    }
    def.gates.clear();
    for (const content::GateDef& g : c.gates) {
        GateRow r;
        r.part = g.part;
        r.at = {g.at.x, g.at.y};
        if (g.run) r.along = area_of(g.along);
        r.tile = static_cast<std::uint32_t>(g.tile);
        if (!g.open.empty()) r.open = [o = &g.open](const SceneValues& s) { return o->holds(s); };
        def.gates.push_back(std::move(r));
    }
    def.exits.clear();
    for (const content::ExitDef& e : c.exits) {
        ExitRow r;
        for (const content::AreaDef& a : e.where) r.where.push_back(area_of(a));
        r.same_place = e.to == "self";
        r.target = r.same_place ? nullptr : e.to.c_str();
        r.entry = e.entry;
        for (const content::KeyValue& k : e.keys) r.keys.push_back({k.key.c_str(), k.value});
        r.part = e.part;
        r.map_no = e.map;
        r.fade = static_cast<float>(e.fade);
        r.hides = e.hides;
        if (!e.when.empty()) r.when = [w = &e.when](const SceneValues& s) { return w->holds(s); };
        def.exits.push_back(std::move(r));
    }
    def.walls.clear();
    for (const content::WallDef& w : c.walls) {
        WallRow r;
        r.part = w.part;
        r.map_no = w.map;
        r.tmx = w.tmx;
        r.code = static_cast<std::uint32_t>(w.code);
        for (const content::AreaDef& a : w.where) r.where.push_back(area_of(a));
        def.walls.push_back(std::move(r));
    }
    def.slot_rules.clear();
    for (const content::SlotDef& d : c.party)
        def.slot_rules.push_back({d.slot, [w = &d.when](const SceneValues& s) { return w->holds(s); }});
}

}  // namespace ril::place
