#pragma once
// The north cave: two floors of encounters and chests; the innermost holds the pharmacy's herb.
// Tables, people, talks and scripts are in Map5_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map5_1cls : place::PlaceRecord {};

class Map5_1 : public place::talk::TalkScene<Map5_1, Map5_1cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map5_1 lives).
extern Map5_1cls*& m5_1;

}  // namespace ril
