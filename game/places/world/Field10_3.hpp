#pragma once
// The second party's third world map: the coast with the beach cave and the shrine passage.
#include "game/scenes/place/PlaceScene.hpp"

namespace ril {

struct Field10_3cls : place::PlaceRecord {};

class Field10_3 : public place::PlaceScene<Field10_3, Field10_3cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Field10_3 lives).
extern Field10_3cls*& f10_3;

}  // namespace ril
