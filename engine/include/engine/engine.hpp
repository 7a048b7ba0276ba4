#pragma once
// Everything the game needs of the engine's scene side.
#include "engine/actions.hpp"
#include "engine/animation.hpp"
#include "engine/application.hpp"
#include "engine/director.hpp"
#include "engine/label.hpp"
#include "engine/menu.hpp"
#include "engine/node.hpp"
#include "engine/progress.hpp"
#include "engine/render.hpp"
#include "engine/sprite.hpp"
#include "engine/tilemap.hpp"
