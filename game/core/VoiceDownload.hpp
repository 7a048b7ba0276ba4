#pragma once
// The voice archives: where archive N is fetched from, and unpacking one into the data folder.
#include <string>
#include <string_view>
#include <vector>

namespace ril {

inline constexpr int kVoiceArchiveCount = 14;
// Entries one archive may hold, and the longest entry name read (bytes, terminator included).
inline constexpr long kVoiceMaxEntries = 400;
inline constexpr std::size_t kVoiceNameBuffer = 400;
inline constexpr std::string_view kVoiceFolderPrefix = "voice/";
inline constexpr const char* kVoiceZipName = "voice.zip";

// The address of archive `n` (1-14) from the build setting "voice_archive_url": its first "%d"
// becomes the number; nothing else in the pattern is interpreted.
std::string voice_archive_address(int n);

// True for a name a voice file may be written under: a plain file name (no folder, no "..", no
// leading dot) of letters, digits, '_', '-' and '.', ending in ".mp3", that a file system takes
// (at most 255 bytes).
bool is_voice_file_name(std::string_view name);

struct VoiceUnpackResult {
    bool ok = false;
    std::vector<std::string> written;  // file names written into the folder
    std::string error;
};

// Unpacks the "voice/<name>" entries of the archive at `zip_path` into `folder` (ending in '/').
// Entries outside "voice/", with a name too long or not a voice file name are passed over. An
// archive that cannot be opened or listed, holds more than kVoiceMaxEntries entries, or has an
// entry that cannot be read or written fails as a whole: the files it had written are removed.
VoiceUnpackResult unpack_voice_archive(const std::string& zip_path, const std::string& folder);

}  // namespace ril
