#pragma once
// The stored game state's key model. Keys are literals ("story_flg") or printf patterns
// ("pc%i_item%i") with decimal, unpadded numbers. Every read and write of the game goes through
// these helpers so a key pattern is formatted in one way everywhere.
#include <string>
#include <string_view>

#include "engine/store.hpp"

namespace ril {

// Formats a key pattern: key("now_hp%i", 3) == "now_hp3".
std::string key(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

inline engine::Store& st() { return engine::store(); }

inline int get_int(std::string_view k, int def = 0) { return st().get_int(k, def); }
inline float get_float(std::string_view k, float def = 0.0f) { return st().get_float(k, def); }
inline bool get_bool(std::string_view k, bool def = false) { return st().get_bool(k, def); }
inline std::string get_string(std::string_view k, std::string_view def = {}) { return st().get_string(k, def); }
inline double get_double(std::string_view k, double def = 0.0) { return st().get_double(k, def); }

inline void set_int(std::string_view k, int v) { st().set_int(k, v); }
inline void set_float(std::string_view k, float v) { st().set_float(k, v); }
inline void set_bool(std::string_view k, bool v) { st().set_bool(k, v); }
inline void set_string(std::string_view k, std::string_view v) { st().set_string(k, v); }
inline void set_double(std::string_view k, double v) { st().set_double(k, v); }
inline void flush() { st().flush(); }

}  // namespace ril
