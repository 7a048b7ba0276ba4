#pragma once
#include "game/scenes/place/PlaceScene.hpp"

namespace ril {

struct Field12cls : place::PlaceRecord {};

// Second shrine-country world map.
class Field12 : public place::PlaceScene<Field12, Field12cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Field12 lives).
extern Field12cls*& f12;

}  // namespace ril
