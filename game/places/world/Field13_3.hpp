#pragma once
#include "game/scenes/place/PlaceScene.hpp"

namespace ril {

struct Field13_3cls : place::PlaceRecord {};

// Third-chapter coast world map.
class Field13_3 : public place::PlaceScene<Field13_3, Field13_3cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Field13_3 lives).
extern Field13_3cls*& f13_3;

}  // namespace ril
