/*
 * Exposes a map's definition as a const reference, with no instance needed.
 */
#pragma once
#include "game/scenes/place/PlaceData.hpp"

namespace ril {

class Field13_4 {
public:
    static const place::PlaceDef& data();
};

}  // namespace ril
