#pragma once
// An empty overlay layer standing in for a screen that is not built yet: the place scenes add
// it where the real one goes, so the layer order and visibility are already those of the game.
#include "engine/engine.hpp"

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
    // A plain label names the screen that will stand here.
    bool init() {
        engine::Label* l = engine::Label::create(T::kStandsFor, "Verdana-Bold", 26);
        l->set_position(320, 568);
        l->set_color({255, 255, 255, 255});
        add_child(l);
        return true;
    }
};

}  // namespace ril
