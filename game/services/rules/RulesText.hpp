#pragma once
// Small helpers shared by the menu, shop and church rules: the two-language texts and
// printf-style formatting of the lines they produce.
#include <string>

#include "game/core/Keys.hpp"

namespace ril::rules_text {

// A text in both languages; which one is shown is decided by "english" when it is shown.
struct Text2 {
    const char* jp;
    const char* en;
};

inline bool english() { return ril::english(); }
inline const char* tr(const Text2& t) { return english() ? t.en : t.jp; }

std::string fmt(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// The stored display names the lines are built from.
inline std::string pc_name(int character) { return get_string(keys::pcname(character)); }
inline std::string item_name(int id) { return get_string(keys::item(id)); }

}  // namespace ril::rules_text
