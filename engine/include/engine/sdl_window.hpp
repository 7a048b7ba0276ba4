#pragma once
// The desktop window (linked only into engine_sdl): the design area letter-boxed in a window,
// the mouse as finger 0, keys and gamepads by name to `keys`, minimise/restore as
// background/foreground, frames paced at 60 a second (several game frames per shown frame while
// `keys` fast-forwards). Closing the window ends the run.
#include <string>
#include <vector>

#include "engine/replay.hpp"

namespace engine {

class AppDelegate;
class KeyInput;

struct WindowOptions {
    float scale = 0;                  // window size as a factor of the design size; 0: fit the screen
    std::string title = "Ril";
    std::vector<ReplayEvent> replay;  // optional, played as in a headless run
    std::string shots_dir;
    AppDelegate* delegate = nullptr;  // background/foreground hooks
    bool sound = true;                // SDL_mixer sound (else the recorder stays)
    KeyInput* keys = nullptr;         // keyboard and gamepads, and the replay's key lines
};

// Opens the window and runs until it is closed or the replay quits. The start-up hook runs first
// (the caller calls it after this opened the window: see open_window/run_window).
bool open_window(const WindowOptions& opts, std::string* error);
// Runs the frame loop of an open window; returns false with *error on a replay failure.
bool run_window(const WindowOptions& opts, std::string* error);
void close_window();
// Full screen (at the desktop's size, letter-boxed) and back.
void toggle_full_screen();
// A native message box over the window (modal, like the phone's alert); false when none can be shown.
bool show_window_alert(const std::string& title, const std::string& message);

}  // namespace engine
