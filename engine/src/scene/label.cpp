/*
 * Turns text and a style into a texture and draws it, rendering as late as it can. Setters only
 * record the new value and mark the label stale. The next request for its size or texture runs
 * update_content, which renders once for all pending changes. Drawing goes through the same
 * request, so the size and the picture agree.
 */
#include "engine/label.hpp"

#include <cmath>

namespace engine {

Label::Label(std::string_view text, const std::string& font, float size, Size box, HAlign h, VAlign v)
    : text_(text) {
    style_.font = font;
    style_.size = size;
    style_.box_width = box.width;
    style_.box_height = box.height;
    style_.h_align = h;
    style_.v_align = v;
    changed();
}

void Label::changed() {
    dirty_ = true;
    mark_content_dirty();
}

void Label::set_text(std::string_view text) {
    if (text == text_) return;
    text_ = std::string(text);
    changed();
}

void Label::set_font(const std::string& font) {
    style_.font = font;
    changed();
}

void Label::set_font_size(float size) {
    if (size == style_.size) return;
    style_.size = size;
    changed();
}

void Label::set_color(Color4 c) {
    // A colour change keeps the layout, but the pixels are baked into the texture.
    style_.color = c;
    changed();
}

void Label::set_alignment(HAlign h, VAlign v) {
    style_.h_align = h;
    style_.v_align = v;
    changed();
}

void Label::set_dimensions(Size box) {
    style_.box_width = box.width;
    style_.box_height = box.height;
    changed();
}

void Label::set_condensed(bool on) {
    if (on == style_.condense) return;
    style_.condense = on;
    changed();
}

void Label::set_outline(float width, Color4 color) {
    style_.outline = width;
    style_.outline_color = color;
    changed();
}

void Label::update_content() {
    if (!dirty_) return;
    dirty_ = false;
    texture_ = render_text(text_, style_);
    squeeze_ = 1;
    if (!texture_) {
        set_content_size({style_.box_width, style_.box_height});
        return;
    }
    float w = float(texture_->width());
    // The room allowed is the rounded-up box width plus an outline on both sides. With a box of
    // 100, an outline of 2 and a texture 130 wide, fits is 104 and squeeze_ becomes 0.8.
    const float fits = std::ceil(style_.box_width) + 2 * std::ceil(style_.outline);
    if (style_.condense && style_.box_width > 0 && w > fits) {
        squeeze_ = fits / w;
        w = fits;
    }
    set_content_size({w, float(texture_->height())});
}

const TexturePtr& Label::texture() {
    // Called for its side effect: it runs update_content when the content is stale.
    content_size();
    return texture_;
}

void Label::draw(Canvas& c, const Affine& world, float opacity) {
    const TexturePtr& t = texture();
    if (!t || t->width() <= 0 || t->height() <= 0) return;
    // The scale acts in local space, so the text narrows towards x = 0 and keeps its height.
    const Affine m = squeeze_ < 1 ? world * Affine::scale(squeeze_, 1) : world;
    c.draw_texture(*t, {0, 0, float(t->width()), float(t->height())}, m, opacity);
}

}  // namespace engine
