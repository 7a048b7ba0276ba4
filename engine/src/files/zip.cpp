// Zip archives on minizip. Every minizip result is checked: a damaged archive only ever yields an
// error text.
#include <unzip.h>

#include <cstring>

#include "engine/files.hpp"

namespace engine {

// An archive held in memory with its read position. The same object serves minizip as both the
// opaque pointer and the stream, so there is one position per archive.
struct ZipArchive::Memory {
    std::vector<std::uint8_t> bytes;
    std::size_t pos = 0;
};

namespace {

// minizip file functions over a byte buffer.
voidpf ZCALLBACK mem_open(voidpf opaque, const void*, int mode) {
    // Anything but plain reading is refused, which makes minizip's open fail.
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return nullptr;
    static_cast<ZipArchive::Memory*>(opaque)->pos = 0;
    return opaque;
}
uLong ZCALLBACK mem_read(voidpf, voidpf stream, void* buf, uLong size) {
    auto* m = static_cast<ZipArchive::Memory*>(stream);
    // At the end of the buffer this gives 0, and a read gets fewer bytes than asked for, as from a
    // file.
    std::size_t left = m->pos < m->bytes.size() ? m->bytes.size() - m->pos : 0;
    std::size_t n = size < left ? size : left;
    if (n) std::memcpy(buf, m->bytes.data() + m->pos, n);
    m->pos += n;
    return static_cast<uLong>(n);
}
uLong ZCALLBACK mem_write(voidpf, voidpf, const void*, uLong) { return 0; }
ZPOS64_T ZCALLBACK mem_tell(voidpf, voidpf stream) { return static_cast<ZipArchive::Memory*>(stream)->pos; }
long ZCALLBACK mem_seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* m = static_cast<ZipArchive::Memory*>(stream);
    ZPOS64_T base;
    switch (origin) {
        case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
        case ZLIB_FILEFUNC_SEEK_CUR: base = m->pos; break;
        case ZLIB_FILEFUNC_SEEK_END: base = m->bytes.size(); break;
        default: return -1;
    }
    // Compared by subtraction so that a huge offset from a damaged archive cannot wrap round. With
    // 100 bytes and a base of 40, an offset of 60 lands exactly on the end and is allowed, while
    // 70 fails because 40 is more than 30.
    if (offset > m->bytes.size() || base > m->bytes.size() - offset) return -1;
    m->pos = static_cast<std::size_t>(base + offset);
    return 0;
}
// Nothing is freed here: the buffer belongs to the archive's memory_.
int ZCALLBACK mem_close(voidpf, voidpf) { return 0; }
int ZCALLBACK mem_error(voidpf, voidpf) { return 0; }

std::string unz_error(int code) {
    switch (code) {
        case UNZ_ERRNO: return "read error";
        case UNZ_PARAMERROR: return "bad parameter";
        case UNZ_BADZIPFILE: return "damaged archive";
        case UNZ_INTERNALERROR: return "internal error";
        case UNZ_CRCERROR: return "checksum mismatch";
        case UNZ_END_OF_LIST_OF_FILE: return "no such entry";
        default: return "decompression error " + std::to_string(code);
    }
}

// Upper bound for one entry read into memory; larger entries are refused rather than trusted.
constexpr std::uint64_t kMaxEntrySize = 512ull << 20;

}  // namespace

ZipArchive::ZipArchive() = default;
ZipArchive::~ZipArchive() { close(); }

// The handle goes first because it works on the buffer, which must live until unzClose() is done.
// Closing twice does no harm, and the last error text is kept.
void ZipArchive::close() {
    if (handle_) unzClose(static_cast<unzFile>(handle_));
    handle_ = nullptr;
    memory_.reset();
}

// Keeps the text, headed by the archive's path or name, and returns false so that callers can
// return the call itself. A later successful read does not clear it; opening an archive does.
bool ZipArchive::fail(const std::string& what) {
    error_ = path_ + ": " + what;
    return false;
}

bool ZipArchive::open(const std::string& path) {
    close();
    path_ = path;
    error_.clear();
    handle_ = unzOpen64(path.c_str());
    // The existence test only chooses the message, so a directory counts as "not a zip archive".
    if (!handle_) return fail(file_exists(path) ? "not a zip archive or damaged" : "no such file");
    return true;
}

bool ZipArchive::open_memory(const void* data, std::size_t n, const std::string& name) {
    close();
    path_ = name;
    error_.clear();
    memory_ = std::make_unique<Memory>();
    // The bytes are copied, so the caller may release its own buffer after the call.
    memory_->bytes.assign(static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + n);
    zlib_filefunc64_def funcs{};
    funcs.zopen64_file = mem_open;
    funcs.zread_file = mem_read;
    funcs.zwrite_file = mem_write;
    funcs.ztell64_file = mem_tell;
    funcs.zseek64_file = mem_seek;
    funcs.zclose_file = mem_close;
    funcs.zerror_file = mem_error;
    funcs.opaque = memory_.get();
    // minizip keeps the opaque pointer for as long as the handle is open, so memory_ must not be
    // replaced before close().
    handle_ = unzOpen2_64(memory_.get(), &funcs);
    if (!handle_) {
        memory_.reset();
        return fail("not a zip archive or damaged");
    }
    return true;
}

