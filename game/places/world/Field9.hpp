#pragma once
// Ninth world map, in two parts with snow variants. Coming out of the town into the frozen world
// starts a long talk.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Field9cls : place::PlaceRecord {};

class Field9 : public place::talk::TalkScene<Field9, Field9cls> {
public:
    static const place::PlaceDef& data();
    static place::talk::TalkRules talk_rules();
};

// The live build's record (null while no Field9 lives).
extern Field9cls*& f9;

}  // namespace ril
