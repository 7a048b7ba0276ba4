#pragma once
// The scene content files (game/places/**/*.yaml) and the key catalogue, checked and compiled
// into node trees by the build and embedded in the binary, so that the game runs from any folder
// and reads no YAML.
// Paths are as in the source tree ("game/places/world/Map1.yaml").
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/compiled/Node.hpp"

namespace ril::content {

struct EmbeddedFile {
    const char* path;
    Tree tree;
};

// The compiled files as one run of bytes (written by compile_files), as the build embeds them.
std::string_view content_blob();
inline constexpr std::string_view kPlacesFolder = "game/places/";
// The content files of content_blob() (those under game/places/), in the order they were
// compiled; read once.
std::span<const EmbeddedFile> embedded_files();
// The content file at `path`, or null.
const EmbeddedFile* find_embedded(std::string_view path);
// Another built-in file compiled with the content (the key catalogue, game/core/keys.yaml), or null.
const Tree* built_in_tree(std::string_view path);
// The picture table, compiled as the list of the file names its rows draw.
inline constexpr std::string_view kPictureTableFile = "tools/pictures/pictures.tsv";

// The bytes content_blob() gives: each file's path and compiled tree.
struct CompiledFile {
    std::string path;
    Tree tree;
};
std::string compile_files(std::span<const CompiledFile> files);
// The files of such bytes, their paths kept in `paths`; bytes that do not read give the files
// before the fault.
std::vector<EmbeddedFile> files_of_blob(std::string_view blob, std::deque<std::string>& paths);

}  // namespace ril::content