// Gives the count recorded in the archive without walking it; -1 means not open or unreadable, as
// distinct from 0 for an empty archive.
long ZipArchive::global_entry_count() const {
    if (!handle_) return -1;
    unz_global_info64 info;
    if (unzGetGlobalInfo64(static_cast<unzFile>(handle_), &info) != UNZ_OK) return -1;
    return static_cast<long>(info.number_entry);
}

// Walks the entries with the handle's own cursor. read_entry() moves that cursor, so fn must not
// call it on this archive; collect the names first and read afterwards. When fn returns false the
// walk stops early, which still counts as success.
bool ZipArchive::for_each_entry(const std::function<bool(const ZipEntryInfo&)>& fn) {
    if (!handle_) return fail("archive not open");
    auto* zf = static_cast<unzFile>(handle_);
    int rc = unzGoToFirstFile(zf);
    if (rc == UNZ_END_OF_LIST_OF_FILE) return true;  // empty archive
    while (rc == UNZ_OK) {
        unz_file_info64 info;
        char name[1024];
        rc = unzGetCurrentFileInfo64(zf, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        if (rc != UNZ_OK) return fail("cannot read entry: " + unz_error(rc));
        ZipEntryInfo e;
        // minizip ends the name with a zero only when there is room for one, so the length is
        // bounded here: a 1500-byte name is cut to 1023 bytes.
        std::size_t len = info.size_filename < sizeof name ? info.size_filename : sizeof name - 1;
        e.name.assign(name, strnlen(name, len));
        e.compressed_size = info.compressed_size;
        e.uncompressed_size = info.uncompressed_size;
        e.is_directory = !e.name.empty() && e.name.back() == '/';
        if (!fn(e)) return true;
        rc = unzGoToNextFile(zf);
    }
    // The walk ends well only at the end-of-list code; any other one means the directory could not
    // be followed.
    if (rc != UNZ_END_OF_LIST_OF_FILE) return fail("damaged directory: " + unz_error(rc));
    return true;
}

std::optional<std::vector<std::uint8_t>> ZipArchive::read_entry(const std::string& name) {
    if (!handle_) {
        fail("archive not open");
        return std::nullopt;
    }
    auto* zf = static_cast<unzFile>(handle_);
    // The 1 asks for a case-sensitive match.
    int rc = unzLocateFile(zf, name.c_str(), 1);
    if (rc != UNZ_OK) {
        fail(name + ": " + unz_error(rc));
        return std::nullopt;
    }
    unz_file_info64 info;
    rc = unzGetCurrentFileInfo64(zf, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    if (rc != UNZ_OK) {
        fail(name + ": " + unz_error(rc));
        return std::nullopt;
    }
    // The recorded size is tested before any data is unpacked, and the loop below then holds the
    // data to it.
    if (info.uncompressed_size > kMaxEntrySize) {
        fail(name + ": entry too large");
        return std::nullopt;
    }
    rc = unzOpenCurrentFile(zf);
    if (rc != UNZ_OK) {
        fail(name + ": " + unz_error(rc));
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    // Reserves at most 16 MiB, whatever the entry claims, so a false size cannot take up to 512
    // MiB before a byte is unpacked. Larger entries grow as their data arrives.
    out.reserve(static_cast<std::size_t>(info.uncompressed_size < (1u << 24) ? info.uncompressed_size : (1u << 24)));
    std::uint8_t buf[65536];
    for (;;) {
        int r = unzReadCurrentFile(zf, buf, sizeof buf);
        if (r < 0) {
            unzCloseCurrentFile(zf);
            fail(name + ": " + unz_error(r));
            return std::nullopt;
        }
        if (r == 0) break;
        out.insert(out.end(), buf, buf + r);
        // Tested after each block, so an entry that unpacks to more than it recorded is stopped at
        // most 64 KiB past that size.
        if (out.size() > info.uncompressed_size) {
            unzCloseCurrentFile(zf);
            fail(name + ": entry longer than its recorded size");
            return std::nullopt;
        }
    }
    // minizip compares the checksum when a fully read entry is closed, so this result decides
    // whether the data is good.
    rc = unzCloseCurrentFile(zf);
    if (rc != UNZ_OK) {
        fail(name + ": " + unz_error(rc));
        return std::nullopt;
    }
    if (out.size() != info.uncompressed_size) {
        fail(name + ": entry shorter than its recorded size");
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
