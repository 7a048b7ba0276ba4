#pragma once
// The desktop's keys and gamepad as the phone's taps: one table of keys and the buttons on screen
// they press (the first of a row's pictures that is visible), plus the host's own keys.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/keys.hpp"
#include "engine/node.hpp"

namespace ril::host {

enum class KeyRole {
    Pad,         // holds the on-screen pad's arrow while held; the arrows share one finger
    Button,      // presses the button while held (a tap when pressed and released)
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

private:
    struct Held {
        const KeyBinding* binding;
        int count = 1;      // the keyboard and a gamepad may hold the same key
        engine::Vec2 at{};  // where its finger went down (Button)
        bool pressed = false;
    };
    void press_pad();
    void screenshot();

    std::ostream& out_;
    std::ostream& err_;
    std::function<void()> full_screen_;
    // Held keys in the order they went down, by name; the last arrow is the pad's.
    std::vector<std::pair<std::string, Held>> held_;
    bool pad_down_ = false;
    engine::Vec2 pad_at_{};
    const void* pad_failed_scene_ = nullptr;
};

}  // namespace ril::host
