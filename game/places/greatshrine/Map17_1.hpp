#pragma once
// The south-east cave: four parts of a dungeon with seven chests; at story stage 23 the Black
// Goblin waits in the last chamber. Parts, chests, the boss talk and the closing talk are in
// Map17_1.yaml; the goblin's hook is here.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map17_1cls : place::PlaceRecord {};

class Map17_1 : public place::talk::TalkScene<Map17_1, Map17_1cls> {
public:
    static const place::PlaceDef& data();
    static place::talk::TalkRules talk_rules();

protected:
    place::talk::MarkPictures mark_pictures() const override { return place::talk::MarkPictures::AlwaysBang; }
};

// The live build's record (null while no Map17_1 lives).
extern Map17_1cls*& m17_1;

}  // namespace ril
