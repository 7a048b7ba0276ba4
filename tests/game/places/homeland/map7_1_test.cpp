// The crest cave: its floors, the guardian's story fight, the crest chest, the monster chests,
// and the escape spell.
#include "harness/places.hpp"
#include "homeland_fixture.hpp"

namespace ril::test {
namespace {

class Map7_1Test : public HomelandTest {};

TEST_F(Map7_1Test, EachEntryBuildsItsFloorWithItsMapId) {
    // Entry 4 is listed three times because its floor depends on "map7flg": with 0 and 1 the
    // guardian stands on map7_4.tmx, with 2 he is gone and the map is map7_3.tmx. Entry 7 shares
    // its place with entry 0.
    struct Case {
        int entry;
        int map7flg;
        int part;
        const char* tmx;
        int lastmap;
        engine::Vec2 at;
        bool guardian;
    } cases[] = {
        {0, 0, 1, "map7_1.tmx", 13, {1237, 765}, false}, {1, 0, 1, "map7_1.tmx", 13, {472, 1575}, false},
        {2, 0, 2, "map7_2.tmx", 14, {1417, 1575}, false}, {3, 0, 2, "map7_2.tmx", 14, {787, 1125}, false},
        {4, 0, 3, "map7_4.tmx", 14, {607, 1035}, true},   {4, 1, 3, "map7_4.tmx", 14, {607, 1035}, true},
        {4, 2, 3, "map7_3.tmx", 14, {607, 1035}, false},  {7, 0, 1, "map7_1.tmx", 13, {1237, 765}, false},
    };
    for (const Case& c : cases) {
        // Written before the place is opened, since the floor's map and the guardian's figure are
        // settled while it is being built.
        set_int("map7flg", c.map7flg);
        place::ContentPlace* cave = open_place("Map7_1", c.entry, c.entry);
        ASSERT_NE(cave, nullptr);
        EXPECT_EQ(cave->part, c.part) << c.entry;
        EXPECT_EQ(cave->tmx, c.tmx) << c.entry;
        EXPECT_EQ(get_int("lastmap"), c.lastmap) << c.entry;
        EXPECT_EQ(cave->rec().pc_sprite1->position(), c.at) << c.entry;
        EXPECT_EQ(g.music(), "bgm_d1.mp3");
        EXPECT_EQ(cave->figure("guardian") != nullptr, c.guardian) << c.entry << " " << c.map7flg;
    }
}

TEST_F(Map7_1Test, TheGuardianBarsTheCrestUntilHeIsBeaten) {
    set_int("story_flg", 11);
    place::ContentPlace* cave = open_place("Map7_1", 4, 4);
    // x 562 is one tile left of the guardian's column, 607 - 45. The hero must be stopped there
    // too, or he could walk round the guardian to the chest.
    stand(cave, 562, 1305);
    hold(1, 0.5);  // up into the guardian's row, beside him
    EXPECT_EQ(cave->pc_y, 1305);
    set_int("map7flg", 2);
    cave = open_place("Map7_1", 4, 4);
    stand(cave, 562, 1305);
    // The same start with the guardian beaten: two steps up are now free, 1305 + 2 * 45 = 1395.
    walk(cave, 1, 2);
    EXPECT_EQ(cave->pc_y, 1395);
    // Past the guardian the crest's chest itself is in the way.
    cave = open_place("Map7_1", 4, 4);
    stand(cave, 607, 1440);
    // The key is held long enough for more than one step, yet the hero gains just one, 1440 + 45 =
    // 1485. The chest blocks the next tile, which makes 1485 the place to open it from.
    hold(1, 0.6);
    EXPECT_EQ(cave->pc_y, 1485);
}

TEST_F(Map7_1Test, TheGuardianFightsOnlyAtStageElevenAndTheWinLandsOnTheCrestFloor) {
    // Below stage 11 the guardian has a single line and no fight follows. The one-second wait is
    // twice the time in which the real fight sends its request.
    for (int stage : {5, 8}) {
        set_int("story_flg", stage);
        place::ContentPlace* cave = open_place("Map7_1", 4, 4);
        stand(cave, 607, 1305, 1);
        face_and_ok(cave, 1);
        EXPECT_EQ(cave->kaiwa_no, 9);
        EXPECT_EQ(cave->kaiwa_max, 1) << stage;
        tap_out(cave);
        g.advance_seconds(1);
        EXPECT_TRUE(scene_requests().empty()) << stage;
        EXPECT_EQ(get_int("map7flg"), 0);
        EXPECT_EQ(get_int("battle_flg"), 0);
    }

    set_int("story_flg", 11);
    // Cleared first so that the 4 expected below is shown to be written by the fight.
    set_int("start_pos", 0);
    place::ContentPlace* cave = open_place("Map7_1", 4, 4);
    stand(cave, 607, 1305, 1);
    face_and_ok(cave, 1);
    EXPECT_EQ(cave->kaiwa_max, 2);
    EXPECT_EQ(get_int("eventstop"), 1);
    next();
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 3.0f}));
    EXPECT_EQ(get_int("map7flg"), 1);
    EXPECT_EQ(get_int("event_battle"), 1);
    EXPECT_EQ(get_int("battle_flg"), 1);
    // The fight stores where the hero stood and the way he faced. The return further down reads
    // these back, so place and facing must be saved before the scene changes.
    EXPECT_EQ(get_int("bposx"), 607);
    EXPECT_EQ(get_int("bposy"), 1305);
    EXPECT_EQ(get_int("bmove"), 9);
    EXPECT_EQ(get_int("start_pos"), 4);

    // Lost: the revival leaves "map7flg" 1; back on the floor he waits.
    set_int("battle_flg", 0);
    cave = open_place("Map7_1", 4, 4);
    EXPECT_NE(cave->figure("guardian"), nullptr);
    EXPECT_EQ(cave->tmx, "map7_4.tmx");

    // Won: the battle's story return writes "map7flg" 2 and rebuilds at entry 4.
    set_int("battle_flg", 1);
    // "battle_flg" is 1 at this point, so the floor puts the hero on the stored battle position.
    set_int("map7flg", 2);
    set_int("lastmap", 14);
    cave = open_place("Map7_1", 4, 4);
    EXPECT_EQ(cave->part, 3);
    EXPECT_EQ(cave->tmx, "map7_3.tmx");
    EXPECT_EQ(cave->figure("guardian"), nullptr);
    // Entry 4's own place is {607, 1035}. Standing at 1305 with picture 9 shows that the stored
    // "bposx", "bposy" and "bmove" were used instead.
    EXPECT_EQ(cave->rec().pc_sprite1->position(), (engine::Vec2{607, 1305}));
    EXPECT_EQ(cave->rec().pc_sprite1->picture(), "pc1_9.png");
    // The floor uses the flag up while building. Left at 1, it would send the next ordinary entry
    // to the old battle position as well.
    EXPECT_EQ(get_int("battle_flg"), 0);
    EXPECT_EQ(get_int("map7flg"), 2);
}

