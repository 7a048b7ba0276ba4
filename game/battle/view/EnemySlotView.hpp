#pragma once
// The nodes of one enemy slot: its picture as a button, the target marker, the rising number
// and the effect sprite, all in a column at x.
#include "engine/label.hpp"
#include "engine/menu.hpp"
#include "engine/sprite.hpp"
#include "game/battle/engine/BattleView.hpp"

namespace ril::battle::view {

struct EnemySlotView {
    engine::Menu* enemy_menu = nullptr;
    engine::MenuItemImage* enemy_btn = nullptr;
    engine::Sprite* sankaku = nullptr;
    engine::Label* damage_label = nullptr;
    engine::Sprite* ef_img = nullptr;
};

inline constexpr float kEnemyY = 910.0f;
inline constexpr float kEnemyNumberY = 980.0f;

// Adds the slot's nodes to `layer` in drawing order; the picture starts as "enemy1.png".
EnemySlotView build_enemy_slot(engine::Node* layer, int slot, float x, engine::MenuCallback on_press);

// Runs the enemy picture's move for `m`; nothing without a picture.
void play_enemy_motion(engine::Node* enemy, EnemyMotion m);

}  // namespace ril::battle::view
