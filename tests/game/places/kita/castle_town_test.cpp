// The castle town: its two parts, the king's audience, the red door and the chests.
#include "harness/places.hpp"
#include "kita_fixture.hpp"

namespace ril::test {
namespace {

class CastleTown : public KitaTest {};

TEST_F(CastleTown, EntriesChooseThePartAndTheStart) {
    struct Case {
        int entry, part;
        const char* tmx;
        int x, y;
        const char* picture;
        int people;
    } cases[] = {
        {0, 1, "map18_1.tmx", 1282, 765, "pc1_9.png", 32},
        {1, 1, "map18_1.tmx", 1282, 2160, "pc1_1.png", 32},
        {99, 1, "map18_1.tmx", 2092, 1305, "pc1_9.png", 32},
        {2, 2, "map18_2.tmx", 787, 945, "pc1_9.png", 4},
        {3, 2, "map18_2.tmx", 1282, 765, "pc1_9.png", 4},
        {7, 2, "map18_2.tmx", 1282, 765, "pc1_9.png", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        place::ContentPlace* town = open_place("Map18_1", c.entry, c.entry);
        ASSERT_NE(town, nullptr);
        EXPECT_EQ(town->part, c.part);
        EXPECT_EQ(town->tmx, c.tmx);
        EXPECT_EQ(g.music(), "bgm_f2.mp3");
        EXPECT_EQ(town->rec().pc_sprite1->position(), (engine::Vec2{float(c.x), float(c.y)}));
        EXPECT_EQ(town->rec().pc_sprite1->picture(), c.picture);
        EXPECT_EQ(town->rec().hum.size(), static_cast<std::size_t>(c.people + 1));
        // Both parts record the one map id.
        EXPECT_EQ(get_int("lastmap"), 31);
    }
}

// The audience at stage 26, in either language: its length, its music and the stage it leaves.
TEST_F(CastleTown, TheKingsAudienceAtStage26) {
    struct Case {
        int english, last;
        const char* music43;  // what plays from the king's "well, well" on
        const char* music46;  // from his "eh?" on
    } cases[] = {{0, 65, "", "bgm_e10.mp3"}, {1, 66, "bgm_e1.mp3", "bgm_e1.mp3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        set_int("english", c.english);
        set_int("story_flg", 26);
        place::ContentPlace* floor = open_place("Map18_1", 2, 2);
        walk(floor, kUp, 5);  // below the king
        ASSERT_EQ(floor->kaiwa_no, 36);
        EXPECT_EQ(floor->kaiwa_max, c.last);
        ok();
        EXPECT_EQ(g.music(), "bgm_e1.mp3");
        EXPECT_EQ(get_int("eventstop"), 1);
        EXPECT_EQ(get_int("voice_event"), 47);
        ASSERT_TRUE(step_to(floor, "lou_thanks"));
        EXPECT_EQ(g.music(), "bgm_e1.mp3");
        ASSERT_TRUE(step_to(floor, "well_well"));
        EXPECT_EQ(g.music(), c.music43);
        ASSERT_TRUE(step_to(floor, "eh"));
        EXPECT_EQ(g.music(), c.music46);
        ASSERT_TRUE(to_line(floor, c.last - 1));  // its last row closes at once
        EXPECT_EQ(get_int("story_flg"), 26);
        next();
        EXPECT_EQ(floor->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("story_flg"), 27);
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_EQ(g.music(), c.music46);
    }
}

TEST_F(CastleTown, ABrokenOffAudienceStartsAgainAndOtherStagesHearOneLine) {
    set_int("story_flg", 26);
    place::ContentPlace* floor = open_place("Map18_1", 2, 2);
    walk(floor, kUp, 5);
    ok();
    ASSERT_TRUE(step_to(floor, "monster_took_it"));
    // The game closes here: the next visit finds the stage unchanged and the audience whole.
    floor = open_place("Map18_1", 2, 2);
    walk(floor, kUp, 5);
    EXPECT_EQ(floor->kaiwa_max, 65);
    ok();
    EXPECT_EQ(floor->kaiwa_cnt, 1);
    EXPECT_EQ(get_int("story_flg"), 26);

    std::string said[2];
    for (int stage : {27, 37, 38, 60}) {
        SCOPED_TRACE(stage);
        set_int("story_flg", stage);
        floor = open_place("Map18_1", 2, 2);
        walk(floor, kUp, 5);
        EXPECT_EQ(floor->kaiwa_max, 1);
        ok();
        std::string& line = said[stage >= 38 ? 1 : 0];
        if (line.empty()) line = floor->talk.text();
        EXPECT_EQ(floor->talk.text(), line);  // one line up to 37, another from 38
        next();
        EXPECT_EQ(floor->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("story_flg"), stage);
    }
    EXPECT_NE(said[0], said[1]);
}

TEST_F(CastleTown, TheRedDoorOpensWithTheRedKeyOnly) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key);
        set_bool("door_key1", key);
        set_int("key18_1_1", 0);
        place::ContentPlace* town = open_place("Map18_1", 1, 1);
        ASSERT_EQ(g.find_all_pictures("red_door.png").size(), 1u);
        route(town, {{kDown, 2}, {kLeft, 18}});
        face(kUp);  // the door blocks
        EXPECT_EQ(town->pc_y, 2070);
        ASSERT_EQ(town->kaiwa_no, 48);
        EXPECT_EQ(town->rec().bikuri->picture(), "bikuri.png");
        ok();
        EXPECT_EQ(get_int("key18_1_1"), key ? 1 : 0);
        EXPECT_EQ(g.played("play_effect", "se_hatuken.mp3"), key);
        EXPECT_EQ(g.find_picture("red_door.png") != nullptr, !key);
        next();
        EXPECT_EQ(town->kaiwa_cnt, 0);

        // The next build: no door sprite, no talk, the tile passes.
        town = open_place("Map18_1", 1, 1);
        EXPECT_EQ(g.find_all_pictures("red_door.png").size(), key ? 0u : 1u);
        route(town, {{kDown, 2}, {kLeft, 18}});
        walk(town, kUp, 1);
        EXPECT_EQ(town->pc_y, key ? 2115 : 2070);
        EXPECT_EQ(town->kaiwa_no, key ? 0 : 48);
    }
}

TEST_F(CastleTown, TheRedDoorStandsOnTheGroundFloorOnly) {
    set_int("key18_1_1", 0);
    open_place("Map18_1", 2, 2);  // the king's floor
    EXPECT_TRUE(g.find_all_pictures("red_door.png").empty());
    open_place("Map18_1", 1, 1);
    EXPECT_EQ(g.find_all_pictures("red_door.png").size(), 1u);
}

TEST_F(CastleTown, ChestsOpenOnceAndTheLastTwoHaveNoSprite) {
    set_int("max_item", 20);
    set_int("gold", 100);
    place::ContentPlace* town = open_place("Map18_1", 1, 1);
    EXPECT_EQ(g.find_all_pictures("takara1.png").size(), 5u);
    struct Case {
        int talk;
        std::initializer_list<std::pair<int, int>> to;
        int item;  // 0: the money find
    } cases[] = {
        // Round the two people beside the stairs; a last press towards a chest only turns.
        {41, {{kUp, 1}, {kLeft, 19}, {kUp, 1}}, 10},
        {42, {{kUp, 1}, {kLeft, 17}, {kUp, 1}}, 416},
        // The back row between the boxes of the front row.
        {43, {{kUp, 1}, {kLeft, 18}, {kUp, 2}, {kLeft, 1}, {kUp, 1}}, 515},
        {44, {{kUp, 1}, {kLeft, 18}, {kUp, 2}}, 15},
        {45, {{kUp, 1}, {kLeft, 18}, {kUp, 2}, {kRight, 1}, {kUp, 1}}, 13},
        {46, {{kUp, 2}, {kLeft, 5}, {kUp, 1}}, 1},
        {47, {{kUp, 2}, {kRight, 15}, {kUp, 1}}, 0},
    };
    int bag = get_int("pc1_item_cnt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.talk);
        town = open_place("Map18_1", 1, 1);
        route(town, c.to);
        ASSERT_EQ(town->kaiwa_no, c.talk);
        ok();
        std::string key = "item18_1_" + std::to_string(c.talk - 40);
        EXPECT_EQ(get_int(key), 1);
        if (c.item) {
            ++bag;
            EXPECT_EQ(get_int("pc1_item_cnt"), bag);
            EXPECT_EQ(get_int(ril::key("pc1_item%d", bag)), c.item);
        } else {
            EXPECT_EQ(get_int("gold"), 900);
        }
        next();
        // Opened: no mark, nothing more.
        town = open_place("Map18_1", 1, 1);
        route(town, c.to);
        EXPECT_EQ(town->kaiwa_no, 0);
    }
    EXPECT_EQ(g.find_all_pictures("takara2.png").size(), 5u);
    EXPECT_TRUE(g.find_all_pictures("takara1.png").empty());
}

}  // namespace
}  // namespace ril::test
