#pragma once
// The game's start-up hook. The host makes the delegate (ril::make_app_delegate) and calls it.
namespace engine {

class AppDelegate {
public:
    virtual ~AppDelegate() = default;
    // Sets up the first scene (Director::run_scene). False aborts the start.
    virtual bool did_finish_launching() = 0;
    // The app went to the background: the frame loop stops.
    virtual void did_enter_background();
    // The app came back: the frame loop restarts.
    virtual void will_enter_foreground();
};

}  // namespace engine
