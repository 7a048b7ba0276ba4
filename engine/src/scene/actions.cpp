/*
 * Advances timed changes on a node, singly or combined. A step takes the seconds available and
 * returns what is left over: 0 while the action still runs, the unused part once it is done, so a
 * combining action can feed the remainder to the next one in the same frame. start binds the
 * target and resets the flags, so it has to come before step. Combining actions check their own
 * stop flag after an inner step, because a call made there may have ended them.
 */
#include "engine/actions.hpp"

#include <algorithm>
#include <cmath>

#include "engine/sprite.hpp"

namespace engine {

namespace {
constexpr double kEps = 1e-7;
}

void Action::start(Node* target) {
    target_ = target;
    done_ = false;
    stopped_ = false;
}

void Action::stop() { stopped_ = true; }

// ---- interval ----

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
}

double IntervalAction::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    // A zero duration ends here at once, so the division below never sees it. With a duration of
    // 0.5, 0.48 elapsed and a dt of 0.05, the action ends and gives back 0.03.
    if (elapsed_ + kEps >= duration_) {
        update(1.0f);
        done_ = true;
        return std::max(0.0, elapsed_ - duration_);
    }
    update(static_cast<float>(elapsed_ / duration_));
    return 0;
}

void MoveTo::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->position();
}

void MoveTo::update(float t) { target_->set_position(from_ + (to_ - from_) * t); }

void MoveBy::start(Node* target) {
    MoveTo::start(target);
    // Worked out anew at each start from the current position, so a move by 10 run twice from x =
    // 0 goes to 10, then 20.
    to_ = from_ + delta_;
}

void FadeTo::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->opacity();
}

void FadeTo::update(float t) {
    target_->set_opacity(static_cast<int>(std::lround(from_ + (to_ - from_) * static_cast<double>(t))));
}

void ScaleTo::start(Node* target) {
    IntervalAction::start(target);
    from_x_ = target->scale_x();
    from_y_ = target->scale_y();
}

void ScaleTo::update(float t) {
    target_->set_scale(from_x_ + (to_x_ - from_x_) * t, from_y_ + (to_y_ - from_y_) * t);
}

void ScaleBy::start(Node* target) {
    ScaleTo::start(target);
    to_x_ = from_x_ * f_x_;
    to_y_ = from_y_ * f_y_;
}

// ---- instant ----

double CallFunc::step(double dt) {
    if (done_) return dt;
    // Set before the call, so a step made from inside it cannot run the function again.
    done_ = true;
    if (fn_) {
        auto fn = fn_;  // the call may stop and replace this node's actions
        fn();
    }
    return dt;
}

// ---- composition ----

void Sequence::start(Node* target) {
    Action::start(target);
    current_ = 0;
    current_started_ = false;
}

double Sequence::step(double dt) {
    double rem = dt;
    while (!done_) {
        if (current_ >= steps_.size()) {
            done_ = true;
            return rem;
        }
        Action* a = steps_[current_].get();
        if (!current_started_) {
            // Started only when its turn comes, so it reads the position, opacity or scale that
            // earlier steps left behind.
            a->start(target_);
            current_started_ = true;
        }
        // Steps of 0.1 s and 0.2 s given 0.15 s: the first returns 0.05, which the second receives
        // on the next turn of the loop.
        rem = a->step(rem);
        if (stopped_) return 0;  // a call-back stopped us
        if (!a->done()) return 0;
        a->stop();
        ++current_;
        current_started_ = false;
    }
    return rem;
}

void Sequence::stop() {
    if (!done_ && current_started_ && current_ < steps_.size()) steps_[current_]->stop();
    Action::stop();
}

double Sequence::duration() const {
    double d = 0;
    for (auto& s : steps_) d += s->duration();
    return d;
}

void Spawn::start(Node* target) {
    Action::start(target);
    for (auto& p : parts_) p->start(target);
}

double Spawn::step(double dt) {
    if (done_) return dt;
    bool all = true;
    double rem = dt;
    for (auto& p : parts_) {
        if (p->done()) continue;
        // Parts run side by side, so each gets the whole dt and the smallest remainder counts:
        // parts of 0.2 s and 0.5 s given 1 s leave 0.8 and 0.5, and 0.5 is returned.
        double r = p->step(dt);
        if (stopped_) return 0;
        if (p->done()) {
            p->stop();
            rem = std::min(rem, r);
        } else {
            all = false;
        }
    }
    if (!all) return 0;
    done_ = true;
    return rem;
}

