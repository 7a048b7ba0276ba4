/*
 * Sets up the battle's state and screen and holds the helpers that pace its messages. b.mes_wait
 * is the shared brake: MesWait and fade_in_then set it, and auto_mes2 and se_end release it.
 * Everything that takes time goes through v(), which falls back to a view without delays when none
 * was given.
 */
#include "game/battle/engine/BattleEngine.hpp"

#include "game/battle/engine/EngineParts.hpp"
#include "game/battle/rules/Setup.hpp"
#include "game/battle/view/MessagePlacement.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril::battle {

using namespace parts;

namespace {

// Runs the continuation at once; used when no screen is attached.
struct ImmediateView final : BattleView {
    // Runs the continuation before returning, so a caller must have its state ready before it asks
    // for a fade.
    void fade_in_message(float, std::function<void()> then) override { then(); }
    // No timer is started, so this view never calls back to release b.mes_wait after MesWait.
    void mes_wait_timer(float) override {}
    void start_auto_mes(float) override {}
    void stop_auto_mes() override {}
    void set_effect_interval(float) override {}
    void rise_number(int) override {}
    void enemy_fade_out(int) override {}
    void enemy_show(int) override {}
    void enemy_motion(int, EnemyMotion) override {}
};

}  // namespace

int mes_pos_y(const std::string& text) { return view::message_y(text, view::stored_message_heights()); }

std::string prompt_text(int n) {
    switch (n) {
        case 1: return tr("キャラクターを選択！", "Choose the character!");
        case 2: return tr("対象のキャラクターを選択！", "Choose the target character!");
        case 3: return tr("攻撃対象を選択！", "Choose the target of the attack!");
        case 4: return tr("行動を選択！", "Choose your action!");
        case 5: return tr("効果がなかった", "There was no effect.");
        default: return {};
    }
}

// The state keeps a pointer to this engine for the rules' call-backs, so the object must stay at
// one address.
BattleEngine::BattleEngine(BattleView* view) : view_(view) { b.hooks = this; }

BattleView& BattleEngine::v() {
    // One instance can serve every engine because it holds no state.
    static ImmediateView none;
    return view_ ? *view_ : none;
}

float BattleEngine::effect_interval() const { return get_int(stored::battle_speed) != 0 ? 0.01f : 0.05f; }
// Only a stored speed of exactly 1 shortens this interval, whereas effect_interval takes any value
// other than zero.
float BattleEngine::message_interval() const { return get_int(stored::battle_speed) == 1 ? 0.3f : 1.0f; }

// ------------------------------------------------------------------------------------------
// Set-up

void BattleEngine::init() {
    // Comes first so that the music chosen during Battle_Setup is not overridden by it.
    common_.bgm_select("0");
    Battle_Setup(b, [this](const std::string& music) { common_.bgm_select(music); });
    screen.back_pic = Battle_Area_Select();
    screen.com_menu = false;

    for (int s = kFirstEnemy; s <= kLastEnemy; ++s) {
        auto i = static_cast<size_t>(s);
        screen.ef_pic[i] = "ef30_1.png";
        screen.enemy_visible[i] = b.enemy_no[i] != 0;
    }
    for (int s = 1; s < b.pc_max; ++s) {
        auto i = static_cast<size_t>(s);
        // A member who enters the battle already down shows the knocked-out mark from the start.
        bool down = b.ktype[i] == -1;
        screen.ef_pic[i] = down ? "ef303_1.png" : "ef100_1.png";
        if (down) screen.ef_visible[i] = true;
    }
    b.mes = tr("敵があらわれた！", "Enemy are appeared!!");
    screen.mes_window = screen.mes_label = true;
    screen.speed_btn = true;
    screen.speed_pushed = get_int(stored::battle_speed) != 0;
}

// ------------------------------------------------------------------------------------------
// Messages and pacing

void BattleEngine::Set_Mes_Pos(const std::string& text) { b.mes = text; }
void BattleEngine::Set_Mes_Pos(int prompt) { b.mes = prompt_text(prompt); }

void BattleEngine::MesWait() {
    b.mes_wait = true;
    v().mes_wait_timer(message_interval());
}

void BattleEngine::auto_mes() {
    // A timer may fire after the phase has changed; outside these two phases it must not count as
    // a touch.
    if (b.phase == 100 || b.phase == 900) touch_began();
}

void BattleEngine::auto_mes2() {
    if (b.phase == 100 || b.phase == 900) b.mes_wait = false;
}

void BattleEngine::se_end() { b.mes_wait = false; }

void BattleEngine::se(const std::string& name) { common_.se_select(name); }

void BattleEngine::fade_in_then(void (BattleEngine::*fn)()) {
    // Set before the view is called, since the continuation may run at once and must find the wait
    // already in place.
    b.mes_wait = true;
    // The call-back holds a bare pointer to the engine, which therefore has to outlive a fade in
    // progress.
    v().fade_in_message(ril::at_wait(), [this, fn] { (this->*fn)(); });
}

}  // namespace ril::battle
