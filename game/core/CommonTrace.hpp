#pragma once
// Debug traces of the service object: printf-style, silent unless RIL_DEBUG is set.
namespace ril {
void common_trace(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
}
