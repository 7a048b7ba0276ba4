/*
 * Drives the game frame by frame and routes fingers to the current scene. step_frame runs the
 * actions and timers of ticking nodes, moves a fade along, then deletes pooled nodes; draw paints
 * whichever scene the fade calls for. A scene leaves through retire, which drops the reference and
 * lets the pool delete it later. Touches are kept per finger id together with the nodes that
 * claimed them, and new ones are ignored during a fade. Game code may remove nodes or change
 * scenes from inside these calls, so lists are nulled or copied instead of being edited under a
 * running loop.
 */
#include "engine/director.hpp"

#include <algorithm>
#include <cassert>

#include "engine/focus.hpp"
#include "engine/log.hpp"
#include "engine/net.hpp"
#include "engine/platform.hpp"
#include "engine/store.hpp"
#include "engine/timeline.hpp"
#include "scene/internal.hpp"

namespace engine {

// ---- letter-box ----

Viewport letterbox(int window_w, int window_h) {
    Viewport v;
    if (window_w <= 0 || window_h <= 0) return v;
    // The smaller ratio keeps the whole design area visible: a window of twice the design width
    // and three times its height gets scale 2, with bars of half a design height above and below.
    v.scale = std::min(window_w / kDesignWidth, window_h / kDesignHeight);
    v.w = kDesignWidth * v.scale;
    v.h = kDesignHeight * v.scale;
    v.x = (window_w - v.w) / 2;
    v.y = (window_h - v.h) / 2;
    return v;
}

Vec2 window_to_design(const Viewport& v, float px, float py) {
    float s = v.scale > 0 ? v.scale : 1;
    // Turns y over: window y grows downwards and design y upwards, so the viewport's top edge maps
    // to kDesignHeight.
    return {(px - v.x) / s, kDesignHeight - (py - v.y) / s};
}

// ---- bookkeeping ----

Director::Internal& Director::Internal::get() {
    static Internal* in = new Internal;  // outlives every node, even at exit
    return *in;
}

void Director::Internal::add_ticking(Node* n) {
    Node::Internal::tick_slot(n) = static_cast<long>(ticking.size());
    ticking.push_back(n);
}

void Director::Internal::remove_ticking(Node* n) {
    long& slot = Node::Internal::tick_slot(n);
    // Nulled, not erased: run_pass walks the list by index, and erasing would shift later nodes
    // away from the slots they remember.
    if (slot >= 0 && slot < static_cast<long>(ticking.size()) && ticking[slot] == n) ticking[slot] = nullptr;
    slot = -1;
}

void Director::Internal::add_pool(Node* n) {
    if (Node::Internal::in_pool(n)) return;
    Node::Internal::in_pool(n) = true;
    pool.push_back(n);
}

void Director::Internal::remove_pool(Node* n) {
    if (!Node::Internal::in_pool(n)) return;
    Node::Internal::in_pool(n) = false;
    auto it = std::find(pool.begin(), pool.end(), n);
    if (it != pool.end()) *it = nullptr;
}

// Removes the raw pointers to a node held in the tick list, the pool and the fingers' claims, so
// that none of these is followed once the node is gone.
void Director::Internal::forget(Node* n) {
    remove_ticking(n);
    remove_pool(n);
    auto& fingers = Director::instance().touches_;
    for (auto& [id, f] : fingers)
        f.claims.erase(std::remove_if(f.claims.begin(), f.claims.end(), [n](const Claim& c) { return c.node == n; }),
                       f.claims.end());
}

void Director::Internal::run_pass(double dt) {
    pass = ++pass_counter;
    // Fixed before the walk: nodes added by game code during the pass lie beyond n and wait for
    // the next one.
    std::size_t n = ticking.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Node* node = ticking[i]) Node::Internal::step_actions(node, dt, pass);
    for (std::size_t i = 0; i < n; ++i)
        if (Node* node = ticking[i]) Node::Internal::step_timers(node, dt, pass);
    pass = 0;
    // Drop finished entries and renumber the slots.
    std::size_t w = 0;
    // Packs in place, with w never ahead of i: A, null, B becomes A, B, and B's slot drops from 2
    // to 1.
    for (std::size_t i = 0; i < ticking.size(); ++i) {
        Node* node = ticking[i];
        if (!node) continue;
        if (!Node::Internal::has_work(node)) {
            Node::Internal::tick_slot(node) = -1;
            continue;
        }
        Node::Internal::tick_slot(node) = static_cast<long>(w);
        ticking[w++] = node;
    }
    ticking.resize(w);
}

