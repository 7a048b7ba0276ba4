// The shrine town: the period of each stage, its people and spots, the leaving warning, the
// inn, chests and the blue door, and the episode's story talks from the welcome to the farewell.
#include "kita_town_fixture.hpp"

namespace ril::test {
namespace {

using Town = KitaTownTest;

TEST_F(Town, ThePeriodComesFromTheStageAloneForAnyEntry) {
    struct Case {
        int stage;
        const char* tmx;
        const char* music;
        engine::Vec2 at;
        const char* leader;
    } cases[] = {
        {28, "map19_1.tmx", "bgm_f4.mp3", {472, 810}, "pc1_9.png"},
        {29, "map19_2.tmx", "bgm_f4.mp3", {472, 810}, "pc1_9.png"},
        {30, "map19_3.tmx", "bgm_f4.mp3", {787, 1215}, "pc1_9.png"},
        {31, "map19_3.tmx", "bgm_f4.mp3", {472, 810}, "pc1_9.png"},
        {32, "map19_4.tmx", "bgm_e5.mp3", {1237, 1485}, "pc1_9.png"},
        {33, "map19_5.tmx", "bgm_e6.mp3", {787, 1215}, "pc1_9.png"},
        {34, "map19_5.tmx", "bgm_f4.mp3", {472, 810}, "pc1_9.png"},
        {35, "map19_5.tmx", "bgm_f4.mp3", {472, 810}, "pc1_9.png"},
        {36, "map19_5.tmx", "bgm_f4.mp3", {787, 900}, "pc1_1.png"},
        {37, "map19_5.tmx", "bgm_f4.mp3", {472, 810}, "pc1_9.png"},
    };
    struct View {
        int entry;
        engine::Vec2 offset;
    } views[] = {{0, {-152, -242}}, {1, {-467, -647}}, {2, {-917, -917}}, {3, {-467, -647}}, {4, {-467, -332}}};
    for (const Case& c : cases)
        for (const View& v : views) {
            SCOPED_TRACE(std::to_string(c.stage) + " entry " + std::to_string(v.entry));
            set_int("story_flg", c.stage);
            set_int("ruura_check11", 0);
            // "start_pos" is not read: a stale value changes nothing.
            place::ContentPlace* town = open_place("Map19_1", 7, v.entry);
            EXPECT_EQ(town->tmx, c.tmx);
            EXPECT_EQ(g.music(), c.music);
            EXPECT_EQ(town->rec().pc_sprite1->position(), c.at);
            EXPECT_EQ(town->rec().pc_sprite1->picture(), c.leader);
            EXPECT_EQ(town->position(), v.offset);
            EXPECT_EQ(get_int("ruura_check11"), 1);
            EXPECT_EQ(get_int("lastmap"), 34);
        }
}

// The townspeople's spots answer while they stand; Nerumi's answers at every stage and
// Loussier's at hers, shown or not.
TEST_F(Town, PeopleStandByStageAndTheirSpotsAnswerByTheSpotTable) {
    auto shown = [](place::ContentPlace* t, int no) {
        auto& hum = t->rec().hum;
        return hum.size() > static_cast<std::size_t>(no) && hum[no] != nullptr;
    };
    struct Case {
        int stage;
        bool sellers, dyze, nerumi, loussier, loussier_spot;
    } cases[] = {
        {28, false, false, false, false, true}, {29, true, true, true, false, false}, {30, true, true, true, true, true},
        {31, true, true, true, true, true},     {32, true, true, true, false, false}, {33, true, false, true, false, false},
        {35, true, false, true, false, false},  {36, true, false, false, false, false}, {37, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        set_int("story_flg", c.stage);
        place::ContentPlace* town = open_place("Map19_1", 0, 0);
        for (int no : {1, 2, 3, 4}) EXPECT_TRUE(shown(town, no)) << no;
        for (int no : {5, 6, 7, 8}) {
            EXPECT_EQ(shown(town, no), c.sellers) << no;
            EXPECT_EQ(opens(town->talk.host(), no) != nullptr, c.sellers) << no;
        }
        EXPECT_EQ(shown(town, 9), c.dyze);
        EXPECT_EQ(opens(town->talk.host(), 9) != nullptr, c.dyze);
        EXPECT_EQ(shown(town, 10), c.nerumi);
        EXPECT_NE(opens(town->talk.host(), 10), nullptr);
        EXPECT_EQ(shown(town, 11), c.loussier);
        EXPECT_EQ(opens(town->talk.host(), 11) != nullptr, c.loussier_spot);
    }

    // Through the pad: she protests at 30, and her empty spot at 28 says the same; at 32 nothing.
    for (int stage : {28, 30, 32}) {
        SCOPED_TRACE(stage);
        set_int("story_flg", stage);
        place::ContentPlace* town = open_place("Map19_1", 0, 0);
        approach(town, 652, 1530, 3);
        ok();
        EXPECT_EQ(town->kaiwa_cnt != 0, stage != 32);
        if (stage != 32) {
            EXPECT_EQ(town->kaiwa_no, 11);
            EXPECT_EQ(town->kaiwa_max, 1);
        }
    }
}

TEST_F(Town, TheLeavingWarningWalksThePartyBackOnceABuild) {
    set_int("story_flg", 31);
    place::ContentPlace* town = open_place("Map19_1", 0, 0);
    walk(town, 2, 1);  // to y 765
    EXPECT_EQ(town->kaiwa_no, 12);
    EXPECT_EQ(town->kaiwa_max, 2);
    EXPECT_EQ(get_int("eventstop"), 1);
    next();  // its last line: the cover in over 3 s, the walk back, the cover out
    EXPECT_EQ(get_int("animestop"), 1);
    wait_out(2.5);
    EXPECT_TRUE(on_last_line(town));
    wait_out(1.0);
    EXPECT_EQ(town->kaiwa_cnt, 0) << "closed as the cover begins to lift";
    wait_out(3.0);
    EXPECT_EQ(town->rec().pc_sprite1->position(), (engine::Vec2{472, 810}));
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_TRUE(scene_requests().empty());
    // Warned once: the edge is open for the rest of the build.
    walk(town, 2, 3);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field3", 2, 2.0f}));

    // No warning before the welcome nor once the witness has spoken; and only y is watched.
    for (int stage : {29, 34, 30}) {
        SCOPED_TRACE(stage);
        set_int("story_flg", stage);
        clear_scene_requests();
        place::ContentPlace* t = open_place("Map19_1", 0, 0);
        if (stage == 30) {
            // The night's start is by the inn: out by the west side, above the warning's line
            // (and above Nerumi's sister at (517, 900)).
            walk(t, 2, 6);  // to (787, 945)
            walk(t, 4, 10);
        } else {
            walk(t, 2, 3);
        }
        EXPECT_EQ(t->kaiwa_cnt, 0);
        ASSERT_EQ(scene_requests().size(), 1u);
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field3", 2, 2.0f}));
    }
}

TEST_F(Town, TheWelcomeLeavesLoussierWithNerumi) {
    set_int("story_flg", 29);
    set_int("member", 2);
    place::ContentPlace* town = open_place("Map19_1", 0, 0);
    approach(town, 787, 1215, 1);  // across Nerumi's counter
    ok();
    ASSERT_EQ(town->kaiwa_no, 10);
    EXPECT_EQ(town->kaiwa_max, 71);
    EXPECT_EQ(get_int("voice_event"), 50);
    ASSERT_TRUE(read_through(town));
    EXPECT_EQ(get_int("story_flg"), 30);
    EXPECT_EQ(get_int("member"), 1);
    EXPECT_EQ(last_request(), (SceneRequest{"Map19_1", 1, 3.0f}));
}

TEST_F(Town, TheFreeRoomAndTheSharedRoom) {
    set_int("story_flg", 30);
    set_int("gold", 20);
    set_int("now_hp1", 3);
    place::ContentPlace* town = open_place("Map19_1", 0, 1);
    auto to_counter = [&] {
        approach(town, 1147, 945, 1);
        ok();
        ASSERT_EQ(town->kaiwa_no, 4);
        EXPECT_EQ(town->kaiwa_max, 10);
        EXPECT_TRUE(read_to(town, "ask_rest"));
    };
    to_counter();
    town->PushSelect(2);  // no: come back later
    ASSERT_TRUE(read_through(town));
    EXPECT_EQ(town->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("story_flg"), 30);
    to_counter();
    town->PushSelect(1);
    ASSERT_TRUE(read_through(town));
    EXPECT_EQ(town->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("story_flg"), 31);
    EXPECT_EQ(get_int("gold"), 20);
    EXPECT_EQ(get_int("now_hp1"), 3);

    // At 31 (and 32) the innkeeper has one line.
    for (int stage : {31, 32}) {
        set_int("story_flg", stage);
        place::ContentPlace* t = open_place("Map19_1", 0, 0);
        EXPECT_EQ(opens(t->talk.host(), 4)->count(true), 1) << stage;
    }

    // The shared room, after a warning in the same build: the time skip still starts at its
    // first step and lifts the cover.
    set_int("story_flg", 31);
    town = open_place("Map19_1", 0, 0);
    walk(town, 2, 1);
    next();
    wait_out(7.0);
    ASSERT_EQ(town->kaiwa_cnt, 0);
    approach(town, 1237, 1485, 1);
    ok();
    ASSERT_EQ(town->kaiwa_no, 9);
    EXPECT_EQ(town->kaiwa_max, 46);
    ASSERT_TRUE(read_to(town, "dyze_hears"));
    EXPECT_EQ(get_int("animestop"), 1);
    wait_out(4.5);
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    EXPECT_FLOAT_EQ(town->rec().overlay->opacity(), 0.0f);
    EXPECT_TRUE(town->rec().mes_window->visible());
    ASSERT_TRUE(read_through(town));
    EXPECT_EQ(get_int("story_flg"), 32);
    EXPECT_EQ(last_request(), (SceneRequest{"Map19_1", 2, 3.0f}));
}

TEST_F(Town, TheKidnappingBringsDyzeIntoTheParty) {
    set_int("story_flg", 32);
    place::ContentPlace* town = open_place("Map19_1", 0, 2);
    approach(town, 787, 1485, 1);
    ok();
    ASSERT_EQ(town->kaiwa_no, 10);
    EXPECT_EQ(town->kaiwa_max, 55);
    ASSERT_TRUE(read_to(town, "save_her"));
    engine::Sprite* dyze = town->figure("dyze");
    ASSERT_NE(dyze, nullptr);
    EXPECT_TRUE(dyze->visible());
    EXPECT_EQ(town->rec().pc_sprite1->picture(), "pc1_1.png");
    // Taps wait for Dyze's walk.
    next();
    next();
    EXPECT_EQ(row_id(town), "save_her");
    wait_out(6.0);
    EXPECT_EQ(dyze->position(), (engine::Vec2{787, 1440}));
    EXPECT_EQ(get_int("animestop"), 0);
    ASSERT_TRUE(read_to_last(town));
    EXPECT_EQ(get_int("story_flg"), 33);
    EXPECT_EQ(get_int("member2"), 4);
    EXPECT_EQ(get_int("member"), 2);
    EXPECT_EQ(get_int("ktype_auto2"), 1);
    EXPECT_TRUE(scene_requests().empty());
    wait_out(7.5);
    EXPECT_EQ(last_request(), (SceneRequest{"Map19_1", 3, 3.0f}));
}

TEST_F(Town, TheWitnessNamesTheCaveOnceThenTheShrine) {
    set_int("story_flg", 33);
    sid_and_dyze();
    place::ContentPlace* town = open_place("Map19_1", 0, 3);
    approach(town, 472, 810, 4);
    ok();
    ASSERT_EQ(town->kaiwa_no, 1);
    EXPECT_EQ(town->kaiwa_max, 4);
    ASSERT_TRUE(read_through(town));
    EXPECT_EQ(town->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("story_flg"), 34);
    EXPECT_EQ(get_int("voice_event"), 53);
    EXPECT_EQ(opens(town->talk.host(), 1)->count(true), 1);
}

TEST_F(Town, TheReunionAndTheFarewell) {
    set_int("story_flg", 35);
    set_int("member", 3);
    set_int("member2", 2);
    set_int("member3", 4);
    set_int("now_hp1", 1);
    set_int("max_hp1", 90);
    place::ContentPlace* town = open_place("Map19_1", 0, 0);
    approach(town, 787, 1215, 1);
    ok();
    ASSERT_EQ(town->kaiwa_no, 10);
    EXPECT_EQ(town->kaiwa_max, 58);
    next();
    EXPECT_EQ(town->kaiwa_cnt, 1);  // taps wait for the set-up
    wait_out(5.5);
    EXPECT_EQ(get_int("animestop"), 0);
    auto& r = town->rec();
    EXPECT_EQ(r.pc_sprite1->position(), (engine::Vec2{787, 1215}));
    EXPECT_EQ(r.pc_sprite2->position(), (engine::Vec2{787, 1170}));
    EXPECT_EQ(r.pc_sprite1->picture(), "pc1_9.png");
    EXPECT_EQ(r.pc_sprite2->picture(), "pc2_9.png");
    EXPECT_EQ(town->figure("dyze")->position(), (engine::Vec2{787, 1125}));
    EXPECT_FALSE(r.pc_sprite3->visible());
    EXPECT_TRUE(town->figure("nerumi")->visible());
    EXPECT_FALSE(r.hum[10]->figure()->visible());
    ASSERT_TRUE(read_to(town, "we_go_too"));
    EXPECT_EQ(get_int("animestop"), 1);
    wait_out(5.0);  // Dyze has gone, Nerumi still walks
    EXPECT_FALSE(town->figure("dyze")->visible());
    EXPECT_TRUE(town->figure("nerumi")->visible());
    EXPECT_EQ(get_int("animestop"), 1);
    wait_out(2.5);
    EXPECT_FALSE(town->figure("nerumi")->visible());
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_EQ(g.music(), "bgm_e3.mp3");
    ASSERT_TRUE(read_through(town));
    EXPECT_EQ(get_int("story_flg"), 37);
    EXPECT_EQ(get_int("member"), 2);
    EXPECT_EQ(get_int("now_hp1"), 90);
    EXPECT_EQ(last_request(), (SceneRequest{"Map19_1", 0, 3.0f}));
}

TEST_F(Town, TheInnTheChestsAndTheBlueDoor) {
    // The morning after the kidnapping: the night ends on the stage's music.
    set_int("story_flg", 33);
    set_int("gold", 60);
    set_int("max_item", 8);
    place::ContentPlace* town = open_place("Map19_1", 0, 0);
    EXPECT_EQ(opens(town->talk.host(), 4)->count(false), 9);
    approach(town, 1147, 945, 1);
    ok();
    ASSERT_EQ(town->kaiwa_no, 4);
    read_to(town, 3);
    town->PushSelect(1);
    read_to(town, 10);
    wait_out(9.0);
    EXPECT_EQ(get_int("gold"), 10);
    EXPECT_EQ(g.music(), "bgm_e6.mp3");
    // Chest 3 has no picture: opening it only sets its key and ends its spot.
    town = open_place("Map19_1", 0, 0);
    approach(town, 1012, 1260, 1);
    ok();
    ASSERT_EQ(town->kaiwa_no, 23);
    next();
    EXPECT_EQ(get_int("item19_1_3"), 1);
    // The blue door: locked without the blue key, opened with it, and its tile walkable.
    approach(town, 877, 1350, 1);
    EXPECT_EQ(town->pc_y, 1350);
    walk(town, 1, 1);
    EXPECT_EQ(town->pc_y, 1350);
    ok();
    ASSERT_EQ(town->kaiwa_no, 24);
    next();
    EXPECT_EQ(get_int("key19_1_1"), 0);
    set_bool("door_key2", true);
    ok();
    next();
    EXPECT_EQ(get_int("key19_1_1"), 1);
    EXPECT_TRUE(g.played("play_effect", "se_hatuken.mp3"));
    walk(town, 1, 1);
    EXPECT_EQ(town->pc_y, 1395);
}

}  // namespace
}  // namespace ril::test
