#pragma once
// The game hall of the fourth world map, with a church and an inn; at stage 40 Crack waits on the game floor and joins the party. Content in Map29_1.yaml.
#include "game/places/halls/GameHall.hpp"

namespace ril {

struct Map29_1cls : place::PlaceRecord {};

class Map29_1 : public place::talk::TalkScene<Map29_1, Map29_1cls> {
public:
    static const place::PlaceDef& data();

    void shop_set(int kind) { talk.shop_set(kind); }

    // Crack speaks in his own look here.
    std::string portrait_picture(int pc) const override;
};

// The live build's record (null while no Map29_1 lives).
extern Map29_1cls*& m29_1;

}  // namespace ril
