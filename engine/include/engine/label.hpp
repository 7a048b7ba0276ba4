#pragma once
// Text on screen. The text is rendered to a texture when first needed after a change and
// reused until the text or its style changes.
#include <string>
#include <string_view>

#include "engine/node.hpp"

namespace engine {

class Label : public Node {
public:
    Label() = default;
    Label(std::string_view text, const std::string& font, float size, Size box = {}, HAlign h = HAlign::Left,
          VAlign v = VAlign::Top);
    // `box` 0 x 0: as large as the text, one line per '\n'. A box width wraps spaced text at its
    // spaces (a word wider than the box at the character) and Japanese between any two characters.
    static Label* create(std::string_view text, const std::string& font, float size, Size box = {},
                         HAlign h = HAlign::Left, VAlign v = VAlign::Top) {
        return make<Label>(text, font, size, box, h, v);
    }

    void set_text(std::string_view text);
    std::string text() const override { return text_; }
    void set_font(const std::string& font);
    void set_font_size(float size);
    float font_size() const { return style_.size; }
    void set_color(Color4 c);
    Color4 color() const { return style_.color; }
    void set_alignment(HAlign h, VAlign v = VAlign::Top);
    void set_dimensions(Size box);
    // Lines wider than the box's width are drawn condensed to it rather than wrapped: for rows
    // that must stay in line with another label's, or a one-line message in a fixed window.
    void set_condensed(bool on);
    // Width 0 removes the outline.
    void set_outline(float width, Color4 color = {0, 0, 0, 255});
    const TextStyle& style() const { return style_; }
    // The rendered text (renders it now if it changed).
    const TexturePtr& texture();

    void draw(Canvas& c, const Affine& world, float opacity) override;

protected:
    void update_content() override;

private:
    void changed();
    std::string text_;
    TextStyle style_;
    TexturePtr texture_;
    float squeeze_ = 1;  // the horizontal scale a condensed text is drawn at
    bool dirty_ = true;
};

}  // namespace engine
