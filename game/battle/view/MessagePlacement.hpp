#pragma once
// Where a battle message sits: the label grows upwards from its lower-left corner, so the more
// lines a text has, the lower its corner goes.
#include <string_view>

namespace ril::battle::view {

// y of the label's lower-left corner for one line, two, three, and four or more.
struct MessageHeights {
    int one = 682;
    int two = 644;
    int three = 606;
    int more = 568;
};

inline constexpr float kMessageX = 40.0f;

int line_breaks(std::string_view text);
int message_y(std::string_view text, const MessageHeights& heights);
// One line at the fixed height, the others from "battle_mes_pos2" to "battle_mes_pos4" in the store.
MessageHeights stored_message_heights();

}  // namespace ril::battle::view
