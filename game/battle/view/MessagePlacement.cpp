/*
 * Chooses a message's height from the line breaks written in its text.
 */
#include "game/battle/view/MessagePlacement.hpp"

#include <algorithm>

#include "game/core/Keys.hpp"

namespace ril::battle::view {

int line_breaks(std::string_view text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Two breaks mean three lines, so 606 by default; an empty text counts as one line.
int message_y(std::string_view text, const MessageHeights& h) {
    switch (line_breaks(text)) {
        case 0: return h.one;
        case 1: return h.two;
        case 2: return h.three;
        default: return h.more;
    }
}

MessageHeights stored_message_heights() {
    MessageHeights h;
    // Keys are numbered by lines, not breaks; `one` keeps its default.
    h.two = get_int(keys::battle_mes_pos(2));
    h.three = get_int(keys::battle_mes_pos(3));
    h.more = get_int(keys::battle_mes_pos(4));
    return h;
}

}  // namespace ril::battle::view
