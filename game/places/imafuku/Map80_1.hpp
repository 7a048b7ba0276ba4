#pragma once
// The castle at the end of the tenth chapter: tables, chests and its story in Map80_1.yaml; the
// shell keeps the hall of the flames free of random battles.
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Map80_1 : public place::talk::TalkScene<Map80_1> {
protected:
    bool encounter_allowed() const override;
};

}  // namespace ril
