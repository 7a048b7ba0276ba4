#pragma once
// Kaya Shrine: tables, chests and its story in Map111_1.yaml; the shell keeps the deepest floor
// free of random battles.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Map111_1 : public place::talk::TalkScene<Map111_1> {
protected:
    bool encounter_allowed() const override;
};

}  // namespace ril
