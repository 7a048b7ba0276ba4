// The title's voice download end to end, from a loopback server.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/director.hpp"
#include "engine/net.hpp"
#include "engine/settings.hpp"
#include "game/core/Keys.hpp"
#include "support/http_server.hpp"
#include "title_util.hpp"
#include "voice_zip.hpp"

using namespace ril;
using ril_test::advance_until;
using ril_test::files_in;
using ril_test::shown;
using ril_test::TitleRun;

namespace {

// Runs the title scene against a loopback HTTP server and checks which voice archives it asks for,
// what it unpacks, which version it stores and which page it ends on. The fixture serves fourteen
// archives and points the "voice_archive_url" setting at them before the title starts. A test then
// stores a version, starts the title and steps frames until the language page shows or no request
// is pending. Held routes keep a reply back until the test releases it, so skipping or leaving in
// mid-transfer happens at a known moment.
std::string path_of(int n) { return "/voice" + std::to_string(n) + ".zip"; }

class VoiceDownload : public ::testing::Test {
protected:
    void SetUp() override {
        for (int n = 1; n <= 14; ++n) server().serve_bytes(path_of(n), ril_test::voice_archive(n));
        // The setting keeps the literal %d; the title fills in the archive number, so archive 3 is
        // requested as /voice3.zip.
        engine::set_setting("voice_archive_url", server().url("/voice%d.zip"));
    }
    testsupport::LoopbackHttpServer& server() { return t.g.http(); }
    int version() { return get_int("sound_data_version"); }
    bool language_page() { return shown(n1.lang_menu); }
    // Starts the title at `version` and lets the splash run out.
    void start_at(int v, bool eng = false) {
        // The version is the number of the last archive taken, so a start at 9 goes on with
        // archive 10.
        set_int("sound_data_version", v);
        set_int("english", eng ? 1 : 0);
        t.start(false);
    }
    // Frames until the language page shows, keeping every progress text seen on the way.
    std::vector<std::string> run_to_language_page() {
        std::vector<std::string> seen;
        // A text is kept only when it differs from the last one kept: the many frames showing the
        // same count give one entry, while a count that went backwards would still appear.
        advance_until(t.g, [&] {
            std::string now = n1.progress->text();
            if (seen.empty() || seen.back() != now) seen.push_back(now);
            return language_page();
        });
        return seen;
    }
    bool wait_delivered() {
        return advance_until(t.g, [] { return engine::net_pending() == 0; });
    }

