#include "game/battle/view/EnemySlotView.hpp"

namespace ril::battle::view {

EnemySlotView build_enemy_slot(engine::Node* layer, int slot, float x, engine::MenuCallback on_press) {
    EnemySlotView v;
    v.enemy_btn = engine::MenuItemImage::create("enemy1.png", "enemy1.png", std::move(on_press));
    v.enemy_btn->set_tag(slot);
    v.enemy_menu = engine::Menu::create({v.enemy_btn});
    v.enemy_menu->set_position(x, kEnemyY);
    layer->add_child(v.enemy_menu, 2);

    v.sankaku = engine::Sprite::create("sankaku.png");
    v.sankaku->set_position(x, 1080);
    v.sankaku->set_visible(false);
    layer->add_child(v.sankaku, 2);

    v.damage_label = engine::Label::create("0", "Verdana-Bold", 60);
    v.damage_label->set_color({204, 0, 0, 255});
    v.damage_label->set_position(x, kEnemyNumberY);
    v.damage_label->set_visible(false);
    layer->add_child(v.damage_label, 2);

    v.ef_img = engine::Sprite::create("ef30_1.png");
    v.ef_img->set_position(x, 880);
    v.ef_img->set_visible(false);
    layer->add_child(v.ef_img, 2);
    return v;
}

}  // namespace ril::battle::view
