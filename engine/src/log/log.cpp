/*
 * Writes printf-style lines to stderr: log() only while logging is switched on, notice()
 * regardless.
 */
#include "engine/log.hpp"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::atomic<bool> g_enabled{false};
std::mutex g_mutex;

void say(const char* prefix, const char* fmt, va_list ap) {
    // Held over all three writes, so lines from different threads do not mix.
    std::lock_guard lock(g_mutex);
    std::fputs(prefix, stderr);
    std::vfprintf(stderr, fmt, ap);
    std::fputc('\n', stderr);
}
}  // namespace

void set_log_enabled(bool on) { g_enabled = on; }
bool log_enabled() { return g_enabled; }

void log(const char* fmt, ...) {
    if (!g_enabled) return;
    va_list ap;
    va_start(ap, fmt);
    say("[ril] ", fmt, ap);
    va_end(ap);
}

void notice(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    say("ril: ", fmt, ap);
    va_end(ap);
}

}  // namespace engine
