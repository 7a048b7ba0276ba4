#pragma once
// Two kinds of message on stderr, printf-style:
// - log(): a developer's trace, off unless enabled (the host's --log, or RIL_LOG=1);
// - notice(): what a player must know (a save that cannot be written, a tile map that does not
//   load), always said.
namespace engine {

void set_log_enabled(bool on);
bool log_enabled();
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void notice(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
