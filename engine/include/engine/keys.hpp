#pragma once
// Keys reach the game through the host: a key (by its SDL name: "Right", "Return", "Escape" ...)
// goes down or up, and the host turns it into the taps and holds the screens already understand.
// The window and the replays feed the same receiver, so what a key does is tested headless.
#include <string>

namespace engine {

class KeyInput {
public:
    virtual ~KeyInput() = default;
    virtual void key(const std::string& name, bool down) = 0;
    // Before every game frame (a held key may have to press again on a new scene).
    virtual void before_frame() {}
    // Game frames per shown frame while a fast-forward key is held; 1 otherwise.
    virtual int speed() const { return 1; }
};

}  // namespace engine
