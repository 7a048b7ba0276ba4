// Text to texture with FreeType: font names map to a chain of font files (bundled ones in an
// assets "fonts/" folder first, then the system's Japanese gothic, then DejaVu), so a character the
// first font lacks is taken from the next. Rendered glyphs (fill and outline) are cached by font,
// glyph, size and outline width: re-rendering a line whose text grows by one character each frame
// (the typewriter) only composes cached bitmaps.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/render.hpp"

namespace engine {

namespace {

// ---- UTF-8 ------------------------------------------------------------------------------------

// Length of the well-formed sequence at s[i], or 0 when it is broken or invalid.
std::size_t utf8_seq(std::string_view s, std::size_t i, char32_t* out) {
    // The caller guarantees i < s.size(), as the lead byte is read before any length check. The
    // later bytes are read only once i + n is known to fit.
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    std::size_t n;
    char32_t cp;
    // The lead byte alone gives the length. 0x80 to 0xC1 cannot start a character (continuation
    // bytes, or forms that could only be overlong), nor can 0xF5 and above, so these fall to the
    // last branch.
    if (c < 0x80) {
        if (out) *out = c;
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        unsigned char d = b(i + k);
        if ((d & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. E3 81 82 starts as 3, becomes 0xC1 after 0x81 and
        // ends as 0x3042.
        cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    if (out) *out = cp;
    return n;
}

std::u32string decode(std::string_view s) {
    std::u32string out;
    // A character takes at least one byte, so the byte count is an upper bound and the string
    // never grows while filling.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp;
        std::size_t n = utf8_seq(s, i, &cp);
        if (n == 0) {
            // Only one byte is skipped, so a good character straight after a broken one is still
            // found.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}

// ---- Fonts ------------------------------------------------------------------------------------

struct Bitmap {
    int w = 0, h = 0;
    int left = 0, top = 0;  // offset of the top-left from the pen, top upwards from the baseline
    // One coverage byte per pixel, w * h of them in rows from the top, with no padding between
    // rows.
    std::vector<std::uint8_t> cov;
};

// Everything that changes a rendered bitmap has to be in this key, or the cache would hand out a
// glyph drawn with other settings. Sizes are whole 64ths of a pixel, so equal sizes compare
// exactly.
struct GlyphKey {
    int face;
    unsigned index;
    int size64;
    int outline64;
    bool bold;
    bool operator==(const GlyphKey&) const = default;
};

// Only spreads the keys over the buckets; two keys with the same hash are still told apart by
// operator==.
struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& k) const {
        std::size_t h = static_cast<std::size_t>(k.index) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<std::size_t>(k.size64) * 0xC2B2AE3D27D4EB4Full + (h >> 29);
        h ^= static_cast<std::size_t>(k.outline64) * 0x165667B19E3779F9ull + (static_cast<std::size_t>(k.face) << 3) +
             (k.bold ? 1 : 0) + (h >> 31);
        return h;
    }
};

// Either bitmap may be empty (a space, no outline asked for, a glyph that failed to load);
// stamping an empty one draws nothing.
struct Glyph {
    long advance64 = 0;
    Bitmap fill;
    Bitmap outline;
};

// Earlier faces win. The lookup table remembers misses as well as hits, so the faces are searched
// once per character.
struct FontChain {
    std::vector<int> faces;   // indexes into FontLibrary::faces_
    bool bold = false;        // the name asks for bold
    std::unordered_map<char32_t, std::pair<int, unsigned>> lookup;  // face, glyph index
};

// The one owner of the FreeType library, its faces and the glyph cache, shared by all measuring
// and drawing. A face carries its current size as state and nothing here takes a lock, so calls
// must not overlap.
class FontLibrary {
public:
    static FontLibrary& get() {
        static FontLibrary lib;
        return lib;
    }

    FontChain& chain(const std::string& name) {
        auto it = chains_.find(name);
        // The map keeps its nodes in place, so a chain handed out stays valid while other names
        // are added.
        if (it != chains_.end()) return it->second;
        FontChain c;
        c.bold = name.find("Bold") != std::string::npos || name.find("bold") != std::string::npos;
        for (const auto& path : font_files(name)) {
            int idx = open_face(path);
            // The same file can be listed twice, once by its name and once from the folder scan.
            // open_face then returns the same index, and the second mention is dropped.
            if (idx >= 0 && std::find(c.faces.begin(), c.faces.end(), idx) == c.faces.end()) c.faces.push_back(idx);
        }
        if (c.faces.empty()) engine::notice("font %s: no font file found, text is left blank", name.c_str());
        // An empty chain is stored too, so the notice comes once per name and the folders are not
        // searched again.
        return chains_.emplace(name, std::move(c)).first->second;
    }

    // Which face draws a character: the first in the chain that has it (else the first face).
    std::pair<int, unsigned> resolve(FontChain& c, char32_t cp) {
        auto it = c.lookup.find(cp);
        if (it != c.lookup.end()) return it->second;
        // Index 0 is a font's own missing-character glyph, so an unknown character is drawn as
        // that by the first face. Face -1 means there is no face at all, and the layout leaves a
        // gap instead.
        std::pair<int, unsigned> r{c.faces.empty() ? -1 : c.faces[0], 0};
        for (int f : c.faces) {
            unsigned gi = FT_Get_Char_Index(faces_[f].face, cp);
            if (gi) {
                r = {f, gi};
                break;
            }
        }
        c.lookup.emplace(cp, r);
        return r;
    }

    bool set_size(int f, int size64) {
        Face& fc = faces_[f];
        // The face keeps its size between calls, so a run of glyphs at one size sets it once.
        // Nothing else may resize a face, or this record would no longer match it.
        if (fc.size64 == size64) return true;
        // At 72 dpi a point is one pixel, which makes size64 a pixel size in 64ths; the width of 0
        // means the same as the height.
        if (FT_Set_Char_Size(fc.face, 0, size64, 72, 72) != 0) return false;
        fc.size64 = size64;
        return true;
    }

    FT_Face face(int f) { return faces_[f].face; }

    // A bound for long sessions with many sizes; called before a layout, never during one, as
    // layouts hold pointers into the cache.
    void trim() {
        if (glyphs_.size() > 20000) glyphs_.clear();
    }

    const Glyph& glyph(int f, unsigned gi, int size64, int outline64, bool bold) {
        GlyphKey key{f, gi, size64, outline64, bold};
        auto it = glyphs_.find(key);
        if (it != glyphs_.end()) return it->second;
        Glyph g;
        render_glyph(f, gi, size64, outline64, bold, g);
        // References to the elements of an unordered_map survive rehashing, so layouts may keep
        // pointers to glyphs while more are added. A glyph that failed to render is stored empty
        // and not tried again.
        return glyphs_.emplace(key, std::move(g)).first->second;
    }

private:
    struct Face {
        FT_Face face = nullptr;
        int size64 = 0;
        bool is_bold = false;
    };

    FontLibrary() {
        // A null library makes open_face refuse each file, so chains come out empty and no later
        // FreeType call is reached.
        if (FT_Init_FreeType(&ft_) != 0) ft_ = nullptr;
    }
    ~FontLibrary() {
        // The stroker and the faces belong to the library and must go before it.
        if (stroker_) FT_Stroker_Done(stroker_);
        for (auto& f : faces_) FT_Done_Face(f.face);
        if (ft_) FT_Done_FreeType(ft_);
    }

    static std::vector<std::string> font_files(const std::string& name) {
        namespace fs = std::filesystem;
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& dir : engine::asset_paths()) {
            fs::path fonts = fs::path(dir) / "fonts";
            if (!fs::is_directory(fonts, ec)) continue;
            for (const char* ext : {".ttf", ".otf", ".ttc"}) {
                fs::path p = fonts / (name + ext);
                // The file bearing the asked name comes ahead of the rest of its folder, so it
                // gets the first say on each character.
                if (fs::is_regular_file(p, ec)) out.push_back(p.string());
            }
            std::vector<std::string> others;
            for (const auto& e : fs::directory_iterator(fonts, ec)) {
                auto ext = e.path().extension().string();
                if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") others.push_back(e.path().string());
            }
            // Directory order is unspecified; sorting makes the fallback order the same from run
            // to run.
            std::sort(others.begin(), others.end());
            out.insert(out.end(), others.begin(), others.end());
        }
        // A bold humanist sans for Latin text first, then Japanese coverage.
        for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                              "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
                              "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
            if (fs::is_regular_file(p, ec)) out.push_back(p);
        return out;
    }

    int open_face(const std::string& path) {
        if (!ft_) return -1;
        // paths_ runs parallel to faces_. Faces are only ever added, since chains and glyph keys
        // hold their indexes.
        for (std::size_t i = 0; i < faces_.size(); ++i)
            if (paths_[i] == path) return static_cast<int>(i);
        FT_Face f = nullptr;
        if (FT_New_Face(ft_, path.c_str(), 0, &f) != 0) {
            engine::log("font %s: cannot be read", path.c_str());
            return -1;
        }
        Face fc;
        fc.face = f;
        fc.is_bold = (f->style_flags & FT_STYLE_FLAG_BOLD) != 0;
        faces_.push_back(fc);
        paths_.push_back(path);
        return static_cast<int>(faces_.size() - 1);
    }

    static void copy_bitmap(const FT_Bitmap& bm, int left, int top, Bitmap& out) {
        out.w = static_cast<int>(bm.width);
        out.h = static_cast<int>(bm.rows);
        out.left = left;
        out.top = top;
        // Sized and zeroed first, so a pixel mode not handled below leaves a blank glyph of the
        // right size.
        out.cov.assign(static_cast<std::size_t>(out.w) * out.h, 0);
        for (int y = 0; y < out.h; ++y) {
            // The pitch is signed and may be larger than the row's pixels, so rows are located by
            // it and copied one at a time.
            const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
            if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
                std::memcpy(&out.cov[static_cast<std::size_t>(y) * out.w], row, static_cast<std::size_t>(out.w));
            } else if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
                // Eight pixels to a byte, the leftmost in the top bit: pixel 10 is in byte 1 under
                // the mask 0x20.
                for (int x = 0; x < out.w; ++x)
                    out.cov[static_cast<std::size_t>(y) * out.w + x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            }
        }
    }

    // Fills g as far as it gets: each early return leaves the remaining parts at their empty
    // defaults, which still lay out and stamp.
    void render_glyph(int f, unsigned gi, int size64, int outline64, bool bold, Glyph& g) {
        if (!set_size(f, size64)) return;
        FT_Face face = faces_[f].face;
        // Embedded bitmaps are refused because emboldening and stroking need the outline.
        if (FT_Load_Glyph(face, gi, FT_LOAD_NO_BITMAP) != 0) return;
        FT_GlyphSlot slot = face->glyph;
        g.advance64 = slot->advance.x;
        // Bold is made by hand only when the name asks for it and the face is not bold already.
        // The stroke grows by 1/24 of the size, one pixel at 24 pixels (1536 / 24 = 64), and the
        // advance by as much so that letters do not touch.
        if (bold && !faces_[f].is_bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_Pos s = std::max<FT_Pos>(1, size64 / 24);
            FT_Outline_EmboldenXY(&slot->outline, s, s);
            g.advance64 += s;
        }
        FT_Glyph base = nullptr;
        // This copies the slot after emboldening, so the fill and the outline both start from the
        // thickened shape.
        if (FT_Get_Glyph(slot, &base) != 0) return;
        if (outline64 > 0 && base->format == FT_GLYPH_FORMAT_OUTLINE) {
            if (!stroker_) FT_Stroker_New(ft_, &stroker_);
            if (stroker_) {
                FT_Glyph stroked = nullptr;
                // The stroker works on a copy, as the fill is still to be rendered from base.
                if (FT_Glyph_Copy(base, &stroked) == 0) {
                    FT_Stroker_Set(stroker_, outline64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
                    // Takes the outside border only, which gives the letter grown by the outline
                    // width with its inside filled; the fill is later laid over it. The last
                    // argument in both calls frees the previous glyph and puts the new one in its
                    // place, so a single FT_Done_Glyph is right whether they succeed or fail.
                    if (FT_Glyph_StrokeBorder(&stroked, stroker_, 0, 1) == 0 &&
                        FT_Glyph_To_Bitmap(&stroked, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
                        auto* bg = reinterpret_cast<FT_BitmapGlyph>(stroked);
                        copy_bitmap(bg->bitmap, bg->left, bg->top, g.outline);
                    }
                    FT_Done_Glyph(stroked);
                }
            }
        }
        // Replaces base with its bitmap form, which is what allows the cast below.
        if (FT_Glyph_To_Bitmap(&base, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
            auto* bg = reinterpret_cast<FT_BitmapGlyph>(base);
            copy_bitmap(bg->bitmap, bg->left, bg->top, g.fill);
        }
        FT_Done_Glyph(base);
    }

    FT_Library ft_ = nullptr;
    FT_Stroker stroker_ = nullptr;
    std::vector<Face> faces_;
    std::vector<std::string> paths_;
    std::map<std::string, FontChain> chains_;
    std::unordered_map<GlyphKey, Glyph, GlyphKeyHash> glyphs_;
};

// ---- Layout -----------------------------------------------------------------------------------

struct Placed {
    // Points into the glyph cache or at the static blank, so it holds only until the next trim().
    const Glyph* g;
    long x64;  // pen x within the line
    long adv64;
    char32_t cp;
};

// width64 is the sum of the advances, and so also the pen position for the next glyph.
struct Line {
    std::vector<Placed> glyphs;
    long width64 = 0;
};

struct Layout {
    std::vector<Line> lines;
    int content_w = 0, content_h = 0;  // text box without the outline margin
    int outline = 0;                   // margin on every side
    long ascender64 = 0, line64 = 0;
    // The margin is the outline width rounded up, on both sides: 100 pixels of text with an
    // outline of 1.5 make 104.
    int tex_w() const { return content_w + 2 * outline; }
    int tex_h() const { return content_h + 2 * outline; }
};

bool is_space(char32_t cp) { return cp == U' ' || cp == U'\u3000'; }

// Japanese and Chinese script, kana and full-width forms: a line may break on either side of
// these, as such text has no spaces between its words.
bool breaks_anywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

bool break_between(char32_t a, char32_t b) {
    // No break before a space, so spaces stay at the end of the line they follow, where wrap() can
    // trim them.
    if (is_space(b)) return false;
    return is_space(a) || breaks_anywhere(a) || breaks_anywhere(b);
}

// The last line cannot take `next` (`adv` wide): start a new line. Spaced text carries its last
// word over whole; a word wider than the line, and text without spaces, break at the character.
Line* wrap(Layout& lo, char32_t next, long adv, long box64) {
    // The line must hold at least one glyph. cut becomes the index of the first glyph to carry
    // over: gl.size() means a break right before next, 0 that no break was found. For "ab cd" with
    // "e" next, cut is 3 and kept is 2: "cd" moves down and the space is dropped.
    Line& full = lo.lines.back();
    auto& gl = full.glyphs;
    std::size_t cut = gl.size();
    while (cut > 0 && !break_between(gl[cut - 1].cp, cut < gl.size() ? gl[cut].cp : next)) --cut;
    std::size_t kept = cut;  // the glyphs left on the full line, less its trailing spaces
    while (kept > 0 && is_space(gl[kept - 1].cp)) --kept;
    const long carried64 = cut < gl.size() ? full.width64 - gl[cut].x64 : 0;
    // With nothing to keep, or a carried word that would not fit with next even on its own line,
    // the full line stays as it is and only next starts a new one.
    if (kept == 0 || carried64 + adv > box64) cut = kept = gl.size();
    Line next_line;
    for (std::size_t k = cut; k < gl.size(); ++k) {
        next_line.glyphs.push_back(gl[k]);
        // Pen positions restart from the new line's left edge.
        next_line.glyphs.back().x64 = next_line.width64;
        next_line.width64 += gl[k].adv64;
    }
    gl.resize(kept);
    if (cut != kept || carried64 > 0)
        full.width64 = kept ? gl[kept - 1].x64 + gl[kept - 1].adv64 : 0;
    // This may move the vector's storage, so full and gl are not to be used after it; the caller
    // likewise has to replace its own line pointer with the one returned.
    lo.lines.push_back(std::move(next_line));
    return &lo.lines.back();
}

Layout layout(std::string_view utf8, const TextStyle& st) {
    Layout lo;
    FontLibrary& lib = FontLibrary::get();
    // Has to come before the first glyph() call, since clearing the cache later would leave
    // earlier glyph pointers dangling.
    lib.trim();
    FontChain& chain = lib.chain(st.font);
    // A size that is not finite counts as 0 and is then raised to 1, so FreeType is never given a
    // zero or absurd size.
    float size = std::clamp(std::isfinite(st.size) ? st.size : 0.0f, 1.0f, 512.0f);
    int size64 = static_cast<int>(std::lround(size * 64));
    float outline = std::clamp(std::isfinite(st.outline) ? st.outline : 0.0f, 0.0f, 64.0f);
    int outline64 = static_cast<int>(std::lround(outline * 64));
    lo.outline = static_cast<int>(std::ceil(outline));
    // The first face sets the line metrics even where later faces draw the characters, so line
    // spacing does not change with the text.
    if (!chain.faces.empty() && lib.set_size(chain.faces[0], size64)) {
        const auto& m = lib.face(chain.faces[0])->size->metrics;
        lo.ascender64 = m.ascender;
        // The descender is negative, so the difference is the full extent; taking the larger value
        // keeps lines apart in fonts whose stated height is smaller than that.
        lo.line64 = std::max<long>(m.height, m.ascender - m.descender);
    } else {
        // Without a usable face, 80% and 120% of the size stand in: 16 and 24 pixels for a size of
        // 20.
        lo.ascender64 = size64 * 4 / 5;
        lo.line64 = size64 * 6 / 5;
    }
    // Boxes beyond any screen are a caller's mistake; keep the texture a sane size.
    auto box = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 4096.0f) : 0.0f; };
    const float box_w = box(st.box_width), box_h = box(st.box_height);
    // Zero turns wrapping off, either because no box was given or because the style condenses.
    const long box64 = box_w > 0 && !st.condense ? static_cast<long>(std::lround(box_w * 64)) : 0;

    // There is always a line, so back() is valid below and empty text still measures one line
    // high.
    lo.lines.emplace_back();
    std::u32string text = decode(utf8);
    // Static, because the layout keeps a pointer to it after this function returns.
    static const Glyph blank{static_cast<long>(0), {}, {}};
    for (char32_t cp : text) {
        if (cp == U'\n') {
            lo.lines.emplace_back();
            continue;
        }
        // Other control characters, tabs among them, take no room; "\r\n" thus counts as a single
        // line break.
        if (cp < 0x20 || cp == 0x7F) continue;
        const Glyph* g = &blank;
        auto [f, gi] = lib.resolve(chain, cp);
        if (f >= 0) g = &lib.glyph(f, gi, size64, outline64, chain.bold);
        // Without a face a character still advances half the size. A real glyph with no advance,
        // such as a combining mark, keeps its zero.
        long adv = g->advance64 ? g->advance64 : (f < 0 ? size64 / 2 : 0);
        Line* line = &lo.lines.back();
        if (box64 > 0 && !line->glyphs.empty() && line->width64 + adv > box64) {
            // A space that does not fit is the break itself and is not carried over.
            if (is_space(cp)) continue;
            line = wrap(lo, cp, adv, box64);
        }
        line->glyphs.push_back({g, line->width64, adv, cp});
        line->width64 += adv;
    }
    long widest = 0;
    for (const auto& l : lo.lines) widest = std::max(widest, l.width64);
    // Rounded up to whole pixels: 65 64ths take 2.
    const int text_w = static_cast<int>((widest + 63) / 64);
    // A given box fixes the width, except that condensed text, which was not wrapped, widens it to
    // hold its one long line.
    lo.content_w = box_w > 0 ? std::max(static_cast<int>(std::ceil(box_w)), st.condense ? text_w : 0) : text_w;
    lo.content_h = box_h > 0 ? static_cast<int>(std::ceil(box_h))
                                     : static_cast<int>((lo.line64 * static_cast<long>(lo.lines.size()) + 63) / 64);
    return lo;
}

void stamp(std::vector<std::uint8_t>& cov, int w, int h, const Bitmap& b, int x, int y) {
    // The bitmap may lie partly or wholly outside the plane; rows and columns beyond its edges are
    // skipped.
    for (int r = 0; r < b.h; ++r) {
        int yy = y + r;
        if (yy < 0 || yy >= h) continue;
        const std::uint8_t* src = &b.cov[static_cast<std::size_t>(r) * b.w];
        std::uint8_t* dst = &cov[static_cast<std::size_t>(yy) * w];
        // At x = -3 the first column used is 3, so x + c never goes below 0.
        int c0 = std::max(0, -x), c1 = std::min(b.w, w - x);
        // The larger value is kept, not the sum, so where neighbours overlap a half-covered edge
        // stays half covered.
        for (int c = c0; c < c1; ++c) dst[x + c] = std::max(dst[x + c], src[c]);
    }
}

}  // namespace

std::string utf8_sanitize(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        // The same walk as decode(), but the valid bytes are copied as they are, so the result
        // matches what would be drawn from the input.
        std::size_t n = utf8_seq(s, i, nullptr);
        if (n == 0) {
            ++i;
            continue;
        }
        out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

void measure_text(std::string_view utf8, const TextStyle& style, int& w, int& h) {
    // Runs the same layout as render_text(), so the size agrees with the texture's. It also fills
    // the glyph cache for a drawing that follows.
    Layout lo = layout(utf8, style);
    w = lo.tex_w();
    h = lo.tex_h();
}

TexturePtr render_text(std::string_view utf8, const TextStyle& st) {
    Layout lo = layout(utf8, st);
    const int w = lo.tex_w(), h = lo.tex_h();
    const std::size_t n = static_cast<std::size_t>(w) * h;
    // Letters and outlines collect in separate coverage planes and are coloured only at the end,
    // so the outline of one letter cannot cover the fill of its neighbour. edge stays empty
    // without an outline, hence the checks before each use.
    std::vector<std::uint8_t> fill(n, 0), edge;
    const bool outlined = lo.outline > 0;
    if (outlined) edge.assign(n, 0);

    const long block64 = lo.line64 * static_cast<long>(lo.lines.size());
    long top64 = 0;  // of the text block inside the content box
    // Two lines of 24 pixels in a box of 60 start 6 pixels down. A block taller than the box gives
    // a negative top, and stamp() cuts off what sticks out.
    if (st.v_align == VAlign::Center) top64 = (lo.content_h * 64L - block64) / 2;
    if (st.v_align == VAlign::Bottom) top64 = lo.content_h * 64L - block64;
    for (std::size_t i = 0; i < lo.lines.size(); ++i) {
        const Line& line = lo.lines[i];
        long x64 = 0;
        if (st.h_align == HAlign::Center) x64 = (lo.content_w * 64L - line.width64) / 2;
        if (st.h_align == HAlign::Right) x64 = lo.content_w * 64L - line.width64;
        const long base64 = top64 + lo.line64 * static_cast<long>(i) + lo.ascender64;
        const int by = lo.outline + static_cast<int>(std::lround(base64 / 64.0));
        for (const Placed& p : line.glyphs) {
            // Each position is rounded from the exact sum, so errors do not build up along the
            // line: advances of 10.5 pixels put the pen at 0, 11 and 21.
            const int px = lo.outline + static_cast<int>(std::lround((x64 + p.x64) / 64.0));
            if (outlined) stamp(edge, w, h, p.g->outline, px + p.g->outline.left, by - p.g->outline.top);
            stamp(fill, w, h, p.g->fill, px + p.g->fill.left, by - p.g->fill.top);
        }
    }

    std::vector<std::uint8_t> rgba(n * 4, 0);
    const Color4 fc = st.color, oc = st.outline_color;
    for (std::size_t i = 0; i < n; ++i) {
        int fa = fill[i] * fc.a / 255;
        int oa = outlined ? edge[i] * oc.a / 255 : 0;
        std::uint8_t* d = &rgba[i * 4];
        // Without outline here the fill colour is stored undiluted and only alpha carries the
        // coverage; untouched pixels stay all zero.
        if (oa == 0) {
            if (fa == 0) continue;
            d[0] = fc.r, d[1] = fc.g, d[2] = fc.b, d[3] = static_cast<std::uint8_t>(fa);
            continue;
        }
        // Fill over outline.
        int ow = oa * (255 - fa) / 255;
        // Never zero here: oa is at least 1, and ow loses it only where fa is above 0. Dividing by
        // a keeps the colour unmultiplied by alpha. With fa 128 over a full outline, ow is 127 and
        // a is 255, so white on black gives 128.
        int a = fa + ow;
        d[0] = static_cast<std::uint8_t>((fc.r * fa + oc.r * ow) / a);
        d[1] = static_cast<std::uint8_t>((fc.g * fa + oc.g * ow) / a);
        d[2] = static_cast<std::uint8_t>((fc.b * fa + oc.b * ow) / a);
        d[3] = static_cast<std::uint8_t>(a);
    }
    std::string name = "text:";
    // The cut at 32 bytes can fall inside a character; sanitizing drops the broken tail.
    name.append(utf8_sanitize(utf8.substr(0, 32)));
    return std::make_shared<Texture>(std::move(name), w, h, std::move(rgba));
}

}  // namespace engine
