/*
 * Runs the game inside a test without a real window, with stepped time, touches sent by hand and
 * the results open to inspection. Building a Game clears the engine's shared state and installs a
 * memory store, a seeded random source and a temporary data folder; destroying it clears all this
 * again. Since that state belongs to the whole process, two Game objects must not be alive at
 * once. A test starts a scene or the whole app, advances frames, taps, and then looks at nodes,
 * sounds, alerts or the drawn canvas.
 */
#include "harness/harness.hpp"

#include <cxxabi.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "engine/files.hpp"
#include "engine/net.hpp"
#include "engine/random.hpp"
#include "engine/settings.hpp"
#include "game/AppDelegate.hpp"
#include "support/http_server.hpp"

namespace harness {

namespace {

// Runs at both ends of a Game's life, so a test starts clean even if something else used the
// engine before it. The store and the asset paths are not covered here; the constructor and
// destructor replace those themselves.
void reset_engine() {
    engine::net_shutdown();
    engine::director().reset();
    engine::AnimationCache::instance().clear();
    engine::TextureCache::instance().clear();
    engine::clear_settings();
    engine::clear_platform_records();
    engine::set_audio_backend(nullptr);
    engine::clear_audio_events();
}

// Collects nodes in drawing order: children with a negative z, then the node, then the rest. It
// relies on the children being sorted by z, because the first loop stops at the first z of 0 or
// more. Children with z -1, 0 and 2 give -1, the node, 0, 2.
void walk(engine::Node* n, std::vector<engine::Node*>& out) {
    auto& kids = n->children();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->z() < 0; ++i) walk(kids[i], out);
    out.push_back(n);
    for (; i < kids.size(); ++i) walk(kids[i], out);
}

std::string type_name(const engine::Node* n) {
    const char* raw = typeid(*n).name();
    int status = 0;
    char* d = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string s = status == 0 && d ? d : raw;
    // The demangled name is allocated with malloc and must be released with free, after it has
    // been copied into the string. Free accepts null, which covers a failed demangling, where the
    // raw name is used.
    free(d);
    if (s.rfind("engine::", 0) == 0) s = s.substr(8);
    return s;
}

std::string fmt(float v) {
    char buf[32];
    // Values within 0.005 of a whole number are printed without decimals, so tiny rounding errors
    // do not change a dump: 12.004 gives "12" and 12.25 gives "12.25".
    if (std::fabs(v - std::round(v)) < 0.005f)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

Game::Game(Options opts) {
    reset_engine();
    engine::set_store(engine::make_memory_store());
    engine::set_random_source(std::make_unique<engine::SeededRandom>(opts.seed));
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/ril-test-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    // The closing slash is needed because file names are appended directly. If no folder could be
    // made, /tmp itself is used.
    data_folder_ = std::string(dir ? dir : "/tmp") + "/";
    engine::set_data_folder(data_folder_);
    engine::clear_asset_paths();
    for (auto& p : opts.asset_paths) engine::add_asset_path(p);
#ifdef RIL_FIXTURES
    engine::add_asset_path(RIL_FIXTURES);
#endif
}

// The app goes first, while the engine state it was built on still exists. The HTTP server goes
// after reset_engine, which shuts the network down, so it outlives the connections made to it.
Game::~Game() {
    app_.reset();
    reset_engine();
    http_.reset();
    engine::set_store(engine::make_memory_store());
    engine::clear_asset_paths();
    std::error_code ec;
    // The prefix test keeps the fallback folder /tmp/ from being deleted with everything in it.
    // Errors go into ec because a destructor must not throw.
    if (data_folder_.rfind("/tmp/ril-test-", 0) == 0) std::filesystem::remove_all(data_folder_, ec);
}

void Game::run(engine::Scene* scene, bool step_one_frame) {
    engine::director().run_scene(scene);
    if (step_one_frame) advance(1);
}

bool Game::start_app() {
    app_ = ril::make_app_delegate();
    return app_ && app_->did_finish_launching();
}

engine::Scene* Game::scene() const { return engine::director().running_scene(); }
bool Game::in_transition() const { return engine::director().in_transition(); }

void Game::advance(int frames) {
    for (int i = 0; i < frames; ++i) engine::director().step_frame(engine::kFrameSeconds);
}

void Game::advance_seconds(double seconds) {
    // Rounds to the nearest whole frame, so a time that is not an exact multiple still gives a
    // fixed number of steps.
    advance(static_cast<int>(std::lround(seconds / engine::kFrameSeconds)));
}

// Stops as soon as the transition ends or when the time is used up. Nothing is reported in the
// second case, so a caller who needs the end must check in_transition.
void Game::finish_transition(double max_seconds) {
    int limit = static_cast<int>(max_seconds / engine::kFrameSeconds);
    for (int i = 0; i < limit && in_transition(); ++i) advance(1);
}

void Game::press(float x, float y, int finger) { engine::director().touch_began(finger, {x, y}); }
void Game::drag(float x, float y, int finger) { engine::director().touch_moved(finger, {x, y}); }
void Game::release(float x, float y, int finger) { engine::director().touch_ended(finger, {x, y}); }

// No frame passes between press and release, so an effect that needs time shows up after the next
// advance.
void Game::tap(float x, float y, int finger) {
    press(x, y, finger);
    release(x, y, finger);
}

// True means that the picture was found and its centre tapped. It does not say that the node
// reacted, since another node at that point may take the touch.
bool Game::tap_picture(const std::string& picture) {
    engine::Node* n = find_picture(picture);
    if (!n) return false;
    tap(centre(n));
    return true;
}

engine::Node* Game::find_picture(const std::string& picture) const {
    return engine::director().find_topmost_showing(picture);
}

// Hidden nodes are included, because walk does not look at visibility. The result is empty when no
// scene is running.
std::vector<engine::Node*> Game::all_nodes() const {
    std::vector<engine::Node*> out;
    if (auto* s = scene()) walk(s, out);
    return out;
}

std::vector<engine::Node*> Game::find_all_pictures(const std::string& picture) const {
    std::vector<engine::Node*> out;
    for (auto* n : all_nodes())
        if (n->picture() == picture) out.push_back(n);
    return out;
}

std::vector<engine::Node*> Game::find_by_tag(int tag) const {
    std::vector<engine::Node*> out;
    for (auto* n : all_nodes())
        if (n->tag() == tag) out.push_back(n);
    return out;
}

// Returns the first match in drawing order, so of two equal texts the one drawn earlier is found.
// Nodes without text are passed over, so searching for an empty text gives null.
engine::Node* Game::find_text(std::string_view text) const {
    for (auto* n : all_nodes())
        if (n->text() == text && !n->text().empty()) return n;
    return nullptr;
}

engine::Node* Game::find_text_containing(std::string_view text) const {
    for (auto* n : all_nodes())
        if (!n->text().empty() && n->text().find(text) != std::string::npos) return n;
    return nullptr;
}

engine::Vec2 Game::centre(const engine::Node* n) { return engine::rect_center(n->world_bounding_box()); }

std::string Game::dump() const {
    std::ostringstream out;
    struct Rec {
        static void go(const engine::Node* n, int depth, std::ostringstream& o) {
            // A hidden node ends its branch, so its children are left out even if they are marked
            // visible themselves.
            if (!n->visible()) return;
            o << std::string(depth * 2, ' ') << type_name(n);
            if (!n->picture().empty()) o << " \"" << n->picture() << "\"";
            if (!n->text().empty()) o << " text \"" << n->text() << "\"";
            o << " at (" << fmt(n->position().x) << ", " << fmt(n->position().y) << ")";
            o << " opacity " << n->opacity() << " z " << n->z();
            if (n->tag() != engine::kNoTag) o << " tag " << n->tag();
            o << "\n";
            // Children are listed under their parent, including those with a negative z that are
            // drawn before it, so the order here can differ from all_nodes.
            for (auto* c : n->children()) go(c, depth + 1, o);
        }
    };
    if (auto* s = scene()) Rec::go(s, 0, out);
    return out.str();
}

engine::Store& Game::store() const { return engine::store(); }
const std::vector<engine::AudioEvent>& Game::audio() const { return engine::audio_events(); }

// Searches all the sounds recorded since the log was last cleared. To prove that one action made a
// sound, call clear_audio before it.
bool Game::played(std::string_view kind, std::string_view name) const {
    for (auto& e : engine::audio_events())
        if (e.kind == kind && e.name == name) return true;
    return false;
}

std::string Game::music() const { return engine::current_music(); }
void Game::clear_audio() { engine::clear_audio_events(); }
const std::vector<std::string>& Game::opened_urls() const { return engine::opened_urls(); }
void Game::put_data_file(const std::string& name, const std::string& bytes) const {
    engine::write_file_atomic(data_folder_ + name, bytes.data(), bytes.size());
}

const std::vector<engine::Alert>& Game::alerts() const { return engine::alerts(); }

// The server starts with the first call, and later calls return the same one.
testsupport::LoopbackHttpServer& Game::http() {
    if (!http_) http_ = std::make_unique<testsupport::LoopbackHttpServer>();
    return *http_;
}

const engine::Canvas& Game::draw() {
    if (!canvas_) canvas_ = std::make_unique<engine::Canvas>();
    engine::director().draw(*canvas_);
    return *canvas_;
}

// Kept apart from the canvas used by draw, so that a screenshot does not alter what advance_drawn
// has painted so far.
const engine::Canvas& Game::window() {
    if (!window_) window_ = std::make_unique<engine::Canvas>();
    return *window_;
}

int Game::advance_drawn(int frames) {
    // Called to make sure the canvas exists before window_ is dereferenced in the loop.
    window();
    int drawn = 0;
    for (int i = 0; i < frames; ++i) {
        advance(1);
        if (engine::director().draw_if_changed(*window_)) ++drawn;
    }
    // Counts the frames that were really painted, so a screen that stands still gives fewer than
    // the number of frames advanced.
    return drawn;
}

bool Game::screenshot(const std::string& png_path) { return draw().write_png(png_path); }

}  // namespace harness
