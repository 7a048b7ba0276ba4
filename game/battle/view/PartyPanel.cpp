/*
 * Lays out one member's panel and formats its numbers and bars. Coordinates are written for slot 1
 * and pass through panel_point, which shifts them to the member's place in the grid. Nearly all
 * nodes share the default z, so the order of the calls in build_party_panel decides what covers
 * what.
 */
#include "game/battle/view/PartyPanel.hpp"

#include <cstdio>

#include "game/battle/view/Nodes.hpp"

namespace ril::battle::view {

namespace {

engine::ProgressTimer* bar(engine::Node* layer, const std::string& picture, engine::Vec2 at, int now, int max) {
    auto* b = engine::ProgressTimer::create(picture);
    b->set_anchor({0, 0});
    b->set_direction(engine::BarDirection::LeftToRight);
    b->set_position(at);
    layer->add_child(b);
    set_bar(b, now, max);
    return b;
}

}  // namespace

// Slot 4 takes both shifts: (80, 450) becomes (400, 230). Any slot other than 2, 3 or 4 leaves the
// point as it is.
engine::Vec2 panel_point(int slot, engine::Vec2 p, bool text_column) {
    if (slot == 2 || slot == 4) p.x += text_column ? 319.0f : 320.0f;
    if (slot == 3 || slot == 4) p.y -= 220.0f;
    return p;
}

// Has to use the same base point as damage_label in build_party_panel: 450 for slots 1 and 2, 230
// for 3 and 4.
float panel_number_y(int slot) { return panel_point(slot, {80, 450}).y; }

float bar_percent(int now, int max) {
    // A maximum of 0 must not reach the division. The result is not capped: 30 of 120 gives 25,
    // 150 of 100 gives 150.
    if (now == 0 || max <= 0) return 0.0f;
    return static_cast<float>(now) / static_cast<float>(max) * 100.0f;
}

void set_bar(engine::ProgressTimer* b, int now, int max) {
    if (b) b->set_percentage(bar_percent(now, max));
}

std::string hp_text(int now, int max) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "HP %i/%i", now, max);
    return buf;
}

std::string mp_text(int now, int max) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "MP %i/%i", now, max);
    return buf;
}

std::string lv_text(int lv) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "LV %i", lv);
    return buf;
}

PartyPanel build_party_panel(engine::Node* layer, const PanelMember& m, engine::MenuCallback on_press,
                             PanelStyle style) {
    const int s = m.slot;
    auto at = [s](float x, float y) { return panel_point(s, {x, y}); };
    auto text_at = [s](float x, float y) { return panel_point(s, {x, y}, true); };
    PartyPanel p;

    // Added first, so the rest of the panel is drawn over the frame. The tag carries the member's
    // slot.
    p.waku_btn = add_one_button(layer, p.waku_menu, "bc_waku.png", at(160, 450), 0, s, std::move(on_press));

    p.pc_img = add_sprite(layer, m.portrait, at(80, 450), true);
    p.ef_img = add_sprite(layer, "ef100_1.png", at(80, 450), false);
    // Without the style ef2_img stays null, so code using it must allow for that.
    if (style.status_icon) p.ef2_img = add_sprite(layer, "ef300_1.png", at(80, 450), false);
    p.name_label = add_corner_label(layer, m.name, 22, kWhite, text_at(151, 480));
    p.lv_label = add_corner_label(layer, lv_text(m.lv), 16, kWhite, at(260, 480));
    p.hp_label = add_corner_label(layer, hp_text(m.now_hp, m.max_hp), 22, kGreen, text_at(151, 450));
    // Nothing is added until this is called; the two calls below exclude each other, and the place
    // of the one that runs sets the frame's depth.
    auto select_frame = [&] { p.waku_select = add_sprite(layer, "waku_select.png", at(160, 450), false); };
    if (style.select_below_bars) select_frame();
    p.hp_bar = bar(layer, "hpba.png", text_at(151, 445), m.now_hp, m.max_hp);
    p.mp_label = add_corner_label(layer, mp_text(m.now_mp, m.max_mp), 22, kCyan, text_at(151, 415));
    p.mp_bar = bar(layer, "mpba.png", text_at(151, 410), m.now_mp, m.max_mp);

    p.damage_label = engine::Label::create("0", kFont, 70);
    p.damage_label->set_color(kDarkRed);
    p.damage_label->set_position(at(80, 450));
    p.damage_label->set_visible(false);
    layer->add_child(p.damage_label);

    if (!style.select_below_bars) select_frame();
    // The index equals the picture's number, so st_img[0] stays null. For slot 1 the marks run
    // from x 160 to 300 in steps of 20.
    for (int k = 1; k <= 8; ++k)
        p.st_img[k] = add_sprite(layer, "st" + std::to_string(k) + ".png", at(160.0f + 20.0f * (k - 1), 390), false);
    p.koudou_waku = add_sprite(layer, "koudou_waku.png", at(160, 360), true);
    p.koudou_label = add_corner_label(layer, "", 16, kWhite, at(20, 350));
    p.koudou_label->set_visible(false);
    p.sankaku = add_sprite(layer, "sankaku.png", at(160, 540), false);
    return p;
}

}  // namespace ril::battle::view
