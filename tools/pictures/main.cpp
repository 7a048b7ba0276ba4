// ril_pictures: cuts the mapping table's pictures out of the tile sheets into a folder.
//   ril_pictures cut TABLE SHEETS_DIR OUT_DIR
//   ril_pictures check TABLE SHEETS_DIR        every cell inside its sheet
//   ril_pictures peek SHEET X Y W H OUT.png    a crop enlarged three times, on a 32-point grid
//   ril_pictures index SHEET Y0 Y1 OUT.png     the figures between two rows, numbered, and their cells
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/files.hpp"
#include "engine/render.hpp"
#include "render/image.hpp"
#include "tools/pictures/Cutter.hpp"

namespace {

// An unreadable file and a malformed row are both reported here on stderr, with the path, so the
// caller only has to turn an empty result into exit code 1.
std::optional<pictures::Table> read_table(const std::string& path) {
    auto bytes = engine::read_file(path);
    if (!bytes) {
        std::fprintf(stderr, "ril_pictures: cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    std::string err;
    auto t = pictures::parse_table(std::string(bytes->begin(), bytes->end()), err);
    if (!t) std::fprintf(stderr, "ril_pictures: %s: %s\n", path.c_str(), err.c_str());
    return t;
}

// Finds the figures of a packed sheet (opaque islands) so their cells can be written in the table.
int index_sheet(const std::string& path, int y0, int y1, const std::string& out) {
    std::string err;
    auto img = engine::render::load_image_file(path, &err);
    if (!img) return 1;
    // Rows from y0 up to but not including y1 are searched; a y1 beyond the bottom is cut to the
    // sheet's height.
    int w = img->w, h = std::min(img->h, y1);
    // One entry per sheet pixel: 0 means not reached yet, any other value is the number of the
    // island that took it.
    std::vector<int> label(static_cast<std::size_t>(w) * img->h, 0);
    auto opaque = [&](int x, int y) { return img->rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] > 0; };
    struct Box { int x0, y0, x1, y1; };
    std::vector<Box> boxes;
    // Pixels still to be spread from. An explicit stack keeps a large island from deepening the
    // call stack, and it is empty again before the next island starts.
    std::vector<std::pair<int, int>> stack;
    for (int y = y0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!opaque(x, y) || label[y * w + x]) continue;
            Box b{x, y, x, y};
            // Numbers start at 1 because 0 marks an unreached pixel; island 1 has its box at index
            // 0.
            int id = static_cast<int>(boxes.size()) + 1;
            stack.push_back({x, y});
            // A pixel is labelled when it is pushed, not when it is popped, so it enters the stack
            // only once.
            label[y * w + x] = id;
            while (!stack.empty()) {
                auto [cx, cy] = stack.back();
                stack.pop_back();
                b.x0 = std::min(b.x0, cx), b.y0 = std::min(b.y0, cy), b.x1 = std::max(b.x1, cx), b.y1 = std::max(b.y1, cy);
                // All eight neighbours count, so parts that touch only at a corner belong to one
                // figure.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = cx + dx, ny = cy + dy;
                        // The bounds must be tested before label and opaque, which index by them.
                        // The search stays within the asked rows, so a figure crossing y0 or y1
                        // gets a box around its inner part alone.
                        if (nx < 0 || ny < y0 || nx >= w || ny >= h || label[ny * w + nx] || !opaque(nx, ny)) continue;
                        label[ny * w + nx] = id;
                        stack.push_back({nx, ny});
                    }
            }
            boxes.push_back(b);
        }
    std::vector<Box> big;
    // Box edges are inclusive, so a difference of 12 is 13 pixels: islands from 13 to 66 pixels in
    // both directions are kept. Specks, and figures that run together into something larger, are
    // left out.
    for (const Box& b : boxes)
        if (b.x1 - b.x0 >= 12 && b.y1 - b.y0 >= 12 && b.x1 - b.x0 < 66 && b.y1 - b.y0 < 66) big.push_back(b);
    constexpr int kCols = 16, kCellW = 70, kCellH = 84;
    // Rounds up: 17 figures give (17 + 15) / 16 = 2 rows. With no figures the picture still gets
    // one row, so its height is never 0.
    int rows = (static_cast<int>(big.size()) + kCols - 1) / kCols;
    pictures::Image sheet(kCols * kCellW, std::max(1, rows) * kCellH);
    pictures::Image src;
    src.w = img->w, src.h = img->h, src.rgba = img->rgba;
    for (std::size_t i = 0; i < big.size(); ++i) {
        const Box& b = big[i];
        int cx = static_cast<int>(i % kCols) * kCellW, cy = static_cast<int>(i / kCols) * kCellH;
        for (int y = cy; y < cy + kCellH; ++y)
            for (int x = cx; x < cx + kCellW; ++x) {
                auto* p = sheet.at(x, y);
                // A checker of 8-pixel squares: x 8, y 0 gives an odd sum and 200, x 8, y 8 an
                // even one and 230.
                int v = ((x / 8 + y / 8) % 2) ? 200 : 230;
                p[0] = p[1] = p[2] = static_cast<std::uint8_t>(v), p[3] = 255;
            }
        // The crop is held to 64 pixels so that, set in by 2, it ends at 66: inside the 70-pixel
        // cell and above the number, which starts at 84 - 16 = 68.
        auto crop = pictures::crop(src, {"", b.x0, b.y0, std::min(b.x1 - b.x0 + 1, 64), std::min(b.y1 - b.y0 + 1, 64)});
        if (crop) pictures::blit(sheet, *crop, cx + 2, cy + 2);
        engine::TextStyle st;
        st.size = 11;
        st.color = {200, 0, 0, 255};
        auto t = engine::render_text(std::to_string(i), st);
        pictures::Image ti(t->width(), t->height());
        std::copy(t->pixels(), t->pixels() + ti.rgba.size(), ti.rgba.begin());
        pictures::blit(sheet, ti, cx + 2, cy + kCellH - 16);
        // The first number is the one drawn in the figure's cell. The size is the full box, so a
        // 66-pixel figure is listed as 66 though only 64 are shown.
        std::printf("%zu %d,%d,%d,%d\n", i, b.x0, b.y0, b.x1 - b.x0 + 1, b.y1 - b.y0 + 1);
    }
    return engine::write_png(out, sheet.w, sheet.h, sheet.rgba.data(), &err) ? 0 : 1;
}

