#pragma once
// The on-screen pad: four arrows and OK. It only writes the stored pad code "move"
// (1 up, 2 down, 3 right, 4 left, 0 released, 5 OK); the running place scene reads it.
// Its nodes are globals, so there is one live pad (the one built last); the relayout and the
// touch handlers work on them.
#include <string>

#include "engine/engine.hpp"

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

extern engine::Sprite* btn_ue;
extern engine::Sprite* btn_sita;
extern engine::Sprite* btn_migi;
extern engine::Sprite* btn_hidari;
extern engine::MenuItemImage* btn_iok;
extern engine::Menu* btn_ok;

class KeyLayer : public engine::Layer {
public:
    ~KeyLayer() override;
    // A new scene node holding a new pad.
    static engine::Scene* scene();
    static KeyLayer* create();
    bool init();

    // Moves the live pad's buttons to the layout of "key_pos".
    static void Key_Pos_Change();
    void PushOk(engine::Node* sender = nullptr);

    bool touch_began(const engine::Touch& touch);
    void touch_moved(const engine::Touch& touch);
    void touch_ended(const engine::Touch& touch);

private:
    // The arrow (1-4) under a point, 0 for none; the earlier arrow wins where boxes overlap.
    static int hit(engine::Vec2 p);
    static void push(int code);
    static void all_normal();
};

}  // namespace ril
