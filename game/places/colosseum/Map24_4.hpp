#pragma once
// The Colosseum's arena: the stands with their spectators, and the floor where the matches are
// announced and fought, Dyze meets Sid before the final and the minister closes the tournament.
// Tables, people, talks and triggers are in Map24_4.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Map24_4 : public place::talk::TalkScene<Map24_4> {
public:
    Map24_4();
    static std::vector<std::string> hook_names() { return {"prize"}; }
};

}  // namespace ril
