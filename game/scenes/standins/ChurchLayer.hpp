#pragma once
// The church window, until the real one lands.
#include "game/scenes/standins/StandIn.hpp"

namespace ril {

class ChurchLayer : public StandInLayer<ChurchLayer> {};

}  // namespace ril
