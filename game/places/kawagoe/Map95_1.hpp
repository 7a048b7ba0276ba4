#pragma once
// The village before the barrier: the confectioner's exchange looks through the bags of the
// first four characters for the food he needs. Tables, people and talks are in Map95_1.yaml.
#include <string>
#include <vector>

#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Map95_1 : public place::talk::TalkScene<Map95_1> {
public:
    static std::vector<std::string> hook_names() { return {"kst_check"}; }

    Map95_1();
    void shop_set(int kind) { talk.shop_set(kind); }
};

// Characters 1 to 4 in that order, by id: the first bag slot holding Chamu (item 4) becomes a
// Honey Cake (item 5) and the sweets are recorded as made, in one flush. 1 when exchanged, 2
// when none of them carries one (nothing written).
int exchange_for_honey_cake();

}  // namespace ril
