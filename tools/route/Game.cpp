/*
 * Runs the game inside this process: start sets up the engine's global services and launches the
 * delegate, frame advances it, and the destructor puts the globals back. Touches go to the
 * director, or to a KeyPlayer while one is set, and share one finger's state, down_ and at_. A
 * touch call by itself does not advance the game; only frame does, which tap calls for itself. The
 * lookups ask the director for the running scene at each call and keep no pointer between calls.
 */
#include "tools/route/Game.hpp"

#include <filesystem>

#include "app/host_platform.hpp"
#include "app/save.hpp"
#include "engine/files.hpp"
#include "engine/launch.hpp"
#include "engine/menu.hpp"
#include "engine/net.hpp"
#include "engine/random.hpp"
#include "engine/render.hpp"
#include "engine/settings.hpp"
#include "engine/store.hpp"
#include "game/battle/Battle.hpp"
#include "game/battle/Battle2.hpp"
#include "game/AppDelegate.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "tools/route/Keys.hpp"

namespace ril::route {

namespace fs = std::filesystem;

namespace {
// A place's or a battle's layer is one of its scene's own children, as the scenes are built: the
// look stops there, since asked every frame it would otherwise walk every tile of the place.
template <class T>
T* find_in(engine::Scene* s) {
    if (!s) return nullptr;
    for (engine::Node* c : s->children())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}
}  // namespace

Game::~Game() {
    if (!started_) return;
    // The order matters: the delegate and the scenes go first, while the store, caches and
    // platform handler they may still use are in place. The store is flushed before an in-memory
    // one replaces it.
    delegate_.reset();
    engine::director().reset();
    engine::store().flush();
    engine::set_store_failure_listener(nullptr);
    engine::set_store(engine::make_memory_store());
    engine::net_shutdown();
    engine::TextureCache::instance().clear();
    engine::AnimationCache::instance().clear();
    engine::clear_asset_paths();
    // The handler was made with out_, a member of this object, so it must be gone before the
    // object is.
    engine::set_platform_handler(nullptr);
    engine::set_random_source(engine::make_system_random());
}

bool Game::start(const Setup& s, std::string* why) {
    engine::load_settings_from_environment();
    engine::clear_asset_paths();
    for (const auto& a : s.assets) engine::add_asset_path(a);
    // With no folders given, "assets" is looked for in the working folder and beside the program's
    // own folder: a program at /a/build/game finds /a/assets. If both exist, both are added, the
    // working folder's first.
    if (s.assets.empty()) {
        std::error_code ec;
        for (fs::path p : {fs::path("assets"), fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "assets"})
            if (!p.empty() && fs::is_directory(p, ec)) engine::add_asset_path(fs::absolute(p, ec).string());
    }
    engine::set_data_folder(s.data);
    engine::set_platform_handler(host::make_host_platform(out_, false));
    // The data folder must be set by now, since the save is opened in it.
    host::OpenedSave save = host::open_save(engine::data_folder());
    if (!save.store) {
        if (why) *why = save.said;
        return false;
    }
    engine::set_store(std::move(save.store));
    // Seeded before the delegate exists, so that numbers drawn during launch repeat for the same
    // seed too.
    engine::set_random_source(std::make_unique<engine::SeededRandom>(s.seed));
    engine::set_start_override(std::nullopt);
    // Set before the launch, so the destructor also cleans up after a launch that fails.
    started_ = true;
    delegate_ = ril::make_app_delegate();
    if (!delegate_ || !delegate_->did_finish_launching()) {
        if (why) *why = "the game did not start";
        return false;
    }
    return true;
}

void Game::frame(int n) {
    for (int k = 0; k < n; ++k) {
        // Waiting before the step keeps a reply from landing on a different frame just because the
        // network was slow, within the limit given.
        engine::net_wait_idle(30.0);
        if (keys_) keys_->before_frame();
        engine::director().step_frame(engine::kFrameSeconds);
        ++frames_;
    }
}

// A finger already down is lifted first, at its last point, so a touch never begins twice without
// an end.
void Game::press(engine::Vec2 p) {
    if (down_) release();
    if (keys_)
        keys_->press(p);
    else
        engine::director().touch_began(0, p);
    down_ = true;
    // Kept because release takes no point: the touch ends where it was last pressed or moved.
    at_ = p;
}

// With no finger down, a move starts a press at that point.
void Game::move(engine::Vec2 p) {
    if (!down_) return press(p);
    if (keys_)
        keys_->move(p);
    else
        engine::director().touch_moved(0, p);
    at_ = p;
}

void Game::release() {
    if (!down_) return;
    if (keys_)
        keys_->release();
    else
        engine::director().touch_ended(0, at_);
    down_ = false;
}

// The frame in between lets the game see the finger down before it lifts. A tap therefore moves
// the clock on by two frames, 1/30 s.
void Game::tap(engine::Vec2 p) {
    press(p);
    frame();
    release();
    frame();
}

void Game::tap(const engine::Node* n) { tap(engine::rect_center(engine::tap_box(n))); }

engine::Node* Game::picture(const std::string& name) const { return engine::director().find_topmost_showing(name); }

// When no such picture is showing, nothing is touched and no frame passes.
bool Game::tap_picture(const std::string& name) {
    engine::Node* n = picture(name);
    if (!n) return false;
    tap(n);
    return true;
}

engine::Scene* Game::scene() const { return engine::director().running_scene(); }
bool Game::in_transition() const { return engine::director().in_transition(); }
place::PlaceLayer* Game::place() const { return find_in<place::PlaceLayer>(scene()); }
Battle* Game::battle() const { return find_in<Battle>(scene()); }
Battle2* Game::battle2() const { return find_in<Battle2>(scene()); }

// What is really on screen comes first; the list of requested scenes is only the fallback, for a
// scene with neither a place nor a battle layer.
std::string Game::where() const {
    if (auto* p = place()) return p->def().class_name;
    if (battle()) return "Battle";
    if (battle2()) return "Battle2";
    const auto& asked = scene_requests();
    return asked.empty() ? "the title" : asked.back().class_name;
}

// Draws the present state without stepping a frame, so a shot does not change the run's timing.
// The canvas is made at the first shot and reused.
bool Game::shot(const std::string& path) {
    if (!canvas_) canvas_ = std::make_unique<engine::Canvas>();
    engine::director().draw(*canvas_);
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    return canvas_->write_png(path);
}

}  // namespace ril::route
