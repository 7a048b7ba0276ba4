// Warps and the inn.
#include <algorithm>
#include <climits>

#include "game/core/Common.hpp"
#include "game/core/Hooks.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/core/WarpTables.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril {

namespace {

constexpr float kWarpFade = 3.0f;

bool warp_by(std::span<const WarpRow> table) {
    int number = get_int(stored::ruura);
    set_int(stored::ruura, 0);
    set_int(stored::menu, 0);
    flush();
    for (const WarpRow& row : table) {
        if (row.number != number) continue;
        if (row.stores_start_pos) {
            set_int(stored::start_pos, row.entry);
            flush();
        }
        return open_scene(row.class_name, row.entry, kWarpFade);
    }
    return false;
}


}  // namespace

bool Common::rapido() { return warp_by(first_world_warps()); }
bool Common::rapido2() { return warp_by(second_world_warps()); }

void Common::yado(int price) { yado(price, active_purse_key()); }

void Common::yado(int price, const std::string& purse) {
    // The Colosseum lobby's inn is the fighter's rest: it serves the leader alone, at any stage.
    int slots = get_int(stored::lastmap) == 43 ? 1 : party_size();
    for (int s = 1; s <= slots; ++s) {
        int n = party_member(s);
        int hp = hp_now(n);
        int max_hp = hp_bound(n);
        int max_mp = mp_bound(n);
        if (hp != 0) {
            set_int(keys::now_hp(n), max_hp);
            set_int(keys::now_mp(n), max_mp);
        }
    }
    // The inn's caller checks the purse first; should it not, the purse still never goes negative.
    set_int(purse, capped_sum(get_int(purse), -static_cast<long long>(std::max(price, 0)), 0, INT_MAX));
    // The night and its price are one action: one flush.
    flush();
    for (int s = 1; s <= slots; ++s) {
        if (Hooks::menu_set_hpmp) Hooks::menu_set_hpmp(s);
        if (Hooks::shop_set_hpmp) Hooks::shop_set_hpmp(s);
    }
    if (Hooks::gold_set_gold) Hooks::gold_set_gold();
}

}  // namespace ril
