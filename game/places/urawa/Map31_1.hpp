#pragma once
// Musashi Urawa: the fifth world map's town and its building behind the red door, its people by
// layout and the Holy Stone talk of stage 50. Tables, people and talks are in Map31_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map31_1cls : place::PlaceRecord {};

class Map31_1 : public place::talk::TalkScene<Map31_1, Map31_1cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map31_1 lives).
extern Map31_1cls*& m31_1;

}  // namespace ril
