#pragma once
// What the files of the battle engine (one a stage of the battle: input, list window, turn,
// member and enemy actions, hooks, animation tick, end and returns) share.
#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "engine/random.hpp"
#include "game/core/Keys.hpp"

namespace ril::battle::parts {

inline std::uint32_t rnd() { return engine::random_u32(); }

inline const char* tr(const char* ja, const char* en) { return english() ? en : ja; }

inline bool in(int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); }

inline constexpr float kReturnFade = 1.0f;
inline constexpr float kStoryFade = 3.0f;

}  // namespace ril::battle::parts
