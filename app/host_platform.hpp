#pragma once
// What the game asks of the phone, on the desktop: alerts and web pages reach the player.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/platform.hpp"

namespace ril::host {

// Shows an alert in the window; false when it cannot.
using AlertBox = std::function<bool(const std::string& title, const std::string& message)>;

// Every alert and address is printed on `out` ("alert TITLE: MESSAGE", "open URL"). With a window
// an alert also shows in `box` and an address opens in `browser`; headless runs only print.
std::unique_ptr<engine::PlatformHandler> make_host_platform(std::ostream& out, bool windowed, AlertBox box = {},
                                                            std::string browser = "xdg-open");

// The notice for a save that can no longer be written, in the game's language. A data folder
// the game may not write in is named (`unwritable_folder`); otherwise the likely cause is space.
engine::Alert save_failure_alert(bool english, const std::string& unwritable_folder = {});
// True when this process may not write in `folder` (read-only, or not its user's).
bool folder_unwritable(const std::string& folder);
// Before the save is open the game's language is unknown: Japanese when the system's locale is,
// otherwise English.
bool system_language_english();

}  // namespace ril::host
