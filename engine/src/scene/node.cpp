/*
 * Keeps the scene tree: child order, transforms, entering and leaving, timers, actions, touch
 * listeners and drawing. A node joins the director's ticking list while it is running and has
 * timers or actions, and each update pass then steps them. Stopped timers and actions are first
 * marked dead and erased by compact once no step loop is active, so callbacks may change them
 * freely. Detached pooled nodes go to the director's pool instead of being deleted on the spot.
 */
#include "engine/node.hpp"

#include <algorithm>
#include <cmath>

#include "scene/internal.hpp"

namespace engine {

namespace {
std::uint64_t g_arrival = 0;
std::uint64_t g_serial = 0;
// Absorbs rounding, so a timer whose summed frame times fall a hair short of its interval still
// fires in that frame.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

Vec2 apply(const Affine& m, Vec2 p) { return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty}; }

Affine inverse(const Affine& m) {
    float det = m.a * m.d - m.b * m.c;
    // A matrix with no inverse, such as one with zero scale, yields all zeros, so every point maps
    // to the origin.
    if (det == 0) return Affine{0, 0, 0, 0, 0, 0};
    float id = 1.0f / det;
    Affine r;
    r.a = m.d * id;
    r.b = -m.b * id;
    r.c = -m.c * id;
    r.d = m.a * id;
    // Undoes the translation through the inverted linear part. For scale 2 and shift 10, a is 0.5
    // and tx is -5, so 14 maps back to 2.
    r.tx = -(r.a * m.tx + r.c * m.ty);
    r.ty = -(r.b * m.tx + r.d * m.ty);
    return r;
}

Rect transform_rect(const Affine& m, const Rect& r) {
    // All four corners are needed, since a flip or rotation can make any of them the extreme. A
    // rect from 0 to 10 under x scale -1 gives x = -10 and width 10.
    Vec2 p[4] = {apply(m, {r.x, r.y}), apply(m, {r.x + r.w, r.y}), apply(m, {r.x, r.y + r.h}),
                 apply(m, {r.x + r.w, r.y + r.h})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Node::Node() : serial_(++g_serial) {}

Node::~Node() {
    auto& in = Director::Internal::get();
    // Comes first so the director keeps no pointer to this node while the rest is torn down.
    in.forget(this);
    for (auto& t : timers_) t->dead = true;
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        parent_ = nullptr;
    }
    std::vector<Node*> kids;
    // Swapping the list out keeps the walk steady while the children's exit hooks and destructors
    // run.
    kids.swap(children_);
    for (Node* c : kids) {
        c->parent_ = nullptr;
        if (c->running_) c->on_exit();
        c->cleanup();
        // A child still referenced or not pooled outlives its parent. Only a pooled child with no
        // references is deleted here.
        if (c->refs_ > 0 || !c->pooled_) {
            if (c->pooled_) c->enter_pool();
        } else {
            delete c;
        }
    }
}

void Node::enter_pool() {
    if (!in_pool_) Director::Internal::get().add_pool(this);
}

void Node::release() {
    if (--refs_ <= 0) {
        refs_ = 0;
        // The last release deletes nothing. A node that still has a parent stays in the tree and
        // reaches the pool when detach_child lets it go.
        if (pooled_ && !parent_) enter_pool();
    }
}

// ---- tree ----

void Node::insert_child(Node* child) {
    child->arrival_ = ++g_arrival;
    // upper_bound places the child after siblings of equal z, so the newest draws on top: adding z
    // 0 to children at 0, 0, 5 puts it at index 2. This needs children_ to be sorted by z already.
    auto pos = std::upper_bound(children_.begin(), children_.end(), child,
                                [](const Node* a, const Node* b) { return a->z_ < b->z_; });
    children_.insert(pos, child);
}

void Node::add_child(Node* child, int z, int tag) {
    // A child that has a parent is ignored, not moved; detach it first.
    if (!child || child == this || child->parent_) return;
    child->parent_ = this;
    child->z_ = z;
    if (tag != kNoTag) child->tag_ = tag;
    insert_child(child);
    // Runs last, so the child's on_enter sees its parent, z and tag in place.
    if (running_) child->on_enter();
}

void Node::add_child(Node* child, int z, std::string_view name) {
    if (!child) return;
    child->name_ = std::string(name);
    add_child(child, z, kNoTag);
}

void Node::detach_child(Node* child, bool cleanup_child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // The links are cut before the hooks run, so on_exit and cleanup already see the child without
    // a parent.
    children_.erase(it);
    child->parent_ = nullptr;
    if (child->running_) child->on_exit();
    if (cleanup_child) child->cleanup();
    // Pooling only makes the child a candidate: Internal::deletable also asks for no parent and no
    // references, so adding it again keeps it alive.
    if (child->pooled_) child->enter_pool();
}

void Node::remove_from_parent() {
    if (parent_) parent_->detach_child(this, true);
}

void Node::remove_child(Node* child) {
    if (child && child->parent_ == this) detach_child(child, true);
}

void Node::remove_child_by_tag(int tag) { remove_child(child_by_tag(tag)); }

void Node::remove_all_children() {
    // Walks a copy, because detach_child erases from children_. A child already removed by a hook
    // is skipped there.
    std::vector<Node*> kids = children_;
    for (Node* c : kids) detach_child(c, true);
}

Node* Node::child_by_tag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::child_by_name(std::string_view name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

Scene* Node::scene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::set_z(int z) {
    if (parent_) {
        // An attached node must be inserted again, since changing z_ alone would break the sorted
        // order that insert_child and visit rely on.
        parent_->reorder_child(this, z);
    } else {
        z_ = z;
    }
}

void Node::reorder_child(Node* child, int z) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    child->z_ = z;
    // The child lands above its siblings of equal z, even when its z did not change.
    insert_child(child);
}

// ---- geometry ----

void Node::set_position(Vec2 p) { position_ = p; }

Size Node::content_size() const {
    if (content_dirty_) {
        // Cleared before the update, so a size request made inside update_content does not start
        // it again.
        content_dirty_ = false;
        const_cast<Node*>(this)->update_content();
    }
    return size_;
}

void Node::set_opacity(int o) { opacity_ = static_cast<std::uint8_t>(std::clamp(o, 0, 255)); }

float Node::displayed_opacity() const {
    float o = opacity_ / 255.0f;
    for (const Node* p = parent_; p; p = p->parent_) o *= p->opacity_ / 255.0f;
    return o;
}

bool Node::visible_in_tree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

Affine Node::node_to_parent() const {
    Size s = content_size();
    Affine m = Affine::translate(position_.x, position_.y);
    if (scale_x_ != 1 || scale_y_ != 1) m = m * Affine::scale(scale_x_, scale_y_);
    // A point is shifted by the anchor, then scaled, then moved. With width 100, anchor 0.5, scale
    // 2 and position 300, the left edge goes from 0 to -50, -100 and finally 200.
    if (anchor_.x != 0 || anchor_.y != 0) m = m * Affine::translate(-anchor_.x * s.width, -anchor_.y * s.height);
    return m;
}

Affine Node::node_to_world() const {
    Affine m = node_to_parent();
    // Each ancestor multiplies from the left, so its transform applies after those below it.
    for (const Node* p = parent_; p; p = p->parent_) m = p->node_to_parent() * m;
    return m;
}

Vec2 Node::to_world(Vec2 local) const { return apply(node_to_world(), local); }
Vec2 Node::to_local(Vec2 world) const { return apply(inverse(node_to_world()), world); }

Rect Node::bounding_box() const {
    Size s = content_size();
    return transform_rect(node_to_parent(), {0, 0, s.width, s.height});
}

Rect Node::world_bounding_box() const {
    Size s = content_size();
    return transform_rect(node_to_world(), {0, 0, s.width, s.height});
}

// ---- lifecycle ----

void Node::on_enter() {
    // Set before registering, because register_ticking ignores a node that is not running.
    running_ = true;
    if (has_work()) register_ticking();
    // Children added during on_enter of a child enter through add_child; copy to be safe.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->running_) children_[i]->on_enter();
}

void Node::on_exit() {
    // Timers and actions are kept, only paused: on_enter registers the node again if any are left.
    // cleanup is what discards them.
    running_ = false;
    Director::Internal::get().remove_ticking(this);
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->running_) children_[i]->on_exit();
}

void Node::cleanup() {
    unschedule_all();
    stop_all_actions();
    remove_touch_listeners();
    for (Node* c : children_) c->cleanup();
}

bool Node::has_work() const { return !timers_.empty() || !actions_.empty(); }

void Node::register_ticking() {
    if (running_ && tick_slot_ < 0) Director::Internal::get().add_ticking(this);
}

void Node::compact() {
    // Step loops hold raw slot pointers, and erasing here could free the callback that is running.
    // The outermost step compacts once it is done.
    if (stepping_ > 0) return;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](auto& t) { return t->dead; }), timers_.end());
    actions_.erase(std::remove_if(actions_.begin(), actions_.end(), [](auto& a) { return a->dead; }), actions_.end());
}

