#pragma once
// Ril Cave: three floors with random battles, five chests (one holds a monster), the blue door
// and the camp of the cave's story. Tables, people, talks and chains are in Map26_1.yaml.
#include <string>
#include <vector>

#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map26_1cls : place::PlaceRecord {};

class Map26_1 : public place::talk::TalkScene<Map26_1, Map26_1cls> {
public:
    static const place::PlaceDef& data();
    // Crack speaks in the look of his journey.
    static place::talk::TalkRules talk_rules() { return place::talk::TalkRules::with_crack_journey_look(); }
};

// The live build's record (null while no Map26_1 lives).
extern Map26_1cls*& m26_1;

}  // namespace ril
