#pragma once
// The overlays a place scene stacks over its own layer. Where a real screen replaces its
// stand-in, only its include here changes.
#include "game/scenes/GoldLayer.hpp"
#include "game/scenes/KeyLayer.hpp"
#include "game/scenes/standins/CasinoLayer.hpp"
#include "game/scenes/standins/ChurchLayer.hpp"
#include "game/scenes/standins/GPSLayer.hpp"
#include "game/scenes/standins/MenuLayer.hpp"
#include "game/scenes/standins/ShopLayer.hpp"