// ---- director ----

Director& Director::instance() {
    static Director* d = new Director;  // never destroyed: nodes may outlive static teardown
    return *d;
}

void Director::run_scene(Scene* scene) {
    if (!scene) return;
    if (current_) {
        replace_scene(scene);
        return;
    }
    current_ = Ref<Scene>(scene);
    if (auto* tl = timeline()) tl->event("scene.opened").add("scene", scene).add("how", "run");
    scene->on_enter();
}

void Director::retire(Ref<Scene>& s) {
    if (!s) return;
    if (s->running()) s->on_exit();
    s->cleanup();
    s.reset();  // back to the pool, deleted at the end of the frame
}

void Director::replace_scene(Scene* scene) {
    if (!scene || scene == current_.get()) return;
    if (in_transition()) finish_fade();
    cancel_touches();
    // Holds the new scene while the old one's exit and cleanup run code that might let go of it.
    Ref<Scene> keep(scene);
    if (auto* tl = timeline()) tl->event("scene.opened").add("scene", scene).add("how", "replace");
    retire(current_);
    current_ = keep;
    if (!scene->running()) scene->on_enter();
}

void Director::replace_scene(Scene* scene, float seconds, Color4 colour) {
    if (!scene || scene == current_.get()) return;
    if (seconds <= 0 || !current_) {
        replace_scene(scene);
        return;
    }
    if (in_transition()) finish_fade();
    cancel_touches();
    // Unlike the plain swap, this keeps the old scene running until finish_fade retires it, so
    // both scenes run during the fade.
    outgoing_ = current_;
    current_ = Ref<Scene>(scene);
    if (auto* tl = timeline()) {
        tl->event("scene.opened").add("scene", scene).add("how", "fade");
        tl->event("fade.start")
            .add("seconds", seconds)
            .add("colour", std::to_string(colour.r) + "," + std::to_string(colour.g) + "," + std::to_string(colour.b))
            .add("from", outgoing_.get())
            .add("to", scene);
    }
    if (!scene->running()) scene->on_enter();
    fade_total_ = seconds;
    fade_elapsed_ = 0;
    fade_colour_ = colour;
}

void Director::finish_fade() {
    if (auto* tl = timeline()) tl->event("fade.end").add("to", current_.get());
    fade_total_ = 0;
    fade_elapsed_ = 0;
    retire(outgoing_);
}

float Director::fade_cover() const {
    if (!in_transition()) return 0;
    double half = fade_total_ / 2;
    double t = fade_elapsed_;
    // Rises to full cover at the midpoint and falls again: in a 1 s fade, 0.25 s gives 0.5, 0.5 s
    // gives 1 and 0.75 s gives 0.5.
    double c = t < half ? t / half : (fade_total_ - t) / half;
    return static_cast<float>(std::clamp(c, 0.0, 1.0));
}

namespace {
// Whatever one frame or one touch makes the game do is one commit: each holds a store batch.
// Every batch ends inside the call that opened it; one still open between frames would keep its
// action's commit waiting on the player.
void expect_no_batch() {
    if (store().batch_depth() == 0) return;
    notice("a store batch is open between frames: its commit waits");
    assert(!"a store batch is open between frames");
}
}  // namespace

