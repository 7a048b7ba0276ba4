#pragma once
#include "game/scenes/place/PlaceScene.hpp"

namespace ril {

struct Field11cls : place::PlaceRecord {};

// Shrine-country world map in two tile maps; the entry picks the map and its exits.
class Field11 : public place::PlaceScene<Field11, Field11cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Field11 lives).
extern Field11cls*& f11;

}  // namespace ril
