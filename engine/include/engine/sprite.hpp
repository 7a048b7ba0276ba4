#pragma once
// A picture on screen, found by name through the TextureCache.
#include <string>

#include "engine/node.hpp"

namespace engine {

// Where the pixels of `tex` that are drawn at all (alpha above 0) fall in the local box of a node
// showing its part `part` (texture pixels, y down), flipped as given; y up from the box's bottom.
// Empty when that part is blank.
Rect drawn_part(const Texture& tex, Rect part, bool flip_x = false, bool flip_y = false);

class Sprite : public Node {
public:
    Sprite() = default;
    explicit Sprite(const std::string& picture);
    Sprite(const std::string& picture, Rect rect);
    static Sprite* create(const std::string& picture) { return make<Sprite>(picture); }
    // `rect` is a part of the picture in texture pixels (y down from the top).
    static Sprite* create(const std::string& picture, Rect rect) { return make<Sprite>(picture, rect); }
    // A large picture that most plays never show (a fade's cover, a menu's background): sized
    // from its header now, decoded when first drawn. texture() is null until then.
    static Sprite* create_when_shown(const std::string& picture);

    // Shows another picture, whole; the content size follows it.
    void set_texture(const std::string& picture);
    void set_texture(const std::string& picture, Rect rect);
    void set_texture_rect(Rect rect);
    Rect texture_rect() const { return rect_; }
    const TexturePtr& texture() const { return texture_; }
    std::string picture() const override { return picture_; }

    void set_flip_x(bool f) { flip_x_ = f; }
    void set_flip_y(bool f) { flip_y_ = f; }
    bool flip_x() const { return flip_x_; }
    bool flip_y() const { return flip_y_; }
    // Multiplies the picture's colours (white leaves them as they are).
    void set_color(Color4 c) { tint_ = c; }
    Color4 color() const { return tint_; }
    // The drawn part of the picture in the local box; the whole box while it is still to be
    // decoded.
    Rect drawn_rect() const;

    void draw(Canvas& c, const Affine& world, float opacity) override;

private:
    std::string picture_;
    TexturePtr texture_;
    bool pending_ = false;  // picture_ is still to be decoded
    Rect rect_{};
    bool flip_x_ = false, flip_y_ = false;
    Color4 tint_{};
};

}  // namespace engine