// ---- timers ----

void Node::schedule(std::string_view key, TimerFn fn, float interval) {
    // A live timer with this key is only retimed: it keeps its old callback and elapsed time, and
    // the fn passed in is dropped.
    for (auto& t : timers_) {
        if (!t->dead && t->key == key) {
            t->interval = std::max(0.0f, interval);
            t->once = false;
            return;
        }
    }
    auto t = std::make_unique<TimerSlot>();
    t->key = std::string(key);
    t->fn = std::move(fn);
    t->interval = std::max(0.0f, interval);
    // Keeps the timer from firing in the pass that created it, even when this node is stepped
    // later in the same pass.
    t->born = Director::Internal::get().pass;
    timers_.push_back(std::move(t));
    register_ticking();
}

void Node::schedule_once(std::string_view key, TimerFn fn, float delay) {
    schedule(key, std::move(fn), delay);
    // schedule clears once on a timer it retimes, so the flag has to be set afterwards.
    for (auto& t : timers_)
        if (!t->dead && t->key == key) t->once = true;
}

void Node::unschedule(std::string_view key) {
    for (auto& t : timers_)
        if (!t->dead && t->key == key) t->dead = true;
    compact();
}

bool Node::is_scheduled(std::string_view key) const {
    for (auto& t : timers_)
        if (!t->dead && t->key == key) return true;
    return false;
}

