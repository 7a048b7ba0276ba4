#pragma once
#include "game/scenes/place/PlaceScene.hpp"

namespace ril {

struct Field13_2cls : place::PlaceRecord {};

// Third-chapter world map of the barrier, the south tower and the game hall.
class Field13_2 : public place::PlaceScene<Field13_2, Field13_2cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Field13_2 lives).
extern Field13_2cls*& f13_2;

}  // namespace ril
