#pragma once
// Small node helpers both battle screens build and update their nodes with.
#include <string>

#include "engine/label.hpp"
#include "engine/menu.hpp"
#include "engine/sprite.hpp"

namespace ril::battle::view {

inline constexpr const char* kFont = "Verdana-Bold";
inline constexpr engine::Color4 kWhite{255, 255, 255, 255};
inline constexpr engine::Color4 kBlack{0, 0, 0, 255};
inline constexpr engine::Color4 kDarkRed{204, 0, 0, 255};  // damage numbers
inline constexpr engine::Color4 kGreen{0, 255, 0, 255};    // HP, healing
inline constexpr engine::Color4 kCyan{0, 255, 255, 255};   // MP

void show(engine::Node* n, bool shown);
// Gives a button `picture` for both states; a button already showing it is left alone.
void set_button_picture(engine::MenuItemImage* b, const std::string& picture);

engine::Sprite* add_sprite(engine::Node* layer, const std::string& picture, engine::Vec2 at, bool shown, int z = 0);
// A label placed by its lower-left corner.
engine::Label* add_corner_label(engine::Node* layer, const std::string& text, float size, engine::Color4 color,
                                engine::Vec2 at, int z = 0);
// The message text of the battle's window: 28 points, white, placed by its lower-left corner; a
// line too long for the window is drawn narrower so it stays inside the frame.
engine::Label* add_message_label(engine::Node* layer, const std::string& text, engine::Vec2 at);

// The item or spell description of the list window, at its lower-left corner; a description
// longer than the window's width goes on to a second line, as the Japanese ones break.
engine::Label* add_description_label(engine::Node* layer);

// A menu at `at` holding one image button tagged `tag`; the menu goes to `menu`.
engine::MenuItemImage* add_one_button(engine::Node* layer, engine::Menu*& menu, const std::string& picture,
                                      engine::Vec2 at, int z, int tag, engine::MenuCallback on_press);
template <class T>
engine::MenuItemImage* add_one_button(engine::Node* layer, engine::Menu*& menu, const std::string& picture,
                                      engine::Vec2 at, int z, int tag, T* target, void (T::*fn)(engine::Node*)) {
    return add_one_button(layer, menu, picture, at, z, tag, [target, fn](engine::Node* s) { (target->*fn)(s); });
}

}  // namespace ril::battle::view
