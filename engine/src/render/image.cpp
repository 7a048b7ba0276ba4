/*
 * Reads picture sizes, decodes pictures to 8-bit RGBA with stb and writes PNG files through
 * libpng. decode_image calls image_size first, so the side limit is checked before stb decodes any
 * pixels. Failures come back as false or an empty optional, with the reason in error where the
 * caller passed one.
 */
#include "render/image.hpp"

#include <png.h>

#include <string>

#include <climits>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/files.hpp"
#include "engine/render.hpp"

#define RIL_STB_DECODE
#include "render/stb_coders.hpp"

namespace engine::render {

bool image_size(const std::uint8_t* data, std::size_t n, int& w, int& h, std::string* error) {
    // The INT_MAX bound is there because stb takes the length as an int, and the casts below would
    // otherwise change it.
    if (!data || n == 0 || n > static_cast<std::size_t>(INT_MAX)) {
        if (error) *error = "empty or oversized picture data";
        return false;
    }
    int comp = 0;
    if (!stbi_info_from_memory(data, static_cast<int>(n), &w, &h, &comp)) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "cannot decode";
        return false;
    }
    // By now w and h are already written, so a caller may find them changed even though the result
    // is false.
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide) {
        if (error)
            *error = std::to_string(w) + "x" + std::to_string(h) + " is larger than " + std::to_string(kMaxPictureSide) +
                     "x" + std::to_string(kMaxPictureSide);
        return false;
    }
    return true;
}

bool image_file_size(const std::string& path, int& w, int& h) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // A PNG's size is in its first 24 bytes; a JPEG's frame header follows its metadata, most
    // often within the first few kilobytes. Only a longer header has the whole file read.
    std::vector<std::uint8_t> head(64 << 10);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (image_size(head.data(), head.size(), w, h)) return true;
    // eof is set when the read came up short, so a 10 KB file ends here, while one of exactly
    // 65536 bytes is read once more in full.
    if (in.eof()) return false;  // that was all of it
    auto all = engine::read_file(path);
    return all && image_size(all->data(), all->size(), w, h);
}

std::optional<Image> decode_image(const std::uint8_t* data, std::size_t n, std::string* error) {
    int w = 0, h = 0, comp = 0;
    if (!image_size(data, n, w, h, error)) return std::nullopt;
    // The last argument asks for four channels whatever the file holds; comp receives the file's
    // own count and is not used.
    stbi_uc* px = stbi_load_from_memory(data, static_cast<int>(n), &w, &h, &comp, 4);
    if (!px) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "cannot decode";
        return std::nullopt;
    }
    Image img;
    img.w = w;
    img.h = h;
    // The pixels are copied out because the buffer belongs to stb and is freed next. Widening w
    // first keeps the product out of int.
    img.rgba.assign(px, px + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(px);
    return img;
}

std::optional<Image> load_image_file(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    auto img = decode_image(bytes.data(), bytes.size(), &why);
    if (!img && error) *error = path + ": " + why;
    return img;
}

}  // namespace engine::render

namespace engine {

bool write_png(const std::string& path, int w, int h, const std::uint8_t* rgba, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return false;
    };
    // Checked before fopen, since "wb" would already empty an existing file.
    if (w <= 0 || h <= 0 || !rgba) return fail("empty picture");
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return fail(std::strerror(errno));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return fail("out of memory");
    }
    // libpng reports errors by jumping back here, so this must stand before the first call that
    // writes. The half-written file is removed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        std::remove(path.c_str());
        return fail("write failed");
    }
    png_init_io(png, f);
    // Screenshots are written often in replays; speed matters more than size.
    png_set_compression_level(png, 3);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y)
        png_write_row(png, const_cast<png_bytep>(rgba + static_cast<std::size_t>(y) * w * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only on closing, so a full disk can show up here first.
    if (std::fclose(f) != 0) {
        std::remove(path.c_str());
        return fail("write failed");
    }
    return true;
}

}  // namespace engine
