#pragma once
// The crest cave: three floors with random encounters, seven chests (two with a monster), the
// guardian's story fight and, behind him, the crest of Exide. Tables and talks in Map7_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map7_1cls : place::PlaceRecord {};

class Map7_1 : public place::talk::TalkScene<Map7_1, Map7_1cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map7_1 lives).
extern Map7_1cls*& m7_1;

}  // namespace ril
