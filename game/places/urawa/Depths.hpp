#pragma once
// What the three towers and the two caves share: floors chosen by "start_pos", random battles that
// return to the floor they left, chests (some with a monster), no people and no name plates, and
// the escape spell out to the fifth world map. Each place is its tables in its content file.
#include "game/scenes/place/PlaceData.hpp"

namespace ril::place {

// `escape_entry2` (the second mouth, by "iriguti") is -1 where the place has one way in.
inline PlaceDef depths(const char* class_name, int map_id, int escape_entry, int escape_entry2 = -1) {
    PlaceDef d;
    d.class_name = class_name;
    d.map_id = map_id;
    d.form = Form::Dungeon;
    d.step = StepForm::Battle;
    d.gate = SpellGate::Escape;
    d.escape_target = "Field5";
    d.escape_entry = escape_entry;
    d.escape_entry2 = escape_entry2;
    d.encounters = true;
    d.battle_return = true;
    d.talk_plates = false;
    return d;
}

}  // namespace ril::place
