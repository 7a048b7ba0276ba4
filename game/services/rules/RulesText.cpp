/*
 * Turns printf-style patterns into strings of exactly the needed length by formatting twice.
 */
#include "game/services/rules/RulesText.hpp"

#include <cstdarg>
#include <cstdio>

namespace ril::rules_text {

std::string fmt(const char* pattern, ...) {
    va_list ap;
    va_start(ap, pattern);
    va_list copy;
    // Measuring uses up its argument list, so it gets the copy and ap stays usable for the write.
    va_copy(copy, ap);
    int n = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), pattern, ap);
        out.resize(static_cast<size_t>(n));
    }
    va_end(ap);
    return out;
}

}  // namespace ril::rules_text
