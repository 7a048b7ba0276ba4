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

struct HttpOptions {
    double connect_timeout = 10.0;  // seconds
    double total_timeout = 120.0;   // seconds, whole transfer
};

// Queues a GET; `done` runs later inside net_poll(). Only http:// and https:// are fetched;
// anything else completes with status 0 and an error.
void http_get(const std::string& url, std::function<void(const HttpResponse&)> done, HttpOptions opts = {});

// Runs the call-backs of the finished requests on the calling thread.
void net_poll();
// Requests queued or running plus finished ones not yet delivered.
int net_pending();
// Stops the worker; requests not yet delivered are dropped without their call-backs.
void net_shutdown();

}  // namespace engine
