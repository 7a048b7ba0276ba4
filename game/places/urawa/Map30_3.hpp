#pragma once
// Three Towers, the right tower. Its floors, stairs and chests are in Map30_3.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map30_3cls : place::PlaceRecord {};

class Map30_3 : public place::talk::TalkScene<Map30_3, Map30_3cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map30_3 lives).
extern Map30_3cls*& m30_3;

}  // namespace ril
