#pragma once
// The catalogue of stored keys (game/core/keys.yaml, built in): which names and numbered families
// the game keeps in its store, and with which type. Scene content is checked against it, and the
// C++ names its literal keys through ril::stored (stored::story_flg == "story_flg").
#include <optional>
#include <string_view>

#include "engine/store.hpp"

namespace ril::keys {

// True for a listed name or a key of a listed family ("item26_1_1" of "item%d_%d_%d"; numbers
// are decimal, without sign or leading zeros).
bool known_key(std::string_view name);
// The type the key is stored with; nothing for a key the catalogue does not know.
std::optional<engine::ValueType> key_type(std::string_view name);

}  // namespace ril::keys
