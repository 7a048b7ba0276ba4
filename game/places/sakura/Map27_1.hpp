#pragma once
// Sakura Magic Square: Crowley's request, the remembered scene, the waiting for Crowley and the
// crest ceremony on the circle. Tables, talks and chains are in Map27_1.yaml.
#include <string>
#include <vector>

#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Map27_1 : public place::talk::TalkScene<Map27_1> {
public:
    Map27_1();
    static std::vector<std::string> hook_names() { return {"blue_key"}; }
};

// The live build's record (null while no Map27_1 lives).
extern place::PlaceRecord*& m27_1;

}  // namespace ril
