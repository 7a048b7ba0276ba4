#pragma once
// The lumberjack's hut: the stage-3 meeting, a free night's rest, and the empty hut of stage 8.
// Tables, people, talks and scripts are in Map3_2.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map3_2cls : place::PlaceRecord {};

class Map3_2 : public place::talk::TalkScene<Map3_2, Map3_2cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map3_2 lives).
extern Map3_2cls*& m3_2;

}  // namespace ril
