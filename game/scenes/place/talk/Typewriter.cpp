#include "game/scenes/place/talk/Typewriter.hpp"

#include <cstring>

namespace ril::place::talk {

namespace {

// True when the `n` bytes from `at` lie inside the text and equal `what`.
bool bytes_are(const std::string& text, int at, const char* what) {
    std::size_t n = std::strlen(what);
    if (at < 0 || static_cast<std::size_t>(at) + n > text.size()) return false;
    return text.compare(static_cast<std::size_t>(at), n, what) == 0;
}

bool newline_within_three(const std::string& text, int at) {
    for (int i = at; i < at + 3; ++i)
        if (i >= 0 && static_cast<std::size_t>(i) < text.size() && text[static_cast<std::size_t>(i)] == '\n')
            return true;
    return false;
}

}  // namespace

int typewriter_step(const std::string& text, int cnt, int len, bool english, QuoteRule rule) {
    if (cnt >= len) return cnt;
    if (!english) {
        // A Japanese break "  \n" is passed in one go, then one three-byte character.
        if (newline_within_three(text, cnt)) cnt += 3;
        return cnt + 3;
    }
    if (cnt + 2 < len && bytes_are(text, cnt, "\n")) cnt += 1;
    if (cnt + 4 < len) {
        if (bytes_are(text, cnt, "\xE2\x80\x99")) cnt += 2;  // ’
        if (bytes_are(text, cnt, "\xE2\x80\xA6")) cnt += 2;  // …
        if (rule == QuoteRule::WithOpenQuote && bytes_are(text, cnt, "\xE2\x80\x9C")) cnt += 2;  // “
    }
    return cnt + 1;
}

std::string typewriter_shown(const std::string& text, int cnt) {
    if (cnt <= 0) return {};
    std::size_t n = static_cast<std::size_t>(cnt);
    if (n >= text.size()) return text;
    // Step back over continuation bytes to the start of the character that was cut, unless the
    // character ends exactly at n.
    std::size_t start = n;
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
    if (start == 0) return {};
    unsigned char lead = static_cast<unsigned char>(text[start - 1]);
    std::size_t width = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    std::size_t char_start = start - 1;
    if (char_start + width <= n) return text.substr(0, n);
    return text.substr(0, char_start);
}

}  // namespace ril::place::talk
