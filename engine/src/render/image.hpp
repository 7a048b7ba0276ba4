#pragma once
// Picture decoding (PNG, JPEG) into straight-alpha RGBA.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::render {

struct Image {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
};

std::optional<Image> decode_image(const std::uint8_t* data, std::size_t n, std::string* error = nullptr);
std::optional<Image> load_image_file(const std::string& path, std::string* error = nullptr);

}  // namespace engine::render
