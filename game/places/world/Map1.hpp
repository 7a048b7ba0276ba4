#pragma once
// The first town: a village with an item shop, an inn and, down a stair, a church. The saint
// joins the party here. Tables, people, talks and the inn are in Map1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map1cls : place::PlaceRecord {};

class Map1 : public place::talk::TalkScene<Map1, Map1cls> {
public:
    static const place::PlaceDef& data();

    void shop_set(int kind) { talk.shop_set(kind); }
};

// The live build's record (null while no Map1 lives).
extern Map1cls*& m1;

}  // namespace ril
