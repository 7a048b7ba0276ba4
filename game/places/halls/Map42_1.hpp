#pragma once
// The game hall of the sixth world map: inn and church below, the tables and counters upstairs. Content in Map42_1.yaml.
#include "game/places/halls/GameHall.hpp"

namespace ril {

struct Map42_1cls : place::PlaceRecord {};

class Map42_1 : public place::talk::TalkScene<Map42_1, Map42_1cls> {
public:
    static const place::PlaceDef& data();

    void shop_set(int kind) { talk.shop_set(kind); }
};

// The live build's record (null while no Map42_1 lives).
extern Map42_1cls*& m42_1;

}  // namespace ril
