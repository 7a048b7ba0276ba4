#pragma once
// Cut-scene chains: numbered steps run one per call, each step starting a finite action whose
// call-back runs the chain again. Calls after the last step do nothing, so a late call-back of
// a finished chain is harmless.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/engine.hpp"

namespace ril::place::talk {

class Chain {
public:
    using Step = std::function<void()>;
    Chain() = default;
    explicit Chain(std::vector<Step> steps) : steps_(std::move(steps)) {}

    // Runs the step at the counter; the counter moves on before the step runs, so a step may
    // call the chain again at once.
    void next() {
        if (cnt_ < 0 || static_cast<std::size_t>(cnt_) >= steps_.size()) return;
        Step& s = steps_[static_cast<std::size_t>(cnt_++)];
        if (s) s();
    }
    void operator()() { next(); }
    int count() const { return cnt_; }
    void reset(int to = 0) { cnt_ = to; }
    bool finished() const { return static_cast<std::size_t>(cnt_) >= steps_.size(); }

private:
    std::vector<Step> steps_;
    int cnt_ = 0;
};

// Runs `then` once all `n` branches have arrived (in whatever order they arrive).
inline std::function<void()> join(int n, std::function<void()> then) {
    auto left = std::make_shared<int>(n);
    return [left, then = std::move(then)] {
        if (*left <= 0) return;
        if (--*left == 0 && then) then();
    };
}

// `action` on `node`, then `then`.
inline void after(engine::Node* node, engine::ActionPtr action, std::function<void()> then) {
    if (!node) return;
    node->run_action(engine::sequence(std::move(action), engine::call_func(std::move(then))));
}
// A real wait on `node` (it runs whether the node is shown or not).
inline void wait(engine::Node* node, double seconds, std::function<void()> then) {
    after(node, engine::delay_time(seconds), std::move(then));
}

}  // namespace ril::place::talk
