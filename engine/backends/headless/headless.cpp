#include "engine/headless.hpp"

#include "engine/director.hpp"
#include "engine/keys.hpp"
#include "engine/net.hpp"
#include "engine/render.hpp"

namespace engine {

HeadlessResult run_headless(const HeadlessRun& run) {
    HeadlessResult r;
    Canvas canvas;
    ReplayPlayer player(run.replay, run.shots_dir, run.keys);
    // Our own frame count is the clock: a stopped director (background) must not stall the replay.
    for (std::uint64_t frame = 0;; ++frame) {
        double now = static_cast<double>(frame) * kFrameSeconds;
        if (!player.before_frame(now, canvas)) {
            r.ok = false;
            r.error = player.error();
            break;
        }
        if (player.quit()) break;
        if (run.replay.empty() ? now >= run.idle_seconds : player.finished()) break;
        // The network is part of the replay: a request in flight is answered before the next frame,
        // so a run that downloads plays the same however fast the machine or the link is.
        if (!net_wait_idle(run.net_wait_seconds)) {
            r.ok = false;
            r.error = "a network request did not end within " + std::to_string(run.net_wait_seconds) + " s";
            break;
        }
        if (run.keys) run.keys->before_frame();
        director().step_frame(kFrameSeconds);
        ++r.frames;
    }
    r.shots = player.shots_written();
    return r;
}

}  // namespace engine
