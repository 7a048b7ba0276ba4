/*
 * Opens the save's store and tells a failure twice: as text in `said` for stderr and as an alert
 * for the player. Before opening, it changes how the whole process meets a write past the
 * file-size limit and registers the listener for later failed writes. When no store comes back,
 * the cause is sought from the most specific to the least, and the first match decides both texts.
 */
#include "app/save.hpp"

#include <signal.h>

#include <filesystem>

#include "app/host_platform.hpp"

namespace ril::host {

OpenedSave open_save(const std::string& folder, bool to_read) {
    ::signal(SIGXFSZ, SIG_IGN);
    // `folder` is captured by value because the listener runs long after this call has returned.
    // It takes the language from the game's store, while the alerts below use the system's, as no
    // opened save is at hand there to ask.
    engine::set_store_failure_listener([folder](const std::string&) {
        SaveTrouble t;
        if (folder_unwritable(folder)) t = {SaveTrouble::Folder, folder};
        auto a = save_failure_alert(engine::store().get_int("english") != 0, t);
        engine::show_alert(a.title, a.message);
    });
    const std::string path = folder + "ril.sqlite";
    OpenedSave s;
    engine::StoreFault fault = engine::StoreFault::None;
    s.store = engine::open_sqlite_store(path, &s.said, &fault, to_read, &s.kept_as);
    if (s.store) {
        // A store and an alert can come back together, so test `store`, not `alert`, to see
        // whether opening worked.
        if (!s.kept_as.empty()) s.alert = set_aside_alert(system_language_english(), s.kept_as);
        return s;
    }
    SaveTrouble t;
    std::error_code ec;
    // The overload with `ec` doesn't throw; a path that can't be looked at counts as no folder and
    // falls through to the fault.
    if (std::filesystem::is_directory(path, ec)) {
        t = {SaveTrouble::PathIsFolder, path};
        s.said = "the save " + path + " is a folder, not a file";
    } else if (fault == engine::StoreFault::InUse) {
        t = {SaveTrouble::InUse, path};
        s.said = "the save " + path + " is in use by another running game";
    } else if (fault == engine::StoreFault::Unwritable && folder_unwritable(folder) && !folder_unwritable(path)) {
        // The folder is the cause: SQLite sees its file as read-only when it may not make a journal.
        t = {SaveTrouble::Folder, folder};
        s.said = "the folder " + folder + " of the save cannot be written";
    } else if (fault == engine::StoreFault::Unwritable) {
        t = {SaveTrouble::File, path};
        s.said = "the save file " + path + " cannot be written";
    } else {
        // The store's own words are kept if it gave any; an unwritable folder is added to them as
        // the likely cause.
        if (s.said.empty()) s.said = "cannot open the store " + path;
        if (folder_unwritable(folder)) {
            t = {SaveTrouble::Folder, folder};
            s.said += " (the folder " + folder + " cannot be written)";
        }
    }
    s.alert = save_failure_alert(system_language_english(), t);
    return s;
}

}  // namespace ril::host
