#pragma once
// The save as every program that writes one takes it (the game, the story route player).
#include <memory>
#include <string>

#include "engine/platform.hpp"
#include "engine/store.hpp"

namespace ril::host {

struct OpenedSave {
    std::unique_ptr<engine::Store> store;  // null: no save could be opened
    std::string said;                      // for stderr: why not, or what opening it took
    engine::Alert alert;                   // without a store: the player's notice
};

// Opens "ril.sqlite" in `folder` (ending in '/'). From here on a write past the file-size limit
// fails as one to a full disk does, where the limit's signal would end the program unsaid, and
// the first flush that cannot be written is told once as the game's alert, in its language.
// A save that cannot be opened is told by its cause (another game holds it, the file or the
// folder may not be written), in the system's language.
OpenedSave open_save(const std::string& folder);

}  // namespace ril::host
