// The headers nearly every test reads, parsed once for the whole test binary: parsing them again for
// each of two hundred test files was half the tests' build time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/store.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/ContentPlace.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "game/services/ShopLayer.hpp"
#include "harness/harness.hpp"
#include "harness/places.hpp"
