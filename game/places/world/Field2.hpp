#pragma once
// The second world map: one part (a snow map late in the story) and two story conversations,
// the arrival in the country and the talk after the tower.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Field2cls : place::PlaceRecord {};

class Field2 : public place::talk::TalkScene<Field2, Field2cls> {
public:
    static const place::PlaceDef& data();
    static place::talk::TalkRules talk_rules();
};

// The live build's record (null while no Field2 lives).
extern Field2cls*& f2;

}  // namespace ril
