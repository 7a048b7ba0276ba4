#pragma once
#include "game/scenes/place/PlaceScene.hpp"

namespace ril {

struct Field13_1cls : place::PlaceRecord {};

// Third-chapter world map with the way to the check-in shrine.
class Field13_1 : public place::PlaceScene<Field13_1, Field13_1cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Field13_1 lives).
extern Field13_1cls*& f13_1;

}  // namespace ril