void Director::step_frame(double dt) {
    // Checked before this frame opens its own batch, which would raise the depth.
    expect_no_batch();
    if (!animating_) return;
    StoreBatch frame;
    ++frames_;
    time_ += dt;
    net_poll();
    location_tick();
    Internal::get().run_pass(dt);
    if (in_transition()) {
        fade_elapsed_ += dt;
        if (fade_elapsed_ + 1e-7 >= fade_total_) finish_fade();
    }
    // Comes after the pass, so nodes pooled during it are still there for the code that is running
    // in it.
    sweep_pool();
    if (auto* tl = timeline()) tl->diff_nodes();
}

void Director::sweep_pool() {
    auto& in = Internal::get();
    if (in.sweeping) return;
    in.sweeping = true;
    // Take the whole batch out of the pool before deleting anything: deleting a node deletes its
    // unretained children and may pool retained ones, which then land in the next batch.
    std::vector<Node*> batch, doomed;
    while (!in.pool.empty()) {
        batch.clear();
        batch.swap(in.pool);
        doomed.clear();
        for (Node* n : batch) {
            if (!n) continue;
            Node::Internal::in_pool(n) = false;
            // Retained nodes just leave the pool. The doomed are picked before the first delete,
            // so no entry of the batch is examined after being freed.
            if (Node::Internal::deletable(n)) doomed.push_back(n);
        }
        for (Node* n : doomed) delete n;
    }
    in.sweeping = false;
}

void Director::draw(Canvas& canvas) {
    canvas.clear({0, 0, 0, 255});
    Scene* shown = current_.get();
    // The change of scene falls where the cover is complete, so it is not seen.
    if (in_transition() && fade_elapsed_ < fade_total_ / 2) shown = outgoing_.get();
    if (shown) shown->visit(canvas, Affine{}, 1.0f);
    if (!in_transition()) focus().draw(canvas);
    if (in_transition()) {
        Color4 c = fade_colour_;
        c.a = 255;
        canvas.fill_rect(Affine{}, {0, 0, kDesignWidth, kDesignHeight}, c, fade_cover());
    }
}

void Director::reset() {
    cancel_touches();
    fade_total_ = 0;
    fade_elapsed_ = 0;
    retire(outgoing_);
    retire(current_);
    // Deletes what the retired scenes released now, without waiting for a frame.
    sweep_pool();
    animating_ = true;
    focus().reset();
}

// ---- touches ----

namespace {

struct Target {
    Node* node;
    std::shared_ptr<Node::ListenerSlot> slot;
};

// Listeners of the running scene in drawing order, topmost first.
void collect(Node* n, std::vector<Target>& out) {
    auto& kids = n->children();
    std::size_t i = 0;
    // Relies on children being sorted by z. Kids at -1 and 2 give the order -1, parent, 2;
    // touch_began reverses it, so what is drawn last is asked first.
    for (; i < kids.size() && kids[i]->z() < 0; ++i) collect(kids[i], out);
    auto& ls = Node::Internal::listeners(n);
    for (auto& s : ls) out.push_back({n, s});
    for (; i < kids.size(); ++i) collect(kids[i], out);
}

}  // namespace

// Drops the fingers without calling their cancelled listeners; a touch_began or touch_moved in
// progress notices by looking the id up again.
void Director::cancel_touches() { touches_.clear(); }

// What a touch made the game change is listed with it, not at the next frame's end.
struct TouchDiff {
    ~TouchDiff() {
        if (auto* tl = timeline()) tl->diff_nodes();
    }
};

