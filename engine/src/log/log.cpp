#include "engine/log.hpp"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::atomic<bool> g_enabled{false};
std::mutex g_mutex;
}  // namespace

void set_log_enabled(bool on) { g_enabled = on; }
bool log_enabled() { return g_enabled; }

void log(const char* fmt, ...) {
    if (!g_enabled) return;
    std::lock_guard lock(g_mutex);
    std::fputs("[ril] ", stderr);
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(stderr, fmt, ap);
    va_end(ap);
    std::fputc('\n', stderr);
}

}  // namespace engine
