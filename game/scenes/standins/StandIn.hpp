#pragma once
// An empty overlay layer standing in for a screen that is not built yet: the place scenes add
// it where the real one goes, so the layer order and visibility are already those of the game.
#include "engine/engine.hpp"
#include "engine/store.hpp"

namespace ril {

template <class T>
class StandInLayer : public engine::Layer {
public:
    // A new scene node holding one new layer.
    static engine::Scene* scene() {
        engine::Scene* s = engine::Scene::create();
        if (T* layer = create()) s->add_child(layer);
        return s;
    }
    static T* create() {
        T* layer = engine::make<T>();
        return layer->init() ? layer : nullptr;
    }
    bool init() { return true; }

protected:
    // A shop-like overlay: a tap while it is shown writes the keys its closing writes and lets
    // the tap through to the scene.
    bool close_on_tap() {
        engine::TouchListener l;
        l.began = [this](const engine::Touch&) {
            if (!visible_in_tree()) return false;
            engine::store().set_int("eventstop", 0);
            engine::store().set_int("animestop", 0);
            engine::store().set_int("shop", 1);
            engine::store().flush();
            return false;
        };
        add_touch_listener(std::move(l));
        return true;
    }
};

}  // namespace ril
