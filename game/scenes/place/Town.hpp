#pragma once
// The forms of a place. A town: the warp spell, the town step, and for a church town the shop and
// church overlays, the inn's yes/no menu and the cover its night fades in, waiting at `cover` (when
// given). A dungeon: random battles that come back to the floor they left, and the escape spell out
// to `escape_entry` of the world map `escape_target`.
#include "game/scenes/place/PlaceData.hpp"

namespace ril::place {

inline PlaceDef town(const char* class_name, int map_id) {
    PlaceDef d;
    d.class_name = class_name;
    d.map_id = map_id;
    d.form = Form::Town;
    d.step = StepForm::Town;
    d.gate = SpellGate::Warp;
    return d;
}

inline PlaceDef church_town(const char* class_name, int map_id) {
    PlaceDef d = town(class_name, map_id);
    d.shop = d.church = true;
    d.yes_no = true;
    d.fade_overlay = true;
    return d;
}

inline PlaceDef church_town(const char* class_name, int map_id, Pos cover) {
    PlaceDef d = church_town(class_name, map_id);
    d.overlay_at = cover;
    return d;
}

inline PlaceDef dungeon(const char* class_name, int map_id, const char* escape_target, int escape_entry) {
    PlaceDef d;
    d.class_name = class_name;
    d.map_id = map_id;
    d.form = Form::Dungeon;
    d.step = StepForm::Battle;
    d.gate = SpellGate::Escape;
    d.escape_target = escape_target;
    d.escape_entry = escape_entry;
    d.encounters = true;
    d.battle_return = true;
    return d;
}

}  // namespace ril::place
