// The random-encounter roll.
#include "engine/random.hpp"
#include "game/core/Common.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

int Common::battle_check(int x, int y, int code) {
    // Only the remainder 49 of fifty hits, so about one call in fifty stores the battle and
    // returns 1.
    if (engine::random_u32() % 50u != 49u) return 0;
    set_int(stored::battle_flg, 1);
    set_int(stored::bposx, x);
    set_int(stored::bposy, y);
    set_int(stored::bmove, code);
    flush();
    return 1;
}

}  // namespace ril
