#pragma once
// One member's panel on the battle screen: frame button, portrait, name, level, HP and MP with
// their bars, the rising number, the selection frame, status marks, the chosen-action frame and
// the target marker. The four panels form a 2 x 2 grid; positions are given for slot 1.
#include <array>
#include <string>

#include "engine/label.hpp"
#include "engine/menu.hpp"
#include "engine/progress.hpp"
#include "engine/sprite.hpp"

namespace ril::battle::view {

struct PartyPanel {
    engine::Menu* waku_menu = nullptr;
    engine::MenuItemImage* waku_btn = nullptr;
    engine::Sprite* pc_img = nullptr;
    engine::Sprite* ef_img = nullptr;
    engine::Sprite* ef2_img = nullptr;  // only with PanelStyle::status_icon
    engine::Label* name_label = nullptr;
    engine::Label* lv_label = nullptr;
    engine::Label* hp_label = nullptr;
    engine::ProgressTimer* hp_bar = nullptr;
    engine::Label* mp_label = nullptr;
    engine::ProgressTimer* mp_bar = nullptr;
    engine::Label* damage_label = nullptr;
    engine::Sprite* waku_select = nullptr;
    std::array<engine::Sprite*, 9> st_img{};  // kinds 1-8
    engine::Sprite* koudou_waku = nullptr;
    engine::Label* koudou_label = nullptr;
    engine::Sprite* sankaku = nullptr;
};

struct PanelMember {
    int slot = 1;
    std::string portrait;  // "bc_img%d.png"
    std::string name;
    int lv = 0, now_hp = 0, max_hp = 0, now_mp = 0, max_mp = 0;
};

// What the two battle screens draw differently.
struct PanelStyle {
    // A second effect sprite over the portrait for sleep, paralysis and confusion.
    bool status_icon = false;
    // The selection frame drawn right after the HP text, below the bars, the MP text and the
    // rising number, rather than above them.
    bool select_below_bars = false;
};

// A point of slot 1 moved to `slot`: the right column adds 320 (319 for the text column at
// x 151), the lower row 220 down.
engine::Vec2 panel_point(int slot, engine::Vec2 slot1, bool text_column = false);
// y of a member's rising number at rest.
float panel_number_y(int slot);

// Bar fill in percent; 0 when `now` is 0 and when the maximum is 0 or below.
float bar_percent(int now, int max);
void set_bar(engine::ProgressTimer* bar, int now, int max);
std::string hp_text(int now, int max);
std::string mp_text(int now, int max);
std::string lv_text(int lv);

// Adds the panel's nodes to `layer` in drawing order. The frame button calls `on_press`.
PartyPanel build_party_panel(engine::Node* layer, const PanelMember& m, engine::MenuCallback on_press,
                             PanelStyle style = {});

}  // namespace ril::battle::view
