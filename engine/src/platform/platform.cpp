/*
 * Connects the game to the browser, alert boxes and a location source, with all state held in one
 * PlatformState. open_url and show_alert record a request first and then pass it to the handler if
 * one is set, so requests can be read back without a handler. A location request begins with
 * location_start and ends when known turns true: at once from the settings, or after some
 * location_tick calls when a fake is set. Until then both coordinates read 0.
 */
#include "engine/platform.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/log.hpp"
#include "engine/settings.hpp"
#include "engine/store.hpp"

extern char** environ;

namespace engine {

namespace {

// The fake fields are set-up that location_reset keeps; the others are the progress of one
// request.
struct Location {
    bool fake = false;
    double fake_lat = 0, fake_lon = 0;
    int fake_frames = 0;

    bool started = false;
    int frames_left = 0;
    bool known = false;
    double lat = 0, lon = 0;
};

struct PlatformState {
    std::unique_ptr<PlatformHandler> handler;
    std::vector<std::string> urls;
    std::vector<Alert> alerts;
    Location loc;
};

PlatformState& state() {
    static PlatformState s;
    return s;
}

// Only s is lowered, so prefix must already be in lower case.
bool starts_with_nocase(const std::string& s, const char* prefix) {
    std::size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

// Only web addresses reach the browser: a scheme check plus no whitespace or control bytes, so
// nothing can smuggle a second argument or another scheme through the handler.
bool is_web_url(const std::string& url) {
    std::size_t rest;
    if (starts_with_nocase(url, "https://")) {
        rest = 8;
    } else if (starts_with_nocase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (url.size() <= rest || url[rest] == '/') return false;  // no host
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

// Gives a value only if the whole text is a number: "12.5" does, "12.5N" and an empty setting do
// not.
std::optional<double> setting_number(const char* name) {
    auto v = setting(name);
    if (!v || v->empty()) return std::nullopt;
    char* end = nullptr;
    double d = std::strtod(v->c_str(), &end);
    if (end == v->c_str() || *end != '\0') return std::nullopt;
    return d;
}

}  // namespace

// True means the process started, not that a page opened. No shell is involved, so the url arrives
// as one argument.
bool launch_browser(const std::string& program, const std::string& url) {
    if (!is_web_url(url)) return false;
    std::string prog = program;
    std::string arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ) != 0) {
        log("cannot start %s for %s", prog.c_str(), url.c_str());
        return false;
    }
    // waitpid blocks until the browser process ends, so it gets its own thread, which holds pid by
    // value because it outlives this call.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);  // reap it so no zombie stays behind
    }).detach();
    return true;
}

// Takes ownership and destroys the previous handler; null leaves just the recording.
void set_platform_handler(std::unique_ptr<PlatformHandler> handler) { state().handler = std::move(handler); }

bool open_url(const std::string& url) {
    if (!is_web_url(url)) {
        log("open_url refused: not an http(s) address: %s", url.c_str());
        return false;
    }
    auto& s = state();
    s.urls.push_back(url);
    if (s.handler) s.handler->open_url(url);
    return true;
}

void show_alert(const std::string& title, const std::string& message) {
    // The box waits on the player: what the action did before it goes to the save first.
    store().commit_open_batch();
    auto& s = state();
    s.alerts.push_back({title, message});
    if (s.handler) s.handler->show_alert(title, message);
}

void location_start() {
    auto& l = state().loc;
    // A found position stays until location_reset or clear_platform_records.
    if (l.known) return;
    l.started = true;
    if (l.fake) {
        l.frames_left = l.fake_frames;
        if (l.frames_left <= 0) {
            l.known = true;
            l.lat = l.fake_lat;
            l.lon = l.fake_lon;
        }
        return;
    }
    auto lat = setting_number("gps_latitude");
    auto lon = setting_number("gps_longitude");
    // Both settings are needed. Otherwise the request stays pending, and a later location_start or
    // set_fake_location can still complete it.
    if (lat && lon) {
        l.known = true;
        l.lat = *lat;
        l.lon = *lon;
    }
}

void location_tick() {
    auto& l = state().loc;
    if (!l.started || l.known || !l.fake) return;
    // With fake_frames 2, the first tick leaves 1 and the second reaches 0 and sets known.
    if (--l.frames_left <= 0) {
        l.known = true;
        l.lat = l.fake_lat;
        l.lon = l.fake_lon;
    }
}

double location_latitude() {
    const auto& l = state().loc;
    return l.known ? l.lat : 0.0;
}

double location_longitude() {
    const auto& l = state().loc;
    return l.known ? l.lon : 0.0;
}

void location_reset() {
    auto& l = state().loc;
    l.started = false;
    l.known = false;
    l.lat = l.lon = 0;
    l.frames_left = 0;
}

const std::vector<std::string>& opened_urls() { return state().urls; }
const std::vector<Alert>& alerts() { return state().alerts; }

// Unlike location_reset this also drops the fake, but the handler stays.
void clear_platform_records() {
    auto& s = state();
    s.urls.clear();
    s.alerts.clear();
    s.loc = Location{};
}

void set_fake_location(double lat, double lon, int frames_until_fix) {
    auto& l = state().loc;
    l.fake = true;
    l.fake_lat = lat;
    l.fake_lon = lon;
    l.fake_frames = frames_until_fix;
    if (l.started && !l.known) location_start();  // a pending fix now comes from the fake
}

}  // namespace engine
