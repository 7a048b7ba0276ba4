/*
 * Tops up one item across the bags of one to four members, read from the stored keys. check() must
 * answer 1 just before add() runs, because add() works from the owned_ count that check() left
 * behind.
 */
#include "game/scenes/place/talk/TopUp.hpp"

#include <algorithm>

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril::place::talk {

int TopUp::check() {
    int owned = 0, room = 0;
    int members = std::clamp(get_int(stored::member), 1, 4);
    int max_item = get_int(stored::max_item);
    for (int s = 1; s <= members; ++s) {
        int pc = get_int(keys::member(s));
        int count = std::clamp(get_int(keys::pc_item_cnt(pc)), 0, std::max(max_item, 0));
        for (int i = 1; i <= count; ++i)
            if (get_int(keys::pc_item(pc, i)) == item_) ++owned;
        room += max_item - count;
    }
    owned_ = owned;
    if (owned >= most_) return 2;
    // With most_ 3 and one owned, two free places across all bags together are enough; a single
    // one gives 3.
    if (room < most_ - owned) return 3;
    return 1;
}

void TopUp::add() {
    int give = most_ - owned_;
    int members = std::clamp(get_int(stored::member), 1, 4);
    for (int s = 1; s <= members && give > 0; ++s) {
        const int pc = get_int(keys::member(s));
        while (give > 0 && bag_add(pc, item_)) --give;
    }
    flush();
}

}  // namespace ril::place::talk
