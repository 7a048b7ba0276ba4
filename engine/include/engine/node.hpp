#pragma once
// The scene graph: nodes, scenes, layers and colour layers; timers, actions and touch listeners
// hang off nodes.
//
// Ownership
// ---------
// * Nodes that go into a tree live on the heap and are made with engine::make<T>(...) or a
//   type's create(...). A new node starts in the release pool.
// * A parent owns its children. The director owns the running scene (and, during a fade, the
//   outgoing one).
// * remove_from_parent() detaches a node, stops its timers, actions and touch listeners and puts
//   it back into the release pool.
// * At the end of every frame (Director::step_frame) the pool is swept: a node there that has no
//   parent, is not a scene the director holds and is not retained (Ref<T>) is deleted with its
//   subtree. So a node is never deleted while a call-back of the frame is still running, and
//   plain pointers to nodes stay valid for as long as the nodes are in the tree.
// * Ref<T> keeps a node alive outside the tree (e.g. the target of a pending HTTP request).
// * A node constructed directly (on the stack, as a member) is never pooled; it is destroyed by
//   its owner. Such "bare" nodes (a layer the game only calls services on) must not be added to
//   a tree. Destroying any node detaches it and unregisters all its call-backs first.
//
// Call-backs (timers, actions, listeners) run only while the node is in the running scene's
// tree (or the incoming/outgoing scene of a fade). Timers and actions set up before the node is
// added are kept and start when it enters.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/render.hpp"

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    Vec2() = default;
    Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

inline bool rect_contains(const Rect& r, Vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}
inline Vec2 rect_center(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
Vec2 apply(const Affine& m, Vec2 p);
Affine inverse(const Affine& m);
// The axis-aligned box around r transformed by m.
Rect transform_rect(const Affine& m, const Rect& r);

constexpr int kNoTag = -1;

class Action;
class Node;
class Scene;

// One finger. Locations are in design points (origin bottom-left, y up).
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 start_location;
    Vec2 previous_location;
};

// A single-touch listener. A listener whose `began` returns true gets that finger's moved and
// ended (or cancelled); when it also swallows, listeners below it do not see the finger.
struct TouchListener {
    bool swallow = false;
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
};

