// Sakura Magic Square and Ril Cave: Crowley's request and the blue key, the stage-45 road through
// the cave's camp and the remembered scene, the waiting at stage 46, the crest ceremony, the cave's
// chests, floors, battles and escape.
#include "engine/random.hpp"
#include "sakura_fixture.hpp"

namespace ril::test {
namespace {

using Square = SakuraTest;

// The lines of Crowley's request at the square and of the camp in the cave.
constexpr int kRequestLines = 78, kCampLines = 26;

// The live record of the place built last without C++ of its own: the square wherever it is read.
place::PlaceRecord*& square = place::ContentPlace::live_record();

// The sprite shows `sheet` at one of the four walk frames of the direction starting at `code`.
bool walks(engine::Sprite* sp, int sheet, int code) {
    for (int c = code; c < code + 4; ++c)
        if (sp->picture() == key("pc%d_%d.png", sheet, c)) return true;
    return false;
}

TEST_F(Square, CrowleysRequestGivesTheKeyAndSendsThePartyOut) {
    set_int("story_flg", 44);
    set_int("member3", 3);
    flush();
    // Crowley from each side.
    struct Side { int x, y, dir; } sides[] = {{607, 1125, 9}, {607, 1260, 1}, {562, 1170, 13}, {652, 1170, 5}};
    for (const Side& s : sides) {
        place::ContentPlace* p = open_place("Map27_1", 0, 0);
        EXPECT_EQ(p->tmx, "map27_2.tmx");
        put(p, s.x, s.y, s.dir);
        EXPECT_EQ(p->kaiwa_no, 1) << s.x << "," << s.y;
        EXPECT_EQ(p->kaiwa_max, kRequestLines);
    }
    place::ContentPlace* p = open_place("Map27_1", 0, 0);
    put(p, 652, 1170, 5);
    ok();
    EXPECT_EQ(get_int("voice_event"), 71);
    g.advance_seconds(6.5);
    EXPECT_EQ(square->pc_sprite(1)->position(), (engine::Vec2{562, 1125}));
    EXPECT_EQ(square->pc_sprite(2)->position(), (engine::Vec2{562, 1080}));
    // The members stand below Sid and are drawn over him; all three mark time facing their way,
    // Crack in his look of this stretch.
    EXPECT_LT(square->pc_sprite1->z(), square->pc_sprite(1)->z());
    EXPECT_LT(square->pc_sprite(1)->z(), square->pc_sprite(2)->z());
    std::string frames[3];
    for (int i = 0; i < 3; ++i) frames[i] = square->pc_sprite(i)->picture();
    g.advance_seconds(0.5);
    for (int i = 0; i < 3; ++i) EXPECT_NE(square->pc_sprite(i)->picture(), frames[i]) << "member " << i + 1;
    EXPECT_TRUE(walks(square->pc_sprite1, 1, 13));
    EXPECT_TRUE(walks(square->pc_sprite(1), 2, 9));
    EXPECT_TRUE(walks(square->pc_sprite(2), 10, 9));
    ASSERT_TRUE(step_to(p, "blue_key")) << get_int("animestop");
    EXPECT_TRUE(get_bool("door_key2"));
    EXPECT_EQ(get_int("animestop"), 1);
    tap();
    g.advance_seconds(6.0);
    tap();
    EXPECT_EQ(row_id(p), "blue_key") << "7 s of ignored taps";
    g.advance_seconds(1.5);
    EXPECT_EQ(get_int("animestop"), 0);

    // Quitting here keeps the key and stage 44; the talk replays whole.
    p = open_place("Map27_1", 0, 0);
    EXPECT_TRUE(get_bool("door_key2"));
    EXPECT_EQ(get_int("story_flg"), 44);
    put(p, 652, 1170, 5);
    EXPECT_EQ(p->kaiwa_max, kRequestLines);
    ok();
    EXPECT_EQ(p->kaiwa_cnt, 1);
    g.advance_seconds(6.5);
    ASSERT_TRUE(step_to(p, "blue_key"));
    g.advance_seconds(7.5);  // the key's fanfare
    ASSERT_TRUE(step_to(p, "a_moment_sid"));  // the others walk off while Sid walks up and back
    g.advance_seconds(0.5);
    EXPECT_TRUE(walks(square->pc_sprite1, 1, 1)) << "Sid walks up with his walk frames";
    g.advance_seconds(2.0);
    EXPECT_TRUE(walks(square->pc_sprite(1), 2, 13)) << "Loussier's second leg, to the right";
    g.advance_seconds(2.5);
    EXPECT_FALSE(square->pc_sprite(1)->visible());
    EXPECT_FALSE(square->pc_sprite(2)->visible());
    EXPECT_EQ(square->pc_sprite(1)->position(), (engine::Vec2{787, 675}));
    EXPECT_EQ(square->pc_sprite1->position(), (engine::Vec2{562, 1035}));
    lines(1);
    g.advance_seconds(1.0);
    EXPECT_EQ(square->pc_sprite1->position(), (engine::Vec2{562, 1170}));
    EXPECT_EQ(p->pc_y, 1170);
    clear_scene_requests();
    ASSERT_TRUE(on_last_line(p));
    lines(1);
    EXPECT_EQ(get_int("story_flg"), 45);
    EXPECT_TRUE(requested("Field4", 3));
}

TEST_F(Square, TheStageFortyFiveRoadThroughTheCaveAndTheRememberedScene) {
    set_int("story_flg", 45);
    set_int("member3", 3);
    set_int("gold", 500);
    set_bool("door_key2", true);
    set_int("key26_1_1", 1);
    flush();
    place::ContentPlace* c = open_place("Map26_1", 4, 4);
    ASSERT_EQ(c->part, 3);
    put(c, 607, 1800, 9);
    ASSERT_EQ(c->kaiwa_no, 5);
    EXPECT_EQ(c->kaiwa_max, kCampLines);
    ok();
    EXPECT_EQ(get_int("voice_event"), 72);
    EXPECT_EQ(c->figure("chest5")->picture(), "takara2.png");
    EXPECT_EQ(get_int("gold"), 500) << "no money yet";
    EXPECT_EQ(get_int("item26_1_5"), 0);
    Human* fire = place::ContentPlace::live_record()->hum.size() > 1 ? place::ContentPlace::live_record()->hum[1] : nullptr;
    ASSERT_NE(fire, nullptr);
    EXPECT_FALSE(fire->figure()->visible()) << "no fire before the camp";
    ASSERT_TRUE(step_to(c, "camp_fire"));
    g.advance_seconds(5.5);  // the camp: the fire burns (its sheet animating) beside the party
    EXPECT_TRUE(fire->figure()->visible());
    EXPECT_EQ(fire->anime(), "FRONT1");
    clear_scene_requests();
    ASSERT_TRUE(step_to_last(c));
    lines(1);
    EXPECT_EQ(get_int("map26flg"), 1);
    ASSERT_TRUE(requested("Map27_1", 1));
    g.advance_seconds(3.5);

    place::ContentPlace* s = live_place();
    ASSERT_NE(s, nullptr);
    g.advance(20);
    EXPECT_EQ(s->pc_x, 562);
    EXPECT_EQ(s->pc_y, 1170);
    // Sid alone, facing right and marking time.
    std::string frame = square->pc_sprite1->picture();
    EXPECT_TRUE(walks(square->pc_sprite1, 1, 13)) << frame;
    g.advance_seconds(0.5);
    EXPECT_NE(square->pc_sprite1->picture(), frame);
    EXPECT_TRUE(walks(square->pc_sprite1, 1, 13));
    EXPECT_FALSE(square->pc_sprite(1)->visible());
    EXPECT_FALSE(square->pc_sprite(2)->visible());
    EXPECT_TRUE(s->figure("memory")->visible());
    EXPECT_EQ(s->kaiwa_no, 2);
    EXPECT_EQ(get_int("voice_event"), 73);
    clear_scene_requests();
    ASSERT_TRUE(step_to_last(s));
    lines(1);
    EXPECT_EQ(get_int("map26flg"), 2);
    ASSERT_TRUE(requested("Map26_1", 5));
    g.advance_seconds(3.5);

    c = live_place();
    ASSERT_NE(c, nullptr);
    g.advance(20);
    EXPECT_EQ(c->kaiwa_no, 6);
    EXPECT_EQ(get_int("voice_event"), 74);
    clear_scene_requests();
    ASSERT_TRUE(step_to_last(c));
    lines(1);
    EXPECT_EQ(get_int("story_flg"), 46);
    EXPECT_EQ(get_int("map26flg"), 3);
    EXPECT_EQ(get_int("item26_1_5"), 1);
    EXPECT_EQ(get_int("gold"), 2500);
    ASSERT_TRUE(requested("Map26_1", 5));
    g.advance_seconds(3.5);
    c = live_place();
    EXPECT_EQ(c->pc_x, 607);
    EXPECT_EQ(c->pc_y, 1350);
    EXPECT_EQ(place::ContentPlace::live_record()->pc_sprite1->picture(), "pc1_1.png");
}

TEST_F(Square, TheChestOfRilIsLockedAtOtherStagesAndItsRilComeWhole) {
    set_int("key26_1_1", 1);
    for (int stage : {44, 46}) {
        set_int("story_flg", stage);
        flush();
        place::ContentPlace* c = open_place("Map26_1", 4, 4);
        put(c, 607, 1800, 9);
        EXPECT_EQ(c->kaiwa_max, 1) << stage;
        ok();
        lines(1);
        EXPECT_EQ(get_int("item26_1_5"), 0);
        EXPECT_EQ(get_int("map26flg"), 0);
    }
    // The camp's 2000 Ril come whole, past "max_gold" too.
    set_int("story_flg", 45);
    set_int("map26flg", 2);
    set_int("gold", 99000);
    flush();
    place::ContentPlace* c = open_place("Map26_1", 5, 5);
    g.advance(20);
    ASSERT_EQ(c->kaiwa_no, 6);
    ASSERT_TRUE(step_to_last(c));
    lines(1);
    EXPECT_EQ(get_int("gold"), 101000);
}

TEST_F(Square, SidStepsToTheCampFireAndOnlyThatStepMayMeetABattle) {
    // Every roll would meet a battle.
    engine::set_random_source(std::make_unique<engine::ScriptedRandom>(std::deque<std::uint32_t>(400, 49)));
    set_int("story_flg", 45);
    set_int("map26flg", 2);
    flush();
    // Back from the square Sid stands at the fire already: no step, so no roll.
    clear_scene_requests();
    place::ContentPlace* c = open_place("Map26_1", 5, 5);
    g.advance_seconds(1.0);
    EXPECT_TRUE(scene_requests().empty());
    EXPECT_EQ(c->kaiwa_no, 6);
    // Continued at the way in, he walks to the fire as a step: its roll meets a battle over the
    // camp's first line, and the battle's return begins the camp again.
    set_int("eventstop", 0);
    clear_scene_requests();
    c = open_place("Map26_1", 0, 0);
    ASSERT_EQ(c->part, 3);
    g.advance_seconds(1.0);
    EXPECT_EQ(place::ContentPlace::live_record()->pc_sprite1->position(), (engine::Vec2{607, 1350}));
    EXPECT_EQ(get_int("battle_flg"), 1);
    EXPECT_TRUE(requested("Battle", 0));
    EXPECT_EQ(get_int("start_pos"), 0);
    engine::set_random_source(std::make_unique<engine::ScriptedRandom>(std::deque<std::uint32_t>(400, 0)));
    set_int("eventstop", 0);
    flush();
    clear_scene_requests();
    c = open_place("Map26_1", 0, 0);
    g.advance_seconds(1.0);
    EXPECT_EQ(get_int("battle_flg"), 0);
    EXPECT_TRUE(scene_requests().empty());
    EXPECT_EQ(c->kaiwa_no, 6);
    EXPECT_EQ(place::ContentPlace::live_record()->pc_sprite1->position(), (engine::Vec2{607, 1350}));
    engine::set_random_source(std::make_unique<engine::SeededRandom>(1));
}

TEST_F(Square, AtStageFortySixTheWaitEndsOnTheCircleRoad) {
    set_int("story_flg", 46);
    set_int("member3", 3);
    flush();
    for (int entry : {0, 1}) {
        set_int("story_flg", 46);
        flush();
        place::ContentPlace* s = open_place("Map27_1", entry, entry);
        g.advance(20);
        ASSERT_EQ(s->kaiwa_no, 3);
        EXPECT_EQ(get_int("voice_event"), 75);
        g.advance_seconds(6.5);
        ASSERT_TRUE(step_to(s, "first_wait"));
        g.advance_seconds(6.5);
        ASSERT_TRUE(step_to(s, "second_wait"));
        g.advance_seconds(6.5);
        ASSERT_TRUE(step_to_last(s));
        lines(1);
        EXPECT_EQ(get_int("story_flg"), 47);
        EXPECT_EQ(s->pc_x, 562);
        EXPECT_EQ(s->pc_y, 1170);
        EXPECT_EQ(square->pc_sprite1->picture(), "pc1_1.png");
        EXPECT_TRUE(g.played("play_music", "bgm_f4.mp3"));
        EXPECT_EQ(get_int("eventstop"), 0);
    }
}

TEST_F(Square, EachCrestTurnsIntoItsSpellOnceAndOnlyOneAnArrival) {
    struct Row { const char* crest; int spell; } rows[] = {{"hmj2", 6}, {"hmj3", 46}, {"hmj4", 45}};
    for (const Row& r : rows) {
        set_int("story_flg", 47);
        for (const char* k : {"hmj2", "hmj3", "hmj4"}) set_int(k, 0);
        set_int(r.crest, 1);
        set_int("pc1_mahoucnt", 0);
        flush();
        place::ContentPlace* s = open_place("Map27_1", 0, 0);
        put(s, 787, 1125, 9);
        walk(s, 1, 1);
        ASSERT_EQ(s->kaiwa_no, 6) << r.crest;
        g.advance_seconds(3.5);
        EXPECT_TRUE(s->figure("circle")->visible());
        EXPECT_GT(square->pc_sprite1->z(), s->figure("circle")->z()) << "Sid stands over the circle";
        EXPECT_TRUE(g.played("play_effect", "se_mjin.mp3"));
        g.advance_seconds(18);
        EXPECT_EQ(get_int(r.crest), 2);
        EXPECT_LT(square->pc_sprite1->z(), s->figure("circle")->z());
        EXPECT_EQ(get_int("pc1_mahoucnt"), 1);
        EXPECT_EQ(get_int("pc1_mahou1"), r.spell);
        EXPECT_EQ(get_int("eventstop"), 0);
    }
    // Two crests: one arrival turns only the first; stepping off and on again turns the next.
    set_int("hmj2", 1);
    set_int("hmj3", 1);
    set_int("pc1_mahoucnt", 0);
    flush();
    place::ContentPlace* s = open_place("Map27_1", 0, 0);
    put(s, 787, 1125, 9);
    walk(s, 1, 1);
    g.advance_seconds(22);
    EXPECT_EQ(get_int("hmj2"), 2);
    EXPECT_EQ(get_int("hmj3"), 1);
    walk(s, 2, 1);
    walk(s, 1, 1);
    g.advance_seconds(22);
    EXPECT_EQ(get_int("hmj3"), 2);
    EXPECT_EQ(get_int("pc1_mahou2"), 46);
}

TEST_F(Square, TheCavesChestsFloorsBattlesAndEscape) {
    set_int("story_flg", 47);
    flush();
    // Chest 3: the Ril first, then the monster alone.
    set_int("gold", 0);
    flush();
    place::ContentPlace* c = open_place("Map26_1", 2, 2);
    put(c, 2002, 1215, 9);
    ASSERT_EQ(c->kaiwa_no, 3);
    ok();
    EXPECT_EQ(get_int("gold"), 1000);
    EXPECT_EQ(get_int("item26_1_3"), 1);
    clear_scene_requests();
    lines(2);
    EXPECT_EQ(get_int("takara_battle"), 1);
    EXPECT_EQ(get_int("eno5"), 145);
    EXPECT_EQ(get_int("start_pos"), 2);
    EXPECT_TRUE(requested("Battle", 0));

    // The battle's return stands the party on floor 2 where it stood; nothing fires before a step.
    set_int("battle_flg", 1);
    set_int("bposx", 2002);
    set_int("bposy", 1215);
    set_int("bmove", 9);
    set_int("start_pos", 2);
    set_int("takara_battle", 0);
    set_int("lastmap", 47);
    flush();
    clear_scene_requests();
    c = open_place("Map26_1", 2, 0);
    EXPECT_EQ(c->part, 2);
    EXPECT_EQ(c->pc_x, 2002);
    EXPECT_EQ(c->pc_y, 1215);
    g.advance_seconds(1.0);
    EXPECT_TRUE(scene_requests().empty());
    EXPECT_EQ(c->kaiwa_no, 0) << "an emptied chest is no target";

    // The stairs down to the third floor clear the cave's story step.
    set_int("map26flg", 3);
    flush();
    c = open_place("Map26_1", 2, 2);
    put(c, 2002, 855, 1);
    clear_scene_requests();
    walk(c, 2, 1);
    EXPECT_EQ(get_int("map26flg"), 0);
    EXPECT_TRUE(requested("Map26_1", 4));

    // The escape spell, from any floor.
    for (int entry : {0, 2, 4}) {
        c = open_place("Map26_1", entry, entry);
        clear_scene_requests();
        set_int("riremito", 1);
        g.advance(20);
        ASSERT_EQ(scene_requests().size(), 1u) << entry;
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field4", 2, 3.0f}));
    }
}

TEST_F(Square, AStartPosNoFloorListsTakesEntryZero) {
    set_int("story_flg", 47);
    flush();
    place::ContentPlace* c = open_place("Map26_1", 7, 7);
    EXPECT_EQ(c->part, 1);
    EXPECT_EQ(c->pc_x, 562);
    EXPECT_EQ(c->pc_y, 900);
    EXPECT_EQ(get_int("lastmap"), 46);
}

}  // namespace
}  // namespace ril::test
