#pragma once
// Refreshes of the money display after the shop or the church moved money, rubies or orbs. The
// display installs its refresh in the hook; with no display nothing happens.
#include "game/core/Hooks.hpp"

namespace ril::money {

inline void Set_Gold() {
    if (Hooks::gold_set_gold) Hooks::gold_set_gold();
}
// The display redraws all three of its labels on a refresh.
inline void Set_Orb() { Set_Gold(); }
inline void Set_Ruby() { Set_Gold(); }

}  // namespace ril::money
