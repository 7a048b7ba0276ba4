#include "game/core/KeyCatalogue.hpp"

#include <cctype>
#include <string>
#include <unordered_map>

namespace ril::keys {

namespace {

struct KeyEntry {
    std::string_view name;
    engine::ValueType type;
};

#include "game/core/KeyCatalogueData.inc"

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A family's %d takes one number: "0", or digits that do not start with 0. The build refuses a
// %d followed by a digit, so taking every digit is never too many.
bool matches(std::string_view pattern, std::string_view key) {
    size_t p = 0, k = 0;
    while (p < pattern.size()) {
        if (pattern.compare(p, 2, "%d") == 0) {
            if (k >= key.size() || !digit(key[k])) return false;
            const size_t start = k;
            while (k < key.size() && digit(key[k])) ++k;
            if (key[start] == '0' && k - start > 1) return false;
            p += 2;
            continue;
        }
        if (k >= key.size() || key[k] != pattern[p]) return false;
        ++p;
        ++k;
    }
    return k == key.size();
}

const std::unordered_map<std::string_view, engine::ValueType>& names() {
    static const auto table = [] {
        std::unordered_map<std::string_view, engine::ValueType> t;
        for (const KeyEntry& e : kNames) t.emplace(e.name, e.type);
        return t;
    }();
    return table;
}

}  // namespace

std::optional<engine::ValueType> key_type(std::string_view name) {
    if (auto it = names().find(name); it != names().end()) return it->second;
    for (const KeyEntry& f : kFamilies)
        if (matches(f.name, name)) return f.type;
    return std::nullopt;
}

bool known_key(std::string_view name) { return key_type(name).has_value(); }

}  // namespace ril::keys
