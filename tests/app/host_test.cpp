/*
 * Checks the host from the outside: most tests pass it a command line and judge the exit code, the
 * printed text and the files left in a temporary folder. One test goes a level lower and feeds a
 * parsed replay straight to the headless runner, with a scene that records the touches it
 * receives. Stores are prepared through the engine's own store interface and closed before the
 * host opens the same file. Settings and environment variables belong to the whole process, so the
 * test that sets them also clears them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/host.hpp"
#include "app/host_platform.hpp"
#include "engine/headless.hpp"
#include "engine/settings.hpp"
#include "engine/sprite.hpp"
#include "harness/harness.hpp"
#include "render/image.hpp"
#include "support/host_run.hpp"
#include "support/temp_dir.hpp"

namespace {

// One touch as the layer received it. The frame is the director's running count, not a count from
// the start of the replay, so a test subtracts the count it read before the run.
struct Seen {
    std::string what;
    int id;
    engine::Vec2 at;
    std::uint64_t frame;
};

// A scene whose layer records every touch, with a "yes.png" sprite.
engine::Scene* recording_scene(std::vector<Seen>& seen) {
    auto* scene = engine::Scene::create();
    auto* layer = engine::Layer::create();
    scene->add_child(layer);
    auto* yes = engine::Sprite::create("yes.png");
    // A replay line that taps the picture by name should arrive at this point, which the test
    // compares with the recorded touch.
    yes->set_position({100, 200});
    layer->add_child(yes, 1);
    engine::TouchListener l;
    auto frame = [] { return engine::director().frames(); };
    // All three listeners append to the same list, so the order of its entries is the order in
    // which the touches were delivered.
    l.began = [&seen, frame](const engine::Touch& t) {
        seen.push_back({"began", t.id, t.location, frame()});
        return true;
    };
    l.moved = [&seen, frame](const engine::Touch& t) { seen.push_back({"moved", t.id, t.location, frame()}); };
    l.ended = [&seen, frame](const engine::Touch& t) { seen.push_back({"ended", t.id, t.location, frame()}); };
    layer->add_touch_listener(l);
    return scene;
}

using testsupport::host;

}  // namespace

TEST(HeadlessReplay, DrivesTouchesAndWritesShots) {
    harness::Game g;
    testsupport::TempDir shots;
    std::vector<Seen> seen;
    g.run(recording_scene(seen));
    // A line without a time runs at the time of the line before it: the move, the lift, the shot
    // and the quit all belong to second 1. The last line lies beyond the quit and must leave no
    // file.
    auto events = engine::parse_replay(
        "at 0.1 tap 320 500\n"
        "at 0.5 tap yes.png\n"
        "at 1 down 2 10 10\n"
        "move 2 20 20\n"
        "up 2 30 30\n"
        "shot first\n"
        "quit\n"
        "at 5 shot never\n");
    ASSERT_TRUE(events);
    engine::HeadlessRun run;
    run.replay = *events;
    run.shots_dir = shots.path();
    // The director has already counted frames by now, so the start is noted just before the run.
    std::uint64_t start = engine::director().frames();
    auto r = engine::run_headless(run);
    ASSERT_TRUE(r.ok) << r.error;
    // Each of the two taps gives a began and an ended, and finger 2 adds a began, a moved and an
    // ended: 2 + 2 + 3 = 7. Entries 0 and 1 are the first tap, 2 and 3 the second, 4 to 6 the
    // finger.
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen[0].what, "began");
    EXPECT_EQ(seen[0].at, (engine::Vec2{320, 500}));
    EXPECT_EQ(seen[0].frame - start, 6u);  // 0.1 s is six frames in
    EXPECT_EQ(seen[1].what, "ended");
    EXPECT_EQ(seen[1].frame, seen[0].frame + 1);  // a tap lifts one frame later
    EXPECT_EQ(seen[2].at, (engine::Vec2{100, 200}));  // the centre of the picture
    EXPECT_EQ(seen[4].what, "began");
    EXPECT_EQ(seen[4].id, 2);
    EXPECT_EQ(seen[5].at, (engine::Vec2{20, 20}));
    EXPECT_EQ(seen[6].what, "ended");
    EXPECT_EQ(r.frames, 60u);  // quit at 1 s: nothing after it ran
    ASSERT_EQ(r.shots.size(), 1u);
    auto img = engine::render::load_image_file(shots.file("first.png"));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->w, 640);
    EXPECT_EQ(img->h, 1136);
    EXPECT_FALSE(std::filesystem::exists(shots.file("never.png")));

    // The line parses, with a tab between its words, and fails only when it is played, because no
    // such picture is on screen. The error still names the line of the script.
    auto missing = engine::parse_replay("tap\tnothing.png\n");
    run.replay = *missing;
    r = engine::run_headless(run);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("replay line 1"), std::string::npos) << r.error;
}

TEST(Host, PrintStoreListsEveryKeySorted) {
    testsupport::TempDir data;
    {
        auto s = engine::open_sqlite_store(data.file("ril.sqlite"));
        ASSERT_TRUE(s);
        // The keys go in out of alphabetical order, so the listing has to sort them itself.
        s->set_int("story_flg", 3);
        s->set_string("pcname1", "Ril hero");
        s->set_bool("english", true);
        s->flush();
    }
    std::string out, err;
    ASSERT_EQ(host({"--data", data.path(), "--print-store"}, out, err), 0) << err;
    std::istringstream lines(out);
    std::vector<std::string> l;
    for (std::string s; std::getline(lines, s);) l.push_back(s);
    ASSERT_EQ(l.size(), 3u) << out;
    EXPECT_EQ(l[0].rfind("english ", 0), 0u);
    // A line is key, type, value. The value comes last and may itself contain a space.
    EXPECT_EQ(l[1], "pcname1 " + std::string(engine::value_type_name(engine::ValueType::String)) + " Ril hero");
    EXPECT_EQ(l[2], "story_flg " + std::string(engine::value_type_name(engine::ValueType::Int)) + " 3");
}

TEST(Host, PutWritesKeysInTheTypeTheSaveHolds) {
    testsupport::TempDir data;
    {
        auto s = engine::open_sqlite_store(data.file("ril.sqlite"));
        ASSERT_TRUE(s);
        s->set_float("amove", 0.115f);
        s->set_string("pcname1", "Sid");
        s->set_bool("english", false);
        s->set_int("story_flg", 0);
        s->flush();
    }
    std::string out, err;
    // A key already in the store keeps its type: 42 stays text for pcname1. A new key takes its
    // type from the value, so -7 becomes an int. Only the first equals sign separates key from
    // value, so newtext holds "a=b".
    ASSERT_EQ(host({"--data", data.path(), "--put", "story_flg=3", "--put", "amove=0.5", "--put", "pcname1=42",
                    "--put", "english=true", "--put", "newint=-7", "--put", "newtext=a=b", "--print-store"},
                   out, err),
              0)
        << err;
    for (const char* line : {"amove float 0.5\n", "english bool true\n", "newint int -7\n", "newtext string a=b\n",
                             "pcname1 string 42\n", "story_flg int 3\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;

    // A value that does not fit the stored type is refused, saying what the type takes, and
    // nothing of that run is written: the file keeps its bytes, as it does under a look.
    auto bytes = [&] {
        // Reads the raw file, so that even a rewrite that leaves the values equal would show.
        std::ifstream in(data.file("ril.sqlite"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    const struct {
        const char* put;
        const char* takes;
    } bad_puts[] = {{"story_flg=3.5", "(a whole number)"}, {"amove=fast", "(a finite number)"},
                    {"amove=nan", "(a finite number)"},     {"amove=-inf", "(a finite number)"},
                    {"english=1", "(true or false)"}};
    for (const auto& bad : bad_puts) {
        err.clear();
        // The valid newint=1 stands before the bad value, so this also proves that an accepted put
        // is held back when a later one is refused.
        EXPECT_EQ(host({"--data", data.path(), "--put", "newint=1", "--put", bad.put, "--print-store"}, out, err), 2)
            << bad.put;
        // The message must name the key, the part before the equals sign: "story_flg=3.5" gives
        // "story_flg".
        EXPECT_NE(err.find(std::string(bad.put).substr(0, std::string(bad.put).find('='))), std::string::npos) << err;
        EXPECT_NE(err.find(bad.takes), std::string::npos) << err;
        EXPECT_EQ(bytes(), before) << bad.put;
    }
    ASSERT_EQ(host({"--data", data.path(), "--print-store"}, out, err), 0) << err;
    EXPECT_EQ(bytes(), before);
    // SQLite's write-ahead log can hold changes outside the main file, which comparing the main
    // file's bytes would miss.
    EXPECT_FALSE(std::filesystem::exists(data.file("ril.sqlite-wal")));
    ASSERT_EQ(host({"--data", data.path(), "--print-store"}, out, err), 0) << err;
    EXPECT_NE(out.find("story_flg int 3\n"), std::string::npos);
    EXPECT_NE(out.find("newint int -7\n"), std::string::npos);
}

TEST(Host, CorruptSaveIsSetAsideWithAMessage) {
    testsupport::TempDir data;
    std::ofstream(data.file("ril.sqlite")) << "this is not a store at all, just some text";
    std::string out, err;
    ASSERT_EQ(host({"--data", data.path(), "--print-store"}, out, err), 0) << err;
    EXPECT_FALSE(err.empty());
    // After the damaged file is moved away the store is empty, so the listing has no lines.
    EXPECT_TRUE(out.empty());
    bool aside = false;
    // Matches by prefix, leaving any suffix open.
    for (const auto& e : std::filesystem::directory_iterator(data.path()))
        aside |= e.path().filename().string().rfind("ril.sqlite.corrupt", 0) == 0;
    EXPECT_TRUE(aside);

    // A game that starts on it tells the player where the old file went, in the system's language.
    std::ofstream(data.file("ril.sqlite"), std::ios::trunc) << "damaged again";
    out.clear();
    ASSERT_EQ(host({"--headless", "--data", data.path()}, out, err), 0) << err;
    // The first damaged file is still in the folder, so the second gets a numbered name and
    // neither overwrites the other.
    const std::string kept = data.path() + "/ril.sqlite.corrupt-2";
    // The player's choice of language is kept in the store, which cannot be read here, so the
    // system's language decides.
    const engine::Alert a = ril::host::set_aside_alert(ril::host::system_language_english(), kept);
    EXPECT_NE(out.find("alert " + a.title + ": " + a.message + "\n"), std::string::npos) << out;
    for (bool english : {true, false})
        EXPECT_NE(ril::host::set_aside_alert(english, kept).message.find(kept), std::string::npos) << english;
    EXPECT_NE(ril::host::set_aside_alert(false, kept).title, ril::host::set_aside_alert(true, kept).title);
}

TEST(Host, HeadlessReplayAndSettings) {
    testsupport::TempDir dir;
    std::ofstream(dir.file("demo.replay")) << "at 0.2 shot start\nat 0.3 quit\n";
    ::setenv("RIL_SET_review_page", "http://127.0.0.1:1/review", 1);
    std::string out, err;
    // review_page is set both in the environment and here, with different addresses, to show which
    // one counts.
    int rc = host({"--headless", "--data", dir.file("data"), "--replay", dir.file("demo.replay"), "--shots",
                   dir.file("shots"), "--seed", "7", "--set", "voice_archive_url=http://127.0.0.1:2/v/", "--set",
                   "review_page=http://127.0.0.1:3/r"},
                  out, err);
    ::unsetenv("RIL_SET_review_page");
    EXPECT_EQ(rc, 0) << err;
    EXPECT_TRUE(std::filesystem::exists(dir.file("shots/start.png")));
    EXPECT_NE(out.find("start.png"), std::string::npos);
    EXPECT_EQ(engine::setting("voice_archive_url").value_or(""), "http://127.0.0.1:2/v/");
    EXPECT_EQ(engine::setting("review_page").value_or(""), "http://127.0.0.1:3/r");  // the command line wins
    EXPECT_TRUE(std::filesystem::exists(dir.file("data/ril.sqlite")));
    // The settings outlive the call to the host, which is why they could be read above, and would
    // otherwise carry over into later tests.
    engine::clear_settings();

    // Times may not run backwards: 0.5 after 1 is refused, and the message names the second line.
    std::ofstream(dir.file("bad.replay")) << "at 1 tap 1 2\nat 0.5 quit\n";
    EXPECT_EQ(host({"--headless", "--data", dir.file("data"), "--replay", dir.file("bad.replay")}, out, err), 2);
    EXPECT_NE(err.find("replay line 2"), std::string::npos) << err;
    EXPECT_EQ(host({"--version"}, out, err), 0);
    EXPECT_EQ(out.rfind("ril ", 0), 0u);
    EXPECT_EQ(host({"--frames", "3"}, out, err), 2);
    EXPECT_NE(err.find("--frames"), std::string::npos);
}

// The same command writes the same timeline, in either language; a timeline that cannot be
// written stops the run.
TEST(Host, TheTimelineOfAHeadlessRunIsTheSameEveryTime) {
    testsupport::TempDir dir;
    std::ofstream(dir.file("walk.replay")) << "at 0.5 tap 320 560\nat 1.5 quit\n";
    auto timeline_of = [&](const std::string& english, const std::string& name) {
        std::string out, err;
        // Each run starts without a save. Otherwise the second could read what the first stored
        // and write a different timeline.
        std::filesystem::remove_all(dir.file("data"));
        EXPECT_EQ(host({"--headless", "--data", dir.file("data"), "--seed", "3", "--put", "english=" + english,
                        "--start", "Map1:1", "--replay", dir.file("walk.replay"), "--timeline", dir.file(name)},
                       out, err),
                  0)
            << err;
        std::ifstream in(dir.file(name));
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const char* english : {"0", "1"}) {
        const std::string first = timeline_of(english, "a.txt"), again = timeline_of(english, "b.txt");
        EXPECT_EQ(first, again) << "english=" << english;
        EXPECT_EQ(first.rfind("T=0.000 ", 0), 0u) << first.substr(0, 200);
        // The entry number is the one after the colon in the start argument, Map1:1.
        EXPECT_NE(first.find(" scene.built class=Map1 entry=1 placeholder=0\n"), std::string::npos);
        EXPECT_NE(first.find(" touch.began finger=0 at=320,560\n"), std::string::npos);
    }
    std::string out, err;
    // The folder does not exist, so the timeline cannot be opened. This ends with 1, while refused
    // arguments and replays end with 2.
    EXPECT_EQ(host({"--headless", "--data", dir.file("data"), "--timeline", dir.file("no/such/folder/t.txt")}, out, err), 1);
    EXPECT_NE(err.find("the timeline"), std::string::npos) << err;
}
