#pragma once
// Hikawa Shrine, the great shrine's town: an inn, a church, four shops, two locked doors with
// four chests behind each, and the Grand Priest's story conversations. Tables, people, talks,
// the doors' gates and walls, the inn and the fade chain are in Map12_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map12_1cls : place::PlaceRecord {};

class Map12_1 : public place::talk::TalkScene<Map12_1, Map12_1cls> {
public:
    static const place::PlaceDef& data();
    void shop_set(int kind) { talk.shop_set(kind); }
};

// The live build's record (null while no Map12_1 lives).
extern Map12_1cls*& m12_1;

}  // namespace ril
