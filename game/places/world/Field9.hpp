#pragma once
// Ninth world map, in two parts with snow variants. Coming out of the town into the frozen world
// starts a long talk.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Field9cls : place::PlaceRecord {};

class Field9 : public place::talk::TalkScene<Field9, Field9cls> {
public:
    Field9();
    static const place::PlaceDef& data();
    static place::talk::TalkRules talk_rules();


protected:
    bool story_triggers() override;

};

// The live build's record (null while no Field9 lives).
extern Field9cls*& f9;

// The talk on seeing the frozen world (20 lines and the closing step).
place::talk::Conversation field9_frozen_conversation();

}  // namespace ril
