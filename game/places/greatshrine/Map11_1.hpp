#pragma once
// Takahana Town, the second region's first town: an inn, a church, four shops and a hidden
// potion. Tables, people, talks and the inn are in Map11_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map11_1cls : place::PlaceRecord {};

class Map11_1 : public place::talk::TalkScene<Map11_1, Map11_1cls> {
public:
    static const place::PlaceDef& data();
    void shop_set(int kind) { talk.shop_set(kind); }
};

// The live build's record (null while no Map11_1 lives).
extern Map11_1cls*& m11_1;

}  // namespace ril
