/*
 * Draws picture buttons and turns touches on them into callbacks. A menu holds the buttons as
 * children and installs one touch listener, which tracks the button under the finger in selected_.
 * That button shows its pressed picture, and lifting the finger on it runs its callback. Hit tests
 * use the part of the normal picture that is drawn, not the whole content box.
 */
#include "engine/menu.hpp"

namespace engine {

MenuItemImage::MenuItemImage(const std::string& normal, const std::string& pressed, MenuCallback cb)
    : callback_(std::move(cb)) {
    // The normal picture goes first, because an empty pressed name falls back to normal_.
    set_normal_image(normal);
    set_pressed_image(pressed);
}

void MenuItemImage::set_normal_image(const std::string& picture) {
    normal_ = picture;
    // No picture: a button drawn by its children (a word), sized by its owner.
    normal_tex_ = picture.empty() ? nullptr : TextureCache::instance().get(picture);
    if (normal_tex_) set_content_size({float(normal_tex_->width()), float(normal_tex_->height())});
}

void MenuItemImage::set_pressed_image(const std::string& picture) {
    pressed_ = picture.empty() ? normal_ : picture;
    pressed_tex_ = pressed_.empty() ? nullptr : TextureCache::instance().get(pressed_);
}

Rect MenuItemImage::drawn_rect() const {
    const Size s = content_size();
    const Rect whole{0, 0, s.width, s.height};
    if (!normal_tex_) return whole;
    const Rect r = drawn_part(*normal_tex_, {0, 0, float(normal_tex_->width()), float(normal_tex_->height())});
    // A picture with no drawn part falls back to the whole box, so the button keeps an area to
    // hit.
    return r.w > 0 && r.h > 0 ? r : whole;
}

Rect MenuItemImage::drawn_box() const { return transform_rect(node_to_world(), drawn_rect()); }

// For a button this is the drawn part of its picture, for other nodes the full content box. n must
// not be null.
Rect tap_box(const Node* n) {
    if (auto* button = dynamic_cast<const MenuItemImage*>(n)) return button->drawn_box();
    return n->world_bounding_box();
}

void MenuItemImage::select() { selected_ = true; }
void MenuItemImage::unselect() { selected_ = false; }

void MenuItemImage::activate() {
    if (!enabled_ || !callback_) return;
    auto cb = callback_;  // the call may replace the call-back or remove the button
    cb(this);
}

void MenuItemImage::draw(Canvas& c, const Affine& world, float opacity) {
    const TexturePtr& t = selected_ && pressed_tex_ ? pressed_tex_ : normal_tex_;
    if (!t) return;
    // The pressed picture is drawn centred on the normal one's box.
    Size s = content_size();
    // A 110 by 60 pressed picture on a 100 by 50 button is shifted by -5 on both axes.
    Affine m = world * Affine::translate((s.width - t->width()) / 2, (s.height - t->height()) / 2);
    c.draw_texture(*t, {0, 0, float(t->width()), float(t->height())}, m, opacity);
}

Menu::Menu() : Menu(std::vector<MenuItemImage*>{}) {}

Menu::Menu(std::vector<MenuItemImage*> items) {
    set_anchor({0, 0});
    // Child positions count from the middle of the design area, which is why the align methods
    // spread items around 0.
    set_position({kDesignWidth / 2, kDesignHeight / 2});
    for (auto* it : items) add_item(it);
    install_listener();
}

void Menu::add_item(MenuItemImage* item, int z, int tag) { add_child(item, z, tag); }

void Menu::align_items_horizontally(float padding) {
    // Starting at -padding cancels the one gap too many that the loop adds. Two items 100 wide
    // with padding 20 give a total of 220 and positions -60 and 60.
    float total = -padding;
    for (Node* c : children()) total += c->content_size().width * c->scale_x() + padding;
    float x = -total / 2;
    for (Node* c : children()) {
        float w = c->content_size().width * c->scale_x();
        c->set_position({x + w / 2, 0});
        x += w + padding;
    }
}

void Menu::align_items_vertically(float padding) {
    float total = -padding;
    for (Node* c : children()) total += c->content_size().height * c->scale_y() + padding;
    // Runs from the top down: two items 40 high with padding 10 land at 25 and -25.
    float y = total / 2;
    for (Node* c : children()) {
        float h = c->content_size().height * c->scale_y();
        c->set_position({0, y - h / 2});
        y -= h + padding;
    }
}

MenuItemImage* Menu::item_at(Vec2 world) const {
    auto& kids = children();
    // Children are sorted bottom first, so the reverse walk finds the topmost button where several
    // overlap.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (!item || !item->visible() || !item->enabled()) continue;
        const Vec2 local = item->to_local(world);
        const Rect r = item->drawn_rect();
        if (local.x >= r.x && local.y >= r.y && local.x <= r.x + r.w && local.y <= r.y + r.h) return item;
    }
    return nullptr;
}

void Menu::install_listener() {
    TouchListener l;
    l.swallow = true;
    l.began = [this](const Touch& t) {
        if (!enabled_ || !visible_in_tree()) return false;
        selected_ = item_at(t.location);
        // Returning false when no button is hit leaves the touch unclaimed by this menu.
        if (!selected_) return false;
        selected_->select();
        return true;
    };
    l.moved = [this](const Touch& t) {
        MenuItemImage* now = item_at(t.location);
        if (now == selected_) return;
        if (selected_) selected_->unselect();
        selected_ = now;
        if (selected_) selected_->select();
    };
    l.ended = [this](const Touch& t) {
        MenuItemImage* hit = item_at(t.location);
        MenuItemImage* sel = selected_;
        // Cleared before the callback runs, so the menu holds no selection if the callback changes
        // it. activate comes last, and nothing of the menu is read after it.
        selected_ = nullptr;
        if (sel) sel->unselect();
        if (sel && sel == hit && visible_in_tree()) sel->activate();
    };
    l.cancelled = [this](const Touch&) {
        if (selected_) selected_->unselect();
        selected_ = nullptr;
    };
    add_touch_listener(std::move(l));
}

}  // namespace engine
