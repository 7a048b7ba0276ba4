/*
 * Draws one rectangle of a cached texture as a scene node. The texture is fetched either by
 * set_texture at once or, for a sprite from create_when_shown, by the first draw; pending_ marks
 * that wait. set_texture_rect changes the source rectangle and the content size together.
 */
#include "engine/sprite.hpp"

#include <algorithm>

namespace engine {

Sprite::Sprite(const std::string& picture) { set_texture(picture); }

Sprite::Sprite(const std::string& picture, Rect rect) { set_texture(picture, rect); }

Sprite* Sprite::create_when_shown(const std::string& picture) {
    auto* s = make<Sprite>();
    s->picture_ = picture;
    s->pending_ = true;
    // Only the size is asked for here, so the node has its content size before any draw.
    int w = 0, h = 0;
    TextureCache::instance().picture_size(picture, w, h);
    s->set_texture_rect({0, 0, float(w), float(h)});
    return s;
}

void Sprite::set_texture(const std::string& picture) {
    pending_ = false;
    picture_ = picture;
    texture_ = TextureCache::instance().get(picture);
    set_texture_rect({0, 0, float(texture_->width()), float(texture_->height())});
}

void Sprite::set_texture(const std::string& picture, Rect rect) {
    pending_ = false;
    picture_ = picture;
    texture_ = TextureCache::instance().get(picture);
    set_texture_rect(rect);
}

void Sprite::set_texture_rect(Rect rect) {
    rect_ = rect;
    set_content_size({rect.w, rect.h});
}

void Sprite::draw(Canvas& c, const Affine& world, float opacity) {
    if (pending_) {
        pending_ = false;
        texture_ = TextureCache::instance().get(picture_);
        // A header that promised more than the file holds: the placeholder's own size.
        if (float(texture_->width()) != rect_.w || float(texture_->height()) != rect_.h)
            set_texture_rect({0, 0, float(texture_->width()), float(texture_->height())});
    }
    if (!texture_ || rect_.w <= 0 || rect_.h <= 0) return;
    Affine m = world;
    // Mirroring sends the picture to the negative side of the origin, and the shift by the full
    // size brings it back: at width 10, x = 3 lands on 10 - 3 = 7.
    if (flip_x_ || flip_y_)
        m = m * Affine::translate(flip_x_ ? rect_.w : 0, flip_y_ ? rect_.h : 0) *
            Affine::scale(flip_x_ ? -1.0f : 1.0f, flip_y_ ? -1.0f : 1.0f);
    c.draw_texture(*texture_, rect_, m, opacity, tint_);
}

Rect drawn_part(const Texture& tex, Rect part, bool flip_x, bool flip_y) {
    const Rect d = tex.drawn_rect();
    const float x0 = std::max(d.x, part.x), x1 = std::min(d.x + d.w, part.x + part.w);
    const float y0 = std::max(d.y, part.y), y1 = std::min(d.y + d.h, part.y + part.h);
    if (x1 <= x0 || y1 <= y0) return {};
    // Texture rows count down while the result has y up: in a part 20 high, drawn rows 2 to 12
    // give y = 20 - 12 = 8.
    Rect r{x0 - part.x, part.h - (y1 - part.y), x1 - x0, y1 - y0};
    if (flip_x) r.x = part.w - r.x - r.w;
    if (flip_y) r.y = part.h - r.y - r.h;
    return r;
}

Rect Sprite::drawn_rect() const {
    if (pending_ || !texture_) return {0, 0, content_size().width, content_size().height};
    return drawn_part(*texture_, rect_, flip_x_, flip_y_);
}

}  // namespace engine
