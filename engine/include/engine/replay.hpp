#pragma once
// Replays: timed input scripts that drive a run (headless or in the window).
//
//   # a comment
//   at 1.5            later lines happen at 1.5 s of game time (times never go back)
//   tap 320 500       a touch down and up at a design point (id 0)
//   tap yes.png       the same at the centre of the topmost visible node showing the picture
//   down 1 100 200    finger 1 goes down / moves / lifts at a design point
//   move 1 120 200
//   up 1 120 200
//   shot title        a screenshot NAME.png (letters, digits, '_', '-', '.')
//   key Right         a key pressed and released next frame (SDL key names; "Keypad Enter" too)
//   keydown Right     a key goes down / up
//   keyup Right
//   quit
//   at 2 tap 100 100  `at` and a command may share a line
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;
class KeyInput;

struct ReplayEvent {
    enum class Kind { Tap, TapPicture, Down, Move, Up, Shot, Quit, Key, KeyDown, KeyUp };
    Kind kind = Kind::Quit;
    double at = 0;
    int id = 0;
    float x = 0, y = 0;
    std::string name;  // picture, shot or key name
    int line = 0;
};

// Parses a whole script; on a bad line returns nullopt and *error names the line.
std::optional<std::vector<ReplayEvent>> parse_replay(std::string_view text, std::string* error = nullptr);
std::optional<std::vector<ReplayEvent>> load_replay(const std::string& path, std::string* error = nullptr);

// Plays a script against the director, frame by frame: call before each frame with the game
// time reached so far. A tap lifts its finger, and a `key` its key, one frame after it went down.
// Key lines go to `keys`; without one they fail.
class ReplayPlayer {
public:
    ReplayPlayer(std::vector<ReplayEvent> events, std::string shots_dir, KeyInput* keys = nullptr);
    // Runs every event due at `now`. False on a failure (see error()).
    bool before_frame(double now, Canvas& canvas);
    bool finished() const;      // every event ran (and no tap is still held)
    bool quit() const { return quit_; }
    const std::string& error() const { return error_; }
    const std::vector<std::string>& shots_written() const { return shots_; }

private:
    std::vector<ReplayEvent> events_;
    std::size_t next_ = 0;
    std::string dir_;
    bool quit_ = false;
    KeyInput* keys_;
    bool lift_pending_ = false;
    float lift_x_ = 0, lift_y_ = 0;
    std::string key_pending_;  // a `key` released next frame
    std::string error_;
    std::vector<std::string> shots_;
};

}  // namespace engine
