#pragma once
// Build settings overridden at run time: name -> string (the host's --set NAME=VALUE and the
// environment's RIL_SET_NAME=VALUE).
#include <optional>
#include <string>

namespace engine {

void set_setting(const std::string& name, const std::string& value);
std::optional<std::string> setting(const std::string& name);
void clear_settings();
// Reads every RIL_SET_<NAME>=<VALUE> of the environment (NAME as written); returns how many.
int load_settings_from_environment();

}  // namespace engine
