/*
 * Forms the three money texts from the stored amounts, read at each call, so shown labels need
 * re-asking.
 */
#include "game/scenes/GoldLayer.hpp"

#include "game/core/Common.hpp"
#include "game/core/Keys.hpp"

namespace ril {

std::string GoldLayer::gold_text() { return key("%d R", get_int(active_purse_key())); }
std::string GoldLayer::orb_text() { return key("×%d", get_int("orb")); }
std::string GoldLayer::ruby_text() { return key("×%d", get_int("ruby")); }

}  // namespace ril
