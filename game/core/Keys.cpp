#include "game/core/Keys.hpp"

#include <cstdarg>
#include <cstdio>

namespace ril {

std::string key(const char* pattern, ...) {
    char buf[128];
    va_list ap;
    va_start(ap, pattern);
    int n = std::vsnprintf(buf, sizeof buf, pattern, ap);
    va_end(ap);
    if (n < 0) return {};
    if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
    std::string out(static_cast<size_t>(n) + 1, '\0');
    va_start(ap, pattern);
    std::vsnprintf(out.data(), out.size(), pattern, ap);
    va_end(ap);
    out.resize(static_cast<size_t>(n));
    return out;
}

}  // namespace ril
