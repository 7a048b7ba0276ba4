#pragma once
// The third world map: two parts joined by the bridge, snow maps late in the story, and two
// story conversations (the arrival from the shrine and the stolen box).
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Field3cls : place::PlaceRecord {};

class Field3 : public place::talk::TalkScene<Field3, Field3cls> {
public:
    Field3();
    static const place::PlaceDef& data();
    static place::talk::TalkRules talk_rules();


protected:
    bool story_triggers() override;
};

// The live build's record (null while no Field3 lives).
extern Field3cls*& f3;

// Conversation 1: the arrival from the shrine. Conversation 2: the stolen box.
place::talk::Conversation field3_arrival();
place::talk::Conversation field3_stolen_box();

}  // namespace ril
