/*
 * Formats a printf-style trace into a 512-byte buffer, cutting longer text, and logs it only while
 * logging is enabled.
 */
#include "game/core/CommonTrace.hpp"

#include <cstdarg>
#include <cstdio>

#include "engine/log.hpp"

namespace ril {

void common_trace(const char* fmt, ...) {
    if (!engine::log_enabled()) return;
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    engine::log("%s", buf);
}

}  // namespace ril
