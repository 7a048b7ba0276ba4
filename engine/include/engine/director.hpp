#pragma once
// The director runs one scene at a time, steps frames and dispatches touches.
//
// A frame (step_frame): HTTP responses are delivered (net_poll), actions advance, timers fire,
// a scene fade advances, and the release pool is swept. Drawing is separate (draw), so a
// headless run only draws when a picture is wanted, and a window draws a frame only when it
// differs from the one it shows (draw_if_changed).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.hpp"

namespace engine {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Where the design area sits in a window of w x h pixels: scaled to fit whole, centred.
struct Viewport {
    float scale = 1;
    float x = 0, y = 0;  // top-left of the design area in window pixels
    float w = kDesignWidth, h = kDesignHeight;
};
Viewport letterbox(int window_w, int window_h);
// Window pixels (y down) to design points (y up).
Vec2 window_to_design(const Viewport& v, float px, float py);

class Director {
public:
    static Director& instance();

    // The first scene; if one runs already, the same as replace_scene(scene).
    void run_scene(Scene* scene);
    // Swaps the scene at once; the old one is destroyed at the end of the frame.
    void replace_scene(Scene* scene);
    // A fade through `colour` over `seconds`: the new scene enters now; both scenes' timers and
    // actions run; the old one is drawn for the first half and the new one for the second under
    // a cover that goes up and down; no touches are dispatched; the old scene is destroyed
    // when the fade ends.
    void replace_scene(Scene* scene, float seconds, Color4 colour = {0, 0, 0, 255});
    Scene* running_scene() const { return current_.get(); }
    // The scene being faded out, or null.
    Scene* outgoing_scene() const { return outgoing_.get(); }
    bool in_transition() const { return fade_total_ > 0; }
    // 0..1 cover strength of the fade now.
    float fade_cover() const;
    // The colour of the fade running now (or of the last one).
    Color4 fade_colour() const { return fade_colour_; }

    // Background / foreground: a stopped loop steps no frames.
    void stop_animation() { animating_ = false; }
    void start_animation() { animating_ = true; }
    bool animating() const { return animating_; }

    // One frame of game time.
    void step_frame(double dt = kFrameSeconds);
    void draw(Canvas& canvas);
    // Draws only when the frame would differ from what `canvas` holds (a node moved or changed,
    // a fade ticks; a timer that changes nothing changes no frame); true when it drew. What is
    // left in `canvas` is what draw would leave.
    bool draw_if_changed(Canvas& canvas);
    // Frames drawn into a canvas with pixels, by either.
    std::uint64_t frames_drawn() const { return frames_drawn_; }
    std::uint64_t frames() const { return frames_; }
    double time() const { return time_; }

    // Touch input in design points; one id per finger.
    void touch_began(int id, Vec2 p);
    void touch_moved(int id, Vec2 p);
    void touch_ended(int id, Vec2 p);
    void touch_cancelled(int id, Vec2 p);
    bool finger_down(int id) const { return touches_.count(id) != 0; }

    // Ends every scene and frees every pooled node (tests, shut-down).
    void reset();

    // The topmost visible node (itself and its ancestors visible) of the running scene that
    // shows `picture` (Node::picture()), or null.
    Node* find_topmost_showing(const std::string& picture) const;

    struct Internal;

private:
    friend struct Internal;
    Director() = default;
    void finish_fade();
    void retire(Ref<Scene>& s);
    void sweep_pool();
    void cancel_touches();

    Ref<Scene> current_, outgoing_;
    double fade_total_ = 0, fade_elapsed_ = 0;
    Color4 fade_colour_{0, 0, 0, 255};
    bool animating_ = true;
    std::uint64_t frames_ = 0, frames_drawn_ = 0;
    double time_ = 0;

    struct Claim {
        Node* node;
        std::shared_ptr<Node::ListenerSlot> slot;
    };
    struct FingerState {
        Touch touch;
        std::vector<Claim> claims;
    };
    std::map<int, FingerState> touches_;
};

inline Director& director() { return Director::instance(); }

}  // namespace engine
