#pragma once
// The forms of a place in C++, for places a test makes up: the same rules a content file's
// `form:` gives (content::place_def_of).
#include "game/scenes/content/Form.hpp"
#include "game/scenes/place/PlaceData.hpp"

namespace ril::place {

inline PlaceDef form_def(const char* class_name, int map_id, const content::FormDef& f) {
    PlaceDef d = content::place_def_of(f);
    d.class_name = class_name;
    d.map_id = map_id;
    return d;
}

inline PlaceDef town(const char* class_name, int map_id) { return form_def(class_name, map_id, {}); }

inline PlaceDef church_town(const char* class_name, int map_id) {
    content::FormDef f;
    f.kind = "church_town";
    return form_def(class_name, map_id, f);
}

// `escape_target` must outlive the definition.
inline PlaceDef dungeon(const char* class_name, int map_id, const char* escape_target, int escape_entry) {
    content::FormDef f;
    f.kind = "dungeon";
    PlaceDef d = form_def(class_name, map_id, f);
    d.escape_target = escape_target;
    d.escape_entry = escape_entry;
    return d;
}

}  // namespace ril::place
