#pragma once
// Whether --start names a scene the game can open at that entry.
#include <optional>
#include <string>

#include "engine/launch.hpp"

namespace ril::host {

// Why the game cannot start at `s` (a negative entry; an unknown class: the nearest names; a built
// place's entry it does not define: the entries it has), or nullopt. A place that is not built yet passes: its
// placeholder page opens.
std::optional<std::string> start_refusal(const engine::StartOverride& s);

}  // namespace ril::host
