#pragma once
// The third world map: two parts joined by the bridge, snow maps late in the story, and two
// story conversations (the arrival from the shrine and the stolen box).
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Field3cls : place::PlaceRecord {};

class Field3 : public place::talk::TalkScene<Field3, Field3cls> {
public:
    static const place::PlaceDef& data();
    static place::talk::TalkRules talk_rules();
};

// The live build's record (null while no Field3 lives).
extern Field3cls*& f3;

}  // namespace ril
