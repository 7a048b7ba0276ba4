#pragma once
// The party menu, until the real one lands.
#include "game/scenes/standins/StandIn.hpp"

namespace ril {

class MenuLayer : public StandInLayer<MenuLayer> {};

}  // namespace ril
