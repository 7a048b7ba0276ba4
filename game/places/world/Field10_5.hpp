#pragma once
// The second party's fifth world map: the fountain, the sanctuary seal and the castle dungeon.
#include "game/scenes/place/PlaceScene.hpp"

namespace ril {

struct Field10_5cls : place::PlaceRecord {};

class Field10_5 : public place::PlaceScene<Field10_5, Field10_5cls> {
public:
    bool init();

protected:
    void on_build() override;
};

}  // namespace ril
