/*
 * Keeps named string settings for the whole process in one map, which callers reach only with
 * g_mutex held.
 */
#include "engine/settings.hpp"

#include <cstring>
#include <map>
#include <mutex>

extern char** environ;

namespace engine {

namespace {
std::mutex g_mutex;
std::map<std::string, std::string>& table() {
    static std::map<std::string, std::string> t;
    return t;
}
}  // namespace

void set_setting(const std::string& name, const std::string& value) {
    std::lock_guard lock(g_mutex);
    table()[name] = value;
}

std::optional<std::string> setting(const std::string& name) {
    std::lock_guard lock(g_mutex);
    auto it = table().find(name);
    if (it == table().end()) return std::nullopt;
    // Copied out under the lock, so later changes cannot touch it.
    return it->second;
}

void clear_settings() {
    std::lock_guard lock(g_mutex);
    table().clear();
}

int load_settings_from_environment() {
    static const char kPrefix[] = "RIL_SET_";
    const std::size_t plen = sizeof kPrefix - 1;
    int n = 0;
    for (char** e = environ; e && *e; ++e) {
        const char* entry = *e;
        if (std::strncmp(entry, kPrefix, plen) != 0) continue;
        // The first '=' ends the name: RIL_SET_a=b=c sets a to "b=c". An empty name is skipped, an
        // empty value is kept.
        const char* eq = std::strchr(entry + plen, '=');
        if (!eq || eq == entry + plen) continue;
        set_setting(std::string(entry + plen, eq), std::string(eq + 1));
        ++n;
    }
    return n;
}

}  // namespace engine
