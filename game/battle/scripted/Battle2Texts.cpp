/*
 * Asks for the language on each call, so no choice is cached here.
 */
#include "game/battle/scripted/Battle2Texts.hpp"

#include "game/core/Keys.hpp"

namespace ril::scripted {

const char* pick(const Text& t) { return ril::english() ? t.en : t.jp; }

}  // namespace ril::scripted
