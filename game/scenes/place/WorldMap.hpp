#pragma once
// The world-map form of a place: random encounters on "encount"/"topography", battle step, warp
// spell, rebuilt at the battle position with the entry reset on every build, exits that write
// only the keys their row lists.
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

// The view offset that centres a start point; the stored rows of each map hold where they differ.
inline Pos centred(Pos p) { return {320 - p.x, 568 - p.y}; }

}  // namespace ril::place