void Director::touch_began(int id, Vec2 p) {
    StoreBatch touch;
    if (auto* tl = timeline()) {
        auto e = tl->event("touch.began");
        e.add("finger", id).add("at", p);
        if (in_transition()) e.add("ignored", "fade");
    }
    if (in_transition() || !current_) return;
    // Built after the batch and so destroyed before it: on every return from here the changes are
    // listed while the batch is still open.
    TouchDiff diff;
    // A finger that begins twice first gives its earlier claimants a cancel.
    if (touches_.count(id)) touch_cancelled(id, p);
    std::vector<Target> targets;
    collect(current_.get(), targets);
    std::reverse(targets.begin(), targets.end());
    FingerState f;
    f.touch.id = id;
    f.touch.location = f.touch.start_location = f.touch.previous_location = p;
    // Stored before any listener runs, so the lookup after the loop can tell that one of them
    // changed the scene.
    auto& state = touches_[id] = std::move(f);
    // A copy, since a listener may clear the map and leave the reference dangling.
    Touch t = state.touch;
    std::vector<Claim> claims;
    for (auto& tg : targets) {
        if (tg.slot->removed || !tg.node->running() || !tg.slot->listener.began) continue;
        auto began = tg.slot->listener.began;  // the call may replace the listener
        if (!began(t)) continue;
        if (tg.slot->removed || !tg.node->running()) continue;
        claims.push_back({tg.node, tg.slot});
        // Takes effect just for a listener that claimed the touch; one that declined lets it pass
        // to those below.
        if (tg.slot->listener.swallow) break;
    }
    if (auto* tl = timeline()) {
        std::string by;
        for (const auto& c : claims) by += (by.empty() ? "" : ",") + tl->describe(c.node);
        tl->event("touch.taken").add("finger", id).add("by", by.empty() ? std::string("-") : by);
    }
    auto it = touches_.find(id);
    if (it == touches_.end()) return;  // cancelled by a listener (e.g. the scene changed)
    if (claims.empty()) {
        touches_.erase(it);
        return;
    }
    it->second.claims = std::move(claims);
}

void Director::touch_moved(int id, Vec2 p) {
    StoreBatch touch;
    if (in_transition()) return;
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    TouchDiff diff;
    it->second.touch.previous_location = it->second.touch.location;
    it->second.touch.location = p;
    Touch t = it->second.touch;
    // Copied because a listener may erase the finger; the shared slots stay readable even then.
    std::vector<Claim> claims = it->second.claims;
    for (auto& c : claims) {
        auto& slot = c.slot;
        if (slot->removed || !c.node->running() || !slot->listener.moved) continue;
        if (!touches_.count(id)) return;  // a listener ended the finger (e.g. changed the scene)
        auto fn = slot->listener.moved;
        fn(t);
    }
}

void Director::touch_ended(int id, Vec2 p) {
    StoreBatch touch;
    if (in_transition()) return;
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    if (auto* tl = timeline()) tl->event("touch.ended").add("finger", id).add("at", p);
    TouchDiff diff;
    it->second.touch.previous_location = it->second.touch.location;
    it->second.touch.location = p;
    Touch t = it->second.touch;
    std::vector<Claim> claims = std::move(it->second.claims);
    // Erased before the calls, so a listener that changes the scene or begins the same finger
    // finds no old entry.
    touches_.erase(it);
    for (auto& c : claims) {
        auto& slot = c.slot;
        if (slot->removed || !c.node->running() || !slot->listener.ended) continue;
        auto fn = slot->listener.ended;
        fn(t);
    }
}

void Director::touch_cancelled(int id, Vec2 p) {
    StoreBatch touch;
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second.touch.previous_location = it->second.touch.location;
    it->second.touch.location = p;
    Touch t = it->second.touch;
    std::vector<Claim> claims = std::move(it->second.claims);
    touches_.erase(it);
    for (auto& c : claims) {
        auto& slot = c.slot;
        if (slot->removed || !c.node->running() || !slot->listener.cancelled) continue;
        auto fn = slot->listener.cancelled;
        fn(t);
    }
}

// ---- inspection ----

namespace {
void topmost(Node* n, const std::string& picture, Node*& best) {
    if (!n->visible()) return;
    auto& kids = n->children();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->z() < 0; ++i) topmost(kids[i], picture, best);
    // Later matches overwrite earlier ones, so the one drawn last wins; a hidden node rules out
    // its whole subtree.
    if (n->picture() == picture) best = n;
    for (; i < kids.size(); ++i) topmost(kids[i], picture, best);
}
}  // namespace

Node* Director::find_topmost_showing(const std::string& picture) const {
    Node* best = nullptr;
    if (current_) topmost(current_.get(), picture, best);
    return best;
}

}  // namespace engine
