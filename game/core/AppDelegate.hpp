#pragma once
// The game's start-up hook, called by the host.
#include <memory>

#include "engine/application.hpp"

namespace ril {

std::unique_ptr<engine::AppDelegate> make_app_delegate();

}  // namespace ril
