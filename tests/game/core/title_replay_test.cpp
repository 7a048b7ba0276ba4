// The title replay runs headless on a fresh data folder and ends in the warp shrine.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/host.hpp"
#include "support/temp_dir.hpp"

namespace {

TEST(TitleReplay, SkipsTheDownloadChoosesEnglishAndStartsANewGame) {
    testsupport::TempDir dir;
    const std::string replay = std::string(RIL_FIXTURES) + "/../../scripts/title.replay";
    std::ostringstream out, err;
    int rc = ril::host::run({"--headless", "--data", dir.file("data"), "--replay", replay, "--shots", dir.file("shots"),
                             "--seed", "1"},
                            out, err);
    ASSERT_EQ(rc, 0) << err.str();
    // Only the existence of each screenshot is checked, not its contents, so a missing one tells
    // how far the replay came.
    for (const char* shot : {"1-splash", "2-download", "3-language", "4-wait", "5-title", "6-question", "7-answer",
                             "8-shrine"})
        EXPECT_TRUE(std::filesystem::exists(dir.file("shots/") + shot + ".png")) << shot;

    // A second run opens the same data folder without a replay and prints the store, so the checks
    // below see what the first run left on disk.
    std::ostringstream store;
    ASSERT_EQ(ril::host::run({"--data", dir.file("data"), "--print-store"}, store, err), 0) << err.str();
    const std::string s = store.str();
    // The newline is part of the search text; without it a value such as 10 would match too.
    EXPECT_NE(s.find("english int 1\n"), std::string::npos);
    EXPECT_NE(s.find("newgameplus int 0\n"), std::string::npos);
    EXPECT_NE(s.find("story_flg int 0\n"), std::string::npos) << "the initial state was written";
    EXPECT_NE(s.find("lastmap int 300\n"), std::string::npos) << "the shrine's first room was entered";
    // This search has no number or newline, so the key being stored with any integer fails it.
    EXPECT_EQ(s.find("sound_data_version int"), std::string::npos) << "skipped: no archive counted";
}

}  // namespace
