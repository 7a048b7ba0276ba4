#pragma once
// The money display: the purse in force, orbs and rubies across the top of the screen. One live
// display at a time (the one built last); the refreshers work on its record, so they may be
// called on any object of the class, built or not.
#include <string>

#include "engine/engine.hpp"
#include "engine/store.hpp"
#include "game/core/Common.hpp"

namespace ril {

struct GoldLayercls {
    engine::Store* store = nullptr;
    engine::Sprite* back = nullptr;
    engine::Sprite* gold_icon = nullptr;
    engine::Label* gold_label = nullptr;
    engine::Sprite* orb_icon = nullptr;
    engine::Label* orb_label = nullptr;
    engine::Sprite* ruby_icon = nullptr;
    engine::Label* ruby_label = nullptr;
    Common common;
    const engine::Node* layer = nullptr;  // the display the record belongs to

    void reset() {
        store = nullptr;
        back = gold_icon = orb_icon = ruby_icon = nullptr;
        gold_label = orb_label = ruby_label = nullptr;
        layer = nullptr;
    }
};
extern GoldLayercls go;

class GoldLayer : public engine::Layer {
public:
    ~GoldLayer() override;
    // A new scene node holding a new display (the record reset first).
    static engine::Scene* scene();
    static GoldLayer* create();
    bool init();

    static void Set_Gold();
    static void Set_Orb();
    static void Set_Ruby();

    // "%d R" of the purse in force ("gold2" in the second party's chapter).
    static std::string gold_text();
    // "×%d" of "orb" and "ruby".
    static std::string orb_text();
    static std::string ruby_text();
};

}  // namespace ril
