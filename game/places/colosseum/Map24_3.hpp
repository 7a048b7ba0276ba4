#pragma once
// The Colosseum's lobby: the four counters, the free inn, the contestants who drop out as the
// tournament goes on, the gatekeeper of the arena stairs and, after the final, Dyze's farewell.
// Tables, people, talks and triggers are in Map24_3.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map24_3cls : place::PlaceRecord {};

class Map24_3 : public place::talk::TalkScene<Map24_3, Map24_3cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map24_3 lives).
extern Map24_3cls*& m24_3;

}  // namespace ril
