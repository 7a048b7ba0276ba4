// Story returns of battles as content rows: a made-up place's row taking the party back from a
// story fight fought on the harness, the faults of the section named by file:line, and the
// battle's own reading of the sections agreeing with the whole files'.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/battle/Battle.hpp"
#include "game/core/Common_data.hpp"
#include "game/scenes/content/Check.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/core/compiled/Embedded.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "talk_scene_fixture.hpp"

namespace ril {

struct ReturnProbecls : place::PlaceRecord {};

class ReturnProbe : public place::talk::TalkScene<ReturnProbe, ReturnProbecls> {
public:
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = test::content_probe_def("ReturnProbe");
        return d;
    }
};

namespace test {
namespace {

// The fight starts on the first walk tick; the row sends the party back to entry 2, and a
// row of another stage, tried first by its place, must not hold.
constexpr const char* kReturnProbe = R"(class: ReturnProbe
spawns:
  - {entry: default, at: [697, 720], facing: 9}
  - {entry: 2, at: [877, 900], facing: 1}
triggers:
  - {when: "map10flg4 == 1", do: [{set: {map10flg4: 2, event_battle: 1}}, {battle: event}]}
battle_returns:
  - {from: 1, stage: 6, entry: 3, set: {map10flg4: 9}}
  - {stage: [4, 5], when: "map10flg4 == 2", entry: 2, set: {start_pos: 2, map10flg3: map10flg4}, add: {map10flg4: 5}}
)";

class BattleReturnsTest : public TalkSceneTest {
protected:
    void SetUp() override {
        Common_data::newgame_dataset();  // a party that can win
        TalkSceneTest::SetUp();
        static const bool put = content::put_content("ReturnProbe", content::parse_content("probe/ReturnProbe.yaml", kReturnProbe));
        (void)put;
        register_scene("ReturnProbe", &ReturnProbe::createScene);
        register_battle_scene();
    }
};

TEST_F(BattleReturnsTest, AWonStoryFightTakesTheRowOfItsStageBackToThePlace) {
    set_int("story_flg", 5);
    set_int("map10flg4", 1);
    open<ReturnProbe>(0, 0);
    g.advance_seconds(0.5);
    g.finish_transition();
    ASSERT_FALSE(scene_requests().empty());
    ASSERT_EQ(scene_requests().back().class_name, "Battle");
    ASSERT_EQ(get_int("lastmap"), 1);  // the place row's own, held back only by its stage
    g.finish_transition();
    ASSERT_NE(bc.layer, nullptr);
    g.advance_seconds(1.0);
    g.tap(600, 1120);
    g.advance();
    ASSERT_TRUE(g.tap_picture("com_auto.png"));
    for (int i = 0; i < 240 && scene_requests().back().class_name == "Battle"; ++i) {
        g.advance_seconds(0.5);
        if (!g.tap_picture("com_auto.png")) g.tap(600, 1120);
    }
    EXPECT_EQ(scene_requests().back(), (SceneRequest{"ReturnProbe", 2, 3.0f}));
    g.finish_transition();
    ReturnProbe* p = live<ReturnProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(get_int("map10flg3"), 2);  // the value read before the add
    EXPECT_EQ(get_int("map10flg4"), 7);
    EXPECT_EQ(get_int("event_battle"), 0);
    EXPECT_EQ(get_int("start_pos"), 0);  // the build took it
}

std::string read(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(BattleReturnsContent, EachFaultIsNamedByFileAndLine) {
    struct Case {
        const char* folder;
        int line;
        const char* what;
    } cases[] = {
        {"battle_return_field", 7, "unknown field \"enrty\" in battle_returns"},
        {"battle_return_condition", 5, "when \"map3flg ==\": "},
        {"battle_return_target", 7, "\"Mapp9_1\" is not in the place catalogue (nor Battle, the next fight)"},
    };
    for (const Case& c : cases) {
        std::string file = std::string("tests/fixtures/content/") + c.folder + "/Map1.yaml";
        content::PlaceContent parsed =
            content::parse_content(file, read(std::string(RIL_FIXTURES) + "/content/" + c.folder + "/Map1.yaml"));
        std::vector<std::string> faults = content::check_content(parsed);
        ASSERT_EQ(faults.size(), 1u) << c.folder << (faults.empty() ? "" : ": " + faults[0]);
        EXPECT_EQ(faults[0].rfind(file + ":" + std::to_string(c.line) + ": " + c.what, 0), 0u) << faults[0];
    }
}

TEST(BattleReturnsContent, RowsNeedAStageOrAPlaceAndTheirKeysInTheCatalogue) {
    content::PlaceContent c = content::parse_content("probe/Map1.yaml", R"(class: Map1
battle_returns:
  - {entry: 1}
  - {stage: [9, 3], set: {map999flg: 1}}
)");
    std::vector<std::string> faults = content::check_content(c);
    ASSERT_EQ(faults.size(), 3u) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0], "probe/Map1.yaml:3: a battle return names its story stage (stage:) or the battle's place (from:)");
    EXPECT_EQ(faults[1], "probe/Map1.yaml:4: stage range runs backwards");
    EXPECT_EQ(faults[2], "probe/Map1.yaml:4: unknown key \"map999flg\" (not in the key catalogue)");
}

// The battle reads the sections alone; they must give the rows the whole files give.
TEST(BattleReturnsContent, TheSectionsAloneGiveTheRowsOfTheWholeFiles) {
    std::vector<std::string> whole;
    for (const content::EmbeddedFile& f : content::embedded_files()) {
        if (std::string_view(f.path).rfind(content::kSharedFolder, 0) == 0) continue;
        content::PlaceContent c = content::read_content(f.path, f.tree);
        for (const content::BattleReturnRow& r : c.battle_returns)
            whole.push_back(r.file + ":" + std::to_string(r.line) + " " + r.to + " " + std::to_string(r.entry) + " " +
                            std::to_string(r.writes.size()));
    }
    std::vector<std::string> sections;
    for (const content::BattleReturnRow& r : content::built_in_battle_returns())
        sections.push_back(r.file + ":" + std::to_string(r.line) + " " + r.to + " " + std::to_string(r.entry) + " " +
                           std::to_string(r.writes.size()));
    EXPECT_EQ(sections, whole);
    EXPECT_GE(sections.size(), 28u);
}

}  // namespace
}  // namespace test
}  // namespace ril
