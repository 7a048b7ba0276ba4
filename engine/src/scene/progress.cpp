#include "engine/progress.hpp"

#include <algorithm>

namespace engine {

ProgressTimer::ProgressTimer(const std::string& picture) : picture_(picture) {
    texture_ = TextureCache::instance().get(picture);
    set_content_size({float(texture_->width()), float(texture_->height())});
}

void ProgressTimer::set_percentage(float p) { percentage_ = std::clamp(p, 0.0f, 100.0f); }

void ProgressTimer::draw(Canvas& c, const Affine& world, float opacity) {
    if (!texture_ || percentage_ <= 0) return;
    float w = float(texture_->width()), h = float(texture_->height());
    float f = percentage_ / 100.0f;
    Rect src{0, 0, w, h};
    float ox = 0, oy = 0;  // where the shown part sits in the node (y up)
    switch (direction_) {
        case BarDirection::LeftToRight: src.w = w * f; break;
        case BarDirection::RightToLeft:
            src.w = w * f;
            src.x = w - src.w;
            ox = src.x;
            break;
        case BarDirection::BottomToTop:
            // Texture rows run top-down: the bottom part is the end of the picture.
            src.h = h * f;
            src.y = h - src.h;
            break;
        case BarDirection::TopToBottom:
            src.h = h * f;
            oy = h - src.h;
            break;
    }
    if (src.w <= 0 || src.h <= 0) return;
    c.draw_texture(*texture_, src, world * Affine::translate(ox, oy), opacity);
}

}  // namespace engine
