#pragma once
// The Colosseum's competitors' hall between the entrance and the lobby: its first build in
// the tournament moves it on to the first match; after the final Loussier waits here.
// Tables, people, talks and triggers are in Map24_2.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Map24_2 : public place::talk::TalkScene<Map24_2> {
public:
    Map24_2();
    static std::vector<std::string> hook_names() { return {"enter"}; }
};

}  // namespace ril
