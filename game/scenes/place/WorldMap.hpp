#pragma once
// The world-map form of a place in C++, for places a test makes up (the content file's
// `form: {kind: world_map}`).
#include <functional>

#include "game/scenes/place/Town.hpp"

namespace ril::place {

inline PlaceDef world_map(const char* class_name, int map_id, const char* music, SpellGate gate = SpellGate::Warp) {
    content::FormDef f;
    f.kind = "world_map";
    f.music = music;
    PlaceDef d = form_def(class_name, map_id, f);
    d.gate = gate;
    return d;
}

// A world map drawn from one tile map file.
inline std::function<PartChoice(int)> one_part(const char* tmx) {
    return [tmx](int) { return PartChoice{1, 1, tmx}; };
}

}  // namespace ril::place