void Node::unschedule_all() {
    for (auto& t : timers_) t->dead = true;
    compact();
}

void Node::step_timers(double dt, std::uint64_t pass) {
    ++stepping_;
    // Timers added by callbacks lie beyond n and wait. The slots are heap objects, so t stays
    // valid when the vector grows.
    std::size_t n = timers_.size();
    for (std::size_t i = 0; i < n && running_; ++i) {
        TimerSlot* t = timers_[i].get();
        if (t->dead || t->born == pass) continue;
        t->elapsed += dt;
        if (t->elapsed + kTimeEpsilon < t->interval) continue;
        if (t->interval <= 0 || t->once) {
            // A zero interval means every frame; a once timer is done after its fire.
            t->elapsed = 0;
            // Marked dead before the call, so the callback can schedule the same key as a fresh
            // timer.
            if (t->once) t->dead = true;
            t->fn(static_cast<float>(t->interval > 0 ? t->interval : dt));
            continue;
        }
        // Keep the remainder so the timer holds its pace between whole frames. A frame fires it
        // at most as often as its interval fits into a frame; time beyond that (a stall, a
        // rescheduled shorter interval) is dropped but for less than one interval.
        const auto due = static_cast<long long>((t->elapsed + kTimeEpsilon) / t->interval);
        // With an interval of a quarter frame and a stall of three frames, due is 12 and most is
        // 4: four fires happen and the time of the other eight is dropped.
        const auto most = std::max(1LL, static_cast<long long>(std::ceil(kFrameSeconds / t->interval - kTimeEpsilon)));
        const long long fires = std::min(due, most);
        t->elapsed -= static_cast<double>(due) * t->interval;
        // The epsilon can round due up, which would leave a tiny negative remainder.
        if (t->elapsed < 0) t->elapsed = 0;
        const double interval = t->interval;
        // A fire that unschedules or reschedules the timer ends this frame's run of it.
        for (long long k = 0; k < fires && !t->dead && running_ && t->interval == interval; ++k)
            t->fn(static_cast<float>(interval));
    }
    // Must come before compact, which does nothing while stepping_ is above zero.
    --stepping_;
    compact();
}

// ---- actions ----

