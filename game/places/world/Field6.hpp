#pragma once
// The sixth world map: two parts joined by the border gate, snow maps late in the story, and
// the talk about the monsters around the castle that opens the secret entrance's fourth door.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Field6cls : place::PlaceRecord {};

class Field6 : public place::talk::TalkScene<Field6, Field6cls> {
public:
    static const place::PlaceDef& data();
    static place::talk::TalkRules talk_rules();
};

// The live build's record (null while no Field6 lives).
extern Field6cls*& f6;

}  // namespace ril
