#pragma once
// Three Towers, the centre tower. Its floors, stairs and chests are in Map30_2.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map30_2cls : place::PlaceRecord {};

class Map30_2 : public place::talk::TalkScene<Map30_2, Map30_2cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map30_2 lives).
extern Map30_2cls*& m30_2;

}  // namespace ril
