#pragma once
#include "game/scenes/place/PlaceData.hpp"

namespace ril {

// Fifth world map: two parts joined by a cave, snow maps late in the story.
class Field5 {
public:
    static const place::PlaceDef& data();
};

}  // namespace ril
