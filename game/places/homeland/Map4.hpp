#pragma once
// Zivevo Pharmacy: the Vital Tonic errand, an inn, a chapel, the night of the story arrival and a
// partner's coupon. A revival town. Tables, people, talks and scripts are in Map4.yaml; the bag
// logic of the medicine is here.
#include "game/scenes/place/talk/TalkScene.hpp"
#include "game/scenes/place/talk/TopUp.hpp"

namespace ril {

class Map4 : public place::talk::TalkScene<Map4> {
public:
    static std::vector<std::string> hook_names() { return {"tonic_check", "tonic_add"}; }

    Map4();
    void shop_set(int kind) { talk.shop_set(kind); }

private:
    // Vital Tonic (item 2), up to three.
    place::talk::TopUp tonic_{2, 3};
};

}  // namespace ril
