/*
 * Builds a layer holding one label, empty at first, and publishes its nodes through the global ar.
 */
#include "game/scenes/AreaLayer.hpp"

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

AreaLayercls ar;

AreaLayer::~AreaLayer() {
    // A newer layer may have taken over ar, so an older one leaves it alone when it goes.
    if (ar.layer == this) ar.reset();
}

engine::Scene* AreaLayer::scene() {
    // Must precede create(): init() fills ar, and a later reset would drop the new pointers.
    ar.reset();
    engine::Scene* s = engine::Scene::create();
    if (AreaLayer* layer = create()) s->add_child(layer);
    return s;
}

AreaLayer* AreaLayer::create() {
    AreaLayer* layer = engine::make<AreaLayer>();
    return layer->init() ? layer : nullptr;
}

bool AreaLayer::init() {
    engine::TextureCache::instance().remove_unused();
    ar.layer = this;
    ar.store = &engine::store();
    ar.area_label = engine::Label::create("", "Verdana-Bold", 40);
    ar.area_label->set_color({255, 255, 255, 255});
    ar.area_label->set_outline(7, {0, 0, 0, 255});
    ar.area_label->set_position(320, 668);
    add_child(ar.area_label);
    Set_Area();
    return true;
}

void AreaLayer::Set_Area() {
    set_int(stored::start_pos, 0);
    set_int(stored::battle_flg, 0);
    flush();
}

}  // namespace ril
