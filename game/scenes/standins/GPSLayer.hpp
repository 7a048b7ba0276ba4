#pragma once
// The check-in window, until the real one lands.
#include "game/scenes/standins/StandIn.hpp"

namespace ril {

class GPSLayer : public StandInLayer<GPSLayer> {
public:
    static constexpr const char* kStandsFor = "GPSLayer (check-in: not built yet)";
};

}  // namespace ril