TEST_F(Map7_1Test, TheCrestChestIsSealedBelowStageElevenAndGivesTheCrestAtIt) {
    // With the guardian already beaten, the story stage alone decides what the chest does.
    set_int("map7flg", 2);
    set_int("story_flg", 10);
    place::ContentPlace* cave = open_place("Map7_1", 4, 4);
    stand(cave, 607, 1485, 1);
    face_and_ok(cave, 1);
    EXPECT_EQ(cave->kaiwa_no, 8);
    EXPECT_EQ(cave->kaiwa_max, 1);
    tap_out(cave);
    // The sealed chest must leave no trace. A chest flag written here would count it as opened
    // before stage 11 is reached.
    EXPECT_EQ(get_int("item7_1_8"), 0);
    EXPECT_EQ(get_int("story_flg"), 10);
    EXPECT_EQ(get_int("hmj1"), 0);

    set_int("story_flg", 11);
    cave = open_place("Map7_1", 4, 4);
    stand(cave, 607, 1485, 1);
    face_and_ok(cave, 1);
    // Everything the chest gives is in place while its first line is still up, so leaving the talk
    // early could not lose the crest. The stage is already 12 from here on.
    EXPECT_EQ(cave->kaiwa_max, 5);
    EXPECT_EQ(get_int("story_flg"), 12);
    EXPECT_EQ(get_int("hmj1"), 1);
    EXPECT_EQ(get_int("voice_event"), 221);
    EXPECT_EQ(cave->figure("crest_chest")->picture(), "takara2.png");
    EXPECT_EQ(get_int("item7_1_8"), 1) << "opened with the crest's first line, in its flush";
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    g.advance_seconds(6.5);
    next();
    next();
    EXPECT_EQ(cave->kaiwa_cnt, 1);  // locked for the jingle's 7 s
    g.advance_seconds(0.6);
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_EQ(g.music(), "bgm_d1.mp3");
    EXPECT_EQ(cave->opacity(), 255);  // the fanfare's wait leaves the floor in sight
    // The guests' lines stay this talk's though the crest is taken: each one has its text.
    for (int line = 2; line <= 5; ++line) {
        tap_to(cave, line);
        EXPECT_EQ(cave->kaiwa_cnt, line);
        EXPECT_FALSE(cave->rec().mes_label->text().empty()) << line;
    }
    EXPECT_EQ(get_int("item7_1_8"), 1);
    tap_out(cave);
    EXPECT_EQ(get_int("eventstop"), 0);
}

