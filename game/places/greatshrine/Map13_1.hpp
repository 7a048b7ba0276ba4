#pragma once
// The Tower of Sinos: five floors of a dungeon; at story stage 18 Loussier waits on the top
// floor, joins the party, and a story battle and the light spell's escape follow. Floors,
// stairs, chests, triggers, talks and chains are in Map13_1.yaml; the hooks are here.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Map13_1 : public place::talk::TalkScene<Map13_1> {
public:
    Map13_1();
    static std::vector<std::string> hook_names() { return {"lou_faces_down", "lou_hidden", "leader_faces_down"}; }

    // Loussier is person 1 of the top floor.
    static constexpr int kLoussier = 1;
};

}  // namespace ril
