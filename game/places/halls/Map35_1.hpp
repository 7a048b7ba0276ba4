#pragma once
// The game hall of the third chapter: inn and church below, the tables and counters upstairs, a small room. Content in Map35_1.yaml.
#include "game/places/halls/GameHall.hpp"

namespace ril {

struct Map35_1cls : place::PlaceRecord {};

class Map35_1 : public place::talk::TalkScene<Map35_1, Map35_1cls> {
public:
    static const place::PlaceDef& data();

    void shop_set(int kind) { talk.shop_set(kind); }
};

// The live build's record (null while no Map35_1 lives).
extern Map35_1cls*& m35_1;

}  // namespace ril
