#pragma once
// The battle scene: the screen of every random, chest-monster and story battle. The turn engine
// (game/battle/engine) runs the fight; this layer builds the nodes, mirrors what the engine
// shows, and gives it its timers, fades, rising numbers and sounds.
#include <array>
#include <memory>

#include "engine/director.hpp"
#include "engine/label.hpp"
#include "engine/menu.hpp"
#include "engine/node.hpp"
#include "engine/progress.hpp"
#include "engine/sprite.hpp"
#include "engine/store.hpp"
#include "game/battle/engine/BattleEngine.hpp"
#include "game/battle/rules/Formations.hpp"
#include "game/core/Common.hpp"

namespace ril {

class Battle;

// The battle's service object: formations, growth and spell learning.
using Battle_sub = battle::Battle_sub;

// Handles of every node of the battle screen; reset by every Battle::createScene.
class Battlecls {
public:
    template <class T>
    using PerSlot = std::array<T*, battle::kSlots>;

    engine::Scene* scene = nullptr;
    Battle* layer = nullptr;
    engine::Color4 color{0, 0, 0, 255};
    engine::Store* store = nullptr;
    std::unique_ptr<Common> common;
    std::unique_ptr<Battle_sub> battle_sub;

    engine::Sprite* back_img = nullptr;
    PerSlot<engine::Menu> enemy_menu{};
    PerSlot<engine::MenuItemImage> enemy_btn{};
    PerSlot<engine::Sprite> sankaku{};
    engine::Menu* com_menu = nullptr;
    engine::Menu* modoru_menu = nullptr;
    engine::MenuItemImage* modoru_btn = nullptr;
    engine::Menu* speed_menu = nullptr;
    engine::MenuItemImage* speed_btn = nullptr;
    PerSlot<engine::Menu> waku_menu{};
    PerSlot<engine::MenuItemImage> waku_btn{};
    PerSlot<engine::Sprite> pc_img{};
    PerSlot<engine::Label> name_label{}, lv_label{}, hp_label{}, mp_label{};
    PerSlot<engine::Sprite> waku_select{};
    std::array<std::array<engine::Sprite*, 10>, battle::kSlots> st_img{};
    PerSlot<engine::Sprite> ef_img{};
    engine::Sprite* critical_img = nullptr;
    PerSlot<engine::Sprite> ef2_img{};
    PerSlot<engine::Label> damage_label{};
    PerSlot<engine::Label> koudou_label{};
    PerSlot<engine::Sprite> koudou_waku{};
    PerSlot<engine::ProgressTimer> hp_bar{}, mp_bar{};
    PerSlot<engine::Menu> at_menu{}, magic_menu{}, item_menu{}, df_menu{};
    PerSlot<engine::MenuItemImage> at_btn{}, magic_btn{}, item_btn{}, df_btn{};
    engine::Sprite* dougu_back = nullptr;
    engine::Sprite* dougu_waku = nullptr;
    engine::Label* dougu_mes = nullptr;
    std::array<engine::Menu*, 6> list_menu{};
    std::array<engine::MenuItemImage*, 6> list_btn{};
    std::array<engine::Label*, 6> list_text{};
    engine::Menu* mae_menu = nullptr;
    engine::MenuItemImage* mae_btn = nullptr;
    engine::Menu* next_menu = nullptr;
    engine::MenuItemImage* next_btn = nullptr;
    engine::Sprite* mes_window = nullptr;
    engine::Label* mes_label = nullptr;
};

extern Battlecls bc;

class Battle : public engine::Layer, public battle::BattleView {
public:
    Battle();
    ~Battle() override;

    static engine::Scene* createScene();
    static Battle* create();
    bool init();
    bool touch_began(const engine::Touch* touch);

    void effect_anime(float);
    void auto_mes(float);
    void auto_mes2(float);

    void PushPc(engine::Node* sender);
    void PushEnemy(engine::Node* sender);
    void PushMenu(engine::Node* sender);
    void PushComa1(engine::Node* sender);
    void PushComa2(engine::Node* sender);
    void PushComa3(engine::Node* sender);
    void PushComa4(engine::Node* sender);
    void SelectItem(engine::Node* sender);
    void PushNext(engine::Node* sender);
    void PushReturn(engine::Node* sender);
    void PushSpeed(engine::Node* sender);

    // The turn engine of this battle (its state and what the screen shows).
    battle::BattleEngine& engine() { return engine_; }
    // Position of the message label for its text.
    void Set_Mes_Pos();
    static void HpMpba_Set(engine::ProgressTimer* bar, int value, int maximum);

    // BattleView.
    void fade_in_message(float seconds, std::function<void()> then) override;
    void mes_wait_timer(float seconds) override;
    void start_auto_mes(float interval) override;
    void stop_auto_mes() override;
    void set_effect_interval(float interval) override;
    void rise_number(int slot) override;
    void enemy_fade_out(int slot) override;
    void enemy_show(int slot) override;
    void enemy_motion(int slot, battle::EnemyMotion m) override;
    void drop_unused_textures() override;

private:
    battle::BattleEngine engine_{this};
    std::array<engine::Vec2, battle::kSlots> damage_base_{};

    void build_panel(int slot);
    void Enemy_Posision_Set2(int slot, int x);
    void build_shared();
    // Shows what the engine's screen model and state say.
    void sync();
    template <class F>
    void run(F f) {
        f();
        sync();
    }
};

// Registers "Battle" with the scene registry, so encounters open it by class name.
void register_battle_scene();

}  // namespace ril
