#include "battle_engine_fixture.hpp"

namespace ril::battle::test {

TEST_F(BattleEngineTest, Debug) {
    world_battle();
    set_int("exp1", 25);
    script({0, 0, 0, 0, 0, 0, 0, 0, 5, 0});
    start();
    touch();
    command_all(4);
    while (e.b.phase != 0) touch();
    touch();
    command_all(1);
    touch_until_return();
    std::printf("exp %d gold %d lv %d hp %d items %d: %d %d %d %d\n", get_int("exp1"), get_int("gold"), get_int("lv1"), get_int("now_hp1"), get_int("pc1_item_cnt"), get_int("pc1_item1"), get_int("pc1_item2"), get_int("pc1_item3"), get_int("pc1_item4"));
    for (auto& m : messages) std::printf("[%s]\n", m.c_str());
    for (auto& r : scene_requests()) std::printf("-> %s %d %.1f\n", r.class_name.c_str(), r.entry, r.fade_seconds);
}

}  // namespace ril::battle::test
