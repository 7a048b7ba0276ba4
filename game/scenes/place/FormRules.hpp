#pragma once
// The talk rules a class's content file gives in its `form:` (its PlaceDef is place_def's).
#include <string_view>

#include "game/scenes/place/talk/TalkCore.hpp"

namespace ril::place {

talk::TalkRules form_talk_rules(std::string_view class_name);

}  // namespace ril::place
