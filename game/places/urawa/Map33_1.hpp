#pragma once
// Musashi Urawa Cave, the passage with two mouths. Its parts, stairs and chests are in Map33_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map33_1cls : place::PlaceRecord {};

class Map33_1 : public place::talk::TalkScene<Map33_1, Map33_1cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map33_1 lives).
extern Map33_1cls*& m33_1;

}  // namespace ril
