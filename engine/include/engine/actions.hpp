#pragma once
// Actions: changes of a node over time, run with Node::run_action.
//
// Timing: an action advances by each frame's time. A timed action of duration d completes on
// the frame where its elapsed time reaches d; time left over flows into the next action of a
// sequence. A zero-length action (or a call-back) run now completes on the next frame. Actions
// run on hidden nodes too, so a fade on a hidden node is a plain wait.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation.hpp"
#include "engine/node.hpp"

namespace engine {

class Action {
public:
    virtual ~Action() = default;
    // Binds the action to its node and takes the start values (position, opacity...).
    virtual void start(Node* target);
    // Advances by dt seconds. Returns the part of dt left over once the action has completed
    // (0 while it runs on).
    virtual double step(double dt) = 0;
    // Called once when the action ends, completed or stopped early.
    virtual void stop();
    virtual double duration() const { return 0; }
    bool done() const { return done_; }
    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void set_tag(int t) { tag_ = t; }

protected:
    Node* target_ = nullptr;
    bool done_ = false;
    bool stopped_ = false;
    int tag_ = kNoTag;
};

using ActionPtr = std::unique_ptr<Action>;

// An action spread over a duration; subclasses apply progress t in [0, 1].
class IntervalAction : public Action {
public:
    explicit IntervalAction(double d) : duration_(d < 0 ? 0 : d) {}
    void start(Node* target) override;
    double step(double dt) override;
    double duration() const override { return duration_; }

protected:
    virtual void update(float t) = 0;
    double duration_;
    double elapsed_ = 0;
};

class MoveTo : public IntervalAction {
public:
    MoveTo(double d, Vec2 to) : IntervalAction(d), to_(to) {}
    void start(Node* target) override;

protected:
    void update(float t) override;
    Vec2 from_, to_;
};

class MoveBy : public MoveTo {
public:
    MoveBy(double d, Vec2 delta) : MoveTo(d, {}), delta_(delta) {}
    void start(Node* target) override;

private:
    Vec2 delta_;
};

// Fades from the current opacity to `to` (0..255).
class FadeTo : public IntervalAction {
public:
    FadeTo(double d, int to) : IntervalAction(d), to_(to) {}
    void start(Node* target) override;

protected:
    void update(float t) override;
    int from_ = 0, to_;
};

class ScaleTo : public IntervalAction {
public:
    ScaleTo(double d, float sx, float sy) : IntervalAction(d), to_x_(sx), to_y_(sy) {}
    void start(Node* target) override;

protected:
    void update(float t) override;
    float from_x_ = 1, from_y_ = 1, to_x_, to_y_;
};

// Multiplies the scale at the start by the factors.
class ScaleBy : public ScaleTo {
public:
    ScaleBy(double d, float fx, float fy) : ScaleTo(d, 1, 1), f_x_(fx), f_y_(fy) {}
    void start(Node* target) override;

private:
    float f_x_, f_y_;
};

class DelayTime : public IntervalAction {
public:
    explicit DelayTime(double d) : IntervalAction(d) {}

protected:
    void update(float) override {}
};

// Runs a function (once, at its place in a sequence).
class CallFunc : public Action {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    double step(double dt) override;

private:
    std::function<void()> fn_;
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}
    void start(Node* target) override;
    double step(double dt) override;
    void stop() override;
    double duration() const override;

private:
    std::vector<ActionPtr> steps_;
    std::size_t current_ = 0;
    bool current_started_ = false;
};

// Runs its actions side by side; done when the longest is.
class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}
    void start(Node* target) override;
    double step(double dt) override;
    void stop() override;
    double duration() const override;

private:
    std::vector<ActionPtr> parts_;
};

class Repeat : public Action {
public:
    Repeat(ActionPtr inner, int times) : inner_(std::move(inner)), times_(times) {}
    void start(Node* target) override;
    double step(double dt) override;
    void stop() override;
    double duration() const override { return inner_->duration() * times_; }

private:
    ActionPtr inner_;
    int times_;
    int count_ = 0;
};

// Never completes; a zero-length inner action runs once a frame.
class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}
    void start(Node* target) override;
    double step(double dt) override;
    void stop() override;

private:
    ActionPtr inner_;
};

// Shows the frames of an animation on a Sprite. With restore_original, the picture shown
// before the animation is put back when it ends or is stopped; repeated for ever, the picture
// shown as its latest loop began, once the repetition is stopped.
class Animate : public IntervalAction {
public:
    explicit Animate(std::shared_ptr<const Animation> anim, bool restore_original = false);
    void start(Node* target) override;
    void stop() override;

protected:
    void update(float t) override;

private:
    std::shared_ptr<const Animation> anim_;
    bool restore_;
    int shown_ = -1;
    std::string original_picture_;
    Rect original_rect_{};
};

// ---- short forms ----
inline ActionPtr move_to(double d, Vec2 p) { return std::make_unique<MoveTo>(d, p); }
inline ActionPtr move_by(double d, Vec2 p) { return std::make_unique<MoveBy>(d, p); }
inline ActionPtr fade_to(double d, int o) { return std::make_unique<FadeTo>(d, o); }
inline ActionPtr fade_in(double d) { return std::make_unique<FadeTo>(d, 255); }
inline ActionPtr fade_out(double d) { return std::make_unique<FadeTo>(d, 0); }
inline ActionPtr scale_to(double d, float s) { return std::make_unique<ScaleTo>(d, s, s); }
inline ActionPtr scale_by(double d, float s) { return std::make_unique<ScaleBy>(d, s, s); }
inline ActionPtr delay_time(double d) { return std::make_unique<DelayTime>(d); }
inline ActionPtr call_func(std::function<void()> fn) { return std::make_unique<CallFunc>(std::move(fn)); }
inline ActionPtr repeat_forever(ActionPtr a) { return std::make_unique<RepeatForever>(std::move(a)); }
inline ActionPtr repeat(ActionPtr a, int times) { return std::make_unique<Repeat>(std::move(a), times); }
// The animation of that name from the AnimationCache (an empty animation when missing).
ActionPtr animate(const std::string& animation_name, bool restore_original = false);
ActionPtr animate(std::shared_ptr<const Animation> anim, bool restore_original = false);

template <class... A>
ActionPtr sequence(A&&... steps) {
    std::vector<ActionPtr> v;
    (v.push_back(std::forward<A>(steps)), ...);
    return std::make_unique<Sequence>(std::move(v));
}
template <class... A>
ActionPtr spawn(A&&... parts) {
    std::vector<ActionPtr> v;
    (v.push_back(std::forward<A>(parts)), ...);
    return std::make_unique<Spawn>(std::move(v));
}

}  // namespace engine
