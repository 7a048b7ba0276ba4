// What reaches the player through the host: alerts, web pages, the network in headless replays.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/host_platform.hpp"
#include "engine/platform.hpp"
#include "game/core/voice_zip.hpp"
#include "support/host_run.hpp"
#include "support/http_server.hpp"
#include "support/small_disk.hpp"
#include "support/temp_dir.hpp"

namespace {

using testsupport::host;

std::string write_replay(const testsupport::TempDir& dir, const std::string& text) {
    std::string path = dir.file("run.replay");
    std::ofstream(path) << text;
    return path;
}

}  // namespace

TEST(HostPlatform, TheVoiceDownloadFailureAlertIsShownThroughTheHost) {
    testsupport::TempDir dir;
    std::string out, err;
    ASSERT_EQ(host({"--headless", "--data", dir.file("data"), "--set", "voice_archive_url=http://127.0.0.1:1/voice%d.zip",
                    "--replay", write_replay(dir, "at 7 quit\n")},
                   out, err),
              0)
        << err;
    EXPECT_NE(out.find("alert エラー: ダウンロードに失敗しました。\n"), std::string::npos) << out;
}

// The clock waits for the network: a replay that downloads ends with every archive unpacked, however
// slowly the server answers.
TEST(HostPlatform, AHeadlessReplayOfTheVoiceDownloadUnpacksEveryArchive) {
    testsupport::LoopbackHttpServer server;
    for (int n = 1; n <= 14; ++n) {
        testsupport::HttpRoute r;
        r.body = ril_test::voice_archive(n);
        if (n == 2) r.delay_seconds = 0.4;
        if (n == 9) r.trickle_seconds = 0.4;
        server.route("/voice" + std::to_string(n) + ".zip", r);
    }
    testsupport::TempDir dir;
    std::string data = dir.file("data");
    std::string out, err;
    // The download page shows six seconds in; one second after it every archive is there.
    ASSERT_EQ(host({"--headless", "--data", data, "--set", "voice_archive_url=" + server.url("/voice%d.zip"),
                    "--replay", write_replay(dir, "at 7 quit\n")},
                   out, err),
              0)
        << err;
    EXPECT_EQ(out.find("alert"), std::string::npos) << out;
    EXPECT_EQ(server.requests().size(), 14u);
    auto files = ril_test::files_in(data);
    for (int n = 1; n <= 14; ++n)
        for (int line = 1; line <= 2; ++line) {
            std::string name = "event" + std::to_string(n) + "_" + std::to_string(line) + ".mp3";
            EXPECT_TRUE(files.count(name)) << name;
        }
    ASSERT_EQ(host({"--data", data, "--print-store"}, out, err), 0) << err;
    EXPECT_NE(out.find("sound_data_version int 14\n"), std::string::npos) << out;
}

// With a window, an address goes to the browser as one argument (no shell) and an alert to the
// message box; headless runs print both and start nothing.
TEST(HostPlatform, TheHostHandlerPrintsAndWithAWindowOpensTheBrowserAndTheBox) {
    testsupport::TempDir dir;
    std::string browser = dir.file("browser");
    std::ofstream(browser) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$0.args\"; done\n";
    ::chmod(browser.c_str(), 0755);
    const std::string url = "https://example.invalid/shop?a=1&b=$(touch${IFS}pwned);x";
    const std::string args_file = browser + ".args";
    // What the browser wrote, once it has written something (at most 2 s).
    auto written = [](const std::string& file) {
        std::string got;
        for (int i = 0; i < 200 && got.empty(); ++i) {
            got = ril_test::read_bytes(file);
            if (got.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return got;
    };

    struct Case {
        bool windowed;
        bool opens;
    };
    for (Case c : {Case{false, false}, Case{true, true}}) {
        std::remove(args_file.c_str());
        std::ostringstream printed;
        std::vector<std::string> boxes;
        engine::set_platform_handler(ril::host::make_host_platform(
            printed, c.windowed,
            [&](const std::string& t, const std::string& m) {
                boxes.push_back(t + "|" + m);
                return true;
            },
            browser));
        EXPECT_TRUE(engine::open_url(url));
        EXPECT_FALSE(engine::open_url("file:///etc/passwd"));
        engine::show_alert("Update", "A new version is out.");
        engine::set_platform_handler(nullptr);
        EXPECT_EQ(printed.str(), "open " + url + "\nalert Update: A new version is out.\n");
        EXPECT_EQ(boxes.size(), c.windowed ? 1u : 0u);
        if (!c.opens) {
            // Nothing to wait for: open a marker windowed; it starts after anything the headless
            // run had started, so the file holds the marker alone unless that run opened the browser.
            std::ostringstream ignored;
            engine::set_platform_handler(ril::host::make_host_platform(
                ignored, true, [](const std::string&, const std::string&) { return true; }, browser));
            EXPECT_TRUE(engine::open_url("https://example.invalid/marker"));
            engine::set_platform_handler(nullptr);
            EXPECT_EQ(written(args_file), "https://example.invalid/marker\n");
        } else {
            EXPECT_EQ(written(args_file), url + "\n");
        }
        EXPECT_FALSE(std::filesystem::exists("pwned"));
    }
}

// A full disk: the save that cannot be written is said once, in the stored language.
TEST(HostPlatform, ASaveThatCannotBeWrittenIsToldInTheGamesLanguage) {
    for (bool english : {false, true}) {
        testsupport::TempDir dir;
        std::string out, err;
        ASSERT_EQ(host({"--data", dir.path(), "--put", std::string("english=") + (english ? "1" : "0"), "--print-store"},
                       out, err),
                  0);
        int rc;
        {
            testsupport::SmallDisk disk(256 * 1024);
            rc = host({"--data", dir.path(), "--put", "diary=" + std::string(400 * 1024, 'd'), "--print-store"}, out, err);
        }
        EXPECT_EQ(rc, 0);
        auto a = ril::host::save_failure_alert(english);
        EXPECT_NE(out.find("alert " + a.title + ": " + a.message + "\n"), std::string::npos) << out;
    }
    EXPECT_NE(ril::host::save_failure_alert(false).message, ril::host::save_failure_alert(true).message);
}

TEST(HostPlatform, AFolderGivenAsTheReplayIsRefused) {
    testsupport::TempDir dir;
    std::string out, err;
    EXPECT_EQ(host({"--headless", "--data", dir.file("data"), "--replay", dir.path()}, out, err), 2);
    EXPECT_NE(err.find("a folder, not a file"), std::string::npos) << err;
}

// A place whose map does not load falls back to the generated floor, and says so naming the file.
TEST(HostPlatform, AMapThatDoesNotLoadIsReportedByItsFileName) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.file("assets"));
    for (const char* name : {"map1_1.tmx", "map1_2.tmx", "map1_3.tmx"})
        std::ofstream(dir.file("assets/") + name) << R"(<map orientation="hexagonal" width="2" height="2"/>)";
    std::string out, err;
    ::testing::internal::CaptureStderr();
    int rc = host({"--headless", "--data", dir.file("data"), "--assets", dir.file("assets"), "--start", "Map1:0", "--put",
                   "story_flg=3", "--replay", write_replay(dir, "at 1 quit\n")},
                  out, err);
    std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(rc, 0) << err;
    EXPECT_NE(said.find("map1_1.tmx: orientation \"hexagonal\" is not supported"), std::string::npos) << said;
}
