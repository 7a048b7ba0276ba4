#pragma once
// HTTP GET on a worker thread. Finished responses are handed back on the thread that calls
// net_poll() (the director, once a frame), never on the worker.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
    int status = 0;                  // HTTP status; 0 when no response arrived
    std::vector<std::uint8_t> body;  // the body bytes (whatever arrived, for a failed transfer)
    std::string error;               // why the transfer failed; empty on success
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
    std::string text() const { return std::string(body.begin(), body.end()); }
};

// A large download on a slow link may take minutes, so by default a transfer only fails when it
// stalls: fewer than low_speed_bytes a second for low_speed_seconds.
struct HttpOptions {
    double connect_timeout = 10.0;  // seconds
    double total_timeout = 0;       // seconds, whole transfer; 0: none
    long low_speed_bytes = 100;     // bytes a second; 0: no stall check
    long low_speed_seconds = 30;    // whole seconds
};

// Queues a GET; `done` runs later inside net_poll(). Only http:// and https:// are fetched;
// anything else completes with status 0 and an error.
void http_get(const std::string& url, std::function<void(const HttpResponse&)> done, HttpOptions opts = {});

// Runs the call-backs of the finished requests on the calling thread.
void net_poll();
// Requests queued or running plus finished ones not yet delivered.
int net_pending();
// Blocks until no request is queued or running (their answers wait for net_poll()), at most
// `max_seconds`; true when none is left. Each request ends by its own time-outs.
bool net_wait_idle(double max_seconds);
// Stops the worker; requests not yet delivered are dropped without their call-backs.
void net_shutdown();

}  // namespace engine