TEST_F(Map7_1Test, MonsterChestsPayThenOpenTheFightAndCountAsOpenedFirst) {
    struct Case {
        int entry;
        int x, y;
        const char* key;
    } cases[] = {{0, 517, 1305, "item7_1_2"}, {2, 967, 855, "item7_1_5"}};
    for (const Case& c : cases) {
        engine::set_store(engine::make_memory_store());
        SetUp();
        set_int("gold", 50);
        place::ContentPlace* cave = open_place("Map7_1", c.entry, c.entry);
        stand(cave, c.x, c.y, 1);
        face_and_ok(cave, 1);
        EXPECT_EQ(cave->kaiwa_max, 3) << c.key;
        // 50 held plus 200 from the chest. Gold and chest flag are checked before the talk is
        // tapped out, hence before the battle is asked for, so the fight's outcome cannot make the
        // chest pay twice.
        EXPECT_EQ(get_int("gold"), 250) << c.key;
        EXPECT_EQ(get_int(c.key), 1) << c.key;
        tap_out(cave);
        ASSERT_TRUE(until_request(0.5)) << c.key;
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 3.0f}));
        EXPECT_EQ(get_int("eno5"), 85);
        EXPECT_EQ(get_int("enemy_cnt"), 1);
        EXPECT_EQ(get_int("takara_battle"), 1);
        EXPECT_EQ(get_int("start_pos"), c.entry);
    }
}

TEST_F(Map7_1Test, TheEscapeSpellLeavesForTheWorldMapFromAnyFloor) {
    // One entry from each of the three parts: 0 builds part 1, 3 builds part 2 and 4 builds part
    // 3.
    for (int entry : {0, 3, 4}) {
        place::ContentPlace* cave = open_place("Map7_1", entry, entry);
        ASSERT_NE(cave, nullptr);
        // Set after the floor is built, because the running floor has to notice the spell by
        // itself.
        set_int("riremito", 1);
        ASSERT_TRUE(until_request(0.5));
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field1", 7, 3.0f}));
        // The floor clears the request as it leaves. Still set, it would be waiting for the next
        // place that looks at it.
        EXPECT_EQ(get_int("riremito"), 0);
        clear_scene_requests();
    }
}

}  // namespace
}  // namespace ril::test
