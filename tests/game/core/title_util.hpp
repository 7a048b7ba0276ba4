#pragma once
// Driving the title through its pages with the harness.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/menu.hpp"
#include "game/core/Newgame.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "harness/harness.hpp"

namespace ril_test {

inline constexpr double kSplashSeconds = 6.1;  // fade-in and fade-out of 3 s each

// The pictures of a menu's buttons, left to right.
inline std::vector<std::string> button_pictures(const engine::Menu* m) {
    std::vector<std::string> out;
    for (const engine::Node* c : m->children()) out.push_back(c->picture());
    return out;
}

// Frames until `done` holds, giving the HTTP worker time between them; false after `seconds` of
// wall-clock time.
inline bool advance_until(harness::Game& g, const std::function<bool()>& done, double seconds = 20) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        g.advance(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Scene requests start empty; the opener the start-up installs is taken down again.
struct RegistryGuard {
    RegistryGuard() { ril::clear_scene_requests(); }
    ~RegistryGuard() {
        ril::set_scene_opener(nullptr);
        ril::clear_scene_requests();
    }
};

inline bool shown(const engine::Node* n) { return harness::Game::shown(n); }

// One game on the title, driven page by page.
struct TitleRun {
    RegistryGuard guard;
    harness::Game g;

    // Starts the app as the host does and lets the splash run out.
    void start(bool with_voices = true) {
        if (with_voices) g.store().set_int("sound_data_version", 14);
        ASSERT_TRUE(g.start_app());
        g.advance_seconds(kSplashSeconds);
    }
    // From the language page to the title page.
    void choose_language(const std::string& button) {
        ASSERT_TRUE(g.tap_picture(button)) << g.dump();
        g.advance_seconds(0.6);
    }
    void to_title_page() {
        start();
        choose_language("lang_jp.png");
    }
};

}  // namespace ril_test
