/*
 * Both hooks run one loop over the party, which turns each slot into a character id and heals by
 * that id.
 */
#include "game/places/neverendingcave/Map113_1.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentPlace.hpp"
#include "game/services/MenuLayer.hpp"

namespace ril {

namespace {
constexpr int kHealHp = 1;
constexpr int kHealMp = 2;
}  // namespace

Map113_1::Map113_1() {
    register_hook("heal_hp", [] { kaihuku(kHealHp); });
    register_hook("heal_mp", [] { kaihuku(kHealMp); });
}

void Map113_1::kaihuku(int mode) {
    const int members = get_int("member");
    for (int slot = 1; slot <= members; ++slot) {
        const int id = get_int(key("member%d", slot));
        // The HP test guards the MP refill too. If member2 is 3, slot 2 heals now_hp3, while the
        // labels go by slot 2.
        if (get_int(key("now_hp%d", id)) != 0) {
            if (mode == kHealHp) set_int(key("now_hp%d", id), get_int(key("max_hp%d", id)));
            else set_int(key("now_mp%d", id), get_int(key("max_mp%d", id)));
            flush();
        }
        MenuLayer::Set_HPMP(slot);
    }
}

RIL_PLACE_SHELL(Map113_1)

}  // namespace ril
