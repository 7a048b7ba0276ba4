#pragma once
// What the three towers and the two caves share: floors chosen by "start_pos", random battles that
// return to the floor they left, chests (some with a monster), no people and no name plates, and
// the escape spell out to the fifth world map. Each place is its tables in its content file.
#include "game/scenes/place/Town.hpp"

namespace ril::place {

// `escape_entry2` (the second mouth, by "iriguti") is -1 where the place has one way in.
inline PlaceDef depths(const char* class_name, int map_id, int escape_entry, int escape_entry2 = -1) {
    PlaceDef d = dungeon(class_name, map_id, "Field5", escape_entry);
    d.escape_entry2 = escape_entry2;
    d.talk_plates = false;
    return d;
}

}  // namespace ril::place
