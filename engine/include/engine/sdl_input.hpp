#pragma once
// The window's keyboard and gamepad events as key changes by name (linked only into engine_sdl).
// A gamepad speaks as the keyboard: the d-pad and left stick are the arrows, A is "Return", B
// "Escape", Start "Menu", the right shoulder "F" (fast forward), the left shoulder and Y "Tab".
#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct KeyChange {
    std::string name;
    bool down = false;
    bool operator==(const KeyChange&) const = default;
};

// What each connected gamepad holds, so that a removed one lets go of everything.
struct PadState {
    struct Pad {
        std::set<std::string> buttons;
        std::string stick_x, stick_y;  // the arrow the left stick holds on each axis, or empty
    };
    std::map<SDL_JoystickID, Pad> pads;
};

// The stick holds an arrow past this much of its travel and lets go under the smaller figure,
// so a stick resting near the line does not flicker.
constexpr int kStickPress = 16000;
constexpr int kStickRelease = 8000;

// Pure: no window or device is needed. Key repeats are dropped (a held key is held once).
std::vector<KeyChange> translate_input(const SDL_Event& e, PadState& state);

}  // namespace engine
