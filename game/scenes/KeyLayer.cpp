/*
 * Turns touches on four arrows into the stored code "move" and keeps the arrows' pictures in step
 * with it. init() fills the global node pointers, hit() finds the arrow under a finger, push()
 * stores its code, and the end of the touch puts 0 back. OK is a menu button with its own
 * callback, hidden while an arrow is pushed.
 */
#include "game/scenes/KeyLayer.hpp"

#include "game/core/Common.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

engine::Sprite* btn_ue = nullptr;
engine::Sprite* btn_sita = nullptr;
engine::Sprite* btn_migi = nullptr;
engine::Sprite* btn_hidari = nullptr;
engine::MenuItemImage* btn_iok = nullptr;
engine::Menu* btn_ok = nullptr;

namespace {
// Both picture tables are in the order of the pad codes less one: code 3, right, takes index 2,
// "migi.png".
const char* const kNormal[4] = {"ue.png", "sita.png", "migi.png", "hidari.png"};
const char* const kPushed[4] = {"ue_pushed.png", "sita_pushed.png", "migi_pushed.png", "hidari_pushed.png"};
const KeyLayer* g_live = nullptr;

// Takes codes 1 to 4 only; there is no range check, so callers must sort out hit()'s 0 first.
engine::Sprite* arrow(int code) {
    engine::Sprite* const arrows[4] = {btn_ue, btn_sita, btn_migi, btn_hidari};
    return arrows[code - 1];
}
}  // namespace

// The side layouts shift the arrows by 100, so up goes from x 320 to 220 or 420. OK does not
// simply follow: it sits above the right arrow in two layouts, but above the left one, at 105,
// when key_pos is 1.
PadLayout pad_layout(int key_pos) {
    switch (key_pos) {
        case 1: return {{220, 300}, {220, 80}, {335, 190}, {105, 190}, {105, 410}};
        case 3: return {{420, 300}, {420, 80}, {535, 190}, {305, 190}, {535, 410}};
        default: return {{320, 300}, {320, 80}, {435, 190}, {205, 190}, {435, 410}};
    }
}

KeyLayer::~KeyLayer() {
    // If a newer pad has been built, the globals are its nodes and must survive this one.
    if (g_live != this) return;
    g_live = nullptr;
    btn_ue = btn_sita = btn_migi = btn_hidari = nullptr;
    btn_iok = nullptr;
    btn_ok = nullptr;
}

engine::Scene* KeyLayer::scene() {
    engine::Scene* s = engine::Scene::create();
    if (KeyLayer* layer = create()) s->add_child(layer);
    return s;
}

KeyLayer* KeyLayer::create() {
    KeyLayer* layer = engine::make<KeyLayer>();
    return layer->init() ? layer : nullptr;
}

bool KeyLayer::init() {
    engine::TouchListener l;
    l.swallow = false;  // the scene below still sees every tap
    l.began = [this](const engine::Touch& t) { return touch_began(t); };
    l.moved = [this](const engine::Touch& t) { touch_moved(t); };
    l.ended = [this](const engine::Touch& t) { touch_ended(t); };
    add_touch_listener(std::move(l));

    g_live = this;
    PadLayout mid = pad_layout(2);
    const PadPoint at[4] = {mid.up, mid.down, mid.right, mid.left};
    engine::Sprite** slots[4] = {&btn_ue, &btn_sita, &btn_migi, &btn_hidari};
    for (int i = 0; i < 4; ++i) {
        *slots[i] = engine::Sprite::create(kNormal[i]);
        (*slots[i])->set_position(at[i].x, at[i].y);
        add_child(*slots[i], 0, i + 1);
    }
    btn_iok = engine::MenuItemImage::create("ok.png", "ok_pushed.png", this, &KeyLayer::PushOk);
    btn_ok = engine::Menu::create({btn_iok});
    btn_ok->set_position(mid.ok.x, mid.ok.y);
    add_child(btn_ok);
    // Comes last because it moves OK as well as the arrows; the middle layout set above is only a
    // start.
    Key_Pos_Change();
    return true;
}

void KeyLayer::Key_Pos_Change() {
    // One test stands for all the nodes, as init() fills the globals together and the destructor
    // clears them together.
    if (!btn_ue) return;
    PadLayout l = pad_layout(get_int(stored::key_pos));
    btn_ue->set_position(l.up.x, l.up.y);
    btn_sita->set_position(l.down.x, l.down.y);
    btn_migi->set_position(l.right.x, l.right.y);
    btn_hidari->set_position(l.left.x, l.left.y);
    btn_ok->set_position(l.ok.x, l.ok.y);
}

int KeyLayer::hit(engine::Vec2 p) {
    if (!btn_ue) return 0;
    for (int code = 1; code <= 4; ++code)
        if (engine::rect_contains(arrow(code)->world_bounding_box(), p)) return code;
    return 0;
}

void KeyLayer::push(int code) {
    set_int(stored::move, code);
    arrow(code)->set_texture(kPushed[code - 1]);
    btn_ok->set_visible(false);
}

void KeyLayer::all_normal() {
    if (!btn_ue)
        return;
    for (int code = 1; code <= 4; ++code) arrow(code)->set_texture(kNormal[code - 1]);
}

bool KeyLayer::touch_began(const engine::Touch& t) {
    if (int code = hit(t.location)) push(code);
    flush();
    return true;
}

void KeyLayer::touch_moved(const engine::Touch& t) {
    // Cleared first, so a finger sliding from one arrow to the next leaves only the new one lit.
    // Off the arrows, "move" keeps its last code until the touch ends.
    all_normal();
    if (int code = hit(t.location)) push(code);
    flush();
}

void KeyLayer::touch_ended(const engine::Touch&) {
    set_int(stored::move, 0);
    flush();
    if (btn_ok) btn_ok->set_visible(true);
    all_normal();
}

void KeyLayer::PushOk(engine::Node*) {
    Common().se_select("se_btn2.mp3");
    set_int(stored::move, 5);
    flush();
}

}  // namespace ril
