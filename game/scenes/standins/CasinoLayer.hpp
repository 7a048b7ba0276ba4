#pragma once
// The game-hall counter, until the real one lands.
#include "game/scenes/standins/StandIn.hpp"

namespace ril {

class CasinoLayer : public StandInLayer<CasinoLayer> {};

}  // namespace ril
