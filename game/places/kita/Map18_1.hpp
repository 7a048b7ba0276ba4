#pragma once
// The third region's castle town: church, four shops and an inn round the castle's ground floor
// (part 1) and the king's floor upstairs (part 2). Everything but the form is in Map18_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map18_1cls : place::PlaceRecord {};

class Map18_1 : public place::talk::TalkScene<Map18_1, Map18_1cls> {
public:
    static const place::PlaceDef& data();
    void shop_set(int kind) { talk.shop_set(kind); }
};

// The live build's record (null while no Map18_1 lives).
extern Map18_1cls*& m18_1;

}  // namespace ril
