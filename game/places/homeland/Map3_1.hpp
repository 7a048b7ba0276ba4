#pragma once
// Lantern Bazaar: four shops, a church, an inn and a partner's coupon. A revival town.
// Tables, people, talks and scripts are in Map3_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map3_1cls : place::PlaceRecord {};

class Map3_1 : public place::talk::TalkScene<Map3_1, Map3_1cls> {
public:
    static const place::PlaceDef& data();
    void shop_set(int kind) { talk.shop_set(kind); }
};

// The live build's record (null while no Map3_1 lives).
extern Map3_1cls*& m3_1;

}  // namespace ril
