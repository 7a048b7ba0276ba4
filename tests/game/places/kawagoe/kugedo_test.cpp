// Kugedo Village beyond the forest: the sellers and the innkeeper reached from the side, the people
// by period, the treasures of the village and its houses, and stage 98: the welcome on the square
// and the account in the first house, whose night moves the story to 99.
#include <string_view>

#include "kawagoe_fixture.hpp"

namespace ril::test {
namespace {

class Kugedo : public KawagoeTest {
protected:
    // Line `line` has just started figures walking: taps count for nothing until `seconds` later,
    // when the line is typed again and a tap goes on.
    void taps_wait(place::PlaceLayer* p, std::string_view id, double seconds) {
        ASSERT_EQ(row_id(p), id);
        const int line = p->kaiwa_cnt;
        g.advance_seconds(seconds - 0.3);
        next();
        EXPECT_EQ(row_id(p), id);
        EXPECT_EQ(get_int("animestop"), 1);
        g.advance_seconds(0.5);
        EXPECT_EQ(get_int("animestop"), 0);
        g.advance_seconds(1.0);
        tap();  // the line is whole by now
        g.advance();
        EXPECT_EQ(p->kaiwa_cnt, line + 1);
    }
};

TEST_F(Kugedo, SellersAndTheInnkeeperAnswerFromTheSide) {
    struct Case { int x, y, dir, spot; } cases[] = {
        {967, 1395, 5, 6}, {967, 1170, 5, 7}, {517, 1890, 13, 13}, {697, 1890, 13, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spot);
        place::PlaceLayer* p = build("Map69_1", 99, 0);
        look(p, c.x, c.y, c.dir);
        EXPECT_EQ(p->kaiwa_no, c.spot);
    }
}

TEST_F(Kugedo, PeopleSayMoreOrLessByPeriod) {
    struct Case { int entry, x, y, spot, early, late; } cases[] = {
        {0, 1642, 1080, 2, 2, 1}, {0, 1192, 1440, 9, 3, 1}, {0, 697, 1665, 12, 2, 2},
        {3, 877, 765, 5, 3, 1},   {4, 472, 1125, 2, 2, 1},
    };
    for (const Case& c : cases)
        for (int stage : {120, 121}) {
            SCOPED_TRACE(testing::Message() << "entry " << c.entry << " spot " << c.spot << " stage " << stage);
            place::PlaceLayer* p = build("Map69_1", stage, c.entry);
            look(p, c.x, c.y, 9);
            ASSERT_EQ(p->kaiwa_no, c.spot);
            EXPECT_EQ(p->kaiwa_max, stage == 120 ? c.early : c.late);
        }
}

TEST_F(Kugedo, TheTreasuresOfTheVillageAndItsHouses) {
    check_chests({
        {"Map69_1", 99, 0, 472, 1935, 21, "item69_1_1", 0, 1},
        {"Map69_1", 99, 0, 787, 1080, 22, "item69_1_2", 0, 9},
        {"Map69_1", 99, 3, 427, 1260, 23, "item69_1_3", 480, 0},
        {"Map69_1", 99, 3, 967, 1215, 24, "item69_1_4", 0, 12},
        {"Map69_1", 99, 4, 652, 1305, 25, "item69_1_5", 0, 8},
    }, "gold2", {6, 7}, 7);
}

TEST_F(Kugedo, TheWelcomeOnlyFromTheWorldMap) {
    for (int entry : {99, 1, 2, 3, 4}) {
        SCOPED_TRACE(entry);
        place::PlaceLayer* p = build("Map69_1", 98, entry);
        g.advance(20);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_EQ(g.music(), "bgm_f3.mp3");
    }
}

TEST_F(Kugedo, TheWelcomeGathersTheVillagersAndGoesIntoTheHouse) {
    place::PlaceLayer* p = build("Map69_1", 98, 0);
    EXPECT_EQ(g.music(), "bgm_e11.mp3");
    engine::Sprite* maiden = p->record().pc_sprite(1);
    EXPECT_EQ(maiden->position(), (engine::Vec2{2047, 720}));
    EXPECT_EQ(maiden->z(), 5);
    g.advance(20);
    ASSERT_EQ(p->kaiwa_no, 15);
    EXPECT_EQ(get_int("voice_event"), 136);
    next();
    taps_wait(p, "villager_asks", 1.2);  // the first villager comes up
    ASSERT_TRUE(to_line(p, "crowd_calls"));
    taps_wait(p, "crowd_calls", 8.6);  // the crowd gathers
    to_line(p, last_line(p) + 1);  // on into the row after the last line
    ASSERT_TRUE(until_request(3.5));
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map69_1", 5, 3.0f}));
    EXPECT_EQ(get_int("story_flg"), 98);
}

TEST_F(Kugedo, TheAccountInTheHouseAndTheNightsRest) {
    set_int("gold2", 70);
    set_int("now_hp6", 3);
    set_int("now_hp7", 0);
    place::PlaceLayer* p = build("Map69_1", 98, 5);
    EXPECT_EQ(g.music(), "bgm_e1.mp3");
    g.advance(20);
    ASSERT_EQ(p->kaiwa_no, 6);
    EXPECT_EQ(get_int("voice_event"), 137);
    ASSERT_TRUE(to_line(p, "all_recovered"));
    taps_wait(p, "all_recovered", 7.8);  // the villagers file out; the last reaches the door
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    to_line(p, last_line(p) + 1);
    ASSERT_EQ(p->kaiwa_cnt, p->kaiwa_max) << "on its last row";
    ASSERT_TRUE(until_request(9.5));
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map69_1", 1, 3.0f}));
    EXPECT_EQ(get_int("story_flg"), 99);
    EXPECT_EQ(get_int("now_hp6"), 300);
    EXPECT_EQ(get_int("now_hp7"), 0) << "the fallen stay down";
    EXPECT_EQ(get_int("gold2"), 70) << "a night for nothing";
}

}  // namespace
}  // namespace ril::test
