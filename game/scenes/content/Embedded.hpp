#pragma once
// The scene content files (game/places/**/*.yaml), built into the binary so that the game runs
// from any folder. Paths are as in the source tree ("game/places/world/Map1.yaml").
#include <span>
#include <string_view>

namespace ril::content {

struct EmbeddedFile {
    const char* path;
    std::string_view text;
};

std::span<const EmbeddedFile> embedded_files();
// The file at `path`, or null.
const EmbeddedFile* find_embedded(std::string_view path);

}  // namespace ril::content
