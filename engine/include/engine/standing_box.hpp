#pragma once
// A message box blocks the game's loop until it is answered, so the loop cannot read the quit
// event a SIGTERM (or SIGINT) is turned into. While one of these lives those signals end the
// process at once, as they would any program (the save holds its last whole commit at every
// moment). A process the same thread forks meanwhile (the box's own, on X11) ends when the game
// ends, by whatever path, and one that ends through exit() leaves before the destructors of this
// process's statics, which belong to threads it does not have.
#include <signal.h>

namespace engine {

class StandingBox {
public:
    StandingBox();
    ~StandingBox();
    StandingBox(const StandingBox&) = delete;
    StandingBox& operator=(const StandingBox&) = delete;

private:
    struct sigaction term_{}, int_{};
};

}  // namespace engine
