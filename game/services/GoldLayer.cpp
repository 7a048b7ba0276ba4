/*
 * Builds the row of money pictures and texts and rewrites the texts from stored numbers. init
 * leaves its node pointers in the global record go, and the static refreshers reach the labels
 * only through it, doing nothing while a pointer is null. The record therefore has to be cleared
 * before a new display is built and when its owner dies.
 */
#include "game/services/GoldLayer.hpp"

#include "game/core/Hooks.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

GoldLayercls go;

std::string GoldLayer::gold_text() { return key("%d R", get_int(active_purse_key())); }
std::string GoldLayer::orb_text() { return key("×%d", get_int(stored::orb)); }
std::string GoldLayer::ruby_text() { return key("×%d", get_int(stored::ruby)); }

GoldLayer::~GoldLayer() {
    // When a newer display has already taken over the record, the older one dying later must leave
    // it alone, or the new labels would stop refreshing.
    if (go.layer == this) go.reset();
}

engine::Scene* GoldLayer::scene() {
    go.reset();
    // The lambda captures nothing, so the hook stays callable after this display is gone; Set_Gold
    // then finds a null label.
    Hooks::gold_set_gold = [] { Set_Gold(); };
    engine::Scene* s = engine::Scene::create();
    if (GoldLayer* layer = create()) s->add_child(layer);
    return s;
}

GoldLayer* GoldLayer::create() {
    GoldLayer* layer = engine::make<GoldLayer>();
    return layer->init() ? layer : nullptr;
}

bool GoldLayer::init() {
    engine::TextureCache::instance().remove_unused();
    go.layer = this;
    go.store = &engine::store();
    auto sprite = [this](const char* picture, float x) {
        engine::Sprite* s = engine::Sprite::create(picture);
        s->set_position(x, 1106);
        add_child(s);
        return s;
    };
    go.back = sprite("gold_back.png", 320);
    go.gold_icon = sprite("gold_icon.png", 35);
    go.orb_icon = sprite("orb_icon.png", 280);
    go.ruby_icon = sprite("ruby_icon.png", 470);
    auto label = [this](const std::string& text, float x) {
        engine::Label* l = engine::Label::create(text, "Verdana-Bold", static_cast<float>(text_size()));
        l->set_color({255, 255, 255, 255});
        l->set_anchor({0, 0});
        l->set_position(x, 1091);
        add_child(l);
        return l;
    };
    go.gold_label = label(gold_text(), 70);
    go.orb_label = label(orb_text(), 315);
    go.ruby_label = label(ruby_text(), 505);
    return true;
}

void GoldLayer::Set_Gold() {
    if (go.gold_label) go.gold_label->set_text(gold_text());
}
void GoldLayer::Set_Orb() {
    if (go.orb_label) go.orb_label->set_text(orb_text());
}
void GoldLayer::Set_Ruby() {
    if (go.ruby_label) go.ruby_label->set_text(ruby_text());
}

}  // namespace ril
