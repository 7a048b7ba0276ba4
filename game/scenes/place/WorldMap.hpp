#pragma once
// The world-map form of a place: random encounters on "encount"/"topography", battle step, warp
// spell, rebuilt at the battle position with the entry reset on every build, exits that write
// only the keys their row lists.
#include <string>

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/PlaceData.hpp"

namespace ril::place {

inline PlaceDef world_map(const char* class_name, int map_id, const char* music, SpellGate gate = SpellGate::Warp) {
    PlaceDef d;
    d.class_name = class_name;
    d.map_id = map_id;
    d.form = Form::WorldMap;
    d.step = StepForm::Battle;
    d.gate = gate;
    d.encounters = true;
    d.battle_return = true;
    d.view_init_always = true;
    d.exit_writes_start_pos = false;
    d.walk_during_talk = true;
    d.music = music;
    return d;
}

// A world map drawn from one tile map file.
inline std::function<PartChoice(int)> one_part(const char* tmx) {
    return [tmx](int) { return PartChoice{1, 1, tmx}; };
}

// From stage 128 on the first chapter's world lies under snow (map variant 2).
inline bool snow_fallen() { return get_int(stored::story_flg) > 127; }

// Part `part` drawn from "<stem>.tmx", or from "<stem>_snow.tmx" once the snow has fallen.
inline PartChoice snow_part(int part, const std::string& stem) {
    PartChoice c;
    c.part = part;
    c.map_no = snow_fallen() ? 2 : 1;
    c.tmx = stem + (c.map_no == 2 ? "_snow.tmx" : ".tmx");
    return c;
}

// The view offset that centres a start point; the stored rows of each map hold where they differ.
inline Pos centred(Pos p) { return {320 - p.x, 568 - p.y}; }

}  // namespace ril::place
