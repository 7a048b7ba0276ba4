/*
 * Builds the address a numbered voice archive is fetched from, and unpacks such an archive into a
 * folder. Unpacking lists the entry names first, then reads and writes those that
 * is_voice_file_name() accepts, noting each written name in the result. Its failures all go
 * through fail(), which uses those notes to remove what was written.
 */
#include "game/core/VoiceDownload.hpp"

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "game/core/BuildSettings.hpp"

namespace ril {

std::string voice_archive_address(int n) {
    std::string pattern = build_setting(kVoiceArchiveUrl);
    std::size_t at = pattern.find("%d");
    if (at == std::string::npos) return pattern;
    // With n = 3, "v%d.zip" gives "v3.zip"; a pattern without "%d" was returned above as it
    // stands, the same for each n.
    return pattern.substr(0, at) + std::to_string(n) + pattern.substr(at + 2);
}

bool is_voice_file_name(std::string_view name) {
    constexpr std::string_view kExt = ".mp3";
    constexpr std::size_t kLongestFileName = 255;
    if (name.size() > kLongestFileName) return false;
    // The name must be longer than the extension, so a bare ".mp3" is refused.
    if (name.size() <= kExt.size() || name.substr(name.size() - kExt.size()) != kExt) return false;
    if (name.front() == '.' || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '-' || c == '.';
        if (!plain) return false;
    }
    return true;
}

namespace {

VoiceUnpackResult fail(VoiceUnpackResult r, const std::string& folder, std::string why) {
    for (const std::string& name : r.written) engine::remove_file(folder + name);
    r.written.clear();
    r.ok = false;
    r.error = std::move(why);
    engine::log("voice archive: %s", r.error.c_str());
    return r;
}

}  // namespace

VoiceUnpackResult unpack_voice_archive(const std::string& zip_path, const std::string& folder) {
    VoiceUnpackResult r;
    engine::ZipArchive zip;
    if (!zip.open(zip_path)) return fail(std::move(r), folder, zip.error());
    long count = zip.global_entry_count();
    if (count < 0) return fail(std::move(r), folder, "no archive directory");
    if (count > kVoiceMaxEntries) return fail(std::move(r), folder, "too many entries");

    std::vector<std::string> names;
    bool listed = zip.for_each_entry([&](const engine::ZipEntryInfo& e) {
        names.push_back(e.name);
        // Returning false at entry 401 ends the listing, so the limit holds even where the count
        // given by the archive is lower than what it lists.
        return static_cast<long>(names.size()) <= kVoiceMaxEntries;
    });
    if (!listed) return fail(std::move(r), folder, zip.error());
    if (static_cast<long>(names.size()) > kVoiceMaxEntries) return fail(std::move(r), folder, "too many entries");

    for (const std::string& entry : names) {
        // The limit counts a terminator, so 399 bytes is the longest entry taken.
        if (entry.size() >= kVoiceNameBuffer || entry.compare(0, kVoiceFolderPrefix.size(), kVoiceFolderPrefix) != 0)
            continue;
        std::string name = entry.substr(kVoiceFolderPrefix.size());
        // "voice/x/a.mp3" leaves "x/a.mp3", refused for its slash; the bare folder entry leaves an
        // empty name, refused too.
        if (!is_voice_file_name(name)) continue;
        auto bytes = zip.read_entry(entry);
        if (!bytes) return fail(std::move(r), folder, zip.error());
        if (!engine::write_file_atomic(folder + name, bytes->data(), bytes->size()))
            return fail(std::move(r), folder, "cannot write " + name);
        // Noted only after the write succeeded, so fail() removes just finished files.
        r.written.push_back(name);
    }
    r.ok = true;
    return r;
}

}  // namespace ril
