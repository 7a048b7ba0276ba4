#pragma once
// What the game asks of the phone: the browser, alerts and the location. By default these are
// recorded (tests read them back); a host installs a PlatformHandler for real behaviour.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class PlatformHandler {
public:
    virtual ~PlatformHandler() = default;
    // Called only with addresses that passed the http/https check.
    virtual void open_url(const std::string& url) = 0;
    virtual void show_alert(const std::string& title, const std::string& message) = 0;
};
// Null removes the handler (recording only).
void set_platform_handler(std::unique_ptr<PlatformHandler> handler);
// The desktop host's handler (app/) opens addresses with launch_browser.
// Starts `program URL` as its own process (an argument vector, no shell) and reaps it; false when
// it cannot be started.
bool launch_browser(const std::string& program, const std::string& url);

// Opens an http:// or https:// address in the browser; false (nothing opened) for anything else.
bool open_url(const std::string& url);
void show_alert(const std::string& title, const std::string& message);

// Location: start a fix; latitude and longitude are 0 until a fix is known; reset clears it.
// On the desktop the fix comes from the settings "gps_latitude"/"gps_longitude" when set, or from
// set_fake_location().
void location_start();
double location_latitude();
double location_longitude();
void location_reset();

struct Alert {
    std::string title;
    std::string message;
};
const std::vector<std::string>& opened_urls();
const std::vector<Alert>& alerts();
void clear_platform_records();
// The next fix is known `frames_until_fix` calls of location_tick() after location_start()
// (0: at once). Overrides the settings until clear_platform_records().
void set_fake_location(double lat, double lon, int frames_until_fix = 0);
// Advances a pending fake fix by one frame (the director may call it; tests do).
void location_tick();

}  // namespace engine
