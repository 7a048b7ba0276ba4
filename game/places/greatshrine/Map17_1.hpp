#pragma once
// The south-east cave: four parts of a dungeon with seven chests; at story stage 23 the Black
// Goblin waits in the last chamber. Parts, chests, the boss talk and the closing talk are in
// Map17_1.yaml; the goblin's hook is here.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Map17_1 : public place::talk::TalkScene<Map17_1> {
public:
    Map17_1();
    static std::vector<std::string> hook_names() { return {"goblin_gone"}; }

    static constexpr int kGoblin = 1;

protected:
    place::talk::MarkPictures mark_pictures() const override { return place::talk::MarkPictures::AlwaysBang; }
};

}  // namespace ril
