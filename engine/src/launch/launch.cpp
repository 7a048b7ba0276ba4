/*
 * Reads a start setting written as class name, colon, number, and holds one such setting for the
 * whole process. Parsing stores nothing: the caller hands the result to set_start_override(),
 * where an empty optional clears the setting.
 */
#include "engine/launch.hpp"

#include <cctype>
#include <charconv>

namespace engine {

namespace {
std::optional<StartOverride>& slot() {
    static std::optional<StartOverride> s;
    return s;
}
}  // namespace

std::optional<StartOverride> parse_start_override(std::string_view text) {
    auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    std::string_view cls = text.substr(0, colon), num = text.substr(colon + 1);
    if (std::isdigit(static_cast<unsigned char>(cls[0]))) return std::nullopt;
    for (char c : cls)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return std::nullopt;
    StartOverride s;
    s.class_name = std::string(cls);
    auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), s.entry);
    // The number must fill the rest of the text: "Menu:3" passes, while "Menu:", "Menu:3x" and a
    // number out of range do not.
    if (num.empty() || ec != std::errc() || p != num.data() + num.size()) return std::nullopt;
    return s;
}

void set_start_override(std::optional<StartOverride> s) { slot() = std::move(s); }
const std::optional<StartOverride>& start_override() { return slot(); }

}  // namespace engine
