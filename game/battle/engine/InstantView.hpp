#pragma once
// A screen-free view that completes the engine's timed steps at once, in order: fades, rising
// numbers, the animation tick and the message's minimum showing time. For tools and benchmarks
// that play whole battles without a screen.
#include <deque>
#include <functional>

#include "game/battle/engine/BattleEngine.hpp"

namespace ril::battle {

struct InstantView : BattleView {
    BattleEngine* engine = nullptr;
    std::deque<std::function<void()>> fades;
    int rises = 0;
    bool mes_timer = false;
    void fade_in_message(float, std::function<void()> then) override { fades.push_back(std::move(then)); }
    void mes_wait_timer(float) override { mes_timer = true; }
    void start_auto_mes(float) override {}
    void stop_auto_mes() override {}
    void set_effect_interval(float) override {}
    void rise_number(int) override { ++rises; }
    void enemy_fade_out(int) override {}
    void enemy_show(int) override {}
    void enemy_motion(int, EnemyMotion) override {}
    // Runs what waits on time until the battle waits for a touch; false if it never settles.
    bool settle(int guard = 100000) {
        while (guard-- > 0) {
            if (!fades.empty()) {
                auto f = std::move(fades.front());
                fades.pop_front();
                f();
            } else if (rises > 0) {
                rises = 0;
                engine->Damage_Anime_End();
            } else if (engine->b.anime_flg && engine->b.end_kind == 0) {
                engine->effect_anime();
            } else if (mes_timer) {
                mes_timer = false;
                engine->auto_mes2();
            } else {
                return true;
            }
        }
        return false;
    }
};

}  // namespace ril::battle
