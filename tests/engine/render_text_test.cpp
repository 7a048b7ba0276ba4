#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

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

    // A word wider than the box breaks at the character; a space that overflows is the break,
    // not a new line's start.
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

// The ink of each text line of a texture (rows split by blank rows), left and right column.
std::vector<std::pair<int, int>> ink_lines(const engine::Texture& t) {
    std::vector<std::pair<int, int>> out;
    bool in = false;
    for (int y = 0; y < t.height(); ++y) {
        int lo = -1, hi = -1;
        for (int x = 0; x < t.width(); ++x)
            if (t.pixels()[(static_cast<std::size_t>(y) * t.width() + x) * 4 + 3] > 64) {
                if (lo < 0) lo = x;
                hi = x;
            }
        if (lo < 0) {
            in = false;
            continue;
        }
        if (!in) out.push_back({lo, hi});
        in = true;
        out.back().first = std::min(out.back().first, lo);
        out.back().second = std::max(out.back().second, hi);
    }
    return out;
}

TEST(Text, SpacedTextBreaksAtSpaces) {
    // Each case: the text in a box as wide as `fits`, and the lines it must show.
    struct Case {
        std::string text, fits;
        std::vector<std::string> lines;
    } cases[] = {
        {"Heals a little HP of one member.", "Heals a little HP of one m", {"Heals a little HP of one", "member."}},
        {"one two three", "one two thr", {"one two", "three"}},
        {"Superlongwordhere ok", "Superlongw", {"Superlongw", "ordhere ok"}},
        {"one  two", "one t", {"one", "two"}},  // spaces before the break stay behind
    };
    for (const auto& c : cases) {
        TextStyle s = style();
        s.box_width = static_cast<float>(render_text(c.fits, style())->width());
        auto got = ink_lines(*render_text(c.text, s));
        ASSERT_EQ(got.size(), c.lines.size()) << c.text;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            auto want = ink_columns(*render_text(c.lines[i], style()));
            EXPECT_NEAR(got[i].second - got[i].first, want.second - want.first, 1) << c.text << " line " << i;
        }
    }
    // A long word after a short one starts its own line, then breaks where it must.
    TextStyle n = style();
    n.box_width = static_cast<float>(render_text("a Supercalifr", style())->width());
    auto long_word = ink_lines(*render_text("a Supercalifragilistic", n));
    ASSERT_EQ(long_word.size(), 3u);
    auto a = ink_columns(*render_text("a", style()));
    EXPECT_NEAR(long_word[0].second - long_word[0].first, a.second - a.first, 1);

    // A wrapped line centres on its words, not on the space it broke at.
    TextStyle s = style();
    s.box_width = static_cast<float>(render_text("one two thr", style())->width());
    s.h_align = engine::HAlign::Center;
    auto centred = ink_lines(*render_text("one two three", s));
    ASSERT_EQ(centred.size(), 2u);
    EXPECT_NEAR(centred[0].first + centred[0].second, s.box_width, 3);
}

TEST(Text, JapaneseBreaksBetweenAnyCharacters) {
    // Kana, an ideographic space and kanji: the first line fills the box, the break falls
    // between two kanji.
    const std::string a = "\xE3\x81\x82", kan = "\xE4\xBA\x9C", sp = "\xE3\x80\x80";
    const std::string text = a + a + a + sp + kan + kan + kan + a;
    TextStyle s = style();
    s.box_width = static_cast<float>(render_text(a + a + a + sp + kan, style())->width());
    auto got = ink_lines(*render_text(text, s));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NEAR(got[0].second - got[0].first, ink_columns(*render_text(a + a + a + sp + kan, style())).second -
                                                  ink_columns(*render_text(a + a + a + sp + kan, style())).first,
                1);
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
