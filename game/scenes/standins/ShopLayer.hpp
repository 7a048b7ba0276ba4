#pragma once
// The shop window, until the real one lands.
#include "game/scenes/standins/StandIn.hpp"

namespace ril {

class ShopLayer : public StandInLayer<ShopLayer> {};

}  // namespace ril
