#pragma once
#include "game/scenes/place/PlaceScene.hpp"

namespace ril {

struct Field13_5cls : place::PlaceRecord {};

// Third-chapter world map of the sanctuary.
class Field13_5 : public place::PlaceScene<Field13_5, Field13_5cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Field13_5 lives).
extern Field13_5cls*& f13_5;

}  // namespace ril
