// The compiled files as one run of bytes: written by the build's content check, read in place
// from the binary.
#include "game/core/compiled/Embedded.hpp"

#include <cstdint>
#include <cstring>

namespace ril::content {

namespace {

constexpr std::uint32_t kBlobMagic = 0x31424352;  // "RCB1"

void put32(std::string& out, std::size_t v) {
    const auto w = static_cast<std::uint32_t>(v);
    out.append(reinterpret_cast<const char*>(&w), 4);
}

std::uint32_t get32(std::string_view b, std::size_t at) {
    std::uint32_t w = 0;
    if (at + 4 <= b.size()) std::memcpy(&w, b.data() + at, 4);
    return w;
}

std::size_t pad4(std::size_t n) { return (n + 3) / 4 * 4; }

}  // namespace

// The bytes: magic, count; each file its path's length, the path (padded to 4), its tree's
// length and the tree.
std::vector<EmbeddedFile> files_of_blob(std::string_view blob, std::deque<std::string>& paths) {
    std::vector<EmbeddedFile> out;
    if (get32(blob, 0) != kBlobMagic) return out;
    const std::uint32_t count = get32(blob, 4);
    std::size_t at = 8;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t path_len = get32(blob, at);
        if (at + 4 + pad4(path_len) + 4 > blob.size()) break;
        paths.emplace_back(blob.substr(at + 4, path_len));
        at += 4 + pad4(path_len);
        const std::uint32_t tree_len = get32(blob, at);
        at += 4;
        Tree t;
        if (at + tree_len > blob.size() || !Tree::view(blob.substr(at, tree_len), t)) break;
        out.push_back({paths.back().c_str(), t});
        at += tree_len;
    }
    return out;
}

std::string compile_files(std::span<const CompiledFile> files) {
    std::string out;
    put32(out, kBlobMagic);
    put32(out, files.size());
    for (const CompiledFile& f : files) {
        put32(out, f.path.size());
        out += f.path;
        out.resize(pad4(out.size()), '\0');
        const std::string bytes = f.tree.bytes();
        put32(out, bytes.size());
        out += bytes;
    }
    return out;
}

namespace {

// The blob's files: the scene content (game/places/) and the other built-in files.
struct BuiltIn {
    std::deque<std::string> paths;
    std::vector<EmbeddedFile> content, others;
};

const BuiltIn& built_in() {
    static const BuiltIn b = [] {
        BuiltIn out;
        for (EmbeddedFile& f : files_of_blob(content_blob(), out.paths))
            (std::string_view(f.path).rfind(kPlacesFolder, 0) == 0 ? out.content : out.others).push_back(std::move(f));
        return out;
    }();
    return b;
}

}  // namespace

std::span<const EmbeddedFile> embedded_files() { return built_in().content; }

const EmbeddedFile* find_embedded(std::string_view path) {
    for (const EmbeddedFile& f : embedded_files())
        if (path == f.path) return &f;
    return nullptr;
}

const Tree* built_in_tree(std::string_view path) {
    for (const EmbeddedFile& f : built_in().others)
        if (path == f.path) return &f.tree;
    return nullptr;
}

}  // namespace ril::content
