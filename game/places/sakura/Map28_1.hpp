#pragma once
// Hinata Fudo Temple: Crowley's visit at stage 47, his death, Crack's awakening and the story
// fight at stage 48, the farewell at the grave (49), and the inner room's chests. Tables, talks
// and chains are in Map28_1.yaml; the awakening's record rewrite is the one hook.
#include <string>
#include <vector>

#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Map28_1 : public place::talk::TalkScene<Map28_1> {
public:
    Map28_1();
    static std::vector<std::string> hook_names() { return {"awakening"}; }

    // Crack's magic wakes: his spells and MP by level (battle::awaken_crack), then a refill.
    void awaken();
};

// The live build's record (null while no Map28_1 lives).
extern place::PlaceRecord*& m28_1;

}  // namespace ril
