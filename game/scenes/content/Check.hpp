#pragma once
// The content check: every fault of a content file, each as "file:line: what is wrong". Run by a
// test and by `ril --check-content`.
#include <string>
#include <string_view>
#include <vector>

#include "game/scenes/content/Content.hpp"

namespace ril::content {

// The hooks a class's C++ shell registers (names the content may call with {hook: NAME}).
void declare_hooks(std::string_view class_name, std::vector<std::string> names);
const std::vector<std::string>* declared_hooks(std::string_view class_name);

// Every fault of one parsed file: what reading found, and what the cross-checks find (talks and
// chains named but missing, speakers, keys outside the key catalogue, targets outside the place
// catalogue, hooks the class does not register, a class that does not match its file).
std::vector<std::string> check_content(const PlaceContent& c);
// Every embedded content file, in path order.
std::vector<std::string> check_all_content();

}  // namespace ril::content
