/*
 * Builds the nodes of one enemy slot and plays the size changes of its picture. The builder hands
 * back pointers to nodes it has already added to the layer; the marker, number and effect start
 * hidden, the picture does not.
 */
#include "game/battle/view/EnemySlotView.hpp"

#include "engine/actions.hpp"
#include "game/battle/view/Nodes.hpp"

namespace ril::battle::view {

EnemySlotView build_enemy_slot(engine::Node* layer, int slot, float x, engine::MenuCallback on_press) {
    EnemySlotView v;
    // The slot number becomes the button's tag, which lets one callback tell the enemies apart.
    v.enemy_btn = add_one_button(layer, v.enemy_menu, "enemy1.png", {x, kEnemyY}, 2, slot, std::move(on_press));
    v.sankaku = add_sprite(layer, "sankaku.png", {x, 1080}, false, 2);

    v.damage_label = engine::Label::create("0", kFont, 60);
    v.damage_label->set_color(kDarkRed);
    v.damage_label->set_position(x, kEnemyNumberY);
    v.damage_label->set_visible(false);
    layer->add_child(v.damage_label, 2);

    v.ef_img = add_sprite(layer, "ef30_1.png", {x, 880}, false, 2);
    return v;
}

void play_enemy_motion(engine::Node* enemy, EnemyMotion m) {
    if (!enemy) return;
    using engine::fade_in;
    using engine::scale_by;
    using engine::sequence;
    // Scales multiply the current size, so each growth needs its counterpart: 1.25 * 0.8 gives 1.
    // Grow leaves the picture enlarged until Settle or Shrink follows; Grow then Settle makes the
    // same moves as Normal.
    switch (m) {
        case EnemyMotion::Critical:
            enemy->run_action(sequence(scale_by(0.2, 1.5f), fade_in(0.5), scale_by(0.2, 0.67f)));
            break;
        case EnemyMotion::Normal:
            enemy->run_action(sequence(scale_by(0.2, 1.25f), fade_in(0.5), scale_by(0.2, 0.8f)));
            break;
        case EnemyMotion::Grow: enemy->run_action(scale_by(0.2, 1.25f)); break;
        case EnemyMotion::Settle: enemy->run_action(sequence(fade_in(0.5), scale_by(0.2, 0.8f))); break;
        case EnemyMotion::Shrink: enemy->run_action(scale_by(0.2, 0.8f)); break;
    }
}

}  // namespace ril::battle::view
