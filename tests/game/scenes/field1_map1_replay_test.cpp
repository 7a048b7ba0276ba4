// scripts/field1_map1.replay from a new game: the shrine and the castle are stood in for by
// scenes that hand over the way their stories end, until they are built. Screenshots go to
// <build>/shots/field1_map1/.
#include <filesystem>

#include "engine/director.hpp"
#include "engine/render.hpp"
#include "engine/replay.hpp"
#include "game/core/Common_data.hpp"
#include "game/scenes/Map1.hpp"
#include "talk_scene_fixture.hpp"

namespace ril::test {
namespace {

// A labelled placeholder that opens `next` at entry 0 after `seconds`, writing `keys` first.
engine::Scene* hand_over(const char* cls, int entry, double seconds, const char* next,
                         std::vector<std::pair<const char*, int>> keys) {
    engine::Scene* s = make_placeholder_scene(cls, entry);
    s->schedule_once("hand_over",
                     [next, keys](float) {
                         for (const auto& [k, v] : keys) set_int(k, v);
                         set_int("start_pos", 0);
                         flush();
                         open_scene(next, 0, 2.0f);
                     },
                     static_cast<float>(seconds));
    return s;
}

// The shrine's own opening: the saint leaves it for the world map.
engine::Scene* shrine(int entry) { return hand_over("Map10_1", entry, 7.0, "Field1", {}); }
// The castle's story ends with the opening seen and the soldier sent to the village.
engine::Scene* castle(int entry) { return hand_over("Map2_1", entry, 3.0, "Field1", {{"opning", 1}, {"story_flg", 2}}); }

class Field1Map1Replay : public TalkSceneTest {};

TEST_F(Field1Map1Replay, FromANewGameToTheChiefAndTheInn) {
    register_scene("Map10_1", &shrine);
    register_scene("Map2_1", &castle);
    Common_data::newgame_dataset();
    set_int("encount_cancel", 1);  // random battles would open the battle's placeholder
    flush();
    open_scene("Map10_1", 0, 2.0f);  // the title's new game

    std::string error;
    auto events = engine::load_replay(std::string(RIL_FIXTURES) + "/../../scripts/field1_map1.replay", &error);
    ASSERT_TRUE(events) << error;
    std::string shots = std::string(RIL_BIN_DIR) + "/shots/field1_map1";
    std::filesystem::create_directories(shots);
    engine::ReplayPlayer player(*events, shots);
    engine::Canvas canvas;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        ASSERT_TRUE(player.before_frame(frame / 60.0, canvas)) << player.error();
        if (player.quit()) break;
        g.advance();
    }
    EXPECT_TRUE(player.quit());
    EXPECT_EQ(player.shots_written().size(), 17u);

    EXPECT_EQ(get_int("opning"), 1);
    EXPECT_EQ(get_int("story_flg"), 3);
    EXPECT_EQ(get_int("member"), 2);
    EXPECT_EQ(get_int("lastmap"), 1);
    EXPECT_EQ(get_int("item1_1_4"), 1);
    EXPECT_EQ(get_int("gold"), 50);  // 60 from the chest, 10 for the night
    Map1* town = live<Map1>();
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->yado_cnt, 0);
    EXPECT_EQ(town->kaiwa_cnt, 0);
    EXPECT_EQ(g.music(), "bgm_f3.mp3");
}

}  // namespace
}  // namespace ril::test
