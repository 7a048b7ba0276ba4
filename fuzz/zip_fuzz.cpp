// Random bytes as a zip archive: open, walk every entry, read every entry.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ZipArchive zip;
    if (!zip.open_memory(data, size)) return 0;
    (void)zip.global_entry_count();
    std::vector<std::string> names;
    zip.for_each_entry([&](const engine::ZipEntryInfo& e) {
        names.push_back(e.name);
        return names.size() < 64;
    });
    for (const auto& n : names) (void)zip.read_entry(n);
    return 0;
}
