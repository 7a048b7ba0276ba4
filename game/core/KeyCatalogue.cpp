#include "game/core/KeyCatalogue.hpp"

#include <cctype>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/core/compiled/Embedded.hpp"

namespace ril::keys {

namespace {

// The catalogue is built in with the scene content (compiled by the build's content check), so
// that a key added for content alone rebuilds no C++.
constexpr std::string_view kCatalogueFile = "game/core/keys.yaml";

struct Catalogue {
    std::unordered_map<std::string_view, engine::ValueType> names;
    std::vector<std::pair<std::string_view, engine::ValueType>> families;
};

std::optional<engine::ValueType> type_named(std::string_view t) {
    using engine::ValueType;
    if (t == "int") return ValueType::Int;
    if (t == "float") return ValueType::Float;
    if (t == "bool") return ValueType::Bool;
    if (t == "string") return ValueType::String;
    if (t == "double") return ValueType::Double;
    return std::nullopt;
}

// The build refuses a catalogue of any other form, so an entry that does not read is not there.
const Catalogue& catalogue() {
    static const Catalogue c = [] {
        Catalogue out;
        const content::Tree* t = content::built_in_tree(kCatalogueFile);
        if (!t) return out;
        const content::Node root = t->root();
        for (const auto& kv : root["names"])
            if (auto type = type_named(kv.second.view())) out.names.emplace(kv.first.view(), *type);
        for (const auto& kv : root["families"])
            if (auto type = type_named(kv.second.view())) out.families.emplace_back(kv.first.view(), *type);
        return out;
    }();
    return c;
}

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

}  // namespace

std::optional<engine::ValueType> key_type(std::string_view name) {
    const Catalogue& c = catalogue();
    if (auto it = c.names.find(name); it != c.names.end()) return it->second;
    for (const auto& [pattern, type] : c.families)
        if (matches(pattern, name)) return type;
    return std::nullopt;
}

bool known_key(std::string_view name) { return key_type(name).has_value(); }

}  // namespace ril::keys
