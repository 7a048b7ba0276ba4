#pragma once
// Total experience at which a character leaves a level, levels 1-99, for the characters with a
// level curve (1, 2, 3, 4, 6, 7). The others never level up.
#include <array>

namespace ril {

inline constexpr int kNoCurveExp = 99999999;

// nullptr for a character without a curve; entry [L - 1] is the total for level L.
const std::array<int, 99>* experience_curve(int chara);

}  // namespace ril
