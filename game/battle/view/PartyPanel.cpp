#include "game/battle/view/PartyPanel.hpp"

#include <cstdio>

namespace ril::battle::view {

namespace {

constexpr const char* kFont = "Verdana-Bold";
constexpr engine::Color4 kWhite{255, 255, 255, 255};
constexpr engine::Color4 kGreen{0, 255, 0, 255};
constexpr engine::Color4 kCyan{0, 255, 255, 255};
constexpr engine::Color4 kDarkRed{204, 0, 0, 255};

engine::Label* corner_label(engine::Node* layer, const std::string& text, float size, engine::Color4 c,
                            engine::Vec2 at) {
    auto* l = engine::Label::create(text, kFont, size);
    l->set_color(c);
    l->set_anchor({0, 0});
    l->set_position(at);
    layer->add_child(l);
    return l;
}

engine::Sprite* sprite(engine::Node* layer, const std::string& picture, engine::Vec2 at, bool shown) {
    auto* s = engine::Sprite::create(picture);
    s->set_position(at);
    s->set_visible(shown);
    layer->add_child(s);
    return s;
}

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

engine::Vec2 panel_point(int slot, engine::Vec2 p, bool text_column) {
    if (slot == 2 || slot == 4) p.x += text_column ? 319.0f : 320.0f;
    if (slot == 3 || slot == 4) p.y -= 220.0f;
    return p;
}

float panel_number_y(int slot) { return panel_point(slot, {80, 450}).y; }

float bar_percent(int now, int max) {
    if (now == 0 || max == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(now) / static_cast<double>(max) * 100.0);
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

PartyPanel build_party_panel(engine::Node* layer, const PanelMember& m, engine::MenuCallback on_press,
                             bool status_icon) {
    const int s = m.slot;
    auto at = [s](float x, float y) { return panel_point(s, {x, y}); };
    auto text_at = [s](float x, float y) { return panel_point(s, {x, y}, true); };
    PartyPanel p;

    p.waku_btn = engine::MenuItemImage::create("bc_waku.png", "bc_waku.png", std::move(on_press));
    p.waku_btn->set_tag(s);
    p.waku_menu = engine::Menu::create({p.waku_btn});
    p.waku_menu->set_position(at(160, 450));
    layer->add_child(p.waku_menu);

    p.pc_img = sprite(layer, m.portrait, at(80, 450), true);
    p.ef_img = sprite(layer, "ef100_1.png", at(80, 450), false);
    if (status_icon) p.ef2_img = sprite(layer, "ef300_1.png", at(80, 450), false);
    p.name_label = corner_label(layer, m.name, 22, kWhite, text_at(151, 480));
    char lv[32];
    std::snprintf(lv, sizeof lv, "LV %i", m.lv);
    p.lv_label = corner_label(layer, lv, 16, kWhite, at(260, 480));
    p.hp_label = corner_label(layer, hp_text(m.now_hp, m.max_hp), 22, kGreen, text_at(151, 450));
    p.hp_bar = bar(layer, "hpba.png", text_at(151, 445), m.now_hp, m.max_hp);
    p.mp_label = corner_label(layer, mp_text(m.now_mp, m.max_mp), 22, kCyan, text_at(151, 415));
    p.mp_bar = bar(layer, "mpba.png", text_at(151, 410), m.now_mp, m.max_mp);

    p.damage_label = engine::Label::create("0", kFont, 70);
    p.damage_label->set_color(kDarkRed);
    p.damage_label->set_position(at(80, 450));
    p.damage_label->set_visible(false);
    layer->add_child(p.damage_label);

    p.waku_select = sprite(layer, "waku_select.png", at(160, 450), false);
    for (int k = 1; k <= 8; ++k)
        p.st_img[k] = sprite(layer, "st" + std::to_string(k) + ".png", at(160.0f + 20.0f * (k - 1), 390), false);
    p.koudou_waku = sprite(layer, "koudou_waku.png", at(160, 360), true);
    p.koudou_label = corner_label(layer, "", 16, kWhite, at(20, 350));
    p.koudou_label->set_visible(false);
    p.sankaku = sprite(layer, "sankaku.png", at(160, 540), false);
    return p;
}

}  // namespace ril::battle::view
