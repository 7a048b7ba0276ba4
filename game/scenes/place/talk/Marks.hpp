#pragma once
// Talk spots and the mark over what the leader faces: which conversation an OK press opens.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Common.hpp"
#include "game/scenes/content/Members.hpp"
#include "game/scenes/place/PlaceData.hpp"

namespace ril::place::talk {

enum class SpotKind { Person = 0, Counter = 1, Object = 2 };

struct TalkSpot {
    int no = 0;                 // kaiwa_no
    int part = 0;               // 0: every part
    int x = 0, y = 0;
    SpotKind kind = SpotKind::Person;
    bool from_above = false, from_left = false, from_right = false;
    int lines = 0;              // kaiwa_max; 0 leaves it (one-line talks)
    std::function<int()> lines_now;  // a line count that depends on the story (overrides `lines`)
    std::function<bool()> when;      // story condition
    std::string chest_key;      // a chest: in reach only while this key is 0
    std::string mark;           // the mark's picture where it is not the kind's
    // An exact spot answers only while the leader stands on (x, y) itself, facing the way of
    // the walk code group `facing` (1 down, 5 left, 9 up, 13 right).
    bool exact = false;
    int facing = 0;
    std::optional<Pos> mark_at; // the mark's place, when not over the spot
    bool clears = false;        // faced while `when` fails: clears any earlier hit (no talk)
    std::function<bool()> unmarked;  // while it holds the spot still answers but shows no mark

    // Where the mark goes.
    int mark_x() const { return mark_at ? mark_at->x : x; }
    int mark_y() const { return mark_at ? mark_at->y : y + (kind == SpotKind::Object ? 70 : 90); }
    bool in_reach(Common& common, int px, int py, int dir) const;

    RIL_OUT_OF_LINE_MEMBERS(TalkSpot);
};

// A person, a person behind a counter, a chest or other one-tile object.
TalkSpot person(int no, int x, int y, int lines = 0);
TalkSpot counter(int no, int x, int y, int lines = 0);
TalkSpot object(int no, int x, int y, std::string chest_key = {});

// Which pictures the mark uses.
enum class MarkPictures { ByKind, AlwaysTalk, AlwaysBang };

struct MarkHit {
    bool found = false;
    int no = 0;
    int max = 0;         // 0: no row set a line count
    int x = 0, y = 0;    // mark position
    bool object = false;
    bool unmarked = false;  // the spot answers without a mark
    std::string mark;    // the spot's own mark picture, if any
};

// The spots in reach of a leader at (px, py) facing `dir`; a later row wins over an earlier one.
MarkHit find_mark(Common& common, const std::vector<TalkSpot>& spots, int part, int px, int py, int dir);

}  // namespace ril::place::talk
