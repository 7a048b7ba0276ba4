// The opening castle's build: floor, map variant, spawn, facing and view by entry and stage.
#include "map2_1_fixture.hpp"

#include "game/scenes/content/Check.hpp"

namespace ril::test {
namespace {

// The castle is built over and over with castle(entry, stage), and what the build made is compared
// with tables: floor, map, spawn, view, music and the people standing there. The entry picks the
// floor and the stage of the story picks the variant of it, so the rows cross the two. Keys such
// as jobchange1 must be written before castle is called, since the build reads them. This first
// test runs the content checker over the castle's data and reports each fault as a failure of its
// own, so one run lists them together.
TEST_F(Map2_1Test, TheContentFileChecksClean) {
    const content::PlaceContent* c = content::place_content("Map2_1");
    ASSERT_NE(c, nullptr);
    auto faults = content::check_content(*c);
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST_F(Map2_1Test, EntryAndStagePickFloorMapSpawnAndTheViewOfTheEntryInForce) {
    struct Case {
        // Rows that differ in one value show what that value decides: at entry 0 stage 1 changes
        // only the map, stages 3 and 9 move the spawn as well, and at entry 6 stage 2 or 3 picks
        // map2_5 or map2_6.
        int entry, stage;
        bool blessed;
        int part;
        const char* tmx;
        engine::Vec2 at;
        const char* picture;
        engine::Vec2 view;
    } cases[] = {
        {0, 0, false, 1, "map2_1.tmx", {1912, 1755}, "pc1_5.png", {-1592, -1187}},
        {0, 1, false, 1, "map2_8.tmx", {1912, 1755}, "pc1_5.png", {-1592, -1187}},
        {0, 3, false, 1, "map2_2.tmx", {1552, 765}, "pc1_9.png", {-1232, -197}},
        {0, 9, false, 1, "map2_2.tmx", {832, 1800}, "pc1_1.png", {-512, -1232}},
        {4, 7, false, 2, "map2_7.tmx", {787, 945}, "pc1_9.png", {-467, -377}},
        {4, 8, false, 2, "map2_7.tmx", {787, 945}, "pc1_9.png", {-467, -377}},
        {4, 3, false, 2, "map2_3.tmx", {787, 945}, "pc1_9.png", {-467, -377}},
        {5, 3, false, 3, "map2_4.tmx", {652, 900}, "pc1_9.png", {-332, -332}},
        {9, 0, false, 4, "map2_5.tmx", {922, 1080}, "pc1_13.png", {-602, -512}},
        {6, 3, true, 4, "map2_6.tmx", {562, 1080}, "pc1_13.png", {-242, -512}},
        {6, 2, true, 4, "map2_5.tmx", {562, 1080}, "pc1_13.png", {-242, -512}},
    };
    for (const Case& c : cases) {
        set_bool("jobchange1", c.blessed);
        // Both keys start at values the build must replace, 400 with 2 and 0 with 1, so a build
        // that wrote neither would fail below.
        set_int("lastmap", 400);
        set_int("ruura_check1", 0);
        Map2_1* m = castle(c.entry, c.stage);
        ASSERT_NE(m, nullptr);
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << " stage " << c.stage);
        EXPECT_EQ(m->part, c.part);
        EXPECT_EQ(m->tmx, c.tmx);
        EXPECT_EQ(m->rec().pc_sprite1->position(), c.at);
        EXPECT_EQ(m->rec().pc_sprite1->picture(), c.picture);
        EXPECT_EQ(m->position(), c.view);
        // The party is on screen from the first frame.
        engine::Vec2 on = {c.at.x + m->position().x, c.at.y + m->position().y};
        // Position plus view is the place on the screen: 1912 - 1592 = 320 and 1755 - 1187 = 568,
        // the middle of 640 by 1136.
        EXPECT_TRUE(on.x > 0 && on.x < 640 && on.y > 0 && on.y < 1136) << on.x << ", " << on.y;
        EXPECT_EQ(get_int("lastmap"), 2);
        EXPECT_EQ(get_int("ruura_check1"), 1);
        EXPECT_EQ(get_int("start_pos"), 0);
    }
}

TEST_F(Map2_1Test, TheCastleMusicButTheAlarmsAfterTheNews) {
    castle(1, 3);
    EXPECT_EQ(g.music(), "bgm_f2.mp3");
    castle(6, 8);
    EXPECT_EQ(g.music(), "bgm_e6.mp3");
}

TEST_F(Map2_1Test, GuardsAndTheWoodcutterStandByStage) {
    struct Case {
        int entry, stage;
        std::size_t people;
        bool guard19, guard22, woodcutter;
    } cases[] = {
        {1, 0, 24, true, true, false},
        {1, 1, 24, false, true, false},
        {1, 2, 24, false, false, false},
        {4, 6, 6, false, false, false},
        {4, 7, 7, false, false, true},
        {4, 8, 7, false, false, true},
    };
    for (const Case& c : cases) {
        Map2_1* m = castle(c.entry, c.stage);
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        auto& hum = m->rec().hum;
        // A slot counts as filled only when the list reaches it and holds a pointer. The size is
        // compared first, since the list may end before the slot asked for.
        auto has = [&](std::size_t n) { return hum.size() > n && hum[n] != nullptr; };
        if (c.entry == 1) {
            EXPECT_EQ(has(19), c.guard19);
            EXPECT_EQ(has(22), c.guard22);
            // Slot 23 stays filled when 19 and 22 are empty, so a missing guard leaves a gap and
            // does not move the people after him.
            EXPECT_TRUE(has(23));
        } else {
            EXPECT_EQ(has(6), c.woodcutter);
            EXPECT_TRUE(has(5));
        }
    }
}

TEST_F(Map2_1Test, TheInstructorStepsToHisPlaceOnlyOnceSidIsBlessedAfterTheOpening) {
    struct Case {
        // Both conditions are needed. Each of the last two rows drops one of them, and he stays at
        // (967, 1080) facing right.
        bool blessed;
        int stage;
        engine::Vec2 at;
        const char* anime;
    } cases[] = {
        {true, 3, {877, 1125}, "FRONT1"},
        {true, 2, {967, 1080}, "RIGHT1"},
        {false, 3, {967, 1080}, "RIGHT1"},
    };
    for (const Case& c : cases) {
        set_bool("jobchange1", c.blessed);
        Map2_1* m = castle(6, c.stage);
        ASSERT_NE(m, nullptr);
        SCOPED_TRACE(testing::Message() << "blessed " << c.blessed << " stage " << c.stage);
        ASSERT_GT(m->rec().hum.size(), 1u);
        ASSERT_NE(m->rec().hum[1], nullptr);
        EXPECT_EQ(m->rec().hum[1]->figure()->position(), c.at);
        EXPECT_EQ(m->rec().hum_anime[1], c.anime);
    }
}

}  // namespace
}  // namespace ril::test
