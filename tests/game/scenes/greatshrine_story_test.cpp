// The second region's story places: the tower's floors and Loussier's joining, the holy-water
// shrine's two conversations, the woods' ambush, the cave's Black Goblin and the escape spells.
#include "greatshrine_fixture.hpp"

namespace ril::test {
namespace {

class StoryPlacesTest : public GreatShrineTest {
protected:
    // What the battle's story return does after a won fight: the place is built at its entry.
    place::ContentPlace* won_story_battle(const char* cls, const char* flag, int value, int entry) {
        set_int("event_battle", 0);
        set_int("battle_flg", 0);
        set_int(flag, value);
        clear_scene_requests();
        return open_place(cls, entry, entry);
    }
    // What a defeat leaves: the locks and the battle's hand-over cleared (the party revives in
    // its church town and comes back).
    static void lost_story_battle() {
        for (const char* k : {"eventstop", "animestop", "battle_flg", "event_battle"}) set_int(k, 0);
        flush();
    }
};

TEST_F(StoryPlacesTest, TheTowersFloorsComeFromStartPos) {
    struct Case {
        int start_pos, stage;
        int part;
        const char* tmx;
        engine::Vec2 at;
        int lastmap;
        bool loussier;
    } cases[] = {
        {0, 17, 1, "map13_1.tmx", {832, 810}, 19, false},
        {16, 18, 5, "map13_5.tmx", {832, 1035}, 23, true},
        {17, 18, 5, "map13_5.tmx", {832, 1215}, 23, true},
        {16, 19, 5, "map13_6.tmx", {832, 1035}, 23, false},
        {20, 17, 5, "map13_6.tmx", {832, 810}, 23, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start_pos);
        set_int("story_flg", c.stage);
        set_int("map13flg", 2);
        place::ContentPlace* tower = open_place("Map13_1", c.start_pos, c.start_pos);
        EXPECT_EQ(tower->part, c.part);
        EXPECT_EQ(tower->tmx, c.tmx);
        EXPECT_EQ(tower->rec().pc_sprite1->position(), c.at);
        EXPECT_EQ(get_int("lastmap"), c.lastmap);
        EXPECT_EQ(g.music(), "bgm_d4.mp3");
        auto& hum = tower->rec().hum;
        EXPECT_EQ(hum.size() > 1 && hum[1] != nullptr, c.loussier);
        if (c.start_pos == 17) {
            EXPECT_EQ(tower->rec().pc_sprite1->picture(), "pc1_1.png");
        }
    }
}

TEST_F(StoryPlacesTest, TheTowersStoryFromTheFirstWorryToTheEscape) {
    set_int("story_flg", 18);
    set_int("member", 1);
    // A battle here told Sid something is wrong: conversation 6 on the first tick.
    set_int("map13flg", 1);
    place::ContentPlace* tower = open_place("Map13_1", 0, 0);
    g.advance_seconds(2.5);
    EXPECT_EQ(tower->kaiwa_no, 6);
    EXPECT_EQ(tower->kaiwa_max, 4);
    ASSERT_TRUE(read_to_last(tower));
    next();
    EXPECT_EQ(get_int("map13flg"), 2);
    EXPECT_EQ(get_int("eventstop"), 0);

    // The floor-4 up-stairs: 0 becomes 2, and so does 3 (a won fight, then a continue).
    for (int before : {0, 3}) {
        set_int("map13flg", before);
        place::ContentPlace* f4 = open_place("Map13_1", 15, 15);  // beside the stairs
        walk(f4, 4, 1);
        ASSERT_EQ(last_request(), (SceneRequest{"Map13_1", 16, 2.0f}));
        EXPECT_EQ(get_int("map13flg"), 2);
        clear_scene_requests();
    }

    // Loussier answers only from (832, 1215) facing up.
    set_int("map13flg", 2);
    place::ContentPlace* top = open_place("Map13_1", 16, 16);
    walk(top, 1, 3);
    EXPECT_EQ(top->kaiwa_no, 0);  // one short
    walk(top, 1, 1);
    ASSERT_EQ(top->pc_y, 1215);
    EXPECT_EQ(top->kaiwa_no, 7);
    EXPECT_EQ(top->kaiwa_max, 56);
    EXPECT_EQ(top->rec().bikuri->position(), (engine::Vec2{832, 1350}));

    // The monster's frames step on the people timer while it is hidden.
    engine::Sprite* monster = top->figure("monster");
    ASSERT_NE(monster, nullptr);
    EXPECT_FALSE(monster->visible());
    std::string a = monster->picture();
    g.advance_seconds(0.55);
    std::string b = monster->picture();
    EXPECT_NE(a, b);
    EXPECT_TRUE(a == "npc19_5.png" || a == "npc19_6.png");

    ok();
    EXPECT_EQ(get_int("eventstop"), 1);
    ASSERT_TRUE(read_to(top, "fit_grave"));
    // The leader turns down in the picture of whoever leads, the monster drops in.
    set_int("member1", 3);
    next();
    ASSERT_EQ(row_id(top), "monster_drops");
    EXPECT_EQ(top->rec().pc_sprite1->picture(), "pc3_1.png");
    g.advance_seconds(1.0);
    EXPECT_EQ(monster->position(), (engine::Vec2{832, 1125}));
    EXPECT_EQ(get_int("animestop"), 0);
    set_int("member1", 1);
    set_int("lv1", 30);
    ASSERT_TRUE(read_to_last(top));
    next();
    EXPECT_EQ(get_int("event_battle"), 1);
    EXPECT_EQ(get_int("battle_flg"), 1);
    EXPECT_EQ(get_int("bposx"), 832);
    EXPECT_EQ(get_int("bposy"), 1215);
    EXPECT_EQ(get_int("bmove"), 1);
    EXPECT_EQ(get_int("member"), 1);  // the battle fights with two while "map13flg" is 2
    EXPECT_EQ(get_int("lv2"), 30) << "she rejoins at the leader's level";
    EXPECT_EQ(last_request(), (SceneRequest{"Battle", 0, 3.0f}));

    // Lost: "map13flg" 2 stays and her conversation comes again (the defeat clears the locks).
    lost_story_battle();
    top = open_place("Map13_1", 16, 16);
    walk(top, 1, 4);
    EXPECT_EQ(top->kaiwa_no, 7);

    // Won: entry 17, conversation 8 at once, and out to the world map.
    set_int("eventstop", 0);
    place::ContentPlace* after = won_story_battle("Map13_1", "map13flg", 3, 17);
    g.advance(10);
    EXPECT_EQ(after->kaiwa_no, 8);
    EXPECT_EQ(after->kaiwa_max, 18);
    EXPECT_TRUE(after->figure("monster")->visible());
    ASSERT_TRUE(read_to(after, "light_magic"));
    g.advance_seconds(3.5);
    EXPECT_FALSE(after->rec().pc_sprite1->visible());
    ASSERT_TRUE(read_to_last(after));
    next();
    EXPECT_EQ(get_int("member"), 2);
    EXPECT_EQ(get_int("map13flg"), 4);
    EXPECT_EQ(last_request(), (SceneRequest{"Field2", 3, 3.0f}));
}

// Mended: a continue during conversation 8 ("map13flg" 3) climbs back to the monster's gloat,
// not to Loussier's reunion and the fight again.
TEST_F(StoryPlacesTest, AContinueAfterTheWonFightMeetsLoussierAgain) {
    // Continued during the escape: the climb back up puts Sid on his way to her once more, so
    // the monster waits for her talk and the fight instead of gloating at once.
    set_int("story_flg", 18);
    set_int("map13flg", 3);
    place::ContentPlace* f4 = open_place("Map13_1", 15, 15);
    walk(f4, 4, 1);
    ASSERT_EQ(last_request(), (SceneRequest{"Map13_1", 16, 2.0f}));
    EXPECT_EQ(get_int("map13flg"), 2);
    place::ContentPlace* top = open_place("Map13_1", 16, 16);
    g.advance(10);
    EXPECT_EQ(top->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    walk(top, 1, 4);
    ASSERT_EQ(top->pc_y, 1215);
    EXPECT_EQ(top->kaiwa_no, 7);
}

TEST_F(StoryPlacesTest, TheHolyWaterShrineByStage) {
    struct Case {
        int stage;
        const char* tmx;
        bool false_sister, counter_sister;
    } cases[] = {
        {19, "map14_2.tmx", false, true},
        {20, "map14_1.tmx", true, false},
        {21, "map14_1.tmx", true, false},
        {22, "map14_2.tmx", false, true},
        {23, "map14_2.tmx", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        set_int("story_flg", c.stage);
        set_int("ruura_check9", 0);
        place::ContentPlace* shrine = open_place("Map14_1", 0, 0);
        EXPECT_EQ(shrine->tmx, c.tmx);
        EXPECT_EQ(get_int("ruura_check9"), 1);
        auto& hum = shrine->rec().hum;
        EXPECT_EQ(hum.size() > 6 && hum[6] != nullptr, c.false_sister);
        EXPECT_EQ(hum.size() > 10 && hum[10] != nullptr, c.counter_sister);
        approach(shrine, 832, 1710, 1);  // the counter, reached across it from 1665 facing up
        walk(shrine, 2, 1);
        walk(shrine, 1, 1);
        EXPECT_EQ(shrine->kaiwa_no == 10, c.counter_sister);
        approach(shrine, 832, 1980, 1);
        EXPECT_EQ(shrine->kaiwa_no == 6, c.false_sister);
    }

    // Stage 20: the false sister's request sets 21.
    set_int("story_flg", 20);
    place::ContentPlace* shrine = open_place("Map14_1", 0, 0);
    approach(shrine, 832, 1980, 1);
    EXPECT_EQ(shrine->kaiwa_max, 8);
    ok();
    ASSERT_TRUE(read_to_last(shrine));
    next();
    EXPECT_EQ(get_int("story_flg"), 21);
    EXPECT_EQ(shrine->kaiwa_cnt, 0);

    // Stage 22: the real sister's news sets 23; the finale music starts a line earlier in English.
    for (int english : {1, 0}) {
        SCOPED_TRACE(english);
        set_int("english", english);
        set_int("story_flg", 22);
        shrine = open_place("Map14_1", 0, 0);
        approach(shrine, 832, 1665, 1);
        ASSERT_EQ(shrine->kaiwa_no, 10);
        EXPECT_EQ(shrine->kaiwa_max, 46);
        ok();
        ASSERT_TRUE(read_to(shrine, "the_place_was"));
        EXPECT_EQ(g.music(), "bgm_e5.mp3");
        next();
        EXPECT_EQ(g.music(), english ? "bgm_e6.mp3" : "bgm_e5.mp3");
        next();
        EXPECT_EQ(g.music(), "bgm_e6.mp3");
        ASSERT_TRUE(read_to_last(shrine));
        EXPECT_EQ(get_int("story_flg"), 22);
        next();
        EXPECT_EQ(get_int("story_flg"), 23);
        EXPECT_EQ(shrine->kaiwa_cnt, 0);
        EXPECT_EQ(g.music(), "bgm_e6.mp3");
    }
}

TEST_F(StoryPlacesTest, TheWoodsAmbushAndItsTalk) {
    set_int("story_flg", 20);
    place::ContentPlace* woods = open_place("Map15_1", 0, 0);
    approach(woods, 1597, 2250, 4);
    EXPECT_EQ(woods->kaiwa_no, 0);  // the fountain is silent outside stage 21

    set_int("story_flg", 21);
    set_int("map15flg", 0);
    woods = open_place("Map15_1", 0, 0);
    approach(woods, 1597, 2250, 4);
    ASSERT_EQ(woods->kaiwa_no, 1);
    EXPECT_EQ(woods->rec().bikuri->position(), (engine::Vec2{1552, 2250}));
    EXPECT_EQ(woods->rec().bikuri->picture(), "bikuri.png");
    ok();
    ASSERT_TRUE(read_to_last(woods));
    next();
    g.advance_seconds(2.5);
    EXPECT_EQ(get_int("map15flg"), 1);
    EXPECT_EQ(get_int("event_battle"), 1);
    EXPECT_EQ(get_int("bposx"), 1597);
    EXPECT_EQ(get_int("bposy"), 2250);
    EXPECT_EQ(get_int("bmove"), 5);
    EXPECT_EQ(last_request(), (SceneRequest{"Battle", 0, 3.0f}));

    // Won: entry 1, the talk on the first tick, then stage 22.
    set_int("eventstop", 0);
    woods = won_story_battle("Map15_1", "map15flg", 2, 1);
    g.advance(10);
    EXPECT_EQ(woods->kaiwa_no, 2);
    EXPECT_EQ(woods->pc_x, 1597);
    ASSERT_TRUE(read_to_last(woods));
    next();
    EXPECT_EQ(get_int("story_flg"), 22);

    // A random battle's return records "lastmap" too.
    set_int("lastmap", 2);
    set_int("battle_flg", 1);
    set_int("bposx", 1282);
    set_int("bposy", 900);
    set_int("bmove", 9);
    woods = open_place("Map15_1", 0, 0);
    EXPECT_EQ(get_int("lastmap"), 25);
    EXPECT_EQ(woods->pc_y, 900);

    // Chest 1: 250 Ril and the chest marked before its monster (enemy 53) fights.
    set_int("gold", 0);
    woods = open_place("Map15_1", 0, 0);
    approach(woods, 562, 1305, 1);
    ASSERT_EQ(woods->kaiwa_no, 3);
    ok();
    EXPECT_EQ(get_int("gold"), 250);
    EXPECT_EQ(get_int("item15_1_1"), 1);
    next();
    next();
    EXPECT_EQ(get_int("eno5"), 53);
    EXPECT_EQ(get_int("takara_battle"), 1);
    EXPECT_EQ(last_request(), (SceneRequest{"Battle", 0, 3.0f}));
}

TEST_F(StoryPlacesTest, TheBlackGoblinAndTheTalkAfter) {
    set_int("story_flg", 23);
    set_int("map17flg", 0);
    place::ContentPlace* cave = open_place("Map17_1", 6, 6);
    EXPECT_EQ(cave->tmx, "map17_4.tmx");
    ASSERT_TRUE(cave->rec().hum.size() > 1 && cave->rec().hum[1]);
    walk(cave, 1, 2);
    ASSERT_EQ(cave->kaiwa_no, 8);
    EXPECT_EQ(cave->rec().bikuri->picture(), "bikuri.png") << "the cave marks even its people with the bang";
    ok();
    ASSERT_TRUE(read_to_last(cave));
    next();
    EXPECT_EQ(get_int("map17flg"), 1);
    EXPECT_EQ(get_int("bposx"), 562);
    EXPECT_EQ(get_int("bposy"), 1035);
    EXPECT_EQ(get_int("bmove"), 9);
    EXPECT_EQ(last_request(), (SceneRequest{"Battle", 0, 3.0f}));

    // Lost: the goblin waits again.
    lost_story_battle();
    cave = open_place("Map17_1", 6, 6);
    walk(cave, 1, 2);
    EXPECT_EQ(cave->kaiwa_no, 8);

    // Won: entry 6 in silence, the closing talk, stage 24.
    for (int entry : {6, 0}) {  // 0: a continue before the talk ended
        SCOPED_TRACE(entry);
        set_int("story_flg", 23);
        set_int("eventstop", 0);
        g.run(engine::Scene::create(), true);
        cave = won_story_battle("Map17_1", "map17flg", 2, entry);
        EXPECT_EQ(g.music(), "");
        EXPECT_EQ(cave->part, 4);
        EXPECT_EQ(cave->tmx, entry == 6 ? "map17_4.tmx" : "map17_5.tmx");
        g.advance(10);
        EXPECT_EQ(cave->kaiwa_no, 9);
        EXPECT_EQ(cave->kaiwa_cnt, 1);
        EXPECT_EQ(cave->pc_x, 562);
        EXPECT_EQ(cave->pc_y, 1035);
        ASSERT_TRUE(read_to(cave, "no_more_attacks"));
        EXPECT_TRUE(g.played("play_effect", "se_syutugen.mp3"));
        EXPECT_FALSE(cave->rec().hum[1]->figure()->visible());
        ASSERT_TRUE(read_to_last(cave));
        next();
        EXPECT_EQ(get_int("map17flg"), 3);
        EXPECT_EQ(get_int("story_flg"), 24);
        EXPECT_EQ(g.music(), "bgm_d1.mp3");
    }
}

// The escape spells of the three dungeons: a 3-second fade to the world map.
TEST_F(StoryPlacesTest, TheEscapeSpellsFadeToTheWorldMap) {
    set_int("story_flg", 30);
    struct Spell {
        const char* place;
        int entry;
    } spells[] = {{"Map13_1", 3}, {"Map15_1", 5}, {"Map17_1", 7}};
    for (const Spell& s : spells) {
        SCOPED_TRACE(s.place);
        clear_scene_requests();
        open_place(s.place, 0, 0);
        set_int("riremito", 1);
        g.advance(20);
        ASSERT_EQ(scene_requests().size(), 1u);
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field2", s.entry, 3.0f}));
        EXPECT_EQ(get_int("riremito"), 0);
    }
}

}  // namespace
}  // namespace ril::test