void Spawn::stop() {
    if (!done_)
        for (auto& p : parts_)
            if (!p->done()) p->stop();
    Action::stop();
}

double Spawn::duration() const {
    double d = 0;
    for (auto& p : parts_) d = std::max(d, p->duration());
    return d;
}

void Repeat::start(Node* target) {
    Action::start(target);
    count_ = 0;
    if (times_ > 0) inner_->start(target);
}

double Repeat::step(double dt) {
    if (done_) return dt;
    if (times_ <= 0) {
        done_ = true;
        return dt;
    }
    double rem = dt;
    for (;;) {
        rem = inner_->step(rem);
        if (stopped_) return 0;
        if (!inner_->done()) return 0;
        inner_->stop();
        if (++count_ >= times_) {
            done_ = true;
            return rem;
        }
        inner_->start(target_);
        // A zero-length body would otherwise loop without end inside one frame.
        if (rem <= kEps && inner_->duration() > 0) return 0;
    }
}

void Repeat::stop() {
    if (!done_) inner_->stop();
    Action::stop();
}

void RepeatForever::start(Node* target) {
    Action::start(target);
    inner_->start(target);
}

// Has no end of its own and hands no time back. A body of 0.1 s given 0.25 s runs two rounds and
// gets 0.05 s into the third.
double RepeatForever::step(double dt) {
    double rem = dt;
    for (;;) {
        rem = inner_->step(rem);
        if (stopped_ || !inner_->done()) return 0;
        // The body begins again without being stopped: a loop's end is no stop, so an animation
        // that puts back its first picture does so only when the repetition itself is stopped,
        // and never flashes that picture between two loops.
        inner_->start(target_);
        // A zero-length body gets one round per step, since its remainder would never shrink.
        if (rem <= kEps || inner_->duration() <= 0) return 0;
    }
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

// ---- frame animation ----

Animate::Animate(std::shared_ptr<const Animation> anim, bool restore_original)
    : IntervalAction(anim ? anim->duration() : 0), anim_(std::move(anim)), restore_(restore_original) {}

void Animate::start(Node* target) {
    IntervalAction::start(target);
    shown_ = -1;
    if (auto* s = dynamic_cast<Sprite*>(target)) {
        original_picture_ = s->picture();
        original_rect_ = s->texture_rect();
    }
}

void Animate::update(float t) {
    auto* s = dynamic_cast<Sprite*>(target_);
    if (!s || !anim_ || anim_->frames.empty()) return;
    int n = static_cast<int>(anim_->frames.size());
    int total = n * std::max(1, anim_->loops);
    // Four frames and two loops make 8 slots: t = 0.625 gives slot 5, frame 1. At t = 1 the cap
    // picks slot 7, frame 3, so the last picture stays. The small addend covers products that fall
    // just under a whole number.
    int i = std::min(total - 1, static_cast<int>(std::floor(t * total + 1e-4))) % n;
    if (i == shown_) return;
    shown_ = i;
    const AnimationFrame& f = anim_->frames[i];
    if (f.rect)
        s->set_texture(f.picture, *f.rect);
    else
        s->set_texture(f.picture);
}

void Animate::stop() {
    // The flag makes a second stop leave the picture alone; the base stop sets it and therefore
    // has to come last.
    if (!stopped_ && restore_ && !original_picture_.empty()) {
        if (auto* s = dynamic_cast<Sprite*>(target_)) s->set_texture(original_picture_, original_rect_);
    }
    IntervalAction::stop();
}

ActionPtr animate(const std::string& animation_name, bool restore_original) {
    // An unknown name yields null; the action then has length 0 and ends at its first step without
    // showing a frame.
    return animate(AnimationCache::instance().get(animation_name), restore_original);
}

ActionPtr animate(std::shared_ptr<const Animation> anim, bool restore_original) {
    return std::make_unique<Animate>(std::move(anim), restore_original);
}

}  // namespace engine
