#pragma once
// Mitsuba Cave, where the kitchen's herb grows. Its floors, chests and the herb are in Map34_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map34_1cls : place::PlaceRecord {};

class Map34_1 : public place::talk::TalkScene<Map34_1, Map34_1cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map34_1 lives).
extern Map34_1cls*& m34_1;

}  // namespace ril
