// The shrine across the water: the guard bars whichever part is built until it is beaten, the
// fight comes back to part 1 at the battle position, the outer parts snow from stage 128, and
// the escape spell leaves by the side the party came in by.
#include <string>

#include "nishi_fixture.hpp"

namespace ril::test {
namespace {

using ShrineAcrossWater = NishiTest;

engine::Vec2 at(int x, int y) { return {float(x), float(y)}; }

TEST_F(ShrineAcrossWater, TheGuardMeetsThePartyInAColumnAndItsFightComesBackToPartOne) {
    for (int entry : {0, 5}) {
        SCOPED_TRACE(entry);
        for (const char* key : {"map59flg", "battle_flg", "event_battle", "eventstop"}) set_int(key, 0);
        auto* p = static_cast<place::ContentPlace*>(build("Map59_1", 82, entry));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->part, entry == 5 ? 3 : 1);
        ASSERT_NE(p->figure("guard"), nullptr);
        EXPECT_EQ(p->figure("guard")->position(), at(697, 1035));
        g.advance_seconds(0.3);
        const auto& r = p->record();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(r.pc_sprite(i)->position(), at(697, 900 - 45 * i)) << "member " << i + 1;
            if (i) { EXPECT_LT(r.pc_sprite(i - 1)->z(), r.pc_sprite(i)->z()) << "the last member in front"; }
        }
        EXPECT_EQ(p->position(), (engine::Vec2{-377, -420}));
        EXPECT_EQ(get_int("eventstop"), 1);
        EXPECT_EQ(p->kaiwa_no, 1);
        EXPECT_EQ(p->kaiwa_cnt, 1) << "the guard speaks without a tap";
        const int start_pos = get_int("start_pos");
        tap_out(p);
        ASSERT_TRUE(until_request(0.5));
        EXPECT_EQ(last_request(), (SceneRequest{"Battle", 0, 3.0f}));
        for (auto [key, value] : {std::pair{"map59flg", 1}, {"event_battle", 1}, {"battle_flg", 1},
                                  {"bposx", 697}, {"bposy", 900}, {"bmove", 9}})
            EXPECT_EQ(get_int(key), value) << key;
        EXPECT_EQ(get_int("start_pos"), start_pos) << "the fight writes no entry";
    }
    // Won: the battle's return row (and the battle's own release of the map), then the shrine at
    // entry 0 with the battle still flagged.
    const int lastmap = get_int("lastmap");
    set_int("map59flg", 2);
    set_int("start_pos", 0);
    set_int("eventstop", 0);
    auto* p = static_cast<place::ContentPlace*>(build("Map59_1", 82, 0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->part, 1);
    EXPECT_EQ(p->pc_x, 697);
    EXPECT_EQ(p->pc_y, 900);
    EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc1_9.png");
    EXPECT_EQ(p->figure("guard"), nullptr);
    EXPECT_EQ(get_int("lastmap"), lastmap) << "a battle's return keeps the part the fight began in";
    g.advance_seconds(0.5);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
}

TEST_F(ShrineAcrossWater, ALostFightMeetsTheGuardAgain) {
    set_int("map59flg", 1);
    auto* p = static_cast<place::ContentPlace*>(build("Map59_1", 82, 2));
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->figure("guard"), nullptr);
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 1);
    EXPECT_EQ(p->kaiwa_cnt, 1);
}

TEST_F(ShrineAcrossWater, EntriesChooseThePartTheMapAndTheStart) {
    set_int("map59flg", 2);
    check_entries("Map59_1", "bgm_f6.mp3", {
        {82, 0, 1, "map59_1.tmx", 697, 765, 9, 146},   {82, 1, 1, "map59_1.tmx", 697, 1080, 1, 146},
        {82, 2, 2, "map59_2.tmx", 697, 810, 9, 147},   {82, 3, 2, "map59_2.tmx", 697, 1845, 1, 147},
        {82, 4, 3, "map59_3.tmx", 697, 1080, 1, 148},  {82, 5, 3, "map59_3.tmx", 697, 765, 9, 148},
        {128, 0, 1, "map59_4.tmx", 697, 765, 9, 146},  {128, 2, 2, "map59_2.tmx", 697, 810, 9, 147},
        {128, 5, 3, "map59_5.tmx", 697, 765, 9, 148},
    });
}

TEST_F(ShrineAcrossWater, TheEscapeSpellLeavesByTheSideOfTheWayIn) {
    set_int("map59flg", 2);
    check_escape("Map59_1", 82, 2, 5, 6);
}

}  // namespace
}  // namespace ril::test
