#pragma once
// Drawing: pictures (textures), the software canvas every backend presents, and text rendering.
// Coordinates are design points (640 x 1136, origin bottom-left, y up); the canvas maps them to pixels.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Color4 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
};

// Node-to-design transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    static Affine translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
};

constexpr float kDesignWidth = 640.0f;
constexpr float kDesignHeight = 1136.0f;

// An RGBA picture in memory (straight alpha, rows top to bottom).
class Texture {
public:
    Texture(std::string name, int w, int h, std::vector<std::uint8_t> rgba, bool placeholder = false);
    const std::string& name() const { return name_; }
    int width() const { return w_; }
    int height() const { return h_; }
    bool is_placeholder() const { return placeholder_; }
    const std::uint8_t* pixels() const { return rgba_.data(); }
    bool is_opaque() const { return opaque_; }  // every alpha is 255: blits may copy rows
    // Unique to this texture within the process (an address may be reused by a later one).
    std::uint64_t serial() const { return serial_; }
    // The smallest rectangle holding every pixel with any alpha, in texture pixels (y down from
    // the top); empty when nothing is drawn. Found on first use and kept.
    Rect drawn_rect() const;

private:
    std::string name_;
    int w_, h_;
    std::vector<std::uint8_t> rgba_;
    bool placeholder_;
    bool opaque_ = false;
    std::uint64_t serial_;
    mutable bool drawn_known_ = false;
    mutable Rect drawn_{};
};

using TexturePtr = std::shared_ptr<Texture>;

// One row of the table that sizes a missing picture's placeholder, matched against the name's
// lower-case base name ("pc12_3.png" for "people/PC12_3.png").
struct PlaceholderRule {
    enum class Match {
        Exact,     // the name is `prefix`
        Prefix,    // starts with `prefix` (and ends with `suffix`, when one is given)
        Suffix,    // ends with `suffix`
        Digit,     // `prefix` followed by a digit
        Frame,     // `prefix`, digits, '_', digits, ".png" ("pc12_3.png")
        Sheet,     // `prefix`, digits, ".png" ("npc12.png")
    };
    Match match;
    const char* prefix;
    const char* suffix;
    int w, h;
};

// Pictures by name, searched in the asset folders. A missing or undecodable picture becomes a
// labelled placeholder sized by its name family, logged once. Decoding is the slow part of
// building a scene, so pictures no node holds any more stay decoded within a byte budget and the
// next scene that shows them finds them ready. The budget holds whenever a picture is let go
// (its last holder drops it); those past it go least recently let go first.
class TextureCache {
public:
    static constexpr std::size_t kDefaultUnusedBudget = 64u << 20;

    static TextureCache& instance();
    TexturePtr get(const std::string& name);   // load, or placeholder; never null
    TexturePtr add(const std::string& name) { return get(name); }
    // The decoded picture, or null when it is missing or does not decode (logged once; no
    // placeholder is made).
    TexturePtr find_picture(const std::string& name);
    // Stands in for a missing tile-set picture: a sheet of tile_w x tile_h cells, `columns`
    // across, cell i showing tile indices[i] in its own colour and with its number. Only the
    // tiles a map uses are listed, so a huge declared picture costs nothing.
    TexturePtr get_tile_placeholder(const std::string& name, int tile_w, int tile_h, const std::vector<int>& indices,
                                    int columns);
    // Width and height of a picture without decoding it: the cached texture's, else the file
    // header's, else its placeholder size.
    void picture_size(const std::string& name, int& w, int& h);
    // Puts a texture under a name (tests, generated pictures); replaces what was there. It counts
    // as a picture no node holds until one gets it.
    void put(const std::string& name, TexturePtr t);
    bool is_cached(const std::string& name) const;
    // Drops textures no node holds, least recently used first, until those left fit the budget.
    void remove_unused();
    void drop_unused();  // every texture no node holds
    void set_unused_budget(std::size_t bytes);
    std::size_t unused_budget() const;
    // Decoded bytes (width x height x 4) and counts of the pictures nodes hold and of those kept idle.
    struct Usage {
        std::size_t held_bytes = 0, idle_bytes = 0;
        std::size_t held = 0, idle = 0;
    };
    Usage usage() const;
    void clear();
    std::size_t size() const;
    std::vector<std::string> names() const;  // every cached name, in no order
    // Placeholder size for a picture name: the first rule of the table set with
    // set_placeholder_sizes that matches the name's lower-case base name, else 120 x 60.
    static void placeholder_size(std::string_view name, int& w, int& h);
    // The size rules of missing pictures, which only the game knows (its name families). The
    // table is not copied: it must outlive every lookup (a static array).
    static void set_placeholder_sizes(std::span<const PlaceholderRule> rules);
    static std::span<const PlaceholderRule> placeholder_sizes();

private:
    TextureCache() = default;
    struct Impl;
    std::shared_ptr<Impl> impl_;
    Impl& impl();
    const Impl* impl_if() const { return impl_.get(); }
};

