#include "engine/sprite.hpp"

namespace engine {

Sprite::Sprite(const std::string& picture) { set_texture(picture); }

Sprite::Sprite(const std::string& picture, Rect rect) { set_texture(picture, rect); }

Sprite* Sprite::create_when_shown(const std::string& picture) {
    auto* s = make<Sprite>();
    s->picture_ = picture;
    s->pending_ = true;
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
    if (flip_x_ || flip_y_)
        m = m * Affine::translate(flip_x_ ? rect_.w : 0, flip_y_ ? rect_.h : 0) *
            Affine::scale(flip_x_ ? -1.0f : 1.0f, flip_y_ ? -1.0f : 1.0f);
    c.draw_texture(*texture_, rect_, m, opacity, tint_);
}

}  // namespace engine
