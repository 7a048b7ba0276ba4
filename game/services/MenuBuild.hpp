#pragma once
// Small node makers shared by the menu, shop and church overlays.
#include <string>

#include "engine/engine.hpp"

namespace ril::ui {

inline constexpr const char* kFont = "Verdana-Bold";
inline constexpr engine::Color4 kBlack{0, 0, 0, 255};
inline constexpr engine::Color4 kWhite{255, 255, 255, 255};
inline constexpr engine::Color4 kGold{218, 165, 32, 255};

inline engine::Sprite* placed(engine::Node* parent, engine::Sprite* s, float x, float y, int z = 0) {
    s->set_position(x, y);
    parent->add_child(s, z);
    return s;
}

inline engine::Sprite* sprite(engine::Node* parent, const std::string& picture, float x, float y, int z = 0) {
    return placed(parent, engine::Sprite::create(picture), x, y, z);
}

// A full-screen background shown only once the menu opens: decoded when first drawn.
inline engine::Sprite* backdrop(engine::Node* parent, const std::string& picture, float x, float y) {
    return placed(parent, engine::Sprite::create_when_shown(picture), x, y);
}

// A label whose lower-left corner sits at (x, y).
inline engine::Label* label(engine::Node* parent, const std::string& text, float size, engine::Color4 colour, float x,
                            float y, int z = 0, engine::Size box = {}) {
    auto* l = engine::Label::create(text, kFont, size, box);
    l->set_anchor({0, 0});
    l->set_color(colour);
    l->set_position(x, y);
    parent->add_child(l, z);
    return l;
}

// A one-button menu centred on (x, y); the button is returned through `button`.
inline engine::Menu* button(engine::Node* parent, const std::string& normal, const std::string& pressed, float x,
                            float y, engine::MenuCallback cb, engine::MenuItemImage** out = nullptr, int tag = engine::kNoTag,
                            int z = 0) {
    auto* b = engine::MenuItemImage::create(normal, pressed, std::move(cb));
    b->set_tag(tag);
    auto* m = engine::Menu::create({b});
    m->set_position(x, y);
    parent->add_child(m, z);
    if (out) *out = b;
    return m;
}

inline void show(engine::Node* n, bool v) {
    if (n) n->set_visible(v);
}

inline void set_pictures(engine::MenuItemImage* b, const std::string& normal, const std::string& pressed) {
    if (!b) return;
    b->set_normal_image(normal);
    b->set_pressed_image(pressed);
}

// Replaces the first "%d" of an address pattern with n; no printf on a configurable string.
inline std::string with_number(std::string pattern, int n) {
    auto at = pattern.find("%d");
    if (at != std::string::npos) pattern.replace(at, 2, std::to_string(n));
    return pattern;
}

}  // namespace ril::ui
