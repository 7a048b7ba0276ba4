// Loading a 100 x 100 map with 4 layers, generated here: base64 + zlib (what the map editor writes
// by default) and CSV, from memory and from a file.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files.hpp"
#include "engine/tilemap_data.hpp"

namespace {

constexpr int kSide = 100;
constexpr int kLayers = 4;

// Packs three bytes into 24 bits and writes them as four 6-bit characters, with '=' for those that
// have no input byte. The single byte 0x4D gives "TQ==".
std::string base64(const std::vector<unsigned char>& in) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < in.size(); i += 3) {
        unsigned v = in[i] << 16 | (i + 1 < in.size() ? in[i + 1] << 8 : 0) | (i + 2 < in.size() ? in[i + 2] : 0);
        out += abc[v >> 18 & 63];
        out += abc[v >> 12 & 63];
        out += i + 1 < in.size() ? abc[v >> 6 & 63] : '=';
        out += i + 2 < in.size() ? abc[v & 63] : '=';
    }
    return out;
}

// Builds the map as text. Both encodings carry the same gids, so the two parse benchmarks differ
// only in how the layer data is written.
std::string generate(bool csv) {
    std::string xml = "<?xml version=\"1.0\"?>\n<map version=\"1.0\" orientation=\"orthogonal\" width=\"100\" "
                      "height=\"100\" tilewidth=\"45\" tileheight=\"45\">\n"
                      " <tileset firstgid=\"1\" name=\"meta\" tilewidth=\"45\" tileheight=\"45\" tilecount=\"4\" "
                      "columns=\"2\"><image source=\"meta.png\" width=\"90\" height=\"90\"/></tileset>\n"
                      " <tileset firstgid=\"5\" name=\"field\" tilewidth=\"45\" tileheight=\"45\" tilecount=\"256\" "
                      "columns=\"16\"><image source=\"field.png\" width=\"720\" height=\"720\"/></tileset>\n";
    for (int l = 0; l < kLayers; ++l) {
        std::vector<std::uint32_t> gids(kSide * kSide);
        // Gids must stay within the tilesets declared above: 1 to 4 for the first, 5 to 260 for
        // the second. Layer 0 holds gid 2 in every seventh cell and 0, an empty cell, elsewhere.
        // The other layers spread over the second set: layer 1, cell 10 gives 5 + 327 % 256 = 76.
        for (int i = 0; i < kSide * kSide; ++i) gids[i] = l == 0 ? (i % 7 == 0 ? 2 : 0) : 5 + (i * 31 + l * 17) % 256;
        xml += " <layer name=\"layer" + std::to_string(l) + "\" width=\"100\" height=\"100\">\n";
        if (csv) {
            xml += "  <data encoding=\"csv\">\n";
            for (int i = 0; i < kSide * kSide; ++i) {
                xml += std::to_string(gids[i]);
                // A comma follows each value but the last of the layer, and a line break each
                // hundredth.
                if (i + 1 < kSide * kSide) xml += (i + 1) % kSide == 0 ? ",\n" : ",";
            }
        } else {
            std::vector<unsigned char> raw(gids.size() * 4);
            for (std::size_t i = 0; i < gids.size(); ++i) {
                // The format wants each gid as four bytes, lowest first, whatever the machine's
                // own order: 260 becomes 4, 1, 0, 0.
                for (int b = 0; b < 4; ++b) raw[i * 4 + b] = static_cast<unsigned char>(gids[i] >> (8 * b));
            }
            // n goes in as the room available, the most zlib can need for this input, and comes
            // back as the length really written. The resize then cuts the unused tail, which would
            // otherwise be encoded too.
            uLongf n = compressBound(raw.size());
            std::vector<unsigned char> z(n);
            compress2(z.data(), &n, raw.data(), raw.size(), Z_DEFAULT_COMPRESSION);
            z.resize(n);
            xml += "  <data encoding=\"base64\" compression=\"zlib\">\n   " + base64(z);
        }
        xml += "\n  </data>\n </layer>\n";
    }
    return xml + "</map>\n";
}

// The text is made before the loop, so only parsing is timed.
void BM_ParseTmx(benchmark::State& state, bool csv) {
    std::string xml = generate(csv);
    std::string error;
    for (auto _ : state) {
        auto map = engine::parse_tmx(xml, "bench.tmx", &error);
        if (!map) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(map);
    }
    // Counts the XML text, not the decoded gids. The two encodings differ in length for the same
    // map, so compare them by time rather than by bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}
BENCHMARK_CAPTURE(BM_ParseTmx, base64_zlib_100x100x4, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ParseTmx, csv_100x100x4, true)->Unit(benchmark::kMicrosecond);

void BM_LoadTmxFile(benchmark::State& state) {
    // The process id keeps two runs at the same time from writing and removing each other's file.
    std::string path = std::filesystem::temp_directory_path().string() + "/ril-bench-" + std::to_string(::getpid()) + ".tmx";
    std::string xml = generate(false);
    engine::write_file_atomic(path, xml.data(), xml.size());
    std::string error;
    for (auto _ : state) {
        auto map = engine::load_tmx(path, &error);
        if (!map) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(map);
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_LoadTmxFile)->Unit(benchmark::kMicrosecond);

}  // namespace
