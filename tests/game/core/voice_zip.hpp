#pragma once
// Small zip archives built in the test, with minizip's writer.
#include <minizip/zip.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace ril_test {

struct ZipFile {
    std::string name;
    std::string data;
};

// The bytes of an archive holding `files` in this order (stored when `deflate` is false, so the
// data can be found and damaged in place).
inline std::string make_zip(const std::vector<ZipFile>& files, bool deflate = true) {
    static int serial = 0;
    std::string path = std::filesystem::temp_directory_path().string() + "/ril-zip-" + std::to_string(::getpid()) +
                       "-" + std::to_string(serial++) + ".zip";
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zf) throw std::runtime_error("cannot create " + path);
    for (const ZipFile& f : files) {
        zip_fileinfo info{};
        if (zipOpenNewFileInZip64(zf, f.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, deflate ? Z_DEFLATED : 0,
                                  deflate ? Z_DEFAULT_COMPRESSION : 0, 0) != ZIP_OK ||
            zipWriteInFileInZip(zf, f.data.data(), static_cast<unsigned>(f.data.size())) != ZIP_OK ||
            zipCloseFileInZip(zf) != ZIP_OK)
            throw std::runtime_error("cannot add " + f.name);
    }
    zipClose(zf, nullptr);
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::remove(path.c_str());
    return bytes.str();
}

// The archive of voice archive `n` as the server holds it: the folder entry and two lines.
inline std::string voice_archive(int n) {
    return make_zip({{"voice/", ""},
                     {"voice/event" + std::to_string(n) + "_1.mp3", "line 1 of " + std::to_string(n)},
                     {"voice/event" + std::to_string(n) + "_2.mp3", std::string(3000, char('a' + n))}});
}

// An archive whose second entry fails its checksum.
inline std::string zip_with_bad_checksum() {
    std::string z = make_zip({{"voice/event1_1.mp3", "good"}, {"voice/event1_2.mp3", "DAMAGED-HERE"}}, false);
    z[z.find("DAMAGED-HERE")] = 'X';
    return z;
}

inline void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The names in a folder.
inline std::set<std::string> files_in(const std::string& dir) {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
}

}  // namespace ril_test
