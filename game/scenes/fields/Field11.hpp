/*
 * Gives callers one static, read-only view of a place definition.
 */
#pragma once
#include "game/scenes/place/PlaceData.hpp"

namespace ril {

class Field11 {
public:
    static const place::PlaceDef& data();
};

}  // namespace ril
