/*
 * Drives the HTTP client against a loopback server and checks what reaches the caller. Requests
 * finish on a worker, but their callbacks wait until net_poll() runs, so a test must either poll
 * in a loop or wait for idle and then poll. The client is shared by the whole process, which is
 * why the fixture shuts it down after each test. The last test uses a child process instead, to
 * see how a fork of a running client exits.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/files.hpp"
#include "engine/net.hpp"
#include "support/child.hpp"
#include "support/http_server.hpp"

namespace {

using engine::HttpResponse;

// Polls like the director would, once a "frame", until the response arrives (bounded).
std::optional<HttpResponse> fetch(const std::string& url, engine::HttpOptions opts = {}) {
    // Gives up after 2000 rounds of 5 ms, about 10 seconds, and returns an empty optional, so
    // callers assert on the result before they read it. A failed transfer still fills it, with
    // status 0 and an error.
    std::optional<HttpResponse> got;
    engine::http_get(url, [&](const HttpResponse& r) { got = r; }, opts);
    for (int i = 0; i < 2000 && !got; ++i) {
        engine::net_poll();
        if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return got;
}

class NetTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the client stops while the server object
    // still exists.
    void TearDown() override { engine::net_shutdown(); }
    testsupport::LoopbackHttpServer server;
};

TEST_F(NetTest, DeliversStatusAndExactBodyBytes) {
    // The explicit length of 12 keeps the bytes after the embedded NUL; built from the bare
    // literal, the string would end after "PK".
    std::string bytes("PK\0\x01\xff\r\n tail", 12);
    server.serve_bytes("/voice1.zip", bytes);
    server.serve_bytes("/missing", "gone", 404);

    auto ok = fetch(server.url("/voice1.zip"));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->ok());
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(std::string(ok->body.begin(), ok->body.end()), bytes);
    EXPECT_TRUE(ok->error.empty());

    server.serve_folder(RIL_FIXTURES);
    auto file = fetch(server.url("/voice_tiny.zip"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->status, 200);
    EXPECT_EQ(file->body, engine::read_file(std::string(RIL_FIXTURES) + "/voice_tiny.zip"));

    auto nf = fetch(server.url("/missing"));
    ASSERT_TRUE(nf);
    EXPECT_FALSE(nf->ok());
    EXPECT_EQ(nf->status, 404);
    EXPECT_EQ(nf->text(), "gone");
}

TEST_F(NetTest, FailuresComeBackAsStatusZeroWithAnErrorAndNoBody) {
    testsupport::HttpRoute truncated;
    truncated.body = std::string(5000, 'x');
    // The connection delivers 1000 of the 5000 bytes. The client must report that as a failure and
    // hand over none of the partial body.
    truncated.truncate_after = 1000;
    server.route("/half", truncated);
    testsupport::HttpRoute slow;
    slow.body = "1";
    // Five seconds is longer than either limit used with this route below, 0.3 in one case and a
    // span of 1 in the other, so the client gives up before the answer comes.
    slow.delay_seconds = 5;
    server.route("/slow", slow);
    testsupport::HttpRoute hangup;
    hangup.hang_up = true;
    server.route("/hangup", hangup);

    struct Case {
        const char* what;
        std::string url;
        engine::HttpOptions opts;
    };
    const Case cases[] = {
        {"truncated body", server.url("/half"), {}},
        {"time-out", server.url("/slow"), {2.0, 0.3, 0, 0}},
        {"stalled", server.url("/slow"), {2.0, 0, 100, 1}},
        {"no answer", server.url("/hangup"), {}},
        {"not http", "file:///etc/passwd", {}},
    };
    for (const auto& c : cases) {
        auto r = fetch(c.url, c.opts);
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->status, 0) << c.what;
        EXPECT_FALSE(r->ok()) << c.what;
        EXPECT_FALSE(r->error.empty()) << c.what;
        EXPECT_TRUE(r->body.empty()) << c.what;
    }
}

TEST_F(NetTest, ServerGoneIsAnError) {
    // The address is taken while the server still runs; the request then goes to a port where it
    // no longer listens.
    std::string url = server.url("/version3.txt");
    server.stop();
    auto r = fetch(url, {2.0, 5.0, 0, 0});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 0);
    EXPECT_FALSE(r->error.empty());
}

// A slow link is not a failure: only a stall below the low-speed limit ends a transfer.
TEST_F(NetTest, ASlowButSteadyTransferOutlastsTheLowSpeedSpan) {
    testsupport::HttpRoute slow;
    slow.body = std::string(20000, 'v');
    // 20000 bytes over 2.5 seconds is about 8000 a second, far above the limit of 100, while the
    // transfer lasts longer than the 1 second span.
    slow.trickle_seconds = 2.5;
    server.route("/voice.zip", slow);
    engine::HttpOptions opts;
    opts.low_speed_bytes = 100;
    opts.low_speed_seconds = 1;
    auto r = fetch(server.url("/voice.zip"), opts);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ok()) << r->error;
    EXPECT_EQ(r->body.size(), 20000u);
}

TEST_F(NetTest, WaitIdleReturnsOnceTheRequestHasEnded) {
    testsupport::HttpRoute late;
    late.body = "late";
    late.held = true;
    server.route("/late", late);
    std::optional<HttpResponse> got;
    engine::http_get(server.url("/late"), [&](const HttpResponse& r) { got = r; });
    // Makes sure the request is in flight and held by the server, so the short wait below fails
    // because of unfinished work and not because of timing.
    ASSERT_TRUE(server.wait_for_request("/late"));
    EXPECT_FALSE(engine::net_wait_idle(0.01));
    server.release("/late");
    EXPECT_TRUE(engine::net_wait_idle(10));
    EXPECT_FALSE(got);  // answers still come only through net_poll()
    engine::net_poll();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->text(), "late");
    // With nothing left in flight, even a wait of zero reports success.
    EXPECT_TRUE(engine::net_wait_idle(0));
}

TEST_F(NetTest, CallbacksRunOnlyInsidePollOnThePollingThread) {
    server.serve_bytes("/a", "A");
    server.serve_bytes("/b", "B");
    std::vector<std::string> order;
    std::vector<std::thread::id> threads;
    auto record = [&](const HttpResponse& r) {
        order.push_back(r.text());
        threads.push_back(std::this_thread::get_id());
    };
    engine::http_get(server.url("/a"), record);
    engine::http_get(server.url("/b"), record);
    // A request counts as pending until its callback has run, so the count falls to 0 only after
    // the polling below.
    EXPECT_EQ(engine::net_pending(), 2);
    // Let both transfers finish on the worker without polling: nothing may be delivered yet.
    ASSERT_TRUE(engine::net_wait_idle(10));
    EXPECT_TRUE(order.empty());
    for (int i = 0; i < 2000 && order.size() < 2; ++i) {
        engine::net_poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Both answers were ready before the first poll, and they are delivered in the order of the
    // requests.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(engine::net_pending(), 0);
}

TEST_F(NetTest, ShutdownDropsUndeliveredResponsesAndTheClientStillWorksAfter) {
    testsupport::HttpRoute slow;
    slow.body = "late";
    // A shutdown that waited for this answer would take about 5 seconds and miss the 3 second
    // bound below.
    slow.delay_seconds = 5;
    server.route("/slow", slow);
    bool called = false;
    engine::http_get(server.url("/slow"), [&](const HttpResponse&) { called = true; });
    auto start = std::chrono::steady_clock::now();
    engine::net_shutdown();  // must not wait for the slow answer
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    engine::net_poll();
    EXPECT_FALSE(called);
    EXPECT_EQ(engine::net_pending(), 0);

    server.serve_bytes("/again", "1");
    // No call restarts the client: the next request after a shutdown is enough to bring it back.
    auto r = fetch(server.url("/again"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(), "1");
}

// A process forked from one whose network worker waits (a message box's, on X11) has no worker,
// yet ends when it leaves through exit() and its destructors.
TEST(NetExit, AForkedProcessWithoutTheWorkerEndsThroughItsDestructors) {
    testsupport::Child game([](int) {
        // The request is there to get the worker running, so any answer will do, even a failed
        // connection. Exit code 2 means that no answer came and the fork was never tried, which
        // keeps that case apart from a hang in exit.
        bool answered = false;
        engine::http_get("http://127.0.0.1:1/", [&](const HttpResponse&) { answered = true; });
        for (int i = 0; i < 2000 && !answered; ++i) {
            engine::net_poll();
            if (!answered) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!answered) return 2;
        // The worker now waits for the next request.
        return testsupport::forked_exit_ends(10) ? 0 : 1;
    });
    EXPECT_EQ(game.exit_code_within(30), 0) << "1: the forked process hung in exit";
}

}  // namespace
