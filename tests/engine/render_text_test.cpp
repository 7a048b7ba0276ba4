#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "engine/render.hpp"

using engine::render_text;
using engine::TextStyle;
using engine::utf8_sanitize;

namespace {

// Columns (x) holding any ink, leftmost and rightmost; -1 when blank.
std::pair<int, int> ink_columns(const engine::Texture& t) {
    int lo = -1, hi = -1;
    for (int x = 0; x < t.width(); ++x)
        for (int y = 0; y < t.height(); ++y)
            if (t.pixels()[(static_cast<std::size_t>(y) * t.width() + x) * 4 + 3] > 64) {
                if (lo < 0) lo = x;
                hi = x;
                break;
            }
    return {lo, hi};
}

TextStyle style(float size = 20) {
    TextStyle s;
    s.size = size;
    return s;
}

}  // namespace

TEST(Utf8, SanitizeKeepsWholeSequencesOnly) {
    const std::string a = "\xE3\x81\x82";  // あ
    const std::string i = "\xE3\x81\x84";  // い
    struct Case {
        std::string in, out;
    } cases[] = {
        {"abc", "abc"},
        {a + i, a + i},
        {a + i.substr(0, 2), a},              // a tail cut inside a character is dropped
        {a + i.substr(0, 1), a},
        {"a\xFF" "b", "ab"},                   // a byte that never starts a character
        {"\xC0\xAF" "x", "x"},                 // overlong form of '/'
        {"\xED\xA0\x80" "x", "x"},             // a surrogate
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xF0\x9F\x98", ""},
        {"\x80" + a, a},                        // a stray continuation byte
    };
    for (const auto& c : cases) EXPECT_EQ(utf8_sanitize(c.in), c.out) << c.in;
}

TEST(Text, BrokenTailRendersLikeTheWholePart) {
    const std::string whole = "\xE3\x81\x82\xE3\x81\x84";  // あい
    auto cut = render_text(whole + "\xE3\x81", style());
    auto ok = render_text(whole, style());
    ASSERT_EQ(cut->width(), ok->width());
    ASSERT_EQ(cut->height(), ok->height());
    EXPECT_EQ(0, std::memcmp(cut->pixels(), ok->pixels(), static_cast<std::size_t>(ok->width()) * ok->height() * 4));
    EXPECT_GE(ink_columns(*ok).first, 0) << "Japanese glyphs must have a font";
}

TEST(Text, LinesBreakAtNewlinesAndPerCharacterInABox) {
    auto one = render_text("AB", style());
    auto two = render_text("AB\nCD", style());
    const int line = one->height();
    EXPECT_GT(line, 15);
    EXPECT_EQ(two->height(), 2 * line);
    EXPECT_EQ(render_text("AB\n", style())->height(), 2 * line);

    // Japanese has no spaces: a box wraps it between any two characters.
    std::string jp;
    for (int k = 0; k < 12; ++k) jp += "\xE3\x81\x82";  // twelve あ, about 20 points each
    auto free_line = render_text(jp, style());
    TextStyle boxed = style();
    boxed.box_width = 100;
    auto wrapped = render_text(jp, boxed);
    EXPECT_EQ(wrapped->width(), 100);
    int lines = (free_line->width() + 99) / 100;
    EXPECT_GE(wrapped->height(), lines * line);
    EXPECT_LE(wrapped->height(), (lines + 1) * line);
    EXPECT_LE(ink_columns(*wrapped).second, 99);

    // Latin wraps per character too; a space that overflows is the break, not a new line's start.
    TextStyle narrow = style();
    narrow.box_width = static_cast<float>(render_text("AAAA", style())->width());
    EXPECT_EQ(render_text("AAAAAAAA", narrow)->height(), 2 * line);
    EXPECT_EQ(render_text("AAAA  \nAAAA", narrow)->height(), 2 * line);

    // A fixed box keeps its size whatever the text.
    boxed.box_height = 50;
    EXPECT_EQ(render_text(jp + jp + jp, boxed)->height(), 50);
    EXPECT_EQ(render_text("", boxed)->width(), 100);
    boxed.box_width = 1e9f;  // a runaway box stays a sane texture
    boxed.box_height = std::numeric_limits<float>::infinity();
    EXPECT_LE(render_text("A", boxed)->width(), 4096);
    EXPECT_EQ(render_text("A", boxed)->height(), line);
}

TEST(Text, OutlineWidensTheTextureAndIsDrawnInItsColour) {
    TextStyle plain = style(20);
    TextStyle outlined = plain;
    outlined.outline = 7;
    auto a = render_text("Download 1/14", plain);
    auto b = render_text("Download 1/14", outlined);
    EXPECT_EQ(b->width(), a->width() + 14);
    EXPECT_EQ(b->height(), a->height() + 14);
    // White fill, black outline: the outline's pixels are dark and opaque, left of the first glyph.
    auto [lo, hi] = ink_columns(*b);
    ASSERT_GE(lo, 0);
    EXPECT_LT(lo, 7);
    bool dark_edge = false;
    for (int y = 0; y < b->height(); ++y) {
        const std::uint8_t* p = b->pixels() + (static_cast<std::size_t>(y) * b->width() + lo + 1) * 4;
        if (p[3] > 200 && p[0] < 40) dark_edge = true;
    }
    EXPECT_TRUE(dark_edge);
}

TEST(Text, AlignmentInsideTheBox) {
    TextStyle s = style();
    s.box_width = 300;
    s.h_align = engine::HAlign::Left;
    auto left = ink_columns(*render_text("Ril", s));
    s.h_align = engine::HAlign::Right;
    auto right = ink_columns(*render_text("Ril", s));
    s.h_align = engine::HAlign::Center;
    auto mid = ink_columns(*render_text("Ril", s));
    EXPECT_LT(left.first, 5);
    EXPECT_GT(right.second, 294);
    EXPECT_NEAR((mid.first + mid.second) / 2.0, 150, 6);
}