Action* Node::run_action(std::unique_ptr<Action> a) {
    if (!a) return nullptr;
    Action* raw = a.get();
    auto slot = std::make_unique<ActionSlot>();
    slot->action = std::move(a);
    slot->born = Director::Internal::get().pass;
    // The slot is in the list before start runs, so the action can already be found or stopped
    // from there.
    actions_.push_back(std::move(slot));
    raw->start(this);
    register_ticking();
    return raw;
}

void Node::stop_action(Action* a) {
    for (auto& s : actions_) {
        if (!s->dead && s->action.get() == a) {
            // Marked dead first, so a stop hook that calls back into this node does not stop the
            // action twice.
            s->dead = true;
            s->action->stop();
            break;
        }
    }
    compact();
}

void Node::stop_action_by_tag(int tag) {
    for (auto& s : actions_) {
        if (!s->dead && s->action->tag() == tag) {
            s->dead = true;
            s->action->stop();
            break;
        }
    }
    compact();
}

void Node::stop_all_actions() {
    // A stop hook may start new actions; those survive.
    std::size_t n = actions_.size();
    for (std::size_t i = 0; i < n; ++i) {
        ActionSlot* s = actions_[i].get();
        if (s->dead) continue;
        s->dead = true;
        s->action->stop();
    }
    compact();
}

Action* Node::action_by_tag(int tag) const {
    for (auto& s : actions_)
        if (!s->dead && s->action->tag() == tag) return s->action.get();
    return nullptr;
}

int Node::running_actions() const {
    int n = 0;
    for (auto& s : actions_)
        if (!s->dead) ++n;
    return n;
}

void Node::step_actions(double dt, std::uint64_t pass) {
    ++stepping_;
    std::size_t n = actions_.size();
    for (std::size_t i = 0; i < n && running_; ++i) {
        ActionSlot* s = actions_[i].get();
        if (s->dead || s->born == pass) continue;
        s->action->step(dt);
        // The step may have stopped its own action, in which case stop has already run.
        if (!s->dead && s->action->done()) {
            s->dead = true;
            s->action->stop();
        }
    }
    --stepping_;
    compact();
}

// ---- touches ----

int Node::add_touch_listener(TouchListener l) {
    auto s = std::make_shared<ListenerSlot>();
    s->id = next_listener_id_++;
    s->listener = std::move(l);
    listeners_.push_back(s);
    return s->id;
}

void Node::remove_touch_listener(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;
            listeners_.erase(it);
            return;
        }
    }
}

void Node::remove_touch_listeners() {
    // Slots are shared, so code still holding one can tell from the flag that its listener is
    // gone.
    for (auto& s : listeners_) s->removed = true;
    listeners_.clear();
}

// ---- drawing ----

void Node::visit(Canvas& c, const Affine& parent_world, float parent_opacity) {
    // A hidden or fully transparent node skips its whole subtree.
    if (!visible_) return;
    float op = parent_opacity * (opacity_ / 255.0f);
    if (op <= 0) return;
    Affine world = parent_world * node_to_parent();
    std::size_t i = 0;
    // Children with negative z draw behind the node, the rest in front. Stopping at the first z of
    // 0 or more works because children_ is sorted.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(c, world, op);
    draw(c, world, op);
    for (; i < children_.size(); ++i) children_[i]->visit(c, world, op);
}

void Node::draw(Canvas&, const Affine&, float) {}

// ---- scene, layers ----

Scene::Scene() {
    // With the anchor at the corner, child coordinates start at the scene's own position.
    set_anchor({0, 0});
    set_content_size({kDesignWidth, kDesignHeight});
}

Layer::Layer() {
    set_anchor({0, 0});
    set_content_size({kDesignWidth, kDesignHeight});
}

ColorLayer::ColorLayer(Color4 c) : ColorLayer(c, kDesignWidth, kDesignHeight) {}

ColorLayer::ColorLayer(Color4 c, float w, float h) : color_(c) {
    set_content_size({w, h});
    // The colour's alpha becomes the node's opacity, so it fades children too. draw therefore
    // fills with alpha 255, or the alpha would count twice.
    set_opacity(c.a);
}

void ColorLayer::draw(Canvas& c, const Affine& world, float opacity) {
    Size s = content_size();
    Color4 col = color_;
    col.a = 255;
    c.fill_rect(world, {0, 0, s.width, s.height}, col, opacity);
}

}  // namespace engine
