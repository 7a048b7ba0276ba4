#pragma once
// The message typewriter: how far the cursor moves on one tick and what part of the text shows.
// The cursor counts bytes of UTF-8; the stop value is the text's length plus 3, which gives the
// end of each line a short pause.
#include <string>

namespace ril::place::talk {

// How English text is stepped: most scenes reveal "’", "…" and "“" whole; some know only the
// first two.
enum class QuoteRule { WithOpenQuote, WithoutOpenQuote };

// The stop value for a line of text.
inline int typewriter_len(const std::string& text) { return static_cast<int>(text.size()) + 3; }

// The cursor after one tick from `cnt`. Never reads outside the text.
int typewriter_step(const std::string& text, int cnt, int len, bool english,
                    QuoteRule rule = QuoteRule::WithOpenQuote);

// The first `cnt` bytes of `text`, cut back to the last whole character.
std::string typewriter_shown(const std::string& text, int cnt);

}  // namespace ril::place::talk
