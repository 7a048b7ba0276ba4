#include "game/places/kawagoe/Map95_1.hpp"

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentPlace.hpp"

namespace ril {

int exchange_for_honey_cake() {
    constexpr int kChamu = 4, kHoneyCake = 5;
    for (int c = 1; c <= 4; ++c) {
        const int n = get_int(keys::pc_item_cnt(c));
        for (int slot = 1; slot <= n; ++slot) {
            const std::string item = keys::pc_item(c, slot);
            if (get_int(item) != kChamu) continue;
            set_int(item, kHoneyCake);
            // The flag goes with the cake: a game left before the talk's end must not offer the
            // first-time exchange again.
            set_int(stored::map95flg2, 1);
            flush();
            return 1;
        }
    }
    return 2;
}

Map95_1::Map95_1() { register_choice("kst_check", [] { return exchange_for_honey_cake(); }); }

RIL_PLACE_SHELL(Map95_1)

}  // namespace ril
