#include "game/scenes/place/talk/Marks.hpp"

#include "game/core/Keys.hpp"

namespace ril::place::talk {

RIL_DEFAULT_MEMBERS(TalkSpot)

TalkSpot person(int no, int x, int y, int lines) {
    TalkSpot s;
    s.no = no;
    s.x = x;
    s.y = y;
    s.lines = lines;
    return s;
}

TalkSpot counter(int no, int x, int y, int lines) {
    TalkSpot s = person(no, x, y, lines);
    s.kind = SpotKind::Counter;
    return s;
}

TalkSpot object(int no, int x, int y, std::string chest_key) {
    TalkSpot s = person(no, x, y, 1);
    s.kind = SpotKind::Object;
    s.chest_key = std::move(chest_key);
    return s;
}

bool TalkSpot::in_reach(Common& common, int px, int py, int dir) const {
    // A square stood on is tested by position and facing alone: a direction held against a wall
    // there keeps the mark (the reach test of a person waits for the pad to be let go).
    if (exact) return px == x && py == y && (facing == 0 || (dir >= facing && dir < facing + 4));
    return common.bikuriCheck(static_cast<float>(px), static_cast<float>(py), static_cast<float>(x),
                              static_cast<float>(y), dir, static_cast<int>(kind), from_above ? 1 : 0,
                              from_left ? 1 : 0, from_right ? 1 : 0) != 0;
}

MarkHit find_mark(Common& common, const std::vector<TalkSpot>& spots, int part, int px, int py, int dir) {
    MarkHit hit;
    for (const TalkSpot& s : spots) {
        if (s.part != 0 && s.part != part) continue;
        if (!s.in_reach(common, px, py, dir)) continue;
        if (!s.chest_key.empty() && get_int(s.chest_key) != 0) continue;
        if (s.when && !s.when()) {
            if (s.clears) hit = MarkHit{};
            continue;
        }
        hit.found = true;
        hit.no = s.no;
        hit.x = s.mark_x();
        hit.y = s.mark_y();
        hit.object = s.kind == SpotKind::Object;
        hit.mark = s.mark;
        hit.unmarked = s.unmarked && s.unmarked();
        int lines = s.lines_now ? s.lines_now() : s.lines;
        if (lines > 0) hit.max = lines;
    }
    return hit;
}

}  // namespace ril::place::talk
