#pragma once
// The castle town of Sakura: inn, four shops, a church, the blue door and its six chests, 32 people
// whose lines follow the story, and the audience, Crack's advice and the herb talk. Tables, people,
// talks and chains are in Map25_1.yaml.
#include <string>
#include <vector>

#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Map25_1 : public place::talk::TalkScene<Map25_1> {
public:
    Map25_1();
    static std::vector<std::string> hook_names() { return {"third_faces_left"}; }
};

// The live build's record (null while no Map25_1 lives).
extern place::PlaceRecord*& m25_1;

}  // namespace ril
