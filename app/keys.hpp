#pragma once
// The desktop's keys and gamepad as the phone's taps: one table of keys and the buttons on screen
// they press (the first of a row's pictures that is visible), plus the host's own keys. Where the
// pad does not show, the arrows move a focus over the tappable buttons; where it shows, Tab does.
// The first such key on a screen (a new set of buttons) shows the focus where it starts, and
// while it shows Enter taps the focused button and puts the focus away. Otherwise Enter presses
// its named buttons, and with none on screen taps the screen away from every button, as a finger
// that goes on.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/focus.hpp"
#include "engine/keys.hpp"
#include "engine/node.hpp"

namespace ril::host {

enum class KeyRole {
    Pad,         // holds the on-screen pad's arrow while held; the arrows share one finger
    Button,      // presses the button while held (a tap when pressed and released)
    Confirm,     // a Button that taps the focused button first, and the screen when none shows
    Focus,       // the focus to the next button in reading order (with Shift, the one before)
    Shift,
    Screenshot,  // a picture of the screen into the data folder
    FullScreen,
    Fast,        // game frames per shown frame while held
    Alt,         // Alt+Return is full screen, not a tap
};

struct KeyBinding {
    std::vector<std::string_view> keys;     // SDL key names, matched without regard to case
    KeyRole role;
    std::vector<std::string_view> buttons;  // pictures, the most pressing first
    int speed = 1;                          // for Fast
};

const std::vector<KeyBinding>& key_bindings();

class KeyMap final : public engine::KeyInput {
public:
    // `out`/`err` hear where a screenshot went; `full_screen` toggles the window (none headless).
    KeyMap(std::ostream& out, std::ostream& err, std::function<void()> full_screen = {});

    void key(const std::string& name, bool down) override;
    void before_frame() override;
    int speed() const override;
    // Where Enter's finger would go down now, if anywhere (a focused button, a named one, or the
    // screen away from them).
    bool enter_point(engine::Vec2& at);
    // Whether the focus shows: a focus key was pressed on the buttons shown now.
    bool focus_engaged() const;
    // Whether the arrows move the focus now (the pad does not show) or walk.
    bool arrows_walk() const { return pad_showing(); }

private:
    struct Held {
        const KeyBinding* binding;
        int count = 1;      // the keyboard and a gamepad may hold the same key
        engine::Vec2 at{};  // where its finger went down (Button)
        bool pressed = false;
    };
    void press_pad();
    void screenshot();
    bool pad_showing() const;
    void before_frame_focus();
    // Shows the focus where it starts, or moves it once it shows.
    void move_focus(engine::FocusMove m);
    // Where a confirming key's finger goes down, if anywhere.
    bool confirm_point(const KeyBinding& b, engine::Vec2& at);

    std::ostream& out_;
    std::ostream& err_;
    std::function<void()> full_screen_;
    // Held keys in the order they went down, by name; the last arrow is the pad's.
    std::vector<std::pair<std::string, Held>> held_;
    bool pad_down_ = false;
    engine::Vec2 pad_at_{};
    const void* pad_failed_scene_ = nullptr;
    std::vector<const void*> engaged_on_;  // the buttons shown when a focus key was last pressed
};

}  // namespace ril::host
