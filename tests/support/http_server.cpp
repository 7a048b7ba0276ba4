/*
 * Answers HTTP requests on a loopback port from a table of routes or a folder, and can delay,
 * hold, cut short or slow an answer. The constructor binds the port and starts an acceptor thread,
 * which gives each connection a thread running handle(). Routes, request log, released paths and
 * open descriptors are shared under one mutex, with one condition variable for the waits. An
 * answer is chosen under the lock but sent without it, so a slow one does not hold up the others.
 */
#include "support/http_server.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace {

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        // The status line needs some text for other codes too: 418 goes out as "418 Status".
        default: return "Status";
    }
}

// Loops because send may take only part of the bytes. MSG_NOSIGNAL turns a client that has hung up
// into a false result, where SIGPIPE would end the whole test process.
bool send_all(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::send(fd, p, n, MSG_NOSIGNAL);
        if (w <= 0) return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listen_fd_ < 0) throw std::runtime_error("socket failed");
    int one = 1;
    ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one.
    addr.sin_port = 0;
    if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_fd_, 64) != 0) {
        ::close(listen_fd_);
        // The destructor does not run when the constructor throws, so the socket is closed by hand
        // first.
        throw std::runtime_error("bind/listen on 127.0.0.1 failed");
    }
    socklen_t len = sizeof addr;
    ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, once the socket listens and port_ is set. Clients can connect from here on
    // even if the thread has not run yet, as the backlog queues them.
    acceptor_ = std::thread([this] { accept_loop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() { stop(); }

std::string LoopbackHttpServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackHttpServer::route(const std::string& path, HttpRoute r) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(r);
}

void LoopbackHttpServer::serve_bytes(const std::string& path, std::string body, int status) {
    HttpRoute r;
    r.status = status;
    r.body = std::move(body);
    route(path, std::move(r));
}

void LoopbackHttpServer::serve_folder(const std::string& dir) {
    std::lock_guard lock(mutex_);
    folder_ = dir;
}

std::vector<std::string> LoopbackHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Only the first call does the work; a later one, such as the destructor's, returns at once. The
// acceptor is joined before its socket is closed and before connections_ is taken, so no thread
// can be added after the swap.
void LoopbackHttpServer::stop() {
    if (stopping_.exchange(true)) return;
    stop_cv_.notify_all();
    if (acceptor_.joinable()) acceptor_.join();
    ::close(listen_fd_);
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        for (int fd : open_fds_) ::shutdown(fd, SHUT_RDWR);  // wakes blocked reads
        // Moved out so the joins run without the mutex, which each handler needs to finish.
        threads.swap(connections_);
    }
    // stopping_ was set without the mutex, so a waiter may have tested it just before and slept
    // through the first notify. The mutex has been held since, so this one reaches it.
    stop_cv_.notify_all();
    for (auto& t : threads) t.join();
}

void LoopbackHttpServer::release(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        released_.insert(path);
    }
    stop_cv_.notify_all();
}

// Returns at once if the path was already asked for. Paths are logged without their query, so pass
// "/a" to match "/a?x=1".
bool LoopbackHttpServer::wait_for_request(const std::string& path, double seconds) {
    std::unique_lock lock(mutex_);
    return stop_cv_.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
        return std::find(requests_.begin(), requests_.end(), path) != requests_.end();
    });
}

// True when the full time has passed, false as soon as the server is stopping.
bool LoopbackHttpServer::wait_or_stop(double seconds) {
    std::unique_lock lock(mutex_);
    return !stop_cv_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_.load(); });
}

void LoopbackHttpServer::accept_loop() {
    while (!stopping_) {
        pollfd p{listen_fd_, POLLIN, 0};
        // The 50 ms limit lets the loop see stopping_ even when nobody connects.
        if (::poll(&p, 1, 50) <= 0) continue;
        int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        if (stopping_) {
            ::close(fd);
            break;
        }
        // Listed before its thread starts, and under the lock, so stop() can shut the socket down
        // to wake a blocked read.
        open_fds_.push_back(fd);
        connections_.emplace_back([this, fd] { handle(fd); });
    }
}

void LoopbackHttpServer::handle(int fd) {
    timeval tv{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string head;
    char buf[4096];
    // Reads up to the blank line that ends the headers. A closed connection, 5 seconds of silence
    // or 16384 bytes also end the loop, and whatever arrived is used.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        ssize_t r = ::recv(fd, buf, sizeof buf, 0);
        if (r <= 0) break;
        head.append(buf, static_cast<std::size_t>(r));
    }
    // Stays "/" when the request line holds no path, as when the client sent nothing.
    std::string path = "/";
    {
        std::istringstream line(head.substr(0, head.find("\r\n")));
        std::string method;
        line >> method >> path;
        if (auto q = path.find('?'); q != std::string::npos) path.resize(q);
    }
    HttpRoute r;
    bool found = false;
    std::string folder;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(path);
        stop_cv_.notify_all();  // wakes wait_for_request
        if (auto it = routes_.find(path); it != routes_.end()) {
            // Copied, so a later route() call cannot change this answer while it waits or is being
            // sent.
            r = it->second;
            found = true;
        }
        folder = folder_;
    }
    if (!found && !folder.empty() && path.find("..") == std::string::npos) {
        std::ifstream in(folder + path, std::ios::binary);
        struct stat st;
        // Opening a directory as a stream can succeed, so only regular files count as found.
        if (in && ::stat((folder + path).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            std::ostringstream ss;
            ss << in.rdbuf();
            r.body = ss.str();
            found = true;
        }
    }
    if (!found) {
        r.status = 404;
        r.body = "not found";
    }
    bool go_on = r.delay_seconds <= 0 || wait_or_stop(r.delay_seconds);
    if (go_on && r.held) {
        std::unique_lock lock(mutex_);
        // Released paths stay in the set, so a release made before the request lets it through
        // without waiting.
        stop_cv_.wait(lock, [&] { return stopping_.load() || released_.count(path) != 0; });
        go_on = !stopping_;
    }
    if (go_on && !r.hang_up) {
        std::string out = "HTTP/1.1 " + std::to_string(r.status) + " " + reason(r.status) +
                          "\r\nContent-Length: " + std::to_string(r.body.size()) +
                          "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
        std::size_t body_bytes = r.body.size();
        if (r.truncate_after >= 0) body_bytes = std::min(body_bytes, static_cast<std::size_t>(r.truncate_after));
        if (send_all(fd, out.data(), out.size())) {
            if (r.trickle_seconds > 0 && body_bytes > 0) {
                // Ten slices spread over trickle_seconds: a slow link, never a stalled one.
                std::size_t slice = (body_bytes + 9) / 10;
                for (std::size_t at = 0; at < body_bytes; at += slice) {
                    if (at > 0 && !wait_or_stop(r.trickle_seconds / 10)) break;
                    if (!send_all(fd, r.body.data() + at, std::min(slice, body_bytes - at))) break;
                }
            } else {
                send_all(fd, r.body.data(), body_bytes);
            }
        }
    }
    {
        std::lock_guard lock(mutex_);
        // Taken off the list before the close, since the system may give the same number to a new
        // descriptor and stop() would then shut down the wrong one.
        open_fds_.erase(std::remove(open_fds_.begin(), open_fds_.end(), fd), open_fds_.end());
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

}  // namespace testsupport
