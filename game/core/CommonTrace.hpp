#pragma once
// Debug traces of the service object, through the engine log (off unless enabled).
namespace ril {
void common_trace(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
}
