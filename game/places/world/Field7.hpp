#pragma once
// Seventh world map: the lake country around the castle. The castle can send the party out on a
// camera pan over the lake that leads straight back into it.
#include "game/scenes/place/PlaceScene.hpp"

namespace ril {

class Field7 : public place::PlaceScene<Field7> {
public:
    // One step of the pan over the lake (every 0.1 s once it has started).
    void eventupdate(float dt);

    int auto_walk = 0;  // 1 while the pan runs: walls and exits are ignored

protected:
    void on_build() override;
    bool story_triggers() override;
    bool walls_block() const override { return auto_walk == 0; }
    bool exits_paused() const override { return auto_walk == 1; }
};

}  // namespace ril
