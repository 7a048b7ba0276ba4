#pragma once
// The mall town: a church town with an inn, a church, four shops, twenty people and two hidden
// finds. Its tables and talks are in Map23_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map23_1cls : place::PlaceRecord {};

class Map23_1 : public place::talk::TalkScene<Map23_1, Map23_1cls> {
public:
    static const place::PlaceDef& data();
    void shop_set(int kind) { talk.shop_set(kind); }
};

// The live build's record (null while no Map23_1 lives).
extern Map23_1cls*& m23_1;

}  // namespace ril
