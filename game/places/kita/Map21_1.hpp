#pragma once
// The long bridge: a keeper lets the party across for a one-time toll, remembered in "map21flg"
// (the gate then stands open). Its tables and talks are in Map21_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map21_1cls : place::PlaceRecord {};

class Map21_1 : public place::talk::TalkScene<Map21_1, Map21_1cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map21_1 lives).
extern Map21_1cls*& m21_1;

}  // namespace ril
