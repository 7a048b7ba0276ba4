#pragma once
// What the two units of the tutorial fight's scene share: its sounds, slots and texts.
#include <string>

#include "game/battle/Battle2.hpp"
#include "game/battle/scripted/Battle2Texts.hpp"
#include "game/battle/scripted/ScriptedRules.hpp"
#include "game/battle/view/Nodes.hpp"

namespace ril::battle2 {

using scripted::pick;
namespace text = scripted::text;
using battle::view::show;

// The round from which the fight plays itself.
constexpr int kAutoFight = 8;

inline void se(const std::string& file) {
    if (bc2.common) bc2.common->se_select(file);
}

inline bool party_slot(int s) { return s >= 1 && s <= 4; }
inline bool enemy_slot(int s) { return s >= scripted::kFirstEnemy && s <= scripted::kLastEnemy; }

}  // namespace ril::battle2
