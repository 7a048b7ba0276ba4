#pragma once
// Bonsai Village: shops, church and inn, and the guarded passage to the bonus cave's stairs.
// Tables, people, talks and scripts are in Map8_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map8_1cls : place::PlaceRecord {};

class Map8_1 : public place::talk::TalkScene<Map8_1, Map8_1cls> {
public:
    static const place::PlaceDef& data();
    void shop_set(int kind) { talk.shop_set(kind); }
};

// The live build's record (null while no Map8_1 lives).
extern Map8_1cls*& m8_1;

}  // namespace ril
