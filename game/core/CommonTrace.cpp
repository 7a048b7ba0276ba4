#include "game/core/CommonTrace.hpp"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace ril {

void common_trace(const char* fmt, ...) {
    static const bool on = std::getenv("RIL_DEBUG") != nullptr;
    if (!on) return;
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(stderr, fmt, ap);
    va_end(ap);
    std::fputc('\n', stderr);
}

}  // namespace ril
