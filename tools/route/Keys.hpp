#pragma once
// The route's touches played as a keyboard player's presses, through the host's key map: a finger
// on the pad's arrow is that arrow key held, a tap on a button is the focus moved onto it (arrows
// where the pad does not show, Tab where it does) and Enter, and a tap elsewhere is Enter, which
// goes on as such a tap does. No touch reaches the game from here but the key map's own.
#include <sstream>
#include <string>

#include "app/keys.hpp"
#include "engine/menu.hpp"

namespace ril::route {

class KeyPlayer {
public:
    KeyPlayer() : keys_(sink_, sink_) {}

    void press(engine::Vec2 p);
    void move(engine::Vec2 p);
    void release();
    // Before every frame, as the host does.
    void before_frame() { keys_.before_frame(); }

    // The first touch that keys could not play ("" while there is none).
    const std::string& error() const { return error_; }

private:
    void tap_key(const std::string& name);
    void down(const std::string& name);
    // Puts the focus on `item`; false when the keys cannot reach it.
    bool reach(const engine::MenuItemImage* item);
    void problem(const std::string& what);

    std::ostringstream sink_;
    host::KeyMap keys_;
    std::string held_;  // the key down now, or ""
    std::string error_;
};

}  // namespace ril::route
