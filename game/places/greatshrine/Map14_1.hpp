#pragma once
// Mihashi Shrine, the holy-water shrine: visitors, the sister at her counter, a hidden revive
// stone, and the two story conversations of stages 20 and 22. Everything but the form is in
// Map14_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map14_1cls : place::PlaceRecord {};

class Map14_1 : public place::talk::TalkScene<Map14_1, Map14_1cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map14_1 lives).
extern Map14_1cls*& m14_1;

}  // namespace ril
