#pragma once
// The second party's fourth world map, in two tile maps either side of the resort town. Near the
// town the prince and the saint see how far the dark mud has come.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Field10_4cls : place::PlaceRecord {};

class Field10_4 : public place::talk::TalkScene<Field10_4, Field10_4cls> {
public:
    Field10_4();
    static const place::PlaceDef& data();
    static place::talk::TalkRules talk_rules();

protected:
    bool story_triggers() override;

};

// The live build's record (null while no Field10_4 lives).
extern Field10_4cls*& f10_4;

// The talk on seeing the dark mud (4 lines and the closing step).
place::talk::Conversation field10_4_mud_conversation();

}  // namespace ril
