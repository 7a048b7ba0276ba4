// The scenes measured here size their missing pictures as the game does.
#include "game/core/PictureSizes.hpp"

namespace {
const bool installed = (ril::install_picture_sizes(), true);
}  // namespace
