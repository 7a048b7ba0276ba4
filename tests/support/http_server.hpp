#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: serves chosen bytes or a folder's files, with
// chosen status codes, delays and truncated bodies. One thread per connection; everything stops
// and joins in stop() / the destructor.
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testsupport {

struct HttpRoute {
    int status = 200;
    std::string body;
    double delay_seconds = 0;    // wait this long before answering
    long truncate_after = -1;    // send only this many body bytes, then close (Content-Length stays whole)
    bool hang_up = false;        // close the connection without answering
    double trickle_seconds = 0;  // send the body in slices spread over this long
    bool held = false;           // answer only once the test calls release(path)
};

class LoopbackHttpServer {
public:
    LoopbackHttpServer();  // listens on a free port at once
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" + path (path starts with '/').
    std::string url(std::string_view path) const;

    void route(const std::string& path, HttpRoute r);
    void serve_bytes(const std::string& path, std::string body, int status = 200);
    // Paths with no route are looked up as files in `dir` ("/a/b.zip" -> dir/a/b.zip); 404 otherwise.
    void serve_folder(const std::string& dir);

    // Lets the held answers of `path` go, now and for later requests.
    void release(const std::string& path);
    // Waits (at most `seconds`) until `path` has been asked for; false when it was not.
    bool wait_for_request(const std::string& path, double seconds = 10);

    // Closes the listener and every connection: later requests cannot connect.
    void stop();

    // Paths requested so far, in arrival order.
    std::vector<std::string> requests() const;

private:
    void accept_loop();
    void handle(int fd);
    bool wait_or_stop(double seconds);

    int listen_fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::condition_variable stop_cv_;
    std::map<std::string, HttpRoute> routes_;
    std::string folder_;
    std::vector<std::string> requests_;
    std::set<std::string> released_;
    std::vector<std::thread> connections_;
    std::vector<int> open_fds_;
};

}  // namespace testsupport
