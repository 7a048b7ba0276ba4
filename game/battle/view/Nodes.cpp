/*
 * Creates, places and attaches the sprites, labels and buttons that the battle views are made of.
 * Each helper adds its node to the layer before returning it, so the order of calls is the order
 * of adding.
 */
#include "game/battle/view/Nodes.hpp"

namespace ril::battle::view {

// Accepts null, so optional nodes such as a panel's ef2_img need no check by the caller.
void show(engine::Node* n, bool shown) {
    if (n) n->set_visible(shown);
}

void set_button_picture(engine::MenuItemImage* b, const std::string& picture) {
    if (!b || b->picture() == picture) return;
    b->set_normal_image(picture);
    b->set_pressed_image(picture);
}

engine::Sprite* add_sprite(engine::Node* layer, const std::string& picture, engine::Vec2 at, bool shown, int z) {
    auto* s = engine::Sprite::create(picture);
    s->set_position(at);
    s->set_visible(shown);
    layer->add_child(s, z);
    return s;
}

engine::Label* add_corner_label(engine::Node* layer, const std::string& text, float size, engine::Color4 color,
                                engine::Vec2 at, int z) {
    auto* l = engine::Label::create(text, kFont, size);
    l->set_color(color);
    l->set_anchor({0, 0});
    l->set_position(at);
    layer->add_child(l, z);
    return l;
}

engine::Label* add_message_label(engine::Node* layer, const std::string& text, engine::Vec2 at) {
    // The window spans x 20-620 and its frame is 8 wide; the text starts at 40 and keeps as far
    // from the right side.
    constexpr float kWidth = 560;
    engine::Label* l = add_corner_label(layer, text, 28, kWhite, at);
    // 40 + 560 ends at x 600, 20 short of the window's edge at 620, just as the text starts 20
    // inside it.
    l->set_dimensions({kWidth, 0});
    l->set_condensed(true);
    return l;
}

engine::Label* add_description_label(engine::Node* layer) {
    constexpr float kWidth = 580;  // from x 30 to inside the window's right frame
    engine::Label* l = add_corner_label(layer, "", 22, kWhite, {30, 680}, 4);
    // 30 + 580 ends at 610, just inside the frame, whose inner edge is at 612. Unlike the message
    // label this one is not condensed.
    l->set_dimensions({kWidth, 0});
    return l;
}

engine::MenuItemImage* add_one_button(engine::Node* layer, engine::Menu*& menu, const std::string& picture,
                                      engine::Vec2 at, int z, int tag, engine::MenuCallback on_press) {
    auto* b = engine::MenuItemImage::create(picture, picture, std::move(on_press));
    b->set_tag(tag);
    // `menu` is overwritten with the new menu. The position is set on the menu, not on the button,
    // and only the menu is added to the layer.
    menu = engine::Menu::create({b});
    menu->set_position(at);
    layer->add_child(menu, z);
    return b;
}

}  // namespace ril::battle::view
