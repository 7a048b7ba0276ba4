// What the host says on stderr and in the window: the developer's traces only when asked for,
// each fault a player must know said once, and a --start that cannot be opened refused.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "app/host_platform.hpp"
#include "engine/settings.hpp"
#include "store/sqlite_open.hpp"
#include "support/child.hpp"
#include "support/host_run.hpp"
#include "support/small_disk.hpp"
#include "support/temp_dir.hpp"

namespace {

using testsupport::host;

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// A walk into the first town, with what reached stderr (the engine's own lines included).
struct Said {
    int rc;
    std::string out, err, stderr_text;
};
Said walk_in(const testsupport::TempDir& dir, std::vector<std::string> extra) {
    std::ofstream(dir.file("walk.replay")) << "at 0.5 down 1 320 300\nat 1.5 up 1 320 300\nat 2 quit\n";
    std::vector<std::string> args{"--headless", "--data", dir.file("data"), "--start", "Map1:0", "--replay",
                                  dir.file("walk.replay")};
    args.insert(args.end(), extra.begin(), extra.end());
    Said s;
    ::testing::internal::CaptureStderr();
    s.rc = host(args, s.out, s.err);
    s.stderr_text = ::testing::internal::GetCapturedStderr();
    return s;
}

}  // namespace

TEST(HostMessages, TracesAreOffUnlessAskedForAndAMissingPictureIsSaidOncePerName) {
    testsupport::TempDir dir;
    Said loud = walk_in(dir, {"--log"});
    ASSERT_EQ(loud.rc, 0) << loud.err;
    std::map<std::string, int> pictures;
    static const std::regex picture(R"(\[ril\] picture ([^:]+):)");
    for (std::sregex_iterator it(loud.stderr_text.begin(), loud.stderr_text.end(), picture), end; it != end; ++it)
        ++pictures[(*it)[1]];
    EXPECT_FALSE(pictures.empty());
    for (const auto& [name, n] : pictures) EXPECT_EQ(n, 1) << name;

    ::setenv("RIL_LOG", "1", 1);
    Said by_env = walk_in(dir, {});
    ::unsetenv("RIL_LOG");
    EXPECT_NE(by_env.stderr_text.find("[ril] "), std::string::npos);

    Said quiet = walk_in(dir, {});
    ASSERT_EQ(quiet.rc, 0) << quiet.err;
    EXPECT_EQ(quiet.stderr_text, "");
    EXPECT_EQ(quiet.err, "");
}

TEST(HostMessages, AStartTheGameCannotOpenIsRefusedNamingWhatThereIs) {
    struct Case {
        const char* start;
        int rc;
        const char* said;  // in the refusal
    };
    const Case cases[] = {
        {"NoSuchPlace:0", 2, "no scene class NoSuchPlace"},
        {"Map11_2:0", 2, "nearest: Map11_1"},
        {"Map1:-3", 2, "an entry is never negative (entries count from 0; Map1's: 0 1 2 3 99)"},
        {"Map44_1:-1", 2, "an entry is never negative (entries count from 0; Map44_1's: any)"},
        {"Battle:-1", 2, "an entry is never negative (entries count from 0)"},
        {"Map62_1:15", 0, ""},  // named by a part row alone
        {"Map1:98", 2, "Map1 has no entry 98"},
        {"Map1:99999999999", 2, "the entry is out of range"},
        {"Map1:-99999999999", 2, "the entry is out of range"},
        {"Map10_1:32", 2, "its entries: 0-31"},
        {"Map1:99", 0, ""},
        {"Map10_1:12", 0, ""},
        {"Battle:0", 0, ""},
        {"Newgame:5", 2, "Newgame takes no entry (open it as Newgame:0)"},
        {"Newgame:0", 0, ""},
        {"Map11_1:0", 0, ""},  // in the catalogue, not built: its placeholder page opens
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        std::string out, err;
        EXPECT_EQ(host({"--headless", "--data", dir.path(), "--start", c.start}, out, err), c.rc) << c.start << err;
        if (c.rc) {
            EXPECT_NE(err.find(std::string("--start ") + c.start + ": "), std::string::npos) << err;
            EXPECT_NE(err.find(c.said), std::string::npos) << err;
        } else {
            EXPECT_EQ(err, "") << c.start;
        }
    }
}

