#pragma once
// Debug traces, printf-style, to stderr. Off unless enabled.
namespace engine {

void set_log_enabled(bool on);
bool log_enabled();
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
