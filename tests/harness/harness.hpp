#pragma once
// The game under test: a headless director with a fresh memory store, a seeded random source
// and a temporary data folder, all restored when the Game goes out of scope.
//
//   harness::Game g;                        // one per test
//   g.run(ril::scene_of<"Map1">(0));         // or g.start_app() for the start-up hook
//   g.advance_seconds(2.5);                  // frames of exactly 1/60 s
//   g.tap_picture("yes.png");                // centre of the topmost visible node showing it
//   EXPECT_EQ(g.store().get_int("story_flg"), 3);
//   EXPECT_TRUE(g.played("play_effect", "se_kaidan.mp3"));
//
// Touches are in design points (640 x 1136, origin bottom-left, y up). tap() is a press and a
// release with no frame between; call advance() to let timers and actions see the result.
// Nothing advances on its own: every frame is asked for.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/platform.hpp"
#include "engine/store.hpp"

namespace testsupport {
class LoopbackHttpServer;
}

namespace harness {

struct Options {
    std::uint64_t seed = 1;
    // Asset folders searched before tests/fixtures (which is always searched).
    std::vector<std::string> asset_paths;
};

class Game {
public:
    explicit Game(Options opts = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // ---- scenes ----
    // Runs `scene` (replacing the running one at once) and lets one frame pass when asked.
    void run(engine::Scene* scene, bool step_one_frame = false);
    // Calls the game's start-up hook (ril::make_app_delegate) as the host does.
    bool start_app();
    engine::Scene* scene() const;
    bool in_transition() const;

    // ---- time ----
    void advance(int frames = 1);
    // Whole frames covering `seconds` (rounded to the nearest frame).
    void advance_seconds(double seconds);
    // Advances until the scene fade (if any) has ended; at most `max_seconds`.
    void finish_transition(double max_seconds = 30);

    // ---- touches (design points) ----
    void press(float x, float y, int finger = 0);
    void drag(float x, float y, int finger = 0);
    void release(float x, float y, int finger = 0);
    void tap(float x, float y, int finger = 0);
    void tap(engine::Vec2 p, int finger = 0) { tap(p.x, p.y, finger); }
    // Taps the centre of the topmost visible node showing `picture`; false when there is none.
    bool tap_picture(const std::string& picture);

    // ---- finding nodes (running scene) ----
    // Topmost node showing `picture` that is visible with all its ancestors, or null.
    engine::Node* find_picture(const std::string& picture) const;
    // Every node showing `picture`, visible or not, in drawing order.
    std::vector<engine::Node*> find_all_pictures(const std::string& picture) const;
    std::vector<engine::Node*> find_by_tag(int tag) const;
    // Labels (or any node) whose text equals / contains `text`, in drawing order.
    engine::Node* find_text(std::string_view text) const;
    engine::Node* find_text_containing(std::string_view text) const;
    std::vector<engine::Node*> all_nodes() const;
    // True when the node and all its ancestors are visible.
    static bool shown(const engine::Node* n) { return n && n->visible_in_tree(); }
    // The node's centre in design points.
    static engine::Vec2 centre(const engine::Node* n);
    // One line per visible node, indented by depth:
    //   Sprite "pc1_1.png" at (320, 568) opacity 255 z 3 tag 2
    //   Label text "Hello" at (10, 20) opacity 255 z 6
    std::string dump() const;

    // ---- state ----
    engine::Store& store() const;
    // What the recording audio backend saw, in order.
    const std::vector<engine::AudioEvent>& audio() const;
    bool played(std::string_view kind, std::string_view name) const;
    std::string music() const;
    void clear_audio();
    const std::vector<std::string>& opened_urls() const;
    const std::vector<engine::Alert>& alerts() const;
    // The temporary data folder (ends with '/'); removed with the Game.
    const std::string& data_folder() const { return data_folder_; }
    // Writes a small file into the data folder (a downloaded voice, say), so the sound backend finds it.
    void put_data_file(const std::string& name, const std::string& bytes = "voice") const;

    // A loopback HTTP server (started on first use) for the game's downloads.
    testsupport::LoopbackHttpServer& http();

    // ---- pictures ----
    // Draws the current frame (what a player would see) and returns it.
    const engine::Canvas& draw();
    // Advances `frames` frames as a window does, drawing a frame into the window's own canvas
    // only when it changed; how many were drawn.
    int advance_drawn(int frames);
    const engine::Canvas& window();
    bool screenshot(const std::string& png_path);

private:
    std::string data_folder_;
    std::unique_ptr<engine::Canvas> canvas_;
    std::unique_ptr<engine::Canvas> window_;
    std::unique_ptr<testsupport::LoopbackHttpServer> http_;
    std::unique_ptr<engine::AppDelegate> app_;
};

}  // namespace harness
