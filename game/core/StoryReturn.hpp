#pragma once
// A won story fight's way back as the places' content gives it (a `battle_returns:` row): the keys
// it writes, then the scene it opens at which entry. The battle asks the finder that the content
// reader puts here at start-up; with none, every fight takes the ordinary return.
#include <functional>
#include <optional>
#include <string>

namespace ril {

struct StoryReturn {
    std::string row;              // "file:line" of the row it came from
    std::function<void()> write;  // the row's keys, in order, unflushed
    std::string to;               // a place class, or the next fight
    int entry = 0;
    float fade = 3;
};

// The way back from a won story fight begun at `stage`; nothing: the ordinary return.
using StoryReturnFinder = std::optional<StoryReturn> (*)(int stage);
// A plain pointer, set before main: it holds before any start-up code asks it.
inline StoryReturnFinder story_return_finder = nullptr;

}  // namespace ril
