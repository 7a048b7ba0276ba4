#pragma once
// The headless run loop: no display, frames of exactly 1/60 s, driven by a replay; screenshots
// are drawn in software and written as PNG.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/replay.hpp"

namespace engine {
class KeyInput;
}

namespace engine {

struct HeadlessRun {
    std::vector<ReplayEvent> replay;
    std::string shots_dir;     // where 'shot NAME' writes NAME.png; empty: shots are skipped
    KeyInput* keys = nullptr;  // takes the replay's key lines
    double idle_seconds = 1;   // how long to run when the replay is empty
    // A request in flight holds the next frame until it ends (by its own time-outs); this is
    // only a last bound for a transfer that keeps trickling.
    double net_wait_seconds = 600;
};

struct HeadlessResult {
    bool ok = true;
    std::string error;
    std::vector<std::string> shots;  // files written
    std::uint64_t frames = 0;
};

// Runs the director's scenes (the start-up hook has run already) until the replay quits or ends.
HeadlessResult run_headless(const HeadlessRun& run);

}  // namespace engine
