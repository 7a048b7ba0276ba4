// HTTP GET on libcurl, one worker thread. Requests run in order; their call-backs run only inside
// net_poll() on the caller's thread, so game code never sees the worker.
#include "engine/net.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/log.hpp"

namespace engine {

namespace {

using Callback = std::function<void(const HttpResponse&)>;

struct Request {
    std::string url;
    Callback done;
    HttpOptions opts;
};

// A result waiting for poll() to hand it to its call-back.
struct Finished {
    Callback done;
    HttpResponse response;
};

bool is_http_url(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

long to_ms(double seconds) {
    // Written as a negation so that NaN ends here too, along with zero and negative times.
    if (!(seconds > 0)) return 0;  // 0: curl's default / no limit
    double ms = seconds * 1000.0;
    // A tiny limit is raised to 1 ms because 0 would lift it: 0.0004 s gives 1, and 1.5 s gives
    // 1500. The upper cap fits a 32-bit long.
    return ms > 2e9 ? 2000000000L : static_cast<long>(ms < 1 ? 1 : ms);
}

// A request goes from queue_ through fetch(), with busy_ set, to finished_, and poll() then runs
// its call-back. mutex_ guards both queues, busy_ and worker_; stop_ is atomic because a running
// transfer reads it without the lock.
class Net {
public:
    void get(const std::string& url, Callback done, HttpOptions opts) {
        std::lock_guard lock(mutex_);
        if (!is_http_url(url)) {
            HttpResponse r;
            r.error = "not an http(s) address: " + url;
            // A bad address is answered through finished_ like any other result, so its call-back
            // also waits for poll() and never runs inside get().
            finished_.push_back({std::move(done), std::move(r)});
            return;
        }
        queue_.push_back({url, std::move(done), opts});
        // The worker starts with the first request, and again after a shutdown, which leaves
        // worker_ empty.
        if (!worker_.joinable()) {
            stop_ = false;
            worker_ = std::thread([this] { run(); });
        }
        wake_.notify_one();
    }

    void poll() {
        std::deque<Finished> ready;
        {
            std::lock_guard lock(mutex_);
            // Takes the results out under the lock and runs them without it; a call-back that
            // calls get() would otherwise block on the mutex its own thread holds.
            ready.swap(finished_);
        }
        // A call-back may queue a new request or poll again; it sees a consistent state.
        for (auto& f : ready) {
            if (f.done) f.done(f.response);
        }
    }

    // Counts results not yet handed out by poll(), so it can be above zero when wait_idle() has
    // already returned true.
    int pending() {
        std::lock_guard lock(mutex_);
        return static_cast<int>(queue_.size() + finished_.size()) + (busy_ ? 1 : 0);
    }

    // Waits for the transfers, not for the call-backs: poll() must still run afterwards. False
    // means time ran out; zero or a negative time just tests the state.
    bool wait_idle(double max_seconds) {
        std::unique_lock lock(mutex_);
        auto idle = [this] { return queue_.empty() && !busy_; };
        return idle_.wait_for(lock, std::chrono::duration<double>(std::max(0.0, max_seconds)), idle);
    }

    void shutdown() {
        std::thread t;
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            queue_.clear();
            // The thread is moved out under the lock but joined without it, because the worker
            // needs the mutex to finish its current request.
            t = std::move(worker_);
        }
        wake_.notify_all();
        if (t.joinable()) t.join();
        std::lock_guard lock(mutex_);
        // Results not yet polled are dropped here, and their call-backs never run.
        finished_.clear();
        busy_ = false;
        idle_.notify_all();
    }

private:
    static std::size_t on_body(char* data, std::size_t size, std::size_t n, void* user) {
        auto* body = static_cast<std::vector<std::uint8_t>*>(user);
        body->insert(body->end(), data, data + size * n);
        // curl treats any other count as a write error and ends the transfer.
        return size * n;
    }

    static int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Net*>(user)->stop_.load() ? 1 : 0;  // non-zero aborts the transfer
    }

    HttpResponse fetch(const Request& req) {
        HttpResponse r;
        CURL* curl = curl_easy_init();
        if (!curl) {
            r.error = "cannot start a transfer";
            return r;
        }
        char errbuf[CURL_ERROR_SIZE] = {0};
        curl_easy_setopt(curl, CURLOPT_URL, req.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // The check in get() sees the first address only; this holds redirects to the same two
        // protocols.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        // Keeps curl from using signals for its timeouts, which is needed off the main thread.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, to_ms(req.opts.connect_timeout));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, to_ms(req.opts.total_timeout));
        // Gives up on a transfer that stays below this speed for this long; both values must be
        // positive to take effect.
        if (req.opts.low_speed_bytes > 0 && req.opts.low_speed_seconds > 0) {
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, req.opts.low_speed_bytes);
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, req.opts.low_speed_seconds);
        }
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Net::on_body);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r.body);
        // curl leaves progress calls off by default, and without them shutdown() could not
        // interrupt a transfer.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Net::on_progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
        CURLcode rc = curl_easy_perform(curl);
        // An HTTP error is still a completed transfer: a 404 arrives with status 404, its body and
        // no error text. Status 0 with an error text means the transfer itself failed.
        if (rc == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
            r.status = static_cast<int>(status);
        } else {
            // A failed transfer gives nothing half-received to the game.
            r.status = 0;
            r.body.clear();
            r.error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
            log("GET %s failed: %s", req.url.c_str(), r.error.c_str());
        }
        curl_easy_cleanup(curl);
        return r;
    }

    void run() {
        // run() starts anew after a shutdown, but curl's global set-up must happen once per
        // process.
        static std::once_flag init;
        std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        for (;;) {
            Request req;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
                if (stop_) return;
                req = std::move(queue_.front());
                queue_.pop_front();
                // Set under the same lock that takes the request off the queue, so wait_idle()
                // never finds an empty queue and an idle worker while a request is in hand.
                busy_ = true;
            }
            // Runs without the lock, so get(), poll() and pending() do not wait for the network.
            HttpResponse r = fetch(req);
            std::lock_guard lock(mutex_);
            busy_ = false;
            if (!stop_) finished_.push_back({std::move(req.done), std::move(r)});
            idle_.notify_all();
            if (stop_) return;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;  // a request ended
    std::deque<Request> queue_;
    std::deque<Finished> finished_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    bool busy_ = false;
};

// Never destroyed: a process may end while the worker waits, or (forked) without the worker at
// all, and a destructor would wait on it for ever. net_shutdown() ends the worker in good order.
Net& net() {
    static Net& n = *new Net;
    return n;
}

}  // namespace

void http_get(const std::string& url, std::function<void(const HttpResponse&)> done, HttpOptions opts) {
    net().get(url, std::move(done), opts);
}
void net_poll() { net().poll(); }
int net_pending() { return net().pending(); }
bool net_wait_idle(double max_seconds) { return net().wait_idle(max_seconds); }
void net_shutdown() { net().shutdown(); }

}  // namespace engine
