#pragma once
// The little shrine south-east of the castle town, where the old box was stolen; the minister
// stands in it from stage 27. Its table and talks are in Map18_3.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map18_3cls : place::PlaceRecord {};

class Map18_3 : public place::talk::TalkScene<Map18_3, Map18_3cls> {
public:
    static const place::PlaceDef& data();
};

// The live build's record (null while no Map18_3 lives).
extern Map18_3cls*& m18_3;

}  // namespace ril