// The frame the nodes draw into: design-sized RGBA pixels, presented by the backend
// (window texture on the desktop, PNG when a screenshot is asked for).
//
// Every call since the last clear is folded into a fingerprint. Textures never change once
// made, so two equal fingerprints mean equal pixels: a frame whose fingerprint is the one the
// canvas holds need not be drawn again. A probe canvas has no pixels and only takes it.
class Canvas {
public:
    Canvas(int width = static_cast<int>(kDesignWidth), int height = static_cast<int>(kDesignHeight));
    struct Probe {};
    explicit Canvas(Probe, int width = static_cast<int>(kDesignWidth), int height = static_cast<int>(kDesignHeight));
    bool probe() const { return probe_; }
    std::uint64_t fingerprint() const { return fingerprint_; }
    int width() const { return w_; }
    int height() const { return h_; }
    void clear(Color4 c);
    // src is in texture pixels (y down, like the picture); m maps the src rectangle's
    // local box (0,0)-(src.w,src.h), y up, to design points.
    void draw_texture(const Texture& t, Rect src, const Affine& m, float opacity, Color4 tint = {});
    void fill_rect(const Affine& m, Rect r, Color4 c, float opacity);
    const std::uint8_t* pixels() const { return rgba_.data(); }  // rows top to bottom
    bool write_png(const std::string& path, std::string* error = nullptr) const;
    long draw_calls() const { return draws_; }
    // Clipping in design points; nested clips intersect. Everything is also clipped to the canvas.
    void push_clip(Rect design);
    void pop_clip();
    // Straight-alpha RGBA of one pixel, x from the left, y_row from the top.
    Color4 pixel(int x, int y_row) const;

private:
    struct Box { int x0, y0, x1, y1; };  // pixel rows, half-open
    void fold(std::initializer_list<std::uint64_t> words);
    int w_, h_;
    bool probe_ = false;
    std::uint64_t fingerprint_ = 0;
    std::vector<std::uint8_t> rgba_;
    long draws_ = 0;
    std::vector<Box> clips_;
    Box clip_;
    std::vector<int> cols_;  // scratch: texel column per destination column
};

// Writes straight-alpha RGBA rows (top to bottom) as a PNG file.
bool write_png(const std::string& path, int w, int h, const std::uint8_t* rgba, std::string* error = nullptr);

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    std::string font = "Verdana-Bold";
    float size = 26;
    Color4 color{255, 255, 255, 255};
    HAlign h_align = HAlign::Left;
    VAlign v_align = VAlign::Top;
    float box_width = 0;   // 0: one line per '\n', no wrapping; else wraps at spaces (see Label)
    float box_height = 0;  // 0: as tall as the text
    // Lines never wrap: the texture grows past box_width instead, for a label to draw narrower.
    bool condense = false;
    float outline = 0;     // outline width in points, 0 for none
    Color4 outline_color{0, 0, 0, 255};
};

// Renders UTF-8 text (Latin and Japanese) to a texture. A text ending inside a UTF-8 sequence
// drops the broken tail; invalid bytes are skipped.
TexturePtr render_text(std::string_view utf8, const TextStyle& style);

// Size of a text as render_text would make it (texture width and height in points).
void measure_text(std::string_view utf8, const TextStyle& style, int& w, int& h);

// Keeps only whole UTF-8 sequences (drops a broken tail and invalid bytes).
std::string utf8_sanitize(std::string_view s);

}  // namespace engine
