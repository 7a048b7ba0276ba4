#pragma once
// The game hall of the fourth world map, with a church and an inn; at stage 40 Crack waits on the game floor and joins the party. Content in Map29_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Map29_1 : public place::talk::TalkScene<Map29_1> {
public:
    void shop_set(int kind) { talk.shop_set(kind); }

    // Crack speaks in his own look here.
    std::string portrait_picture(int pc) const override;
};

}  // namespace ril
