#pragma once
// A one-label layer for a large caption in the middle of the screen. Nothing adds it yet; its
// build clears the entry and battle hand-over keys.
#include "engine/engine.hpp"
#include "engine/store.hpp"
#include "game/core/Common.hpp"

namespace ril {

struct AreaLayercls {
    engine::Store* store = nullptr;
    engine::Label* area_label = nullptr;
    Common common;
    const engine::Node* layer = nullptr;

    void reset() {
        store = nullptr;
        area_label = nullptr;
        layer = nullptr;
    }
};
extern AreaLayercls ar;

class AreaLayer : public engine::Layer {
public:
    ~AreaLayer() override;
    static engine::Scene* scene();
    static AreaLayer* create();
    bool init();
    void Set_Area();
};

}  // namespace ril
