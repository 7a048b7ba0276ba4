// Message placement, walk-frame cyclers, step probes, the scene-entry reset and the "!" reach test.
#include <cmath>

#include "game/core/Common.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

namespace {
// The sixteen frame codes form four groups of four: down, left, up, right. A code outside 1-16,
// such as the 0 from moveReturn2, matches none of these tests.
bool facing_down(int c) { return c >= 1 && c <= 4; }
bool facing_left(int c) { return c >= 5 && c <= 8; }
bool facing_up(int c) { return c >= 9 && c <= 12; }
bool facing_right(int c) { return c >= 13 && c <= 16; }

// Next frame of a four-frame group starting at `first`; any code outside the group starts it.
int step_group(int code, int first) { return (code >= first && code < first + 3) ? code + 1 : first; }

float lowered(float y) {
    long whole = static_cast<long>(y);  // truncating integer part
    // For y 100 the remainder is 10, so 20 comes off and 80 is left; y 90 also ends at 80. A
    // fraction in y is kept.
    return y - static_cast<float>(whole % 45 + 10);
}
}  // namespace

int Common::setMessageWindow(std::string text, int y) {
    int breaks = 0;
    std::string::size_type from = 0;
    // Counting stops at four because four breaks or more all get the same answer, 0, whatever y
    // is.
    while (breaks < 4) {
        auto hit = text.find('\n', from);
        if (hit == std::string::npos) break;
        ++breaks;
        from = hit + 1;
    }
    switch (breaks) {
        case 0: return y + 30;
        case 1: return y - get_int(stored::common_mes_pos2);
        case 2: return y - get_int(stored::common_mes_pos3);
        case 3: return y - 76;
        default: return 0;
    }
}

// Moves 1 to 4 select the up, down, right and left groups. With move 3, code 14 gives 15, while 16
// and 2 both give 13. Moves 0 and 5 keep the facing that the code already has.
int Common::moveReturn(int code) {
    switch (get_int(stored::move)) {
        case 1: return step_group(code, 9);
        case 2: return step_group(code, 1);
        case 3: return step_group(code, 13);
        case 4: return step_group(code, 5);
        case 0:
        case 5: return moveReturn2(code);
        default: return 0;
    }
}

int Common::moveReturn2(int code) {
    if (code < 1 || code > 16) return 0;
    // Integer division finds the first code of the group: 7 gives 5, so 7 steps to 8 and 8 wraps
    // back to 5.
    int first = ((code - 1) / 4) * 4 + 1;
    return code == first + 3 ? first : code + 1;
}

// Swaps the two codes of a pair, 3 to 4 and 4 to 3. Out of range it restarts at 1, where
// moveReturn2 answers 0.
int Common::moveReturn3(int code) {
    if (code < 1 || code > 8) return 1;
    return (code % 2 == 1) ? code + 1 : code - 1;
}

Point Common::posAdjustment(Point position, int code, int last_code) {
    Point p = position;
    if (facing_down(code)) {
        p.y = lowered(p.y);
    } else if (facing_left(code) || facing_right(code)) {
        p.x += facing_left(code) ? -22.0f : 22.0f;
        // Turning sideways lowers y only when the last facing was down: (100, 100) with code 5 and
        // last_code 2 becomes (78, 80). Facing up leaves the position alone.
        if (facing_down(last_code)) p.y = lowered(p.y);
    }
    return p;
}

void Common::view_init(int map_id) {
    for (const char* k : {"start_pos", "move", "eventstop", "animestop", "menu", "stopAnime"})
        set_int(k, 0);
    // continue_game picks the scene to resume from this value; the one flush covers it and the
    // resets together.
    set_int(stored::lastmap, map_id);
    flush();
}

int Common::bikuriCheck(float fpx, float fpy, float fox, float foy, int code, int kind, int from_above,
                        int from_left, int from_right) {
    if (get_int(stored::move) != 0) return 0;
    // Party and object positions sit on whole points; compare them as such so that a position
    // left a hair off by an action still counts.
    long px = std::lround(fpx), py = std::lround(fpy), ox = std::lround(fox), oy = std::lround(foy);
    bool up = facing_up(code), down = facing_down(code), left = facing_left(code),
         right = facing_right(code);
    // Facing up matches from a smaller y, so y grows upwards: an object at y 300 is reached from
    // 255.
    if (px == ox && py == oy - 45 && up) return 1;
    // From above the distance is 90, but 45 for kind 2, and one never stands in for the other.
    if (px == ox && py == oy + 90 && down && kind != 2) return 1;
    if (px == ox && py == oy + 45 && down && kind == 2) return 1;
    if (px == ox + 45 && py == oy && left) return 1;
    if (px == ox - 45 && py == oy && right) return 1;
    // These last tests add a farther spot to the ones above and replace none of them.
    if (kind == 1 && px == ox && py == oy - 90 && up) return 1;
    if (from_above == 1 && px == ox && py == oy + 135 && down) return 1;
    if (from_left == 1 && px == ox - 90 && py == oy && right) return 1;
    if (from_right == 1 && px == ox + 90 && py == oy && left) return 1;
    return 0;
}

}  // namespace ril
