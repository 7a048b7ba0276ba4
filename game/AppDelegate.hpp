#pragma once
// The game's start-up hooks, called by the host: launch, background and foreground.
#include <memory>

#include "engine/application.hpp"

namespace ril {

class AppDelegate : public engine::AppDelegate {
public:
    // Flushes the store and runs the title as the first scene (or the scene the host was asked
    // to start with), with no transition.
    bool did_finish_launching() override;
    // Only the frame loop stops and restarts: nothing is paused or written.
    void did_enter_background() override;
    void will_enter_foreground() override;
};

std::unique_ptr<engine::AppDelegate> make_app_delegate();
// Registers the factory of every built scene class (the launch does it first).
void register_scenes();

}  // namespace ril
