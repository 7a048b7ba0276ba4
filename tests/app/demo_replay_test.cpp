// scripts/play's headless demo through the host. The replays tap by picture, so a flow that plays
// out differently fails at that line instead of passing by luck.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "app/host.hpp"
#include "support/temp_dir.hpp"

namespace {

std::map<std::string, std::string> stored_values(const std::string& data) {
    std::ostringstream out, err;
    EXPECT_EQ(ril::host::run({"--data", data, "--print-store"}, out, err), 0) << err.str();
    std::map<std::string, std::string> values;
    std::istringstream lines(out.str());
    for (std::string k, type, v; lines >> k >> type && std::getline(lines >> std::ws, v);) values[k] = v;
    return values;
}

TEST(DemoReplays, TitleAndNewGameThenAWalkOnTheWorldMap) {
    testsupport::TempDir dir;
    const std::string scripts = std::string(RIL_FIXTURES) + "/../../scripts/";
    const std::string data = dir.file("data"), shots = dir.file("shots");
    std::ostringstream out, err;
    // The same arguments as scripts/play without a display.
    ASSERT_EQ(ril::host::run({"--headless", "--data", data, "--replay", scripts + "demo.replay", "--shots", shots,
                              "--seed", "1"},
                             out, err),
              0)
        << err.str();
    ASSERT_EQ(ril::host::run({"--headless", "--data", data, "--start", "Field5:0", "--replay",
                              scripts + "demo-walk.replay", "--shots", shots, "--seed", "2"},
                             out, err),
              0)
        << err.str();
    auto s = stored_values(data);
    EXPECT_EQ(s["english"], "1");
    EXPECT_EQ(s["lastmap"], "404");
    EXPECT_EQ(s["battle_flg"], "0") << "the walk stays on the map";
    for (const char* shot : {"01-first-scene", "04-title", "06-warp-shrine", "07-first-world-map", "08-castle", "09-world-map", "12-standing"})
        EXPECT_TRUE(std::filesystem::exists(shots + "/" + shot + ".png")) << shot;
}

}  // namespace