    TitleRun t;
};

// Registers archive 1 again over the one from SetUp. Two of its six entries are good; the bare
// folder, the path climbing out with "..", the nested file and the 398-character file name must
// leave nothing behind, and the other archives must still follow.
TEST_F(VoiceDownload, FreshInstallFetchesAllFourteenInOrder) {
    // The first archive also carries entries that must not be written.
    server().serve_bytes(path_of(1), ril_test::make_zip({{"voice/", ""},
                                                         {"voice/event1_1.mp3", "line 1 of 1"},
                                                         {"voice/../event_escape.mp3", "x"},
                                                         {"voice/sub/event1_3.mp3", "x"},
                                                         {"voice/" + std::string(394, 'e') + ".mp3", "x"},
                                                         {"voice/event1_2.mp3", "two"}}));
    start_at(0);
    EXPECT_TRUE(shown(n1.notice));
    EXPECT_EQ(n1.notice->text().rfind("ボイスファイルをダウンロードしています。", 0), 0u);
    EXPECT_TRUE(shown(n1.progress));
    EXPECT_TRUE(shown(n1.menu4));
    EXPECT_FALSE(language_page());

    std::vector<std::string> expected;
    // Fifteen texts, from 0/14 to 14/14: the count shows once before the first archive is done and
    // again after each one.
    for (int i = 0; i <= 14; ++i) expected.push_back("ダウンロード " + std::to_string(i) + "/14 終了");
    EXPECT_EQ(run_to_language_page(), expected);

    std::vector<std::string> paths;
    for (int n = 1; n <= 14; ++n) paths.push_back(path_of(n));
    EXPECT_EQ(server().requests(), paths);
    EXPECT_EQ(version(), 14);
    std::set<std::string> voices;
    for (int n = 1; n <= 14; ++n)
        for (int line : {1, 2}) voices.insert("event" + std::to_string(n) + "_" + std::to_string(line) + ".mp3");
    EXPECT_EQ(files_in(t.g.data_folder()), voices);
    EXPECT_EQ(ril_test::read_bytes(t.g.data_folder() + "event14_1.mp3"), "line 1 of 14");
    EXPECT_FALSE(std::filesystem::exists(t.g.data_folder() + "../event_escape.mp3"));
    EXPECT_TRUE(t.g.alerts().empty());
    EXPECT_FALSE(shown(n1.menu4));
    EXPECT_FALSE(shown(n1.progress));
}

// With nine archives already held, five remain, so the count runs from 0/5 to 5/5 and the first
// request is for archive 10.
TEST_F(VoiceDownload, ResumesWithTheNextArchive) {
    start_at(9, true);
    EXPECT_EQ(n1.notice->text().rfind("The voice file is being downloaded.", 0), 0u);
    std::vector<std::string> expected;
    for (int i = 0; i <= 5; ++i) expected.push_back("Download " + std::to_string(i) + "/5 終了");
    EXPECT_EQ(run_to_language_page(), expected);
    ASSERT_FALSE(server().requests().empty());
    EXPECT_EQ(server().requests().front(), path_of(10));
    EXPECT_EQ(server().requests().size(), 5u);
    EXPECT_EQ(version(), 14);
}

TEST_F(VoiceDownload, SkipWhileAnArchiveIsHeldBack) {
    testsupport::HttpRoute slow;
    slow.body = ril_test::voice_archive(3);
    slow.held = true;
    server().route(path_of(3), slow);
    start_at(2);
    ASSERT_TRUE(t.g.tap_picture("skip.png"));
    EXPECT_EQ(n1.skip_flg, 1);
    EXPECT_TRUE(language_page());
    EXPECT_FALSE(shown(n1.menu4));
    EXPECT_FALSE(shown(n1.notice));
    server().release(path_of(3));
    ASSERT_TRUE(wait_delivered());
    // Two further frames give the title the chance to act on the reply, so a raised version or
    // another request would show in the checks below.
    t.g.advance(2);
    // The archive in flight is unpacked, but it does not count and nothing more is asked for.
    EXPECT_EQ(files_in(t.g.data_folder()), (std::set<std::string>{"event3_1.mp3", "event3_2.mp3"}));
    EXPECT_EQ(version(), 2);
    EXPECT_EQ(server().requests(), std::vector<std::string>{path_of(3)});
    EXPECT_TRUE(t.g.alerts().empty());
    EXPECT_EQ(n1.progress->text(), "ダウンロード 0/12 終了");
}

// Eight ways for archive 5 to go wrong, each with its own TitleRun so that one case's files,
// alerts and requests cannot show up in the next. Each must raise one alert, leave version 4 in
// place, write no file and still reach the language page.
TEST(VoiceDownloadFailure, ArchiveAlertsAndIsAskedForAgainNextTime) {
    const std::string good = ril_test::voice_archive(5);
    struct Case {
        const char* what;
        testsupport::HttpRoute route;
    } cases[] = {
        {"error page", {404, "<html>Not Found</html>"}},
        {"server error with a zip body", {500, good}},
        {"empty body", {200, ""}},
        {"garbage", {200, std::string("\x50\x4b\x03\x04garbage", 11)}},
        {"zip cut short", {200, good.substr(0, good.size() - 30)}},
        {"transfer cut short", {200, good, 0, static_cast<long>(good.size() / 2)}},
        {"connection dropped", {200, good, 0, -1, true}},
        {"bad checksum", {200, ril_test::zip_with_bad_checksum()}},
    };
    for (const auto& c : cases) {
        TitleRun run;
        auto& http = run.g.http();
        http.route(path_of(5), c.route);
        engine::set_setting("voice_archive_url", http.url("/voice%d.zip"));
        set_int("sound_data_version", 4);
        run.start(false);
        ASSERT_TRUE(advance_until(run.g, [] { return shown(n1.lang_menu); })) << c.what;
        ASSERT_EQ(run.g.alerts().size(), 1u) << c.what;
        EXPECT_EQ(run.g.alerts()[0].title, "エラー");
        EXPECT_EQ(run.g.alerts()[0].message, "ダウンロードに失敗しました。");
        EXPECT_EQ(get_int("sound_data_version"), 4) << c.what;
        // In the bad-checksum case the first entry of the archive is good, so an empty folder
        // shows that entries unpacked before the failure do not stay.
        EXPECT_TRUE(files_in(run.g.data_folder()).empty()) << c.what;
        EXPECT_FALSE(shown(n1.menu4));
        // One request means no retry within the same run and no move on to archive 6.
        EXPECT_EQ(http.requests(), std::vector<std::string>{path_of(5)}) << c.what;

        // The next start asks for the same archive.
        run.g.run(Newgame::createScene());
        run.g.advance_seconds(ril_test::kSplashSeconds);
        ASSERT_TRUE(advance_until(run.g, [&] { return http.requests().size() == 2; })) << c.what;
        EXPECT_EQ(http.requests()[1], path_of(5));
    }
}

TEST_F(VoiceDownload, RefusedConnectionAlertsInEnglish) {
    int port = 0;
    {
        // The server lives just long enough to be given a port; once the block ends it no longer
        // listens there, so the connection is refused rather than left waiting.
        testsupport::LoopbackHttpServer gone;
        port = gone.port();
    }
    engine::set_setting("voice_archive_url", "http://127.0.0.1:" + std::to_string(port) + "/voice%d.zip");
    start_at(0, true);
    ASSERT_TRUE(advance_until(t.g, [&] { return language_page(); }));
    ASSERT_EQ(t.g.alerts().size(), 1u);
    EXPECT_EQ(t.g.alerts()[0].title, "Error");
    EXPECT_EQ(t.g.alerts()[0].message, "Download Failed");
    EXPECT_EQ(version(), 0);
    EXPECT_TRUE(files_in(t.g.data_folder()).empty());
}

// The 404 arrives after the player has left the download, so the alert that the same status raises
// in the failure table must not appear.
TEST_F(VoiceDownload, FailureAfterSkipIsSilent) {
    testsupport::HttpRoute slow{404, "missing"};
    slow.held = true;
    server().route(path_of(1), slow);
    start_at(0);
    ASSERT_TRUE(t.g.tap_picture("skip.png"));
    server().release(path_of(1));
    ASSERT_TRUE(wait_delivered());
    t.g.advance(2);
    EXPECT_TRUE(t.g.alerts().empty());
    EXPECT_TRUE(language_page());
    EXPECT_TRUE(files_in(t.g.data_folder()).empty());
}

// Replaces the title with an empty scene while the reply is held. The null n1.layer proves the
// title is gone before the release, so the late reply must cause no file, no version change, no
// alert and no second request.
TEST_F(VoiceDownload, ResponseAfterTheTitleHasGoneDoesNothing) {
    testsupport::HttpRoute slow;
    slow.body = ril_test::voice_archive(1);
    slow.held = true;
    server().route(path_of(1), slow);
    start_at(0);
    ASSERT_TRUE(shown(n1.menu4));
    t.g.run(engine::Scene::create(), true);
    t.g.advance(1);
    ASSERT_EQ(n1.layer, nullptr);
    server().release(path_of(1));
    ASSERT_TRUE(wait_delivered());
    t.g.advance(2);
    EXPECT_TRUE(files_in(t.g.data_folder()).empty());
    EXPECT_EQ(version(), 0);
    EXPECT_TRUE(t.g.alerts().empty());
    EXPECT_EQ(server().requests().size(), 1u);
}

// Version 20 lies past the fourteenth archive, so nothing is requested, yet the menu with the skip
// button still shows and leads on to the language page.
TEST_F(VoiceDownload, UnknownVersionOffersOnlySkip) {
    start_at(20);
    t.g.advance_seconds(0.5);
    EXPECT_TRUE(shown(n1.menu4));
    EXPECT_TRUE(server().requests().empty());
    ASSERT_TRUE(t.g.tap_picture("skip.png"));
    EXPECT_TRUE(language_page());
}

}  // namespace
