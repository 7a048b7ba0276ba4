#pragma once
// The game-hall counter, until the real one lands.
#include "game/scenes/standins/StandIn.hpp"

namespace ril {

class CasinoLayer : public StandInLayer<CasinoLayer> {
public:
    static constexpr const char* kStandsFor = "CasinoLayer (game-hall counter: not built yet)";
};

}  // namespace ril
