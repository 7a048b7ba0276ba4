#pragma once
// A bar that shows part of a picture (HP and MP bars, download progress).
#include <string>

#include "engine/node.hpp"

namespace engine {

enum class BarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class ProgressTimer : public Node {
public:
    explicit ProgressTimer(const std::string& picture);
    static ProgressTimer* create(const std::string& picture) { return make<ProgressTimer>(picture); }
    // 0..100; values outside are clamped.
    void set_percentage(float p);
    float percentage() const { return percentage_; }
    void set_direction(BarDirection d) { direction_ = d; }
    BarDirection direction() const { return direction_; }
    std::string picture() const override { return picture_; }
    void draw(Canvas& c, const Affine& world, float opacity) override;

private:
    std::string picture_;
    TexturePtr texture_;
    float percentage_ = 0;
    BarDirection direction_ = BarDirection::LeftToRight;
};

}  // namespace engine
