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
    engine::Alert alert;                   // without a store, or with a fresh one: the player's notice
    std::string kept_as;                   // a save that was not a store: where it was moved
};

// Opens "ril.sqlite" in `folder` (ending in '/'). From here on a write past the file-size limit
// fails as one to a full disk does, where the limit's signal would end the program unsaid, and
// the first flush that cannot be written is told once as the game's alert, in its language.
// A save that cannot be opened is told by its cause (another game holds it, the file or the
// folder may not be written), in the system's language; so is a save set aside as damaged.
// `to_read`: opened only to be read (a look at it), so nothing of the file changes.
OpenedSave open_save(const std::string& folder, bool to_read = false);

}  // namespace ril::host
