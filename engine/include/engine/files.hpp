#pragma once
// Asset search path, the writable data folder, whole-file reads and writes, zip archives.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Assets are looked up in the folders in the order they were added.
void add_asset_path(const std::string& dir);
void clear_asset_paths();
const std::vector<std::string>& asset_paths();
// Full path of the first folder holding `name` (a relative name; an absolute path is returned as
// is when it exists). Names that climb out of the folder ("../x") are not looked up.
std::optional<std::string> find_asset(const std::string& name);

// The writable folder (store, downloaded files). Always absolute and ends with '/'. Defaults to
// $XDG_DATA_HOME/ril/ (or ~/.local/share/ril/); created when set or first asked for.
std::string data_folder();
void set_data_folder(const std::string& dir);

std::optional<std::vector<std::uint8_t>> read_file(const std::string& path);
// Writes to a temporary file beside `path`, syncs it and renames it over `path`: readers see the
// old file or the new one, never a part.
bool write_file_atomic(const std::string& path, const void* data, std::size_t n);
bool remove_file(const std::string& path);
bool file_exists(const std::string& path);

struct ZipEntryInfo {
    std::string name;
    std::uint64_t compressed_size = 0;
    std::uint64_t uncompressed_size = 0;
    bool is_directory = false;
};

// A zip archive opened for reading. Every failure (not a zip, truncated, a corrupt entry) is
// reported through the return value and error(), never by crashing.
class ZipArchive {
public:
    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool open(const std::string& path);
    // Opens an archive held in memory (the bytes are copied).
    bool open_memory(const void* data, std::size_t n, const std::string& name = "<memory>");
    void close();
    bool is_open() const { return handle_ != nullptr; }
    const std::string& error() const { return error_; }
    // Entry count from the archive's directory; -1 when not open.
    long global_entry_count() const;
    // Calls `fn` per entry in directory order until it returns false. Returns false (with error())
    // when the directory is damaged.
    bool for_each_entry(const std::function<bool(const ZipEntryInfo&)>& fn);
    // The bytes of the entry named exactly `name`; nullopt (with error()) when missing or damaged.
    std::optional<std::vector<std::uint8_t>> read_entry(const std::string& name);

    struct Memory;  // defined by the implementation

private:
    bool fail(const std::string& what);
    void* handle_ = nullptr;
    std::unique_ptr<Memory> memory_;
    std::string path_;
    std::string error_;
};

}  // namespace engine
