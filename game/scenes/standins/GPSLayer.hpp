#pragma once
// The check-in window, until the real one lands.
#include "game/scenes/standins/StandIn.hpp"

namespace ril {

class GPSLayer : public StandInLayer<GPSLayer> {};

}  // namespace ril
