/*
 * Lets place tests run a real PlaceCore with no screen behind it. PlaceTest gives each test an
 * empty memory store and a fixed random seed, and its build() attaches the fixture's FakeView to a
 * new core. The core's calls land in the view's public fields, which the tests read back.
 */
#pragma once
// A PlaceView that records what the pattern asks of the screen. Moves land at once; the camera
// calls back at once unless held, as a finished move-to would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "engine/store.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/PlaceCore.hpp"

namespace ril::test {

struct Opened {
    std::string cls;
    int entry;
    float fade;
};

class FakeView : public place::PlaceView {
public:
    Point pos[4];
    std::string picture[4];
    int z[4] = {0, 0, 0, 0};
    bool visible[4] = {true, true, true, true};
    // Indexed by the integer value of place::Overlay, so the values in use must stay within 0 to
    // 6.
    bool shown[7] = {true, true, true, true, true, true, true};
    std::vector<Opened> opened;
    int battles = 0;
    float battle_fade = 0;
    int camera_moves = 0;
    place::ViewPoint camera;
    bool people_paused = false;
    int walk_stops = 0, restarts = 0, people_restarts = 0;
    std::vector<std::string> se, bgm;
    std::vector<std::string> hidden_layers;
    bool warp_result = true;
    int warps = 0;

    Point party_position(int s) const override { return pos[s]; }
    void party_place(int s, Point p) override { pos[s] = p; }
    // Writes the array that party_position reads, so the core finds the figure at its goal
    // straight away; the float is ignored.
    void party_move(int s, Point p, float) override { pos[s] = p; }
    void party_picture(int s, const std::string& n) override { picture[s] = n; }
    void party_z(int s, int v) override { z[s] = v; }
    void party_visible(int s, bool v) override { visible[s] = v; }
    void camera_move(place::ViewPoint to, float, std::function<void()> arrived) override {
        // Count and target are stored before the callback runs, so code inside it already finds
        // the new camera.
        ++camera_moves;
        camera = to;
        arrived();
    }
    void show(place::Overlay o, bool v) override { shown[static_cast<int>(o)] = v; }
    void people_pause(bool p) override { people_paused = p; }
    void stop_walk_timer() override { ++walk_stops; }
    void restart_timers(bool people) override {
        ++restarts;
        if (people) ++people_restarts;
    }
    void play_se(const std::string& n) override { se.push_back(n); }
    void hide_map_layer(const std::string& n) override { hidden_layers.push_back(n); }
    void play_bgm(const std::string& n) override { bgm.push_back(n); }
    void open_scene(const std::string& c, int e, float f) override { opened.push_back({c, e, f}); }
    void open_battle(float f) override {
        ++battles;
        battle_fade = f;
    }
    bool warp(place::SpellGate) override {
        // Counts the request even when a test has set warp_result to false.
        ++warps;
        return warp_result;
    }
    int ruby_refreshes = 0;
    void refresh_ruby() override { ++ruby_refreshes; }
    bool overlay(place::Overlay o) const { return shown[static_cast<int>(o)]; }
};

// A grid from rows of text, top row first: '#' a wall (gid 1), digits an "encount" code.
inline place::PlaceGrid grid_from(std::vector<std::string> rows) {
    place::PlaceGrid g;
    g.height = static_cast<int>(rows.size());
    // The first row sets the width, so there must be at least one row and all must be equally
    // long.
    g.width = static_cast<int>(rows[0].size());
    for (const auto& r : rows)
        for (char c : r) {
            // The row "#05" gives meta 1,0,0, encount 0,0,5 and topography 0,0,7: a 0 is plain
            // floor.
            g.meta.push_back(c == '#' ? 1u : 0u);
            g.encount.push_back(c >= '1' && c <= '9' ? static_cast<std::uint32_t>(c - '0') : 0u);
            g.topography.push_back(c >= '1' && c <= '9' ? 7u : 0u);
        }
    return g;
}

class PlaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::set_store(engine::make_memory_store());
        engine::set_random_source(std::make_unique<engine::SeededRandom>(3));
    }
    void TearDown() override { engine::set_store(engine::make_memory_store()); }
    void rolls(std::deque<std::uint32_t> v) {
        // Replaces the seeded source from SetUp, so call it before the rolls it should decide.
        engine::set_random_source(std::make_unique<engine::ScriptedRandom>(std::move(v)));
    }
    // Builds a core of `def` on `grid` (or the placeholder when none is given).
    std::unique_ptr<place::PlaceCore> build(const place::PlaceDef& def, std::optional<place::PlaceGrid> grid = {}) {
        auto core = std::make_unique<place::PlaceCore>(def);
        // Attached first so that what the build itself asks of the view is recorded. A second
        // build in the same test adds to the same records.
        core->attach(&view);
        core->build([grid](const std::string&) { return grid; });
        return core;
    }
    void press(int move) {
        // This only stores the code; the step comes when the test calls moveupdate().
        set_int("move", move);
        flush();
    }
    FakeView view;
};

}  // namespace ril::test
