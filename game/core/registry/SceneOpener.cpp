/*
 * Turns scene requests into scenes on the director. The installed opener looks up the class's
 * factory, puts a placeholder in when that yields no scene, names the result on the timeline if
 * there is one, and then runs or replaces the scene. A tap on the placeholder goes back through
 * open_scene, so it is logged and carried out like any other request.
 */
#include "game/core/registry/SceneOpener.hpp"

#include "engine/director.hpp"
#include "engine/label.hpp"
#include "engine/node.hpp"
#include "engine/store.hpp"
#include "engine/timeline.hpp"
#include "game/core/Keys.hpp"
#include "game/core/PlaceTexts.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril {

namespace {
constexpr float kBackToTitleFade = 1.0f;
constexpr const char* kTitleClass = "Newgame";
}  // namespace

std::string placeholder_text(const std::string& class_name, int entry) {
    const std::string head = class_name + "\nentry " + std::to_string(entry) + "\n\n";
    return head + unbuilt_place_text(english());
}

engine::Scene* make_placeholder_scene(const std::string& class_name, int entry) {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    scene->add_child(layer);
    engine::Label* label = engine::Label::create(placeholder_text(class_name, entry), "Verdana-Bold", 30,
                                                 engine::Size{560, 400}, engine::HAlign::Center,
                                                 engine::VAlign::Center);
    label->set_position(engine::kDesignWidth / 2, engine::kDesignHeight / 2);
    layer->add_child(label);
    engine::TouchListener tap;
    tap.swallow = true;
    tap.began = [](const engine::Touch&) { return true; };
    tap.ended = [](const engine::Touch&) { open_scene(kTitleClass, 0, kBackToTitleFade); };
    layer->add_touch_listener(std::move(tap));
    return scene;
}

void install_scene_opener() {
    set_scene_opener([](const SceneRequest& r) {
        SceneFactory factory = scene_factory(r.class_name);
        engine::Scene* scene = factory ? factory(r.entry) : nullptr;
        // Noted before the next line fills `scene` in, after which the two cases look the same.
        const bool placeholder = !scene;
        if (!scene) scene = make_placeholder_scene(r.class_name, r.entry);
        if (auto* tl = engine::timeline()) {
            // The scene and its place layer go by the class (a content place's layer is of one class).
            tl->name(scene, r.class_name);
            // A factory may return a scene without children, and front() on an empty list is
            // undefined.
            if (!scene->children().empty()) tl->name(scene->children().front(), r.class_name);
            tl->event("scene.built").add("class", r.class_name).add("entry", r.entry).add("placeholder", placeholder);
        }
        engine::Director& d = engine::director();
        // The first scene has nothing to fade from, so the request's fade and colour are ignored
        // here. Afterwards a fade of 0 or less swaps the scenes at once.
        if (!d.running_scene())
            d.run_scene(scene);
        else if (r.fade_seconds > 0)
            d.replace_scene(scene, r.fade_seconds,
                            r.white ? engine::Color4{255, 255, 255, 255} : engine::Color4{0, 0, 0, 255});
        else
            d.replace_scene(scene);
    });
}

}  // namespace ril
