#pragma once
// How the save files are opened, for the tests: a save opened as one the process may not write
// shows that refusal even where file modes bind nobody (the superuser).

namespace engine {

// While on, every save is opened read-only.
void open_saves_read_only(bool on);

}  // namespace engine
