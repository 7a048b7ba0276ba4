#pragma once
// The overlays a place scene stacks over its own layer. Where a real screen replaces its
// stand-in, only its include here changes.
#include "game/games/CasinoLayer.hpp"
#include "game/services/GoldLayer.hpp"
#include "game/scenes/KeyLayer.hpp"
#include "game/games/GPSLayer.hpp"
#include "game/services/ChurchLayer.hpp"
#include "game/services/MenuLayer.hpp"
#include "game/services/ShopLayer.hpp"
