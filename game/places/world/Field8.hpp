#pragma once
// Eighth world map, around the castle. On the snow map a talk at the sealed shrine opens the
// way into the final dungeon.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Field8cls : place::PlaceRecord {};

class Field8 : public place::talk::TalkScene<Field8, Field8cls> {
public:
    static const place::PlaceDef& data();
    static place::talk::TalkRules talk_rules();
};

// The live build's record (null while no Field8 lives).
extern Field8cls*& f8;

}  // namespace ril
