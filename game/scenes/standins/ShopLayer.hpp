#pragma once
// The shop window, until the real one lands: a tap while it is shown closes it the way the real
// one does, so a town's shopkeeper never leaves the scene held.
#include <string>

#include "game/scenes/standins/StandIn.hpp"

namespace ril {

class ShopLayer : public StandInLayer<ShopLayer> {
public:
    bool init() { return close_on_tap(); }
    // Called on a bare object before the scene shows the overlay.
    void shop_select(const std::string& /*greeting*/, int /*kind*/, int /*stock_id*/) {}
};

}  // namespace ril
