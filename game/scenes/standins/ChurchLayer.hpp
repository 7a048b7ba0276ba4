#pragma once
// The church window, until the real one lands: a tap while it is shown closes it the way the
// real one does.
#include <string>

#include "game/scenes/standins/StandIn.hpp"

namespace ril {

class ChurchLayer : public StandInLayer<ChurchLayer> {
public:
    bool init() { return close_on_tap(); }
    // Called on a bare object before the scene shows the overlay.
    void church_select(const std::string& /*greeting*/) {}
};

}  // namespace ril
