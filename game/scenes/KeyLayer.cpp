#include "game/scenes/KeyLayer.hpp"

#include "game/core/Common.hpp"
#include "game/core/Keys.hpp"

namespace ril {

namespace {
const char* const kNormal[4] = {"ue.png", "sita.png", "migi.png", "hidari.png"};
const char* const kPushed[4] = {"ue_pushed.png", "sita_pushed.png", "migi_pushed.png", "hidari_pushed.png"};
}  // namespace

PadLayout pad_layout(int key_pos) {
    switch (key_pos) {
        case 1: return {{220, 300}, {220, 80}, {335, 190}, {105, 190}, {105, 410}};
        case 3: return {{420, 300}, {420, 80}, {535, 190}, {305, 190}, {535, 410}};
        default: return {{320, 300}, {320, 80}, {435, 190}, {205, 190}, {435, 410}};
    }
}

void KeyPad::relayout() { layout_ = pad_layout(get_int("key_pos")); }

int KeyPad::hit(PadPoint p) const {
    // Where boxes overlap the earlier arrow in this order wins.
    const PadPoint* centres[4] = {&layout_.up, &layout_.down, &layout_.right, &layout_.left};
    for (int i = 0; i < 4; ++i) {
        const PadPoint& c = *centres[i];
        if (p.x >= c.x - w_ / 2 && p.x <= c.x + w_ / 2 && p.y >= c.y - h_ / 2 && p.y <= c.y + h_ / 2) return i + 1;
    }
    return 0;
}

void KeyPad::push(int code) {
    set_int("move", code);
    pushed_[code - 1] = true;
    ok_visible_ = false;
}

bool KeyPad::touch_began(PadPoint p) {
    if (int code = hit(p)) push(code);
    flush();
    return true;
}

void KeyPad::touch_moved(PadPoint p) {
    pushed_.fill(false);
    if (int code = hit(p)) push(code);
    flush();
}

void KeyPad::touch_ended() {
    set_int("move", 0);
    flush();
    ok_visible_ = true;
    pushed_.fill(false);
}

void KeyPad::PushOk() {
    Common().se_select("se_btn2.mp3");
    set_int("move", 5);
    flush();
}

std::string KeyPad::picture(int code) const { return pushed(code) ? kPushed[code - 1] : kNormal[code - 1]; }

}  // namespace ril
