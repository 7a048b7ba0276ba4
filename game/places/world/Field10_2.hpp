#pragma once
// The second party's second world map. Coming out of the forest maze, the prince and the saint
// talk.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Field10_2cls : place::PlaceRecord {};

class Field10_2 : public place::talk::TalkScene<Field10_2, Field10_2cls> {
public:
    static const place::PlaceDef& data();
    static place::talk::TalkRules talk_rules();
};

// The live build's record (null while no Field10_2 lives).
extern Field10_2cls*& f10_2;

}  // namespace ril
