/*
 * Gives callers read-only access to a map definition without needing an instance.
 */
#pragma once
#include "game/scenes/place/PlaceData.hpp"

namespace ril {

class Field12 {
public:
    static const place::PlaceDef& data();
};

}  // namespace ril
