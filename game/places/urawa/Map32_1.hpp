#pragma once
// Settlers' Kitchen: five people, the chef's request for the herb of Mitsuba Cave, the cooking of
// the dish and the Chamu he tops up to three. Tables and talks are in Map32_1.yaml.
#include "game/scenes/place/talk/TalkScene.hpp"
#include "game/scenes/place/talk/TopUp.hpp"

namespace ril {

class Map32_1 : public place::talk::TalkScene<Map32_1> {
public:
    static std::vector<std::string> hook_names() { return {"chamu_check", "chamu_add"}; }

    Map32_1();

private:
    // Chamu (item 4), up to three.
    place::talk::TopUp chamu_{4, 3};
};

}  // namespace ril
