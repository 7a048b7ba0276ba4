#pragma once
// Refresh points that screens built later plug in: the service object calls them when it changes
// what those screens show (the inn refills HP and MP, a chest or the inn moves money). Unset hooks
// are skipped, so the services work before those screens exist and in tests.
#include <functional>

namespace ril {

struct Hooks {
    // MenuLayer::Set_HPMP(slot) on the live party menu.
    static inline std::function<void(int slot)> menu_set_hpmp;
    // ShopLayer::Set_HPMP(slot) on the live shop window.
    static inline std::function<void(int slot)> shop_set_hpmp;
    // GoldLayer::Set_Gold() on the live money display.
    static inline std::function<void()> gold_set_gold;
    // CasinoLayer::Set_HPMP(slot) / GPSLayer::Set_HPMP(slot) on the live counter and check-in window.
    static inline std::function<void(int slot)> casino_set_hpmp;
    static inline std::function<void(int slot)> gps_set_hpmp;

    static void reset() {
        menu_set_hpmp = nullptr;
        shop_set_hpmp = nullptr;
        gold_set_gold = nullptr;
        casino_set_hpmp = nullptr;
        gps_set_hpmp = nullptr;
    }
};

}  // namespace ril
