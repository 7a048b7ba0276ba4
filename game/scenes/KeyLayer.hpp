#pragma once
// The on-screen pad: four arrows and OK. It only writes the stored pad code "move"
// (1 up, 2 down, 3 right, 4 left, 0 released, 5 OK); the running place scene reads it.
// KeyPad is the pad's touch logic over button boxes; the layer binds it to its sprites.
#include <array>
#include <string>

namespace ril {

struct PadPoint {
    float x = 0, y = 0;
    bool operator==(const PadPoint&) const = default;
};

// Button centres of one layout, by "key_pos": 1 left, 3 right, anything else the middle.
struct PadLayout {
    PadPoint up, down, right, left, ok;
};
PadLayout pad_layout(int key_pos);

class KeyPad {
public:
    // Arrow boxes are centred on the layout's points with the arrow pictures' size.
    explicit KeyPad(float arrow_w = 100, float arrow_h = 100) : w_(arrow_w), h_(arrow_h) { relayout(); }

    // Reads "key_pos" and moves the buttons.
    void relayout();
    const PadLayout& layout() const { return layout_; }

    // Touch handlers; began always claims the touch.
    bool touch_began(PadPoint p);
    void touch_moved(PadPoint p);
    void touch_ended();
    // OK released over its button.
    void PushOk();

    // Arrow 1-4 shows its pushed picture.
    bool pushed(int code) const { return pushed_[code - 1]; }
    bool ok_visible() const { return ok_visible_; }
    // The picture an arrow shows now.
    std::string picture(int code) const;

private:
    int hit(PadPoint p) const;
    void push(int code);

    float w_, h_;
    PadLayout layout_;
    std::array<bool, 4> pushed_{};
    bool ok_visible_ = true;
};

}  // namespace ril
