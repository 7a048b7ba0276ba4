#pragma once
#include "game/scenes/place/PlaceScene.hpp"

namespace ril {

struct Field13_4cls : place::PlaceRecord {};

// Third-chapter world map in two parts on either side of the water park town.
class Field13_4 : public place::PlaceScene<Field13_4, Field13_4cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Field13_4 lives).
extern Field13_4cls*& f13_4;

}  // namespace ril
