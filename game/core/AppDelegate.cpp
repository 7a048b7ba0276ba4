#include "game/core/AppDelegate.hpp"

#include "engine/director.hpp"
#include "engine/label.hpp"

namespace ril {

namespace {

// Stands in for the title until the real one is built.
class StubTitleDelegate : public engine::AppDelegate {
public:
    bool did_finish_launching() override {
        auto* scene = engine::Scene::create();
        auto* label = engine::Label::create("Ril", "Verdana-Bold", 80);
        label->set_position({engine::kDesignWidth / 2, engine::kDesignHeight / 2});
        scene->add_child(label, 1);
        engine::director().run_scene(scene);
        return true;
    }
};

}  // namespace

std::unique_ptr<engine::AppDelegate> make_app_delegate() { return std::make_unique<StubTitleDelegate>(); }

}  // namespace ril
