#pragma once
// The game hall of the second world map: the item shop and greeters below, the tables and counters upstairs, the inn. Content in Map16_1.yaml.
#include "game/places/halls/GameHall.hpp"

namespace ril {

struct Map16_1cls : place::PlaceRecord {};

class Map16_1 : public place::talk::TalkScene<Map16_1, Map16_1cls> {
public:
    static const place::PlaceDef& data();

    void shop_set(int kind) { talk.shop_set(kind); }
};

// The live build's record (null while no Map16_1 lives).
extern Map16_1cls*& m16_1;

}  // namespace ril
