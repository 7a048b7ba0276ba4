#pragma once
// What a talk tells the run's timeline: a line as it is shown, and what became of a tap.
#include <string>

#include "engine/timeline.hpp"

namespace ril::place::talk {

class TalkNodes;

// The line `row` of talk `no` as shown: its text, the window (picture, place, z and what covers
// it), the name plate, the face and the portrait.
void timeline_line(const TalkNodes& nodes, int no, int row, const std::string& text, bool english);
// A tap on the talk, taken (with what it did) or ignored (with why). Returns true (the tap is
// swallowed either way), so a return can tell and answer in one.
bool timeline_tap(bool taken, const char* what, int no, int row);

}  // namespace ril::place::talk
