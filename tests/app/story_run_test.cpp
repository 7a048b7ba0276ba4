// The story so far (scripts/story/stretches), played by scripts/story/run on one save with the
// host of this build, and the side trips off it (scripts/story/side-stretches) on a save of their
// own. The replays tap by picture, so a flow that plays out differently stops the run instead of
// passing by luck, and the runner checks the keys each stretch leaves. Whatever
// the story wrote must then be in the key catalogue, with the type it was stored with.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/host.hpp"
#include "engine/store.hpp"
#include "game/core/KeyCatalogue.hpp"
#include "support/temp_dir.hpp"

namespace {

std::string read_all(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The sanitized build costs several times the normal one: it plays a sample of the story (a town, a
// battle, a cave, a cut-scene), so its run stays a small part of the test's limit.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The stretch names of a list, in order.
std::vector<std::string> stretches_of(const std::string& text) {
    std::vector<std::string> names;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string word, name;
        if (words >> word >> name && word == "stretch") names.push_back(name);
    }
    return names;
}

// Plays one list of stretches on a save of its own (no screenshots: nothing here looks at them):
// every stretch of the list must have played, in order, and every key written must be in the
// catalogue with its type.
void play_list(const std::string& list) {
    testsupport::TempDir dir;
    const std::string story = std::string(RIL_FIXTURES) + "/../../scripts/story/";
    const std::string data = dir.file("data"), log = dir.file("log");
    const std::string command = "RIL='" RIL_BIN_DIR "/ril' RIL_STORY_DATA='" + data + "' bash '" + story +
                                "run' - '" + list + "' >'" + log + "' 2>&1";
    const std::string said = (std::system(command.c_str()) == 0 ? "" : "the run failed\n") + read_all(log);
    std::vector<std::string> played;
    std::istringstream lines(read_all(log));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("== ", 0) == 0) played.push_back(line.substr(3));
    const std::vector<std::string> listed = stretches_of(read_all(story + list));
    ASSERT_FALSE(listed.empty()) << list;
    EXPECT_EQ(played, listed) << said;
    EXPECT_EQ(said.rfind("the run failed", 0), std::string::npos) << said;

    std::ostringstream out, err;
    EXPECT_EQ(ril::host::run({"--data", data, "--print-store"}, out, err), 0) << err.str();
    std::istringstream stored(out.str());
    for (std::string key, type, value; stored >> key >> type && std::getline(stored, value);) {
        auto known = ril::keys::key_type(key);
        if (!known) {
            ADD_FAILURE() << "\"" << key << "\" is not in game/core/keys.yaml";
            continue;
        }
        EXPECT_EQ(type, engine::value_type_name(*known)) << key;
    }
}

TEST(StoryRun, EveryStretchPlaysOnOneSaveAndLeavesItsKeys) { play_list(kSanitized ? "sample-stretches" : "stretches"); }

TEST(StoryRun, EverySideTripPlaysOnItsOwnSave) { play_list("side-stretches"); }

}  // namespace
