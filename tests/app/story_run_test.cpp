// The story so far (scripts/story/stretches), played by scripts/story/run on one save with the
// host of this build. The replays tap by picture, so a flow that plays out differently stops the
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

TEST(StoryRun, EveryStretchPlaysOnOneSaveAndLeavesItsKeys) {
    testsupport::TempDir dir;
    const std::string story = std::string(RIL_FIXTURES) + "/../../scripts/story/";
    const std::string data = dir.file("data"), shots = dir.file("shots"), log = dir.file("log");
    const std::string command = "RIL='" RIL_BIN_DIR "/ril' RIL_STORY_DATA='" + data + "' bash '" + story + "run' '" +
                                shots + "' >'" + log + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << read_file(log);

    std::istringstream list(read_file(story + "stretches"));
    int stretches = 0;
    for (std::string word, rest; list >> word && std::getline(list, rest);) {
        if (word != "stretch") continue;
        ++stretches;
        const std::string name = rest.substr(1, rest.find(' ', 1) - 1);
        EXPECT_TRUE(std::filesystem::exists(shots + "/" + name) && !std::filesystem::is_empty(shots + "/" + name))
            << name << " left no screenshot";
    }
    EXPECT_GE(stretches, 5);

    std::ostringstream out, err;
    ASSERT_EQ(ril::host::run({"--data", data, "--print-store"}, out, err), 0) << err.str();
    std::istringstream lines(out.str());
    for (std::string key, type, value; lines >> key >> type && std::getline(lines, value);) {
        auto listed = ril::keys::key_type(key);
        if (!listed) {
            ADD_FAILURE() << "\"" << key << "\" is not in game/core/keys.yaml";
            continue;
        }
        EXPECT_EQ(type, engine::value_type_name(*listed)) << key;
    }
}

}  // namespace
