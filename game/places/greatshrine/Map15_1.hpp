#pragma once
// The Holy Fountain Woods: a one-floor dungeon with three chests; at story stage 21 the
// fountain's false sister and the ambush that follows. Everything but the form is in
// Map15_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map15_1cls : place::PlaceRecord {};

class Map15_1 : public place::talk::TalkScene<Map15_1, Map15_1cls> {
public:
    static const place::PlaceDef& data();

protected:
    place::talk::MarkPictures mark_pictures() const override { return place::talk::MarkPictures::AlwaysBang; }
};

// The live build's record (null while no Map15_1 lives).
extern Map15_1cls*& m15_1;

}  // namespace ril
