#pragma once
// Hikawa Nyotai Shrine, the third region's shrine town: Nerumi's welcome, the shared room, the
// kidnapping, the witness and the farewell, one period of the episode per tile map. Everything
// but the form is in Map19_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map19_1cls : place::PlaceRecord {};

class Map19_1 : public place::talk::TalkScene<Map19_1, Map19_1cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map19_1 lives).
extern Map19_1cls*& m19_1;

}  // namespace ril
