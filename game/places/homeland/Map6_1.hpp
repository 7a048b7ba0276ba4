#pragma once
// The north magic square: the hall of the light-magic scholars, its circle room where a holy
// crest turns into its spell, two coloured doors and the stair passage to the west shrine.
// Tables, people, talks and the circle's chain in Map6_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map6_1cls : place::PlaceRecord {};

class Map6_1 : public place::talk::TalkScene<Map6_1, Map6_1cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map6_1 lives).
extern Map6_1cls*& m6_1;

}  // namespace ril
