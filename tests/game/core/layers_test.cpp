#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The layers point down: a folder includes nothing of the layers built on it. The engine knows no
// game; the game's core (keys, rules, the registry and the place catalogue, the compiled content
// trees) is asked by every layer and asks none of them; the services' windows serve the coin games,
// the battle and the places; the battle knows no place (a story fight's way back comes through the
// core).

namespace fs = std::filesystem;

namespace {

struct Layer {
    const char* folder;
    std::vector<std::string> above;  // include prefixes the folder must not use
};

const Layer kLayers[] = {
    {"engine", {"game/", "app/", "tools/"}},
    {"game/core",
     {"game/scenes/", "game/battle/", "game/games/", "game/services/", "game/places/", "game/AppDelegate"}},
    // The party menu, shops and churches (and the money display they share with the places) are
    // below the coin games and the battle, which use their windows; the places' pattern is above all.
    {"game/services", {"game/scenes/", "game/battle/", "game/games/", "game/places/", "game/AppDelegate"}},
    {"game/games", {"game/scenes/", "game/battle/", "game/places/", "game/AppDelegate"}},
    {"game/battle", {"game/scenes/", "game/places/", "game/AppDelegate"}},
};

// Every `#include "X"` of a source under `folder` whose X starts with one of `above`, as
// "file:line: X".
std::vector<std::string> upward_includes(const fs::path& root, const Layer& layer) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / layer.folder)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp" && ext != ".h" && ext != ".inc")) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int no = 1; std::getline(in, line); ++no) {
            const auto at = line.find("#include \"");
            if (at == std::string::npos) continue;
            const std::string target = line.substr(at + 10, line.find('"', at + 10) - at - 10);
            for (const std::string& prefix : layer.above)
                if (target.rfind(prefix, 0) == 0)
                    found.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(no) + ": " +
                                    target);
        }
    }
    return found;
}

}  // namespace

TEST(Layers, NoFolderIncludesALayerAboveIt) {
    const fs::path root = fs::path(RIL_FIXTURES) / ".." / "..";
    for (const Layer& layer : kLayers) {
        ASSERT_TRUE(fs::is_directory(root / layer.folder)) << layer.folder;
        for (const std::string& hit : upward_includes(root, layer)) ADD_FAILURE() << "includes upwards: " << hit;
    }
}
