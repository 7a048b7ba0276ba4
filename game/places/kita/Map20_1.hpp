#pragma once
// Midori Cave, the captor's cave: three floors, four chests on the second, and the rescue of
// Loussier on the third at story stage 34. Everything but the form is in Map20_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map20_1cls : place::PlaceRecord {};

class Map20_1 : public place::talk::TalkScene<Map20_1, Map20_1cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map20_1 lives).
extern Map20_1cls*& m20_1;

}  // namespace ril
