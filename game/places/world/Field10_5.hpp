#pragma once
// The second party's fifth world map: the fountain, the sanctuary seal and the castle dungeon.
#include "game/scenes/place/PlaceScene.hpp"

namespace ril {

class Field10_5 : public place::PlaceScene<Field10_5> {
public:
    bool init();

protected:
    void on_build() override;
};

}  // namespace ril
