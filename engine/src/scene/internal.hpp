#pragma once
// Shared between the node, director and scheduler sources.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions.hpp"
#include "engine/director.hpp"
#include "engine/node.hpp"

namespace engine {

struct Node::TimerSlot {
    std::string key;
    TimerFn fn;
    double interval = 0;
    double elapsed = 0;
    bool once = false;
    bool dead = false;
    std::uint64_t born = 0;  // pass in which it was scheduled: it waits for the next one
};

struct Node::ActionSlot {
    std::unique_ptr<Action> action;
    bool dead = false;
    std::uint64_t born = 0;
};

struct Node::ListenerSlot {
    int id = 0;
    TouchListener listener;
    bool removed = false;
};

// The director's per-frame bookkeeping, reachable from nodes.
struct Director::Internal {
    static Internal& get();

    std::vector<Node*> ticking;    // running nodes with timers or actions
    std::vector<Node*> pool;       // nodes that may be deleted at the end of the frame
    std::uint64_t pass = 0;        // serial of the update pass running now, 0 outside it
    std::uint64_t pass_counter = 0;
    bool sweeping = false;

    void add_ticking(Node* n);
    void remove_ticking(Node* n);
    void add_pool(Node* n);
    void remove_pool(Node* n);
    // Forget every reference to a node that is going away.
    void forget(Node* n);
    void run_pass(double dt);
};

struct Node::Internal {
    static void step_actions(Node* n, double dt, std::uint64_t pass) { n->step_actions(dt, pass); }
    static void step_timers(Node* n, double dt, std::uint64_t pass) { n->step_timers(dt, pass); }
    static void compact(Node* n) { n->compact(); }
    static bool has_work(const Node* n) { return n->has_work(); }
    static long& tick_slot(Node* n) { return n->tick_slot_; }
    static bool& in_pool(Node* n) { return n->in_pool_; }
    static std::uint64_t serial(const Node* n) { return n->serial_; }
    static bool deletable(const Node* n) { return n->pooled_ && !n->parent_ && n->refs_ == 0; }
    static std::vector<std::shared_ptr<ListenerSlot>>& listeners(Node* n) { return n->listeners_; }
};

}  // namespace engine
