#pragma once
// Whether --start names a scene the game can open at that entry, and --set a setting it has.
#include <optional>
#include <string>

#include "engine/launch.hpp"

namespace ril::host {

// Why the game cannot start at `s` (a negative entry; an unknown class: the nearest names; a built
// place's entry it does not define: the entries it has; an entry other than 0 of a class that
// takes none), or nullopt. A place that is not built yet passes: its placeholder page opens.
std::optional<std::string> start_refusal(const engine::StartOverride& s);
// Why `name` is no setting a run may set (with the nearest names), or nullopt.
std::optional<std::string> setting_refusal(const std::string& name);

}  // namespace ril::host
