// The story so far (scripts/story/stretches), played by scripts/story/run on one save with the
// host of this build, and the side trips off it (scripts/story/side-stretches) on a save of their own. The replays tap by picture, so a flow that plays out differently stops the
// run instead of passing by luck, and the runner checks the keys each stretch leaves. Whatever
// the story wrote must then be in the key catalogue, with the type it was stored with.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/host.hpp"
#include "engine/store.hpp"
#include "game/core/KeyCatalogue.hpp"
#include "support/temp_dir.hpp"

namespace {

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Plays one list of stretches on a save of its own; every stretch must leave screenshots and
// every key written must be in the catalogue with its type. Returns the number of stretches.
int play_list(const std::string& list) {
    testsupport::TempDir dir;
    const std::string story = std::string(RIL_FIXTURES) + "/../../scripts/story/";
    const std::string data = dir.file("data"), shots = dir.file("shots"), log = dir.file("log");
    const std::string command = "RIL='" RIL_BIN_DIR "/ril' RIL_STORY_DATA='" + data + "' bash '" + story + "run' '" +
                                shots + "' '" + list + "' >'" + log + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << read_file(log);

    std::istringstream stretches(read_file(story + list));
    int count = 0;
    for (std::string word, rest; stretches >> word && std::getline(stretches, rest);) {
        if (word != "stretch") continue;
        ++count;
        const std::string name = rest.substr(1, rest.find(' ', 1) - 1);
        EXPECT_TRUE(std::filesystem::exists(shots + "/" + name) && !std::filesystem::is_empty(shots + "/" + name))
            << name << " left no screenshot";
    }

    std::ostringstream out, err;
    EXPECT_EQ(ril::host::run({"--data", data, "--print-store"}, out, err), 0) << err.str();
    std::istringstream lines(out.str());
    for (std::string key, type, value; lines >> key >> type && std::getline(lines, value);) {
        auto listed = ril::keys::key_type(key);
        if (!listed) {
            ADD_FAILURE() << "\"" << key << "\" is not in game/core/keys.yaml";
            continue;
        }
        EXPECT_EQ(type, engine::value_type_name(*listed)) << key;
    }
    return count;
}

TEST(StoryRun, EveryStretchPlaysOnOneSaveAndLeavesItsKeys) { EXPECT_GE(play_list("stretches"), 5); }

TEST(StoryRun, EverySideTripPlaysOnItsOwnSave) { EXPECT_GE(play_list("side-stretches"), 2); }

}  // namespace
