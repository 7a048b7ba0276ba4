#pragma once
// The Colosseum's entrance: the bystanders, the reception desk that registers Sid for the
// tournament, the two gate stops and the ways to the stands, the hall and the world map.
// Tables, people, talks and triggers are in Map24_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Map24_1 : public place::talk::TalkScene<Map24_1> {
public:
    Map24_1();
    static std::vector<std::string> hook_names() { return {"refill"}; }
};

}  // namespace ril
