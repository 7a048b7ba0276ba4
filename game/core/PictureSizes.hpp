#pragma once
// The sizes the game's missing pictures stand in with, by name family: the screens lay their
// parts out for these sizes, so a placeholder (or a picture drawn for one) sits where the real
// picture would.
#include <span>

#include "engine/render.hpp"

namespace ril {

std::span<const engine::PlaceholderRule> picture_size_rules();
// Hands the table to the engine's texture cache (done when the game starts).
void install_picture_sizes();

}  // namespace ril
