/*
 * Finds a class's content and copies its tables into a PlaceDef. The part chooser that
 * apply_content leaves in the definition keeps a pointer to the content and reads it whenever it
 * is called, so the content must outlive the definition.
 */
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
    // Only these two are set, so a condition on any other value sees its default.
    v.entry = v.start = start_no;
    for (const content::PartRow& r : c.parts)
        if (r.when.holds(v)) return r;
    return PartChoice{};
}

void apply_content(PlaceDef& def, const content::PlaceContent& c) {
    const content::PlaceContent* cp = &c;
    if (!c.parts.empty()) def.choose_part = [cp](int start_no) { return choose_part(*cp, start_no); };
    def.spawns.clear();
    def.unlisted_entry = c.unlisted_entry;
    for (const content::SpawnDef& s : c.spawns) {
        // A negative entry marks the default row, which stays out of the list: entries 0, 3 and -1
        // give two spawns and one default. A later negative row replaces an earlier one.
        if (s.entry < 0) {
            def.spawn_default = s;
            def.has_spawn_default = true;
        } else {
            def.spawns.push_back(s);
        }
    }
    def.named_entries = c.named_entries();
    def.offsets.clear();
    for (const content::ViewDef& v : c.views) {
        if (v.entry < 0) {
            def.offset_default = v.offset;
            def.default_centred_on = v.centred_on;
        } else
            def.offsets.push_back(v);
    }
    def.gates = c.gates;
    def.exits = c.exits;
    def.walls = c.walls;
    def.slot_rules = c.party;
}

}  // namespace ril::place
