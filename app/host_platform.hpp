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

// What keeps the game from saving, as far as it can tell: without a better cause, space.
struct SaveTrouble {
    enum Cause { Space, Folder, File, InUse, PathIsFolder } cause = Space;
    std::string where;  // the folder or the file named (Folder, File)
};

// The notice for a save that can no longer be written, in the game's language.
engine::Alert save_failure_alert(bool english, const SaveTrouble& trouble = {});
// The notice for a save that was not a store, moved to `kept_as` and started afresh.
engine::Alert set_aside_alert(bool english, const std::string& kept_as);
// True when this process may not write in `folder` (read-only, or not its user's).
bool folder_unwritable(const std::string& folder);
// Before the save is open the game's language is unknown: Japanese when the system's locale is,
// otherwise English.
bool system_language_english();

}  // namespace ril::host
