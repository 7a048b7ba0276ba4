#pragma once
// What the party-service overlays (menu, shop, church, hall counter, check-in) share: the scene
// they open in, the opening of their set-up, the record's pointer to the live layer, their message
// window and party-window labels, and the refresh of a party window's HP and MP from the store.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/engine.hpp"
#include "game/core/Common.hpp"
#include "game/core/Keys.hpp"
#include "game/services/MenuBuild.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril {

// `R` is the overlay's record (with `common` and `layer`). `Hook`, when given, is the address of
// the refresh point other screens call; it is pointed at Derived::Set_HPMP whenever a scene is built.
template <class Derived, class Record, Record& R, auto Hook = nullptr>
class ServiceOverlay : public engine::Layer {
public:
    ~ServiceOverlay() override {
        if (R.layer == this) R.layer = nullptr;
    }

    // A fresh record and a scene holding a new overlay.
    static engine::Scene* scene() {
        R = Record{};
        R.common = std::make_unique<Common>();
        // Other screens refresh the live overlay through the hook; it does nothing while none lives.
        if constexpr (!std::is_null_pointer_v<decltype(Hook)>) *Hook = [](int slot) { Derived::Set_HPMP(slot); };
        engine::Scene* s = engine::Scene::create();
        if (Derived* layer = create()) s->add_child(layer);
        return s;
    }

    static Derived* create() {
        auto* layer = engine::make<Derived>();
        return layer->init() ? layer : nullptr;
    }

protected:
    // The start of every set-up: taps reach touch_began and still pass to the place below,
    // textures nothing shows any more are dropped, and the record points at this layer.
    void open() {
        engine::TouchListener l;
        l.swallow = false;
        l.began = [this](const engine::Touch& t) { return self()->touch_began(t); };
        add_touch_listener(std::move(l));
        engine::TextureCache::instance().remove_unused();
        if (!R.common) R.common = std::make_unique<Common>();
        R.layer = self();
    }

    // A button callback that runs one of this overlay's handlers.
    engine::MenuCallback bind(void (Derived::*fn)(engine::Node*)) {
        Derived* me = self();
        return [me, fn](engine::Node* s) { (me->*fn)(s); };
    }

private:
    Derived* self() { return static_cast<Derived*>(this); }
};

namespace ui {

// The message window and its text, drawn over the rest of the overlay.
inline void message_window(engine::Node* parent, float text_size, engine::Sprite*& window, engine::Label*& text) {
    window = sprite(parent, "mes_window3.png", 320, 180, 6);
    text = label(parent, "", text_size, kBlack, 50, 200, 6);
}

// The speaker's name plate above the message window.
inline void name_plate(engine::Node* parent, float text_size, const std::string& name, engine::Sprite*& plate,
                       engine::Label*& text) {
    plate = sprite(parent, "name_window.png", 175, 330, 6);
    text = label(parent, name, text_size, kWhite, 30, 315, 6);
}

// The HP, MP and level labels of `character`'s party window, whose centre is at height `y`.
inline void party_labels(engine::Node* parent, int character, float y, engine::Label*& hp, engine::Label*& mp,
                         engine::Label*& lv) {
    using rules_text::fmt;
    hp = label(parent, fmt("HP %i", hp_now(character)), 20, kBlack, 30, y - 60);
    mp = label(parent, fmt("MP %i", mp_now(character)), 20, kBlack, 30, y - 80);
    lv = label(parent, fmt("LV %i", get_int(keys::lv(character))), 15, kBlack, 70, y - 95);
}

// A party window's HP and MP as stored for `character`, its knocked-out mark taken off; nothing
// where the window was never built.
inline void show_hpmp(engine::Label* hp, engine::Label* mp, engine::Node* dead, int character) {
    if (!hp) return;
    hp->set_text(rules_text::fmt("HP %d", hp_now(character)));
    mp->set_text(rules_text::fmt("MP %d", mp_now(character)));
    if (dead) dead->set_visible(false);
}

// The message window's text, lifted for each line break so that up to four lines fit the window;
// more breaks keep the place of the text before.
inline void place_message(engine::Label* label, const std::string& text) {
    if (!label) return;
    static constexpr float kY[4] = {200, 170, 140, 130};
    const auto breaks = std::count(text.begin(), text.end(), '\n');
    if (breaks < 4) label->set_position(50, kY[breaks]);
    label->set_text(text);
}

}  // namespace ui
}  // namespace ril