// Exit code 2 means a wrong command line; 1 is kept for work that failed.
int usage() {
    std::fprintf(stderr, "usage: ril_pictures cut TABLE SHEETS OUT | check TABLE SHEETS | peek SHEET X Y W H OUT\n");
    return 2;
}

}  // namespace

// The argument counts include the program and the command word, so cut with its three arguments is
// 5. A known command with a wrong count falls through to the usage text.
int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string cmd = argv[1];
    if ((cmd == "cut" && argc == 5) || (cmd == "check" && argc == 4)) {
        auto table = read_table(argv[2]);
        if (!table) return 1;
        auto load = pictures::folder_loader(argv[3]);
        if (cmd == "check") {
            auto faults = pictures::check_cells(*table, load);
            for (const auto& f : faults) std::fprintf(stderr, "ril_pictures: %s\n", f.c_str());
            return faults.empty() ? 0 : 1;
        }
        std::string out = argv[4];
        // Passing an error code keeps create_directories from throwing.
        std::error_code ec;
        std::filesystem::create_directories(out, ec);
        int written = 0;
        for (const auto& row : table->rows) {
            // Each row gets a fresh map, so its pictures are written and let go before the next
            // row is made. The first failure ends the run, and files of earlier rows stay in the
            // folder.
            std::map<std::string, pictures::Image> made;
            std::string err;
            if (!pictures::make_row(row, load, made, err)) {
                std::fprintf(stderr, "ril_pictures: %s\n", err.c_str());
                return 1;
            }
            for (const auto& [name, im] : made) {
                if (!pictures::write_picture(out + "/" + name, im, err)) {
                    std::fprintf(stderr, "ril_pictures: %s: %s\n", name.c_str(), err.c_str());
                    return 1;
                }
                ++written;
            }
        }
        std::printf("ril_pictures: %d pictures in %s\n", written, out.c_str());
        return 0;
    }
    if (cmd == "peek" && argc == 8) {
        std::string err;
        // The loader takes sheet names inside a folder, so the one path is split into its folder
        // and its file name.
        auto load = pictures::folder_loader(std::filesystem::path(argv[2]).parent_path().string());
        auto sheet = load(std::filesystem::path(argv[2]).filename().string(), err);
        if (!sheet) {
            std::fprintf(stderr, "ril_pictures: %s\n", err.c_str());
            return 1;
        }
        pictures::Cell c{"", std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5]), std::stoi(argv[6])};
        auto im = pictures::crop(*sheet, c);
        if (!im) return 1;
        pictures::Image big = pictures::scaled(*im, 3);
        // The grid is anchored to the sheet's origin, not the crop's: 32 points enlarged three
        // times are 96. With X 40 the first upright line falls where 120 + x = 192, at x 72, which
        // is sheet column 40 + 24 = 64.
        for (int y = 0; y < big.h; ++y)
            for (int x = 0; x < big.w; ++x)
                if (((c.x * 3 + x) % 96 == 0) || ((c.y * 3 + y) % 96 == 0)) {
                    auto* p = big.at(x, y);
                    p[0] = 255, p[1] = 0, p[2] = 255, p[3] = 255;
                }
        return engine::write_png(argv[7], big.w, big.h, big.rgba.data(), &err) ? 0 : 1;
    }
    if (cmd == "index" && argc == 6) return index_sheet(argv[2], std::stoi(argv[3]), std::stoi(argv[4]), argv[5]);
    return usage();
}
