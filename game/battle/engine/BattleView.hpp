#pragma once
// What the turn engine asks of a screen: everything that takes time (fades, rising numbers, the
// message tick, the minimum showing time of a message) and the motions of the enemy pictures.
// What is shown or hidden lives in BattleScreen, which the screen mirrors after every call into
// the engine. A screen-free view (tests, benchmarks) may complete the timed parts at once.
#include <array>
#include <functional>
#include <string>

#include "game/battle/rules/BattleState.hpp"

namespace ril::battle {

// How an enemy's picture moves when it acts.
enum class EnemyMotion {
    Critical,  // ×1.5 over 0.2 s, fade-in 0.5 s, ×0.67 over 0.2 s
    Normal,    // ×1.25 over 0.2 s, fade-in 0.5 s, ×0.8 over 0.2 s
    Grow,      // ×1.25 over 0.2 s (first hit of a multiple attack)
    Settle,    // fade-in 0.5 s, ×0.8 over 0.2 s
    Shrink,    // ×0.8 over 0.2 s (a member knocked out between hits)
};

// The state of every node the battle shows or hides. Party panels and enemies by slot.
struct BattleScreen {
    std::string back_pic = "area1.jpg";
    bool com_menu = false;    // fight / run / repeat
    bool speed_btn = true;
    bool speed_pushed = false;
    bool modoru = false;      // back button
    bool mes_window = true;
    bool mes_label = true;

    // Command buttons of each party slot: attack, magic, item, defend.
    std::array<std::array<bool, 4>, kSlots> coma{};
    std::array<bool, kSlots> koudou_visible{};
    // Selection frame: 0 hidden, 1 "waku_select.png" (being commanded), 2 "waku_select2.png".
    std::array<int, kSlots> waku_sel{};
    std::array<bool, kSlots> sankaku{};
    // Effect sprite of each slot (also the knocked-out mark of a member).
    std::array<std::string, kSlots> ef_pic{};
    std::array<bool, kSlots> ef_visible{};
    std::array<bool, kSlots> num_visible{};
    // Enemy picture shown (blinking and instant disappearance; fades are the view's).
    std::array<bool, kSlots> enemy_visible{};

    // The one large sprite: critical pictures and large effect frames.
    std::string critical_pic = "critical2.png";
    bool critical_visible = false;

    // List window.
    bool list_open = false;
    std::string list_frame = "bdougu_waku.png";
    std::string dougu_mes;
    std::array<bool, 5> row_visible{};
    std::array<std::string, 5> row_text{};
    std::array<bool, 5> row_pushed{};
    bool mae = false, next = false;
};

struct BattleView {
    virtual ~BattleView() = default;
    // The message label fades in over `seconds`; then `then` runs.
    virtual void fade_in_message(float seconds, std::function<void()> then) = 0;
    // The one-shot end of a message's minimum showing time (auto_mes2) after `seconds`.
    virtual void mes_wait_timer(float seconds) = 0;
    // The message tick (auto_mes).
    virtual void start_auto_mes(float interval) = 0;
    virtual void stop_auto_mes() = 0;
    // The animation tick (effect_anime).
    virtual void set_effect_interval(float interval) = 0;
    // The number of a slot rises 30 points over "at_wait"; then Damage_Anime_End.
    virtual void rise_number(int slot) = 0;
    virtual void enemy_fade_out(int slot) = 0;
    // Shown again at once (a fade-in of 0 s).
    virtual void enemy_show(int slot) = 0;
    virtual void enemy_motion(int slot, EnemyMotion m) = 0;
    virtual void drop_unused_textures() {}
};

}  // namespace ril::battle
