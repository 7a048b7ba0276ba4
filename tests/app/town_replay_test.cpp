// scripts/town-demo's three runs through the host, on one save: a new game through the warp
// shrine onto the first world map, then the first town's chief and inn, then its shop, the party
// menu and the church. The replays tap by picture, so a flow that plays out differently stops at
// that line and the run fails instead of passing by luck.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/host.hpp"
#include "support/temp_dir.hpp"

namespace {

class TownReplay : public ::testing::Test {
protected:
    const std::string scripts = std::string(RIL_FIXTURES) + "/../../scripts/";
    testsupport::TempDir dir;
    const std::string data = dir.file("data");

    void play(std::vector<std::string> args) {
        std::vector<std::string> all = {"--headless", "--data", data, "--seed", "1"};
        all.insert(all.end(), args.begin(), args.end());
        std::ostringstream out, err;
        ASSERT_EQ(ril::host::run(all, out, err), 0) << err.str();
    }

    // The same arguments as scripts/town-demo; shots only where a folder is given.
    void new_game(const std::string& shots = "") {
        std::vector<std::string> a = {"--replay", scripts + "field1_map1.replay"};
        if (!shots.empty()) a.insert(a.end(), {"--shots", shots});
        play(a);
    }
    void chief_and_inn(const std::string& shots = "") {
        std::vector<std::string> a = {"--put", "opning=5", "--put", "story_flg=2", "--put", "gold=1000",
                                      "--put", "ruby=2",   "--put", "now_hp1=5",   "--put", "now_mp1=1",
                                      "--start", "Map1:0", "--replay", scripts + "map1_inn.replay"};
        if (!shots.empty()) a.insert(a.end(), {"--shots", shots});
        play(a);
    }
    void shop_menu_church(const std::string& shots) {
        play({"--put", "now_hp2=0", "--start", "Map1:0", "--replay", scripts + "map1_shop.replay", "--shots", shots});
    }

    std::map<std::string, std::string> stored() {
        std::ostringstream out, err;
        EXPECT_EQ(ril::host::run({"--data", data, "--print-store"}, out, err), 0) << err.str();
        std::map<std::string, std::string> values;
        std::istringstream lines(out.str());
        for (std::string k, type, v; lines >> k >> type && std::getline(lines >> std::ws, v);) values[k] = v;
        return values;
    }

    static void expect_shots(const std::string& folder, std::initializer_list<const char*> names) {
        for (const char* n : names) EXPECT_TRUE(std::filesystem::exists(folder + "/" + n + ".png")) << n;
    }
};

TEST_F(TownReplay, NewGameThroughTheShrineThenTheChiefAndTheInn) {
    ASSERT_NO_FATAL_FAILURE(new_game(dir.file("field1")));
    auto s = stored();
    EXPECT_EQ(s["english"], "1");
    EXPECT_EQ(s["lastmap"], "2") << "the opening's walk ends in the castle";
    EXPECT_EQ(s["opning"], "0") << "the professor's errand waits for its taps";
    expect_shots(dir.file("field1"), {"03-shrine-the-saint-appears", "06-field1-the-saint-walks", "08-castle"});

    ASSERT_NO_FATAL_FAILURE(chief_and_inn(dir.file("map1")));
    s = stored();
    EXPECT_EQ(s["story_flg"], "3") << "the chief's meeting ran to its end";
    EXPECT_EQ(s["member"], "2") << "the saint joined";
    EXPECT_EQ(s["item1_1_4"], "1") << "the money chest reads opened";
    EXPECT_EQ(s["gold"], "1050") << "1000, 60 from the chest, 10 for the night";
    EXPECT_EQ(s["now_hp1"], s["max_hp1"]) << "rested";
    EXPECT_EQ(s["now_mp1"], s["max_mp1"]) << "rested";
    EXPECT_EQ(s["lastmap"], "1");
    EXPECT_EQ(s["eventstop"], "0");
    EXPECT_EQ(s["animestop"], "0");
    expect_shots(dir.file("map1"), {"03-the-chief-speaks", "05-party-of-two", "10-the-inn-asks", "13-the-morning"});
}

TEST_F(TownReplay, BuyAPotionChangeGearInTheMenuAndReviveAtTheChurch) {
    ASSERT_NO_FATAL_FAILURE(new_game());
    ASSERT_NO_FATAL_FAILURE(chief_and_inn());
    auto before = stored();
    ASSERT_EQ(before["gold"], "1050");
    ASSERT_EQ(before["pc1_item_cnt"], "4");

    ASSERT_NO_FATAL_FAILURE(shop_menu_church(dir.file("shop")));
    auto s = stored();
    EXPECT_EQ(s["pc1_item_cnt"], "5") << "Sid carries the potion";
    EXPECT_EQ(s["pc1_item5"], "1") << "a Healing potion";
    EXPECT_EQ(s["gold"], "980") << "20 for the potion, 50 for reviving a level-5 Loussier";
    // The sword came off and went back on: worn again from its bag slot, with the attack it gives.
    EXPECT_EQ(s["pc_buki1"], "102");
    EXPECT_EQ(s["buki_pos1"], "1");
    EXPECT_EQ(s["at1"], before["at1"]);
    EXPECT_NE(s["now_hp2"], "0") << "revived";
    EXPECT_EQ(s["now_hp2"], s["max_hp2"]);
    EXPECT_EQ(s["now_mp2"], s["max_mp2"]);
    EXPECT_EQ(s["eventstop"], "0") << "the church's farewell gave the map back";
    EXPECT_EQ(s["animestop"], "0");
    expect_shots(dir.file("shop"), {"09-who-carries", "17-sword-removed", "20-sword-equipped", "30-revived"});
}

}  // namespace