using TimerFn = std::function<void(float)>;

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- tree ----
    // Takes ownership of `child` (which must have no parent). Equal z draws in insertion order.
    void add_child(Node* child, int z = 0, int tag = kNoTag);
    void add_child(Node* child, int z, std::string_view name);
    // Detaches this node, stops its call-backs and hands it to the release pool.
    void remove_from_parent();
    void remove_child(Node* child);
    void remove_child_by_tag(int tag);
    void remove_all_children();
    Node* parent() const { return parent_; }
    // Children in drawing order (z, then insertion).
    const std::vector<Node*>& children() const { return children_; }
    Node* child_by_tag(int tag) const;
    Node* child_by_name(std::string_view name) const;
    // The scene at the root of this node's tree, or null.
    Scene* scene() const;

    int z() const { return z_; }
    // Moves this node among its siblings; it draws above siblings of the same z afterwards.
    void set_z(int z);
    void reorder_child(Node* child, int z);
    int tag() const { return tag_; }
    void set_tag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }

    // ---- geometry (points, in the parent's space) ----
    // Actions move nodes through this too. A class that overrides it should add
    // `using Node::set_position;` to keep the (x, y) form.
    virtual void set_position(Vec2 p);
    void set_position(float x, float y) { set_position(Vec2{x, y}); }
    Vec2 position() const { return position_; }
    void set_position_x(float x) { set_position(Vec2{x, position_.y}); }
    void set_position_y(float y) { set_position(Vec2{position_.x, y}); }
    void set_anchor(Vec2 a) { anchor_ = a; }
    Vec2 anchor() const { return anchor_; }
    void set_content_size(Size s) { size_ = s; }
    Size content_size() const;
    void set_scale(float s) { scale_x_ = scale_y_ = s; }
    void set_scale(float sx, float sy) { scale_x_ = sx; scale_y_ = sy; }
    float scale() const { return scale_x_; }
    float scale_x() const { return scale_x_; }
    float scale_y() const { return scale_y_; }
    // 0..255. Opacity cascades: a child is drawn at its own opacity times its parent's.
    void set_opacity(int o);
    int opacity() const { return opacity_; }
    float displayed_opacity() const;  // 0..1 including the ancestors
    void set_visible(bool v) { visible_ = v; }
    bool visible() const { return visible_; }
    // True when this node and every ancestor are visible.
    bool visible_in_tree() const;

    Affine node_to_parent() const;
    Affine node_to_world() const;
    Vec2 to_world(Vec2 local) const;
    Vec2 to_local(Vec2 world) const;
    // The content box in the parent's space / in design points.
    Rect bounding_box() const;
    Rect world_bounding_box() const;

    // ---- timers ----
    // Runs fn every `interval` seconds while the node is in the tree. The time past a fire carries
    // over, so the pace is kept on average; an interval shorter than a frame fires several times in
    // one, at most as often as it fits into a frame (a stall is not made up). A zero interval fires
    // once a frame. fn gets the time one fire stands for: the interval (a zero one: the frame's).
    // Scheduling a key that is already scheduled only replaces its interval.
    void schedule(std::string_view key, TimerFn fn, float interval);
    // Runs fn once after `delay` seconds (gets the delay).
    void schedule_once(std::string_view key, TimerFn fn, float delay);
    void unschedule(std::string_view key);
    bool is_scheduled(std::string_view key) const;
    void unschedule_all();

    // Member-function timers: schedule(&Map1::update, 0.1f) from inside a Map1. The member
    // pointer is the key, so the same call later reschedules or unschedules it.
    template <class T>
    void schedule(void (T::*fn)(float), float interval) {
        T* self = static_cast<T*>(this);
        schedule(member_key(fn, self), [self, fn](float dt) { (self->*fn)(dt); }, interval);
    }
    template <class T>
    void schedule_once(void (T::*fn)(float), float delay) {
        T* self = static_cast<T*>(this);
        schedule_once(member_key(fn, self), [self, fn](float dt) { (self->*fn)(dt); }, delay);
    }
    template <class T>
    void unschedule(void (T::*fn)(float)) { unschedule(member_key(fn, static_cast<T*>(this))); }
    template <class T>
    bool is_scheduled(void (T::*fn)(float)) const {
        return is_scheduled(member_key(fn, static_cast<const T*>(this)));
    }
    // A member function of another object, run while this node is in the tree. `target` must
    // outlive the timer.
    template <class T>
    void schedule(T* target, void (T::*fn)(float), float interval) {
        schedule(member_key(fn, target), [target, fn](float dt) { (target->*fn)(dt); }, interval);
    }
    template <class T>
    void schedule_once(T* target, void (T::*fn)(float), float delay) {
        schedule_once(member_key(fn, target), [target, fn](float dt) { (target->*fn)(dt); }, delay);
    }
    template <class T>
    void unschedule(T* target, void (T::*fn)(float)) { unschedule(member_key(fn, target)); }

    template <class T>
    static std::string member_key(void (T::*fn)(float), const void* target) {
        std::string k = typeid(T).name();
        k += '@';
        k += std::to_string(reinterpret_cast<std::uintptr_t>(target));
        k += ':';
        const auto* bytes = reinterpret_cast<const unsigned char*>(&fn);
        static const char hex[] = "0123456789abcdef";
        for (std::size_t i = 0; i < sizeof(fn); ++i) {
            k += hex[bytes[i] >> 4];
            k += hex[bytes[i] & 15];
        }
        return k;
    }

    // ---- actions ----
    // Starts `a` on this node (it captures its start values now) and returns it; the node owns
    // it until it ends or is stopped.
    Action* run_action(std::unique_ptr<Action> a);
    void stop_action(Action* a);
    void stop_action_by_tag(int tag);
    void stop_all_actions();
    Action* action_by_tag(int tag) const;
    int running_actions() const;

    // ---- touches ----
    // Returns an id for remove_touch_listener. Listeners are dispatched in drawing order,
    // topmost first, whether or not this node is visible.
    int add_touch_listener(TouchListener l);
    void remove_touch_listener(int id);
    void remove_touch_listeners();
    bool has_touch_listeners() const { return !listeners_.empty(); }

    // ---- lifecycle ----
    // True while the node is part of a scene the director runs (or fades).
    bool running() const { return running_; }
    virtual void on_enter();
    virtual void on_exit();
    // Stops timers, actions and listeners (done when a node is removed from its parent).
    void cleanup();

    // Reference count for Ref<T>.
    void retain() { ++refs_; }
    void release();
    int retain_count() const { return refs_; }

    // ---- drawing ----
    void visit(Canvas& c, const Affine& parent_world, float parent_opacity);
    virtual void draw(Canvas& c, const Affine& world, float opacity);

    // What the node shows, for tests and replays: its picture name or its text; empty if none.
    virtual std::string picture() const { return {}; }
    virtual std::string text() const { return {}; }

    // Internal: used by the director, scheduler and release pool.
    struct Internal;
    struct TimerSlot;
    struct ActionSlot;
    struct ListenerSlot;

