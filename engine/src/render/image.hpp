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

// No screen of the game needs a bigger picture; a larger one is refused from its header, before
// any pixel is decoded (a small file can declare a picture of gigabytes).
constexpr int kMaxPictureSide = 4096;

// Width and height from the header alone; false when it does not read or is too large.
bool image_size(const std::uint8_t* data, std::size_t n, int& w, int& h, std::string* error = nullptr);
// The same from a file, reading only as much of it as the header takes.
bool image_file_size(const std::string& path, int& w, int& h);
std::optional<Image> decode_image(const std::uint8_t* data, std::size_t n, std::string* error = nullptr);
std::optional<Image> load_image_file(const std::string& path, std::string* error = nullptr);

}  // namespace engine::render
