/*
 * Starts the game for its host. The host gets its delegate from make_app_delegate; the launch hook
 * then flushes the store, installs the scene opener, fills the scene registry and runs one first
 * scene. That scene is the start override if there is one, otherwise the one Newgame creates.
 */
#include "game/AppDelegate.hpp"

#include "engine/director.hpp"
#include "engine/launch.hpp"
#include "engine/store.hpp"
#include "game/battle/Battle.hpp"
#include "game/battle/Battle2.hpp"
#include "game/core/Newgame.hpp"
#include "game/core/PictureSizes.hpp"
#include "game/games/Game1.hpp"
#include "game/games/Game2.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/core/registry/SceneOpener.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril {

void register_scenes() {
    register_title_scene();
    place::register_place_scenes();
    register_battle_scene();
    register_battle2_scene();
    register_game1_scene();
    register_game2_scene();
}

bool AppDelegate::did_finish_launching() {
    engine::store().flush();
    // The opener and the registry come before open_scene below, which is handed nothing but a
    // class name and an entry.
    install_scene_opener();
    register_scenes();
    if (const auto& start = engine::start_override()) {
        // A place is built from "start_pos", which its callers write before they open it.
        if (find_place(start->class_name)) {
            set_int(stored::start_pos, start->entry);
            flush();
        }
        open_scene(start->class_name, start->entry, 0);
        // Success is read back from the director: with no running scene the launch reports false.
        return engine::director().running_scene() != nullptr;
    }
    engine::director().run_scene(Newgame::createScene());
    return true;
}

void AppDelegate::did_enter_background() { engine::director().stop_animation(); }
void AppDelegate::will_enter_foreground() { engine::director().start_animation(); }

std::unique_ptr<engine::AppDelegate> make_app_delegate() {
    // Before any scene asks for a picture that may be missing.
    install_picture_sizes();
    return std::make_unique<AppDelegate>();
}

}  // namespace ril
