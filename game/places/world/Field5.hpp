#pragma once
#include "game/scenes/place/PlaceScene.hpp"

namespace ril {

struct Field5cls : place::PlaceRecord {};

// Fifth world map: two parts joined by a cave, snow maps late in the story.
class Field5 : public place::PlaceScene<Field5, Field5cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Field5 lives).
extern Field5cls*& f5;

}  // namespace ril
