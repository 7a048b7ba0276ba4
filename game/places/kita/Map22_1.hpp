#pragma once
// The east-west cave: one floor with two mouths onto the third world map, random battles and four
// chests (the last pays, then lets a monster out). Its tables are in Map22_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map22_1cls : place::PlaceRecord {};

class Map22_1 : public place::talk::TalkScene<Map22_1, Map22_1cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map22_1 lives).
extern Map22_1cls*& m22_1;

}  // namespace ril
