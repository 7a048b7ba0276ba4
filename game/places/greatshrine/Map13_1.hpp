#pragma once
// The Tower of Sinos: five floors of a dungeon; at story stage 18 Loussier waits on the top
// floor, joins the party, and a story battle and the light spell's escape follow. Floors,
// stairs, chests, triggers, talks and chains are in Map13_1.yaml; the hooks are here.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map13_1cls : place::PlaceRecord {};

class Map13_1 : public place::talk::TalkScene<Map13_1, Map13_1cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map13_1 lives).
extern Map13_1cls*& m13_1;

}  // namespace ril
