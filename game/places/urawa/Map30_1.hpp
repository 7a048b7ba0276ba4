#pragma once
// Three Towers, the left tower. Its floors, stairs and chests are in Map30_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map30_1cls : place::PlaceRecord {};

class Map30_1 : public place::talk::TalkScene<Map30_1, Map30_1cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map30_1 lives).
extern Map30_1cls*& m30_1;

}  // namespace ril
