#pragma once
// What the four game halls share in their shells: a town with the counter overlay (the money
// display under it), the yes/no menu and the inn's cover. Their tables, people, talks and inn
// are their content files; the table talks, counters and inn come from shared/GameHall.yaml.
#include <initializer_list>

#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril::halls {

// The hall's form; `overlays` is its stacking order, lowest first; `plates`: some line names a
// speaker (name plate, portraits, voice button).
place::PlaceDef game_hall(const char* class_name, int map_id, std::initializer_list<place::Overlay> overlays,
                          bool plates = false);

}  // namespace ril::halls
