#pragma once
// Zivevo Pharmacy: the Vital Tonic errand, an inn, a chapel, the night of the story arrival and a
// partner's coupon. A revival town. Tables, people, talks and scripts are in Map4.yaml; the bag
// logic of the medicine is here.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map4cls : place::PlaceRecord {};

class Map4 : public place::talk::TalkScene<Map4, Map4cls> {
public:
    static const place::PlaceDef& data();
    static std::vector<std::string> hook_names() { return {"tonic_check", "tonic_add"}; }

    Map4();
    void shop_set(int kind) { talk.shop_set(kind); }

    // 1 the party may receive Vital Tonic, 2 it already carries three or more, 3 its bags lack
    // room for the missing ones. Remembers how many it carries for tonic_add.
    int tonic_check();
    // Fills the bags up to three Vital Tonic, member 1's bag first.
    void tonic_add();

private:
    int tonic_owned_ = 0;
};

// The live build's record (null while no Map4 lives).
extern Map4cls*& m4;

}  // namespace ril
