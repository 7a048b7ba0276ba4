// Hinata Fudo Temple: Crowley's visit at stage 47 from the world map's event, the arrival and
// Crack's awakening at stage 48, the fight's returns, the farewell, and the inner room's stairs
// and chests.
#include "engine/random.hpp"
#include "game/places/sakura/Map28_1.hpp"
#include "game/places/world/Field4.hpp"
#include "sakura_fixture.hpp"

namespace ril::test {
namespace {

class Temple : public SakuraTest {
protected:
    void SetUp() override {
        SakuraTest::SetUp();
        set_int("member3", 3);
        set_int("lv3", 1);
        set_string("job3", "Brother of Grand Sorcerer");
        flush();
    }
    // Taps (waiting out each staging) until line `line` of the open conversation shows.
    void tap_to(Map28_1* p, int line, double limit = 60) {
        for (int f = 0; f < static_cast<int>(limit * 10) && live<Map28_1>() == p && p->kaiwa_cnt != 0 && p->kaiwa_cnt < line; ++f) {
            tap();
            tap();
            g.advance_seconds(0.1);
        }
    }
    bool party_hidden() const {
        for (int s = 0; s < 3; ++s)
            if (m28_1->pc_sprite(s)->visible()) return false;
        return true;
    }
    // Follows the scene request the last step made (its fade) to the scene it opens.
    template <class Cls>
    Cls* follow(double seconds = 3.5) {
        g.advance_seconds(seconds);
        g.advance(20);
        return live<Cls>();
    }
};

TEST_F(Temple, StageFortySevenCrowleysVisitFromTheWorldMapsEvent) {
    set_int("story_flg", 47);
    flush();
    open<Field4>(0, 0);
    ASSERT_TRUE([&] {
        for (int f = 0; f < 600 && !requested("Map28_1", 1); ++f) g.advance();
        return requested("Map28_1", 1);
    }());
    Map28_1* p = follow<Map28_1>(1.5);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(get_int("map28flg"), 1);
    EXPECT_EQ(p->part, 1);
    EXPECT_EQ(p->tmx, "map28_1.tmx");
    EXPECT_EQ(p->pc_y, 1395);
    EXPECT_EQ(p->kaiwa_no, 1);
    EXPECT_TRUE(p->figure("crowley")->visible());
    EXPECT_TRUE(party_hidden());
    EXPECT_EQ(get_int("lastmap"), 403) << "a continue now opens the world map";
    next();
    EXPECT_EQ(get_int("voice_event"), 76);
    tap_to(p, 8);
    ASSERT_EQ(p->kaiwa_cnt, 8);
    clear_scene_requests();
    g.advance_seconds(4.5);  // down the hidden stairs
    EXPECT_TRUE(p->figure("stairs")->visible());
    EXPECT_EQ(get_int("map28flg"), 2);
    ASSERT_TRUE(requested("Map28_1", 5));

    // The inner room: the jewel, 7 s at its box whatever is touched.
    p = follow<Map28_1>(2.5);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->part, 2);
    EXPECT_EQ(p->kaiwa_no, 5);
    EXPECT_TRUE(party_hidden());
    EXPECT_TRUE(p->figure("crowley_room")->visible());
    EXPECT_EQ(p->figure("jewel")->picture(), "takara1.png");
    EXPECT_EQ(get_int("lastmap"), 403);
    next();
    ASSERT_EQ(p->kaiwa_cnt, 2);
    g.advance_seconds(1.6);
    EXPECT_EQ(p->figure("jewel")->picture(), "takara2.png");
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    for (int i = 0; i < 6; ++i) {
        tap();
        g.advance_seconds(1.0);
    }
    EXPECT_EQ(p->kaiwa_cnt, 2);
    EXPECT_EQ(get_int("map28flg"), 2);
    clear_scene_requests();
    g.advance_seconds(3.0);
    EXPECT_EQ(get_int("map28flg"), 3);
    ASSERT_TRUE(requested("Map28_1", 3));

    // Back in the hall: Ihssane and Solvite, stage 48 and the world map beside the square.
    p = follow<Map28_1>(2.5);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->part, 1);
    EXPECT_EQ(p->pc_y, 1170);
    EXPECT_EQ(p->kaiwa_no, 2);
    EXPECT_EQ(get_int("voice_event"), 77);
    EXPECT_EQ(get_int("lastmap"), 403);
    EXPECT_TRUE(p->figure("stairs")->visible());
    clear_scene_requests();
    tap_to(p, 49);
    ASSERT_EQ(p->kaiwa_cnt, 49);
    EXPECT_TRUE(p->figure("ihssane")->visible());
    EXPECT_TRUE(p->figure("solvite")->visible());
    EXPECT_EQ(get_int("story_flg"), 48);
    EXPECT_EQ(scene_requests().back(), (SceneRequest{"Field4", 3, 3.0f}));
}

}  // namespace
}  // namespace ril::test