TEST(HostMessages, ASettingTheGameDoesNotHaveIsRefusedNamingTheNearest) {
    struct Case {
        const char* set;
        const char* said;  // in the refusal; empty: taken
    };
    const Case cases[] = {
        {"NOSUCH=1", "--set NOSUCH: no setting NOSUCH (nearest: "},
        {"voice_archive_ur=x", "(nearest: voice_archive_url, "},
        {"gps_spot_1_9=35,139", "(nearest: gps_spot_1_1, "},  // area 1 has three spots
        {"voice_archive_url=http://127.0.0.1:1/voice%d.zip", ""},
        {"gps_spot_12_1=35.1,139.6", ""},
        {"checkin_page_2_2=", ""},
        {"gps_latitude=35.11", ""},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        std::string out, err;
        const int rc = host({"--headless", "--data", dir.path(), "--set", c.set}, out, err);
        engine::clear_settings();
        if (*c.said) {
            EXPECT_EQ(rc, 2) << c.set;
            EXPECT_EQ(err.rfind("ril: --set ", 0), 0u) << err;
            EXPECT_NE(err.find(c.said), std::string::npos) << err;
            EXPECT_FALSE(std::filesystem::exists(dir.file("ril.sqlite"))) << "refused before the save opens";
        } else {
            EXPECT_EQ(rc, 0) << c.set << err;
            EXPECT_EQ(err, "") << c.set;
        }
    }
}

TEST(HostMessages, ASaveThatCannotBeOpenedOrIsDamagedIsSaidOnce) {
    {
        testsupport::TempDir dir;
        std::filesystem::create_directories(dir.file("ril.sqlite"));  // a folder where the save should be
        std::string out, err;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(host({"--data", dir.path(), "--print-store"}, out, err), 1);
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(count(err + said, "ril.sqlite"), 1u) << err << said;
        EXPECT_NE(err.find("is a folder, not a file"), std::string::npos) << err;
        EXPECT_EQ(err.find("space"), std::string::npos) << err;
    }
    {
        testsupport::TempDir dir;
        std::ofstream(dir.file("ril.sqlite")) << "this is not a store at all, just some text";
        std::string out, err;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(host({"--data", dir.path(), "--print-store"}, out, err), 0);
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(count(err + said, "was not a store"), 1u) << err << said;
    }
}

// A disk too full for even a fresh save: the player is told in the game's alert (in a window, the
// message box) before the host gives up.
TEST(HostMessages, AFullDiskAtLaunchIsShownAsTheGamesAlertBeforeExiting) {
    for (const char* lang : {"en_GB.UTF-8", "ja_JP.UTF-8"}) {
        testsupport::TempDir dir;
        const char* was = std::getenv("LC_ALL");
        std::string kept = was ? was : "";
        ::setenv("LC_ALL", lang, 1);
        std::string out, err;
        int rc;
        {
            testsupport::SmallDisk disk(0);
            rc = host({"--headless", "--data", dir.path()}, out, err);
        }
        if (was)
            ::setenv("LC_ALL", kept.c_str(), 1);
        else
            ::unsetenv("LC_ALL");
        EXPECT_EQ(rc, 1) << lang;
        auto a = ril::host::save_failure_alert(std::string(lang).rfind("en", 0) == 0);
        EXPECT_EQ(count(out, "alert " + a.title + ": " + a.message + "\n"), 1u) << lang << out;
        EXPECT_EQ(count(err, "\n"), 1u) << err;
    }
}

