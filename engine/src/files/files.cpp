/*
 * Finds files by name and reads, writes and removes them whole. Asset names are looked up in a
 * list of folders, while the data folder is a single path, chosen and created at its first use
 * unless it was set before. Both settings are process-wide and have no lock, so set them before
 * other threads look anything up.
 */
#include "engine/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/log.hpp"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::vector<std::string>& paths() {
    static std::vector<std::string> p;
    return p;
}

std::string& data_dir() {
    static std::string d;
    return d;
}

// Folders are kept with their final slash so that a name can simply be appended: "a" becomes "a/",
// and an empty name becomes "./".
std::string with_slash(std::string dir) {
    if (dir.empty()) dir = ".";
    if (dir.back() != '/') dir += '/';
    return dir;
}

// Tests whole path parts, so "a/../b" is caught while "a..b" is not. A final slash leaves one
// empty part, which is harmless.
bool climbs_out(const std::string& name) {
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

bool is_regular(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string default_data_folder() {
    // A relative XDG_DATA_HOME is ignored. With HOME=/home/u and no XDG_DATA_HOME the result is
    // /home/u/.local/share/ril/.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return with_slash(xdg) + "ril/";
    if (const char* home = std::getenv("HOME"); home && *home) return with_slash(home) + ".local/share/ril/";
    return "./ril-data/";
}

}  // namespace

void add_asset_path(const std::string& dir) { paths().push_back(with_slash(dir)); }
void clear_asset_paths() { paths().clear(); }
const std::vector<std::string>& asset_paths() { return paths(); }

std::optional<std::string> find_asset(const std::string& name) {
    if (name.empty()) return std::nullopt;
    // An absolute name, such as a path built from the data folder, skips both the asset folders
    // and the ".." test.
    if (name.front() == '/') {
        if (is_regular(name)) return name;
        return std::nullopt;
    }
    if (climbs_out(name)) return std::nullopt;
    // Folders are tried in the order they were added, so a file in an earlier one hides its
    // namesake in a later one.
    for (const auto& dir : paths()) {
        std::string full = dir + name;
        if (is_regular(full)) return full;
    }
    return std::nullopt;
}

std::string data_folder() {
    auto& d = data_dir();
    // d refers to the string that set_data_folder() fills, so the return below already sees the
    // new path.
    if (d.empty()) set_data_folder(default_data_folder());
    return d;
}

void set_data_folder(const std::string& dir) {
    // Absolute, so a path built from it is never looked up in the asset folders instead.
    std::error_code ec;
    fs::path abs = fs::absolute(fs::path(dir.empty() ? "." : dir), ec);
    // Normalising works on the text alone: "/srv/x/../y" becomes "/srv/y/". If no absolute path
    // can be made, the folder is kept as given.
    data_dir() = with_slash(ec ? dir : abs.lexically_normal().string());
    fs::create_directories(data_dir(), ec);
    // A folder that cannot be created is only reported; the path stays set.
    if (ec) notice("cannot create data folder %s: %s", data_dir().c_str(), ec.message().c_str());
}

std::optional<std::vector<std::uint8_t>> read_file(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    // The size is just a hint for the reservation. The loop reads to the end of the file, so one
    // that grows or shrinks meanwhile still reads correctly.
    out.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buf[65536];
    for (;;) {
        ssize_t r = ::read(fd, buf, sizeof buf);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (r == 0) break;
        out.insert(out.end(), buf, buf + r);
    }
    ::close(fd);
    return out;
}

// Writes a temporary file beside the target and renames it over the target, so a reader finds
// either the old content or the whole new one. It stands in the same folder because a rename
// cannot cross file systems. That folder must already exist.
bool write_file_atomic(const std::string& path, const void* data, std::size_t n) {
    static std::atomic<unsigned> counter{0};
    // The process id and the counter keep simultaneous writers apart, and O_EXCL below refuses a
    // name that is already there.
    std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        notice("cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const auto* p = static_cast<const std::uint8_t*>(data);
    std::size_t left = n;
    bool ok = true;
    while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            ok = false;
            break;
        }
        // A write may take only part: if 60 of 100 bytes went out, the next round starts at byte
        // 60 with 40 left.
        p += w;
        left -= static_cast<std::size_t>(w);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on an incomplete file.
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        notice("cannot write %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    std::string dir = fs::path(path).parent_path().string();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure from here on does not change the result, since the new file already stands under
    // its name.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool remove_file(const std::string& path) { return ::unlink(path.c_str()) == 0; }

// Unlike find_asset(), this accepts a directory too.
bool file_exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace engine