protected:
    // Called before the content size is read when mark_content_dirty() was called (labels
    // render their text lazily).
    virtual void update_content() {}
    void mark_content_dirty() { content_dirty_ = true; }

private:
    friend struct Internal;

    void insert_child(Node* child);
    void detach_child(Node* child, bool cleanup_child);
    void register_ticking();
    void step_actions(double dt, std::uint64_t pass);
    void step_timers(double dt, std::uint64_t pass);
    void compact();
    bool has_work() const;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int z_ = 0;
    std::uint64_t arrival_ = 0;
    std::uint64_t serial_ = 0;  // the order nodes were made in: one node's identity for the timeline
    int tag_ = kNoTag;
    std::string name_;

    Vec2 position_{0, 0};
    Vec2 anchor_{0.5f, 0.5f};
    mutable Size size_{0, 0};
    mutable bool content_dirty_ = false;
    float scale_x_ = 1, scale_y_ = 1;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;

    bool running_ = false;
    bool pooled_ = false;      // made through make<T>: the release pool may delete it
    bool in_pool_ = false;
    int refs_ = 0;
    long tick_slot_ = -1;      // index in the director's ticking list
    int stepping_ = 0;         // >0 while our timers/actions run: erase later
    int next_listener_id_ = 1;

    std::vector<std::unique_ptr<TimerSlot>> timers_;
    std::vector<std::unique_ptr<ActionSlot>> actions_;
    std::vector<std::shared_ptr<ListenerSlot>> listeners_;

    template <class T, class... A>
    friend T* make(A&&... args);
    void enter_pool();
};

// Creates a node on the heap in the release pool (see the ownership notes above).
template <class T, class... A>
T* make(A&&... args) {
    T* n = new T(std::forward<A>(args)...);
    n->pooled_ = true;
    n->enter_pool();
    return n;
}

// Keeps a node alive while held, even outside the tree.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) : p_(p) { if (p_) p_->retain(); }
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Ref& operator=(Ref o) { std::swap(p_, o.p_); return *this; }
    ~Ref() { if (p_) p_->release(); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { Ref().swap(*this); }
    void swap(Ref& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

// The root of a tree the director runs. Sized to the design area.
class Scene : public Node {
public:
    Scene();
    static Scene* create() { return make<Scene>(); }
};

// A full-screen container with its origin at the lower-left corner; game screens derive from it.
class Layer : public Node {
public:
    Layer();
    static Layer* create() { return make<Layer>(); }
};

// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color4 c = {0, 0, 0, 255});
    ColorLayer(Color4 c, float w, float h);
    static ColorLayer* create(Color4 c) { return make<ColorLayer>(c); }
    static ColorLayer* create(Color4 c, float w, float h) { return make<ColorLayer>(c, w, h); }
    void set_color(Color4 c) { color_ = c; }
    Color4 color() const { return color_; }
    void draw(Canvas& c, const Affine& world, float opacity) override;

private:
    Color4 color_;
};

}  // namespace engine
