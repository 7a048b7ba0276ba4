// The typewriter's steps: Japanese three-byte steps and breaks, English byte steps with whole
// marks, and texts that mix one-byte and three-byte characters.
#include <gtest/gtest.h>

#include "game/scenes/place/talk/Typewriter.hpp"

namespace ril::place::talk {
namespace {

// Ticks until the reveal is finished, checking that every state shows whole characters only.
int ticks_to_finish(const std::string& text, bool english, std::vector<std::string>* shown = nullptr) {
    int len = typewriter_len(text), cnt = 0, ticks = 0;
    while (cnt < len && ticks < 1000) {
        cnt = typewriter_step(text, cnt, len, english);
        ++ticks;
        std::string s = typewriter_shown(text, cnt);
        EXPECT_EQ(text.compare(0, s.size(), s), 0);
        if (shown) shown->push_back(s);
    }
    return ticks;
}

int ticks_to_whole(const std::string& text, bool english) {
    int len = typewriter_len(text), cnt = 0, ticks = 0;
    while (typewriter_shown(text, cnt) != text && ticks < 1000) {
        cnt = typewriter_step(text, cnt, len, english);
        ++ticks;
    }
    return ticks;
}

TEST(TalkTypewriter, TimingsOfBothLanguages) {
    struct Case {
        const char* text;
        bool english;
        int whole, finished;
    } cases[] = {
        {"あいうえおかきくけこ", false, 10, 11},      // 30 bytes: 10 ticks, then one of pause
        {"abcdefghijklmnopqrst", true, 20, 23},       // 20 bytes: 20 ticks and 3 of pause
        {"あいう  \nえお", false, 5, 6},                // the break "  \n" passes in one go
        {"It\xE2\x80\x99s", true, 4, 7},               // "’" appears whole in one tick
        {"Do you know\n\xE2\x80\x9C" "blessing\xE2\x80\x9C?", true, 22, 25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ticks_to_whole(c.text, c.english), c.whole) << c.text;
        EXPECT_EQ(ticks_to_finish(c.text, c.english), c.finished) << c.text;
    }
}

TEST(TalkTypewriter, MixedWidthsFinishWithoutBrokenCharacters) {
    // "シ ド": the space makes the three-byte steps land inside "ド".
    std::vector<std::string> shown;
    int ticks = ticks_to_finish("シ ド", false, &shown);
    EXPECT_LE(ticks, 4);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "シ ド");
    for (const auto& s : shown) EXPECT_TRUE(s == "シ" || s == "シ " || s == "シ ド") << s;
    // A short text whose steps run past its end is never read beyond it.
    EXPECT_EQ(typewriter_shown("a", 30), "a");
    EXPECT_EQ(typewriter_step("a", 3, 4, false), 6);
}

TEST(TalkTypewriter, EnglishMarksNeedTheRuleThatKnowsThem) {
    std::string text = "\xE2\x80\x9Cquoted text";
    int len = typewriter_len(text);
    EXPECT_EQ(typewriter_step(text, 0, len, true, QuoteRule::WithOpenQuote), 3);
    EXPECT_EQ(typewriter_step(text, 0, len, true, QuoteRule::WithoutOpenQuote), 1);
    EXPECT_EQ(typewriter_shown(text, 1), "");
    EXPECT_EQ(typewriter_shown(text, 3), "\xE2\x80\x9C");
}

}  // namespace
}  // namespace ril::place::talk
