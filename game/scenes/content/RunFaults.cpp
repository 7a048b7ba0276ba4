// The faults of rows met while the game runs.
#include "engine/log.hpp"
#include "game/scenes/content/Faults.hpp"

namespace ril::content {

namespace {
RunFaultSink& sink() {
    static RunFaultSink s;
    return s;
}
}  // namespace

void run_fault(const std::string& file, int line, const std::string& what) {
    const std::string fault = file + ":" + std::to_string(line) + ": " + what;
    engine::log("content fault: %s", fault.c_str());
    if (sink()) sink()(fault);
}

void set_run_fault_sink(RunFaultSink s) { sink() = std::move(s); }

}  // namespace ril::content
