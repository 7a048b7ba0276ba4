#pragma once
// The second party's fourth world map, in two tile maps either side of the resort town. Near the
// town the prince and the saint see how far the dark mud has come.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Field10_4cls : place::PlaceRecord {};

class Field10_4 : public place::talk::TalkScene<Field10_4, Field10_4cls> {
public:
    static const place::PlaceDef& data();
    static place::talk::TalkRules talk_rules();
};

// The live build's record (null while no Field10_4 lives).
extern Field10_4cls*& f10_4;

}  // namespace ril
