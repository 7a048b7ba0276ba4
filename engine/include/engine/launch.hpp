#pragma once
// What the host was asked to open first (--start CLASS:ENTRY). The game's start-up reads it and,
// when set, opens that scene through its scene registry instead of the title.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct StartOverride {
    std::string class_name;  // a scene class, e.g. "Map1"
    int entry = 0;           // the entry number passed to its factory
};

// "Map1:3" -> {"Map1", 3}; nullopt for anything else (CLASS is letters, digits and '_').
std::optional<StartOverride> parse_start_override(std::string_view text);
void set_start_override(std::optional<StartOverride> s);
const std::optional<StartOverride>& start_override();

}  // namespace engine
