#pragma once
// Menus of image buttons. A menu takes the touches that hit one of its buttons only when the
// menu, the button and every ancestor are visible, and swallows them. A button fires when the
// finger is lifted over it.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/sprite.hpp"

namespace engine {

class MenuItemImage;
using MenuCallback = std::function<void(Node* sender)>;

class MenuItemImage : public Node {
public:
    MenuItemImage(const std::string& normal, const std::string& pressed, MenuCallback cb);
    static MenuItemImage* create(const std::string& normal, const std::string& pressed, MenuCallback cb = {}) {
        return make<MenuItemImage>(normal, pressed, std::move(cb));
    }
    // Binds a member function: create("yes.png", "yes.png", this, &Map1::PushSelect).
    template <class T, class B>
    static MenuItemImage* create(const std::string& normal, const std::string& pressed, T* target,
                                 void (B::*fn)(Node*)) {
        return create(normal, pressed, [target, fn](Node* s) { (target->*fn)(s); });
    }

    void set_callback(MenuCallback cb) { callback_ = std::move(cb); }
    void set_enabled(bool e) { enabled_ = e; }
    bool enabled() const { return enabled_; }
    bool selected() const { return selected_; }
    void select();
    void unselect();
    // Runs the call-back with this button as the sender.
    void activate();
    void set_normal_image(const std::string& picture);
    void set_pressed_image(const std::string& picture);
    std::string picture() const override { return normal_; }
    const std::string& pressed_picture() const { return pressed_; }
    // The part of the button its picture draws (a picture cut with a clear margin is smaller
    // than its box): where a touch takes it and where the keyboard's focus frames it. Local,
    // and in design points. The whole box for a button without a picture or with a blank one.
    Rect drawn_rect() const;
    Rect drawn_box() const;

    void draw(Canvas& c, const Affine& world, float opacity) override;

private:
    std::string normal_, pressed_;
    TexturePtr normal_tex_, pressed_tex_;
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// Where a finger aims at a node: a button's drawn part, any other node's box (design points).
Rect tap_box(const Node* n);

class Menu : public Node {
public:
    Menu();
    explicit Menu(std::vector<MenuItemImage*> items);
    // A new menu stands at the centre of the design area; its buttons are placed around it.
    static Menu* create(std::initializer_list<MenuItemImage*> items = {}) {
        return make<Menu>(std::vector<MenuItemImage*>(items));
    }
    static Menu* create(std::vector<MenuItemImage*> items) { return make<Menu>(std::move(items)); }
    void add_item(MenuItemImage* item, int z = 0, int tag = kNoTag);
    // Lays the buttons out in a row (column), centred on the menu's origin, `padding` apart.
    void align_items_horizontally(float padding = 5);
    void align_items_vertically(float padding = 5);
    void set_enabled(bool e) { enabled_ = e; }
    bool enabled() const { return enabled_; }

private:
    MenuItemImage* item_at(Vec2 world) const;
    void install_listener();
    bool enabled_ = true;
    MenuItemImage* selected_ = nullptr;
};

}  // namespace engine