namespace {
std::string slurp(const std::string& path) {
    std::ifstream f(path);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
}  // namespace

// The game itself under a file-size limit, as a player's shell would set it: the save that cannot
// grow is told once and the game goes on from memory, where the limit's signal would end it.
TEST(HostMessages, AFileSizeLimitIsToldAsAFailedSaveNotAKill) {
    testsupport::TempDir dir;
    const std::string data = dir.file("data");
    const std::string ril = std::string(RIL_BIN_DIR) + "/ril";
    std::string out, err;
    ASSERT_EQ(host({"--data", data, "--put", "english=1", "--print-store"}, out, err), 0) << err;
    const std::string cmd = "ulimit -f 64 && exec '" + ril + "' --headless --data '" + data + "' --put diary=" +
                            std::string(100 * 1024, 'd') + " --print-store >'" + dir.file("out") + "' 2>'" +
                            dir.file("err") + "'";
    int status = std::system(cmd.c_str());
    ASSERT_FALSE(WIFSIGNALED(status)) << "signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << slurp(dir.file("err"));
    const std::string said = slurp(dir.file("out"));
    auto a = ril::host::save_failure_alert(true);
    EXPECT_EQ(count(said, "alert " + a.title + ": " + a.message + "\n"), 1u) << said;
    EXPECT_NE(said.find("diary string ddd"), std::string::npos) << "kept in memory";
}

// A data folder the game may not write in is named as what failed, not taken for a full disk,
// whether or not a save file it could write is in it already.
TEST(HostMessages, AReadOnlyDataFolderIsNamedAsWhatFailed) {
    for (bool with_save : {false, true}) {
        SCOPED_TRACE(with_save);
        testsupport::TempDir dir;
        const std::string data = dir.file("data");
        std::filesystem::create_directories(data);
        if (with_save) {
            std::string o, e;
            ASSERT_EQ(host({"--data", data, "--put", "english=1", "--print-store"}, o, e), 0) << e;
            std::filesystem::permissions(data + "/ril.sqlite", std::filesystem::perms(0666));
        }
        std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
        std::filesystem::permissions(data, std::filesystem::perms(0555));
        testsupport::Child child([&](int to_test) {
            // Permissions bind no superuser: the run drops to an ordinary user first.
            if (::geteuid() == 0 && ::setuid(65534) != 0) return 77;
            ::setenv("LC_ALL", "C", 1);
            std::string o, e;
            int rc = host({"--headless", "--data", data}, o, e);
            std::string both = o + "\x1f" + e;
            if (::write(to_test, both.data(), both.size()) != static_cast<ssize_t>(both.size())) return 78;
            return rc;
        });
        ASSERT_TRUE(child.started());
        const std::string both = child.read_all();
        const int status = child.wait();
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot drop to an ordinary user";
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::string out = both.substr(0, both.find('\x1f')), err = both.substr(both.find('\x1f') + 1);
        const std::string folder = data + "/";
        auto a = ril::host::save_failure_alert(true, {ril::host::SaveTrouble::Folder, folder});
        EXPECT_NE(a.message.find(folder + " cannot be written"), std::string::npos) << a.message;
        EXPECT_EQ(count(out, "alert " + a.title + ": " + a.message + "\n"), 1u) << out;
        EXPECT_NE(err.find("the folder " + folder + (with_save ? " of the save" : "") + " cannot be written"),
                  std::string::npos)
            << err;
        EXPECT_EQ(err.find("the save file"), std::string::npos) << err;
        EXPECT_EQ(out.find("no space"), std::string::npos) << out;
        std::filesystem::permissions(data, std::filesystem::perms(0755));
    }
}

// A save file the game may not write (its mode 0444 in a writable folder) is named as what
// failed. File modes bind no superuser, so the save is opened as such a file is: read-only.
TEST(HostMessages, AReadOnlySaveFileIsNamedAsWhatFailed) {
    testsupport::TempDir dir;
    std::string out, err;
    ASSERT_EQ(host({"--data", dir.path(), "--put", "english=1", "--print-store"}, out, err), 0) << err;
    std::filesystem::permissions(dir.file("ril.sqlite"), std::filesystem::perms(0444));
    ::setenv("LC_ALL", "C", 1);
    engine::open_saves_read_only(true);
    const int rc = host({"--headless", "--data", dir.path()}, out, err);
    engine::open_saves_read_only(false);
    ::unsetenv("LC_ALL");
    EXPECT_EQ(rc, 1);
    const std::string save = dir.path() + "/ril.sqlite";
    EXPECT_EQ(err, "ril: the save file " + save + " cannot be written\n");
    auto a = ril::host::save_failure_alert(true, {ril::host::SaveTrouble::File, save});
    EXPECT_NE(a.message.find("The save file " + save + " cannot be written."), std::string::npos) << a.message;
    EXPECT_EQ(out, "alert " + a.title + ": " + a.message + "\n");
}

// A second program on a save a running game holds is told so, and --print-store, which only
// prints, says it on stderr alone: no alert, no message box, even without --headless.
TEST(HostMessages, ASaveInUseByAnotherGameIsToldSo) {
    testsupport::TempDir dir;
    testsupport::Child game([&](int to_test) {
        std::string message;
        auto held = engine::open_sqlite_store(dir.file("ril.sqlite"), &message);
        held->set_int("story_flg", 3);
        held->flush();
        const char ready = held ? 1 : 0;
        if (::write(to_test, &ready, 1) != 1) return 1;
        for (;;) ::pause();
    });
    char ready = 0;
    ASSERT_TRUE(game.read(ready) && ready == 1);
    const std::string save = dir.path() + "/ril.sqlite";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--data", dir.path(), "--print-store"},
                                                 std::vector<std::string>{"--headless", "--data", dir.path()}}) {
        std::string out, err;
        EXPECT_EQ(host(args, out, err), 1);
        EXPECT_EQ(err, "ril: the save " + save + " is in use by another running game\n");
        auto a = ril::host::save_failure_alert(ril::host::system_language_english(), {ril::host::SaveTrouble::InUse, save});
        EXPECT_EQ(out, args.back() == "--print-store" ? "" : "alert " + a.title + ": " + a.message + "\n");
    }
}

// A place opened by --start is built at the entry asked for, as when a caller opens it: on a fresh
// save the leader stands at that entry's spawn, upstairs.
TEST(HostMessages, AStartBuildsThePlaceAtTheEntryAskedFor) {
    testsupport::TempDir dir;
    std::ofstream(dir.file("quit.replay")) << "at 0.5 quit\n";
    std::string out, err;
    ::testing::internal::CaptureStderr();
    int rc = host({"--headless", "--data", dir.path(), "--log", "--start", "Map62_1:2", "--replay", dir.file("quit.replay")},
                  out, err);
    std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(rc, 0) << err;
    EXPECT_NE(said.find("leader placed at (697, 945)"), std::string::npos) << "entry 2's spawn, upstairs: " << said;
    EXPECT_EQ(said.find("has no entry"), std::string::npos) << said;
}

