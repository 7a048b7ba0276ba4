// Random bytes as a tile map: the parser must answer with a map or an error, nothing else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/tilemap_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto map = engine::parse_tmx(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz/none.tmx", &error);
    if (map) {
        for (const auto& l : map->layers) (void)map->gid_at(l.name, l.width - 1, l.height - 1);
    } else if (error.empty()) {
        __builtin_trap();  // a failure must always say why
    }
    return 0;
}
