// The Never Ending Cave: the floor table, the stairs, the first floor's guard and the traveller's
// baggage, the item chests.
#include <tuple>

#include "game/places/homeland/first_region_fixture.hpp"
#include "game/battle/rules/Formations.hpp"
#include "game/scenes/content/BattleReturns.hpp"

namespace ril::test {
namespace {

// Drives Map113_1 from the store outward: a test writes flags, builds a floor by entry number,
// stands or walks the party, and reads back the talk, the flags, the sounds and the requested
// scene. The helpers cut the longer paths short: look_up_from opens what lies above a spot,
// sword_scene starts the scene on floor 31 and to_the_question takes it to its choice. A requested
// battle is not fought; the tests write the values a win leaves and build the floor again.
// Positions step by 45 and y grows upward.
class Map113_1Test : public FirstRegionTest {
protected:
    place::ContentPlace* cave(int entry) { return open_place("Map113_1", entry, entry); }
    // Stands on (x, y) facing up, with no sound heard yet, and presses OK.
    void look_up_from(place::ContentPlace* s, int x, int y) {
        stand(s, x, y, 9);
        g.clear_audio();
        // Two numberings meet here: for stand 9 is up and 1 down, while walk and face_and_ok count
        // 1 as up, and walk goes on with 2 down, 3 right and 4 left.
        face_and_ok(s, 1);
    }
    // A story fight was asked for, its return at (x, y) facing up.
    static void expect_story_fight(int x, int y) {
        // A failed ASSERT returns from this helper alone, before the index into an empty list; the
        // calling test goes on.
        ASSERT_FALSE(scene_requests().empty());
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 3.0f}));
        EXPECT_EQ(get_int("event_battle"), 1);
        EXPECT_EQ(get_int("battle_flg"), 1);
        EXPECT_EQ(get_int("bposx"), x);
        EXPECT_EQ(get_int("bposy"), y);
        EXPECT_EQ(get_int("bmove"), 9);
    }
    // Floor 31 with the sword in place: one step up over y 2789 and the curtain's 2 s each way.
    place::ContentPlace* sword_scene() {
        place::ContentPlace* s = cave(60);
        // One step below the trigger: 2745 + 45 = 2790, just past 2789.
        stand(s, 1147, 2745, 9);
        g.advance(2);
        walk(s, 1, 1);
        return s;
    }
    // Taps talk 13 on to its question.
    void to_the_question(place::ContentPlace* s) {
        // The cap of 40 ends the loop if the menu never opens, and the ASSERT then reports it
        // instead of a hang.
        for (int i = 0; i < 40 && !s->record().yes_no_menu->visible(); ++i) next();
        ASSERT_TRUE(s->record().yes_no_menu->visible());
        EXPECT_EQ(row_id(s), "question");
    }
};

TEST_F(Map113_1Test, EachEntryBuildsItsFloorAtItsStartWithItsMapId) {
    // In nearly all rows offset is the shift that brings the party to (320, 568): 320 - 562 = -242
    // and 568 - 2295 = -1727. Entry 13 is expected 5 away from that sum in y and entry 38 is 10
    // away in x, so a row's offset cannot simply be worked out from its position.
    struct Case {
        int entry;
        std::vector<std::pair<const char*, int>> state;
        int floor;
        const char* tmx;
        engine::Vec2 at;
        const char* picture;
        engine::Vec2 offset;
    } cases[] = {
        {0, {{"story_flg", 14}}, 1, "map113_1.tmx", {562, 2295}, "pc1_1.png", {-242, -1727}},
        {0, {{"story_flg", 14}, {"map113flg2", 1}}, 1, "map113_1_2.tmx", {562, 2295}, "pc1_1.png", {-242, -1727}},
        {64, {{"story_flg", 14}, {"map113flg2", 1}}, 1, "map113_1_2.tmx", {3037, 1755}, "pc1_9.png", {-2717, -1187}},
        {1, {{"story_flg", 13}}, 1, "map113_1_2.tmx", {2092, 1440}, "pc1_1.png", {-1772, -872}},
        {13, {}, 7, "map113_7.tmx", {2992, 2565}, "pc1_1.png", {-2672, -1992}},
        {38, {}, 20, "map113_20_2.tmx", {1057, 1080}, "pc1_9.png", {-747, -512}},
        {100, {{"story_flg", 125}}, 20, "map113_20.tmx", {1057, 1665}, "pc1_9.png", {-737, -1097}},
        {28, {}, 15, "map113_15.tmx", {1147, 2295}, "pc1_1.png", {-827, -1727}},
        {62, {{"map113flg", 2}}, 31, "map113_31_2.tmx", {1147, 2835}, "pc1_9.png", {-827, -2267}},
        {63, {}, 32, "map113_32.tmx", {1507, 1755}, "pc1_1.png", {-1187, -1187}},
        {80, {}, 1, "map113_1_2.tmx", {562, 2295}, "pc1_1.png", {-242, -1727}},  // no caller passes it
    };
    for (const Case& c : cases) {
        // Each row gets a store of its own, and SetUp runs again on it; otherwise a flag such as
        // map113flg2 from the row before could choose the next row's map.
        engine::set_store(engine::make_memory_store());
        SetUp();
        for (const auto& [k, v] : c.state) set_int(k, v);
        place::ContentPlace* s = cave(c.entry);
        ASSERT_NE(s, nullptr) << c.entry;
        EXPECT_EQ(s->part, c.floor) << c.entry;
        EXPECT_EQ(s->tmx, c.tmx) << c.entry;
        // The recorded id is 500 plus the floor, so floor 7 gives 507 and floor 31 gives 531.
        EXPECT_EQ(get_int("lastmap"), 500 + c.floor) << c.entry;
        EXPECT_EQ(s->rec().pc_sprite1->position(), c.at) << c.entry;
        EXPECT_EQ(s->rec().pc_sprite1->picture(), c.picture) << c.entry;
        EXPECT_EQ(s->position(), c.offset) << c.entry;
        EXPECT_EQ(g.music(), "bgm_d1.mp3");
    }
}

TEST_F(Map113_1Test, TheVillageStairsLeadToTheCaveMouthAndTheWarpOpensWithFloorTwenty) {
    place::PlaceLayer* village = open_class("Map8_1", 5, 5);
    ASSERT_NE(village, nullptr);
    EXPECT_EQ(village->record().pc_sprite1->position(), (engine::Vec2{607, 1845}));
    walk(village, 1, 1);
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map113_1", 0, 2.0f}));
    // The entry comes from the stored start_pos and not from a fixed 0, so the hand-over between
    // the two maps is tested as well as the request.
    place::ContentPlace* s = cave(get_int("start_pos"));
    EXPECT_EQ(s->rec().pc_sprite1->position(), (engine::Vec2{562, 2295}));

    EXPECT_EQ(get_int("ruura_check36"), 0);
    cave(39);
    EXPECT_EQ(get_int("ruura_check36"), 1);
}

TEST_F(Map113_1Test, ARandomBattleComesBackToItsFloorAndWritesItsMapIdAgain) {
    // At 0 steps may meet enemies. Which step does is left to chance, hence the many tries below.
    set_int("encount_cancel", 0);
    place::ContentPlace* s = cave(22);
    EXPECT_EQ(s->part, 12);
    for (int i = 0; i < 400 && scene_requests().empty(); ++i) {
        // Put back before every try, the party walks only from 1890 to 1935 and stays short of the
        // stairs at 1980, whose request would end the loop with the wrong scene.
        stand(s, 1597, 1890, 1);
        walk(s, 1, 1);
    }
    ASSERT_FALSE(scene_requests().empty());
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 3.0f}));
    EXPECT_EQ(get_int("start_pos"), 22);
    EXPECT_EQ(get_int("battle_flg"), 1);
    set_int("lastmap", 99);  // the battle leaves what it likes
    flush();
    int bx = get_int("bposx"), by = get_int("bposy");
    s = open_place("Map113_1", 22, 0);
    EXPECT_EQ(s->part, 12);
    EXPECT_EQ(get_int("lastmap"), 512);
    EXPECT_EQ(s->pc_x, bx);
    EXPECT_EQ(s->pc_y, by);
    EXPECT_EQ(get_int("battle_flg"), 0);
}

TEST_F(Map113_1Test, TheGuardFightsWithoutALineUntilHeIsBeaten) {
    set_int("story_flg", 14);
    place::ContentPlace* s = cave(0);
    ASSERT_FALSE(s->rec().hum.empty());
    ASSERT_NE(s->rec().hum[0], nullptr);
    EXPECT_EQ(s->rec().hum[0]->figure()->picture(), "npc19.png") << "the guard is drawn";
    // He is faced from below. The party first looks down and face_and_ok turns it up, which is why
    // the fight's return records 9.
    stand(s, 3037, 1755, 1);
    face_and_ok(s, 1);
    EXPECT_EQ(s->kaiwa_no, 15);
    // There is no tap between the press and the request: the talk leads into the fight by itself.
    ASSERT_TRUE(until_request(0.5));
    expect_story_fight(3037, 1755);
    EXPECT_EQ(s->kaiwa_max, 1);

    // Won: the story return writes the guard beaten and rebuilds below where he stood.
    const content::BattleReturnRow* back = content::battle_return_for(14);
    ASSERT_NE(back, nullptr);
    // An empty destination stands for the cave itself, so both spellings pass.
    EXPECT_EQ(back->to.empty() ? std::string("Map113_1") : back->to, "Map113_1");
    EXPECT_EQ(back->entry, 64);
    // Written by hand, since the battle is not run: the guard's flag is set, and both battle flags
    // are cleared so the build starts from entry 64 and not from a stored battle spot.
    set_int("map113flg2", 1);
    set_int("battle_flg", 0);
    set_int("event_battle", 0);
    s = cave(64);
    EXPECT_EQ(s->tmx, "map113_1_2.tmx");
    EXPECT_EQ(s->rec().pc_sprite1->picture(), "pc1_9.png");
    EXPECT_EQ(s->rec().pc_sprite1->position(), (engine::Vec2{3037, 1755}));
    face_and_ok(s, 1);
    EXPECT_NE(s->kaiwa_no, 15);  // gone
    EXPECT_EQ(get_int("event_battle"), 0);

    // Unbeaten, he stands at any stage and his talk starts the stage's story fight.
    for (int stage : {13, 128}) {
        // A fresh store drops map113flg2, which the part above set to 1.
        engine::set_store(engine::make_memory_store());
        SetUp();
        set_int("story_flg", stage);
        s = cave(0);
        ASSERT_FALSE(s->rec().hum.empty()) << stage;
        stand(s, 3037, 1755, 1);
        face_and_ok(s, 1);
        EXPECT_EQ(s->kaiwa_no, 15) << stage;
        ASSERT_TRUE(until_request(0.5)) << stage;
        expect_story_fight(3037, 1755);
    }
}

TEST_F(Map113_1Test, TheBaggageMovesTheStoryToFifteenWheneverItIsTaken) {
    // Whatever the stage, the baggage writes 15 (reached only past the guard: its sides are walls).
    for (int stage : {13, 128}) {
        engine::set_store(engine::make_memory_store());
        SetUp();
        set_int("story_flg", stage);
        // With the guard beaten the way is open, and the party can stand one step above entry 64's
        // arrival, 1755 + 45 = 1800.
        set_int("map113flg2", 1);
        place::ContentPlace* s = cave(64);
        look_up_from(s, 3037, 1800);
        EXPECT_EQ(s->kaiwa_no, 12) << stage;
        // A plain write, not a maximum: stage 128 falls back to 15 and 13 jumps over 14.
        EXPECT_EQ(get_int("story_flg"), 15) << stage;
        EXPECT_EQ(get_int("item113_1_12"), 1) << stage;
    }

    engine::set_store(engine::make_memory_store());
    SetUp();
    set_int("story_flg", 14);
    set_int("map113flg2", 1);
    place::ContentPlace* s = cave(64);
    look_up_from(s, 3037, 1800);
    EXPECT_EQ(s->kaiwa_no, 12);
    EXPECT_EQ(s->kaiwa_max, 1);
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    EXPECT_EQ(get_int("story_flg"), 15);
    EXPECT_EQ(get_int("item113_1_12"), 1);
    EXPECT_EQ(s->figure("baggage")->picture(), "takara2.png");
    // The tap at 6.5 s must leave the line open. By 7.1 s the jingle is over, the floor's music is
    // back and tapping can close the talk.
    g.advance_seconds(6.5);
    next();
    EXPECT_EQ(s->kaiwa_cnt, 1);  // taps held for the jingle
    g.advance_seconds(0.6);
    EXPECT_EQ(g.music(), "bgm_d1.mp3");
    EXPECT_EQ(get_int("animestop"), 0);
    tap_out(s);
    EXPECT_EQ(s->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    // Taken: the spot is silent from then on.
    face_and_ok(s, 1);
    EXPECT_EQ(s->kaiwa_cnt, 0);
}

TEST_F(Map113_1Test, ItemChestsGiveTheirItemAndTheRareOnesPlayTheJingle) {
    // no serves three ways: as the talk number, as the tail of the flag key and as the label on
    // failures, so chest 4 is talk 4 and item113_1_4. The three chests holding item 19 come
    // without the jingle.
    struct Case {
        int no, entry, x, y, item;
        bool fanfare;
    } cases[] = {
        {1, 6, 1327, 1350, 19, false},  {2, 16, 2137, 1485, 19, false}, {3, 32, 2227, 1350, 19, false},
        {4, 40, 1192, 3015, 238, true}, {5, 42, 2362, 1350, 144, true}, {6, 46, 1237, 2025, 237, true},
        {7, 56, 2182, 1710, 149, true}, {8, 63, 1507, 2790, 150, true}, {9, 63, 472, 1800, 520, true},
        {10, 63, 2542, 1800, 236, true}, {11, 63, 1507, 810, 145, true},
    };
    for (const Case& c : cases) {
        engine::set_store(engine::make_memory_store());
        SetUp();
        place::ContentPlace* s = cave(c.entry);
        // x and y are the chest's own place; the party stands one step below, as at 1305 for a
        // chest at 1350.
        look_up_from(s, c.x, c.y - 45);
        EXPECT_EQ(s->kaiwa_no, c.no);
        EXPECT_EQ(carried(1, c.item), 1) << c.no;
        EXPECT_EQ(get_int(key("item113_1_%d", c.no)), 1) << c.no;
        EXPECT_EQ(g.played("play_effect", "se_rare.mp3"), c.fanfare) << c.no;
        if (c.fanfare) {
            g.advance_seconds(6.5);
            next();
            EXPECT_EQ(s->kaiwa_cnt, 1) << c.no;
            g.advance_seconds(0.6);
            EXPECT_EQ(g.music(), "bgm_d1.mp3") << c.no;
        }
        tap_out(s);
        EXPECT_EQ(s->kaiwa_cnt, 0) << c.no;
    }

    // Every bag full: chest 5 stays closed and silent, and can be taken later.
    engine::set_store(engine::make_memory_store());
    SetUp();
    // A party of one has a single bag, so filling that one leaves the item no place.
    set_int("member", 1);
    bag(1, 15, 1);
    place::ContentPlace* s = cave(42);
    look_up_from(s, 2362, 1305);
    EXPECT_EQ(s->kaiwa_no, 5);
    EXPECT_FALSE(g.played("play_effect", "se_rare.mp3"));
    tap_out(s);
    // The flag is written only when the item finds a place; writing it here would lose the chest's
    // content for good.
    EXPECT_EQ(get_int("item113_1_5"), 0);
    EXPECT_EQ(carried(1, 144), 0);
}

TEST_F(Map113_1Test, TheStairsToTheSealedFloorPutAPulledSwordBack) {
    // 1 is the sword pulled with the fight not yet won, 2 is the fight won. Taking these stairs
    // undoes the first and keeps the second, so the scene on floor 31 can start again after 1 but
    // not after 2.
    for (auto [before, after] : {std::pair{1, 0}, std::pair{2, 2}, std::pair{0, 0}}) {
        set_int("map113flg", before);
        place::ContentPlace* s = cave(59);
        stand(s, 1597, 3240, 9);
        walk(s, 1, 1);
        ASSERT_TRUE(until_request(0.5));
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map113_1", 60, 2.0f}));
        EXPECT_EQ(get_int("map113flg"), after) << before;
        // A leftover request would satisfy the next row's until_request at once.
        clear_scene_requests();
    }
}

TEST_F(Map113_1Test, TheSwordSceneDeclinedLeavesTheSwordAndPlaysAgainOnTheNextStepUp) {
    place::ContentPlace* s = sword_scene();
    ASSERT_FALSE(s->rec().hum.empty());
    ASSERT_NE(s->rec().hum[0], nullptr);
    EXPECT_EQ(s->rec().hum[0]->figure()->picture(), "nokute.png") << "the sealed figure is drawn";
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(g.music(), "");
    EXPECT_FALSE(s->rec().key_layer->visible());
    ASSERT_NE(s->rec().overlay, nullptr);
    EXPECT_TRUE(s->rec().overlay->visible());
    g.advance_seconds(1.5);
    EXPECT_EQ(s->kaiwa_cnt, 0) << "the curtain takes 2 s in";
    g.advance_seconds(0.6);
    // Under it the party stands just below the line with the view set.
    EXPECT_EQ(s->rec().pc_sprite1->position(), (engine::Vec2{1147, 2745}));
    g.advance_seconds(2.1);
    EXPECT_EQ(s->kaiwa_no, 13);
    EXPECT_EQ(s->kaiwa_cnt, 1);
    EXPECT_EQ(s->rec().overlay->opacity(), 0);
    to_the_question(s);

    answer(s, false);
    EXPECT_TRUE(g.played("play_effect", "battle_return.mp3"));
    EXPECT_EQ(row_id(s), "declined");
    next();
    EXPECT_EQ(s->kaiwa_cnt, 0);
    EXPECT_EQ(g.music(), "bgm_d1.mp3");
    // Left at 0, the flag keeps the trigger alive for the next crossing.
    EXPECT_EQ(get_int("map113flg"), 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_TRUE(s->rec().key_layer->visible());

    // Down a step and up again over the line: the whole scene again.
    walk(s, 2, 1);
    // From 2700 this step ends at 2745 and the next at 2790; the scene starts on crossing 2789,
    // not on coming near it.
    walk(s, 1, 1);
    EXPECT_EQ(s->kaiwa_cnt, 0) << "at y 2745, below the line";
    EXPECT_EQ(get_int("eventstop"), 0);
    walk(s, 1, 1);
    EXPECT_EQ(get_int("eventstop"), 1);
    g.advance_seconds(4.2);
    EXPECT_EQ(s->kaiwa_no, 13);
    EXPECT_EQ(s->kaiwa_cnt, 1);
}

TEST_F(Map113_1Test, PullingTheSwordRebuildsThroughWhiteAndTheRevealOpensTheHiddenBossFight) {
    set_int("story_flg", 128);
    set_int("map111flg", 2);  // the last boss's chain elsewhere names its own foes
    place::ContentPlace* s = sword_scene();
    g.advance_seconds(4.2);
    to_the_question(s);
    g.clear_audio();
    answer(s, true);
    EXPECT_TRUE(g.played("play_effect", "se_btn.mp3"));
    EXPECT_EQ(get_int("animestop"), 1);
    EXPECT_FALSE(s->rec().mes_window->visible());
    // Running time from the answer: the party is at 2835 by 1.05 s, the first sound falls between
    // 1.45 s and 1.65 s, and the second comes with the request between 2.95 s and 3.25 s. Changing
    // one wait moves all the later checks.
    g.advance_seconds(1.05);
    EXPECT_EQ(s->rec().pc_sprite1->position(), (engine::Vec2{1147, 2835}));
    g.advance_seconds(0.4);
    EXPECT_FALSE(g.played("play_effect", "efse93.mp3"));
    g.advance_seconds(0.2);
    EXPECT_TRUE(g.played("play_effect", "efse93.mp3"));
    g.advance_seconds(1.3);
    EXPECT_FALSE(g.played("play_effect", "efse38.mp3"));
    EXPECT_TRUE(scene_requests().empty());
    ASSERT_TRUE(until_request(0.3));
    EXPECT_TRUE(g.played("play_effect", "efse38.mp3"));
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map113_1", 62, 5.0f, true}));
    // The flag is written before the scene changes, because the rebuilt floor depends on it: at 1
    // talk 14 starts by itself, at 2 the floor is at rest.
    EXPECT_EQ(get_int("map113flg"), 1);

    // The rebuild: the reveal begins without a step.
    clear_scene_requests();
    s = open_place("Map113_1", 62, 62);
    EXPECT_EQ(s->tmx, "map113_31_2.tmx");
    g.advance(20);
    EXPECT_EQ(s->kaiwa_no, 14);
    EXPECT_EQ(s->kaiwa_cnt, 1);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(s->rec().pc_sprite1->position(), (engine::Vec2{1147, 2835}));
    EXPECT_FALSE(s->rec().mes_window->visible()) << "line 1 is a silent beat";
    tap_out(s);
    ASSERT_TRUE(until_request(0.5));
    expect_story_fight(1147, 2835);
    EXPECT_EQ(get_int("lastmap"), 531);
    // Called directly in place of the battle scene: it has to turn the values left by the request
    // into one enemy, 227 in eno5, although map111flg is still 2.
    battle::Battle_sub::Enemy_Select();
    EXPECT_EQ(get_int("eno5"), 227);
    EXPECT_EQ(get_int("enemy_cnt"), 1);

    // Won: the cave's own return, whatever the last boss's chain holds; her floor at rest, no
    // figure, no scene, the way down open.
    for (int f : {2, 3}) {
        set_int("map111flg", f);
        const content::BattleReturnRow* back = content::battle_return_for(128);
        ASSERT_NE(back, nullptr) << f;
        EXPECT_EQ(back->entry, 62) << f;
        EXPECT_TRUE(back->to.empty() || back->to == "Map113_1") << f;
    }
    set_int("battle_flg", 0);
    set_int("event_battle", 0);
    // The state a win leaves, written by hand; building entry 62 with map113flg at 1 would start
    // the reveal again.
    set_int("map113flg", 2);
    clear_scene_requests();
    s = cave(62);
    EXPECT_EQ(s->tmx, "map113_31_2.tmx");
    // A missing figure can show as an empty list or as a null first slot; both count.
    EXPECT_EQ(s->rec().hum.empty() ? nullptr : s->rec().hum[0], nullptr) << "no sealed figure";
    g.advance(20);
    EXPECT_EQ(s->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    stand(s, 1147, 3105, 9);
    walk(s, 1, 1);
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map113_1", 63, 2.0f}));
}

TEST_F(Map113_1Test, TheHealingSpotsRefillHpOrMpOfTheLivingAndRefreshEverySlot) {
    set_int("map113flg", 2);  // the sealed floor at rest
    set_int("member", 3);
    // Member 2 begins at 0 HP, so both spots must pass over that slot: HP stays 0 and MP stays 2.
    // The maxima set below are 41 to 43 and 21 to 23, different in every slot, so a value written
    // to the wrong one shows.
    const int now_hp[] = {5, 0, 10}, now_mp[] = {1, 2, 3};
    for (int s = 1; s <= 3; ++s) {
        set_int(keys::member(s), s);
        set_int(keys::now_hp(s), now_hp[s - 1]);
        set_int(keys::max_hp(s), 40 + s);
        set_int(keys::now_mp(s), now_mp[s - 1]);
        set_int(keys::max_mp(s), 20 + s);
    }
    place::ContentPlace* s = cave(62);
    look_up_from(s, 922, 2430);
    EXPECT_EQ(s->kaiwa_no, 17);
    EXPECT_TRUE(g.played("play_effect", "efse99.mp3"));
    EXPECT_EQ(get_int("now_hp1"), 41);
    EXPECT_EQ(get_int("now_hp2"), 0);  // not revived
    EXPECT_EQ(get_int("now_hp3"), 43);
    EXPECT_EQ(get_int("now_mp1"), 1);  // HP only
    EXPECT_TRUE(g.find_text_containing("HP 41"));
    EXPECT_TRUE(g.find_text_containing("HP 43"));
    tap_out(s);

    look_up_from(s, 1372, 2430);
    EXPECT_EQ(s->kaiwa_no, 18);
    EXPECT_EQ(get_int("now_mp1"), 21);
    EXPECT_EQ(get_int("now_mp2"), 2);
    EXPECT_EQ(get_int("now_mp3"), 23);
    EXPECT_EQ(get_int("now_hp2"), 0);
    EXPECT_TRUE(g.find_text_containing("MP 23"));
    tap_out(s);
}

TEST_F(Map113_1Test, FloorTwentyStaysClosedUntilTheThirdChapter) {
    // Both rows share one store, so only the stage differs: at 123 the closed map is built and its
    // point answers, at 125 the open map has no talk there.
    for (auto [stage, tmx, answers] : {std::tuple{123, "map113_20_2.tmx", true}, std::tuple{125, "map113_20.tmx", false}}) {
        set_int("story_flg", stage);
        place::ContentPlace* s = cave(39);
        EXPECT_EQ(s->tmx, tmx) << stage;
        look_up_from(s, 1057, 1755);
        EXPECT_EQ(s->kaiwa_no == 19 && s->kaiwa_cnt != 0, answers) << stage;
        tap_out(s);
    }
}

TEST_F(Map113_1Test, TheQuietFloorsNeverMeetARandomBattle) {
    set_int("encount_cancel", 0);
    // 2 keeps the boss's reveal at entry 62 from starting, which would hold the party still.
    set_int("map113flg", 2);
    // Entry 58 is the counter-check: the same 300 tries do start a battle on floor 30, so the
    // empty result on floors 20, 31 and 32 means something.
    for (int entry : {39, 62, 63, 58}) {
        place::ContentPlace* s = cave(entry);
        const int x = s->pc_x, y = s->pc_y;
        for (int i = 0; i < 300 && scene_requests().empty(); ++i) {
            stand(s, x, y, 1);
            walk(s, entry == 58 ? 1 : 2, 1);  // away from the stairs
        }
        EXPECT_EQ(scene_requests().empty(), entry != 58) << entry;  // floor 30 meets them
        EXPECT_EQ(get_int("battle_flg"), entry == 58 ? 1 : 0) << entry;
        // Cleared so that the next build is not taken for a return from battle.
        set_int("battle_flg", 0);
        flush();
        clear_scene_requests();
    }
}

TEST_F(Map113_1Test, EveryStairsOpensItsFloorOrTheVillageAtItsArrival) {
    // The exit, then where the opened scene puts the party and the id it records.
    struct Stairs {
        // The fields are the entry to build, the stairs' own spot, the walking direction, the
        // scene asked for with its entry, and any flags needed. In the first row the party leaves
        // entry 0 by a step up onto (562, 2340) and the village opens at entry 5.
        ExitCase exit;
        engine::Vec2 arrival;
        int lastmap;
    };
    // Nearly all rows come in pairs, one each way, and an arrival lies a step off the stairs back,
    // so arriving does not set them off: entry 2 puts the party at y 1935 with its stairs at 1890.
    // The rows leaving floor 31 set map113flg to 2, which keeps that floor at rest.
    const std::vector<Stairs> cases = {
        {{"Map113_1", 0, 562, 2340, 1, "Map8_1", 5}, {607, 1845}, 15},
        {{"Map113_1", 1, 2092, 1485, 1, "Map113_1", 2}, {1732, 1935}, 502},
        {{"Map113_1", 2, 1732, 1890, 2, "Map113_1", 1}, {2092, 1440}, 501},
        {{"Map113_1", 3, 2947, 1170, 1, "Map113_1", 4}, {607, 1935}, 503},
        {{"Map113_1", 4, 607, 1980, 1, "Map113_1", 3}, {2947, 1125}, 502},
        {{"Map113_1", 5, 562, 900, 2, "Map113_1", 6}, {1687, 945}, 504},
        {{"Map113_1", 6, 1687, 900, 2, "Map113_1", 5}, {562, 945}, 503},
        {{"Map113_1", 7, 2227, 2295, 2, "Map113_1", 8}, {2362, 1305}, 505},
        {{"Map113_1", 8, 2407, 1305, 3, "Map113_1", 7}, {2227, 2340}, 504},
        {{"Map113_1", 9, 562, 2835, 1, "Map113_1", 10}, {562, 2880}, 506},
        {{"Map113_1", 10, 517, 2880, 4, "Map113_1", 9}, {562, 2790}, 505},
        {{"Map113_1", 11, 2722, 2790, 4, "Map113_1", 12}, {2947, 2880}, 507},
        {{"Map113_1", 12, 2992, 2880, 3, "Map113_1", 11}, {2767, 2790}, 506},
        {{"Map113_1", 13, 2992, 2610, 1, "Map113_1", 14}, {2767, 1845}, 508},
        {{"Map113_1", 14, 2767, 1890, 1, "Map113_1", 13}, {2992, 2565}, 507},
        {{"Map113_1", 15, 3082, 3510, 1, "Map113_1", 16}, {472, 1800}, 509},
        {{"Map113_1", 16, 472, 1845, 1, "Map113_1", 15}, {3082, 3465}, 508},
        {{"Map113_1", 17, 2452, 1800, 1, "Map113_1", 18}, {1597, 1935}, 510},
        {{"Map113_1", 18, 1597, 1980, 1, "Map113_1", 17}, {2452, 1755}, 509},
        {{"Map113_1", 19, 2677, 2520, 1, "Map113_1", 20}, {1597, 1935}, 511},
        {{"Map113_1", 20, 1597, 1980, 1, "Map113_1", 19}, {2677, 2475}, 510},
        {{"Map113_1", 21, 517, 3060, 1, "Map113_1", 22}, {1597, 1935}, 512},
        {{"Map113_1", 22, 1597, 1980, 1, "Map113_1", 21}, {517, 3015}, 511},
        {{"Map113_1", 23, 517, 2520, 1, "Map113_1", 24}, {1597, 1935}, 513},
        {{"Map113_1", 24, 1597, 1980, 1, "Map113_1", 23}, {517, 2475}, 512},
        {{"Map113_1", 25, 2677, 900, 2, "Map113_1", 26}, {2227, 2205}, 514},
        {{"Map113_1", 26, 2227, 2250, 1, "Map113_1", 25}, {2677, 945}, 513},
        {{"Map113_1", 27, 3037, 1575, 1, "Map113_1", 28}, {1147, 2295}, 515},
        {{"Map113_1", 28, 1147, 2340, 1, "Map113_1", 27}, {3037, 1530}, 514},
        {{"Map113_1", 29, 607, 2250, 1, "Map113_1", 30}, {607, 2835}, 516},
        {{"Map113_1", 30, 562, 2835, 4, "Map113_1", 29}, {607, 2205}, 515},
        {{"Map113_1", 31, 2452, 1755, 3, "Map113_1", 32}, {1372, 1530}, 517},
        {{"Map113_1", 32, 1417, 1530, 3, "Map113_1", 31}, {2407, 1755}, 516},
        {{"Map113_1", 33, 2722, 2790, 1, "Map113_1", 34}, {1597, 1035}, 518},
        {{"Map113_1", 34, 1597, 1080, 1, "Map113_1", 33}, {2722, 2745}, 517},
        {{"Map113_1", 35, 562, 1845, 4, "Map113_1", 36}, {1012, 2925}, 519},
        {{"Map113_1", 36, 1012, 2970, 1, "Map113_1", 35}, {607, 1845}, 518},
        {{"Map113_1", 37, 3397, 990, 3, "Map113_1", 38}, {1057, 1080}, 520},
        {{"Map113_1", 38, 1057, 1035, 2, "Map113_1", 37}, {3352, 990}, 519},
        {{"Map113_1", 39, 1057, 1980, 1, "Map113_1", 40}, {1687, 2970}, 521},
        {{"Map113_1", 40, 1687, 3015, 1, "Map113_1", 39}, {1057, 1935}, 520},
        {{"Map113_1", 41, 2137, 1980, 1, "Map113_1", 42}, {1102, 1440}, 522},
        {{"Map113_1", 42, 1147, 1440, 3, "Map113_1", 41}, {2137, 1935}, 521},
        {{"Map113_1", 43, 2047, 2340, 2, "Map113_1", 44}, {2902, 2925}, 523},
        {{"Map113_1", 44, 2902, 2970, 1, "Map113_1", 43}, {2047, 2385}, 522},
        {{"Map113_1", 45, 2137, 2025, 1, "Map113_1", 46}, {1327, 1530}, 524},
        {{"Map113_1", 46, 1327, 1575, 1, "Map113_1", 45}, {2137, 1980}, 523},
        {{"Map113_1", 47, 517, 1485, 1, "Map113_1", 48}, {1462, 2385}, 525},
        {{"Map113_1", 48, 1462, 2430, 1, "Map113_1", 47}, {517, 1440}, 524},
        {{"Map113_1", 49, 2092, 2430, 3, "Map113_1", 50}, {967, 1485}, 526},
        {{"Map113_1", 50, 967, 1530, 1, "Map113_1", 49}, {2047, 2430}, 525},
        {{"Map113_1", 51, 2047, 2925, 2, "Map113_1", 52}, {1687, 1935}, 527},
        {{"Map113_1", 52, 1687, 1980, 1, "Map113_1", 51}, {2047, 2970}, 526},
        {{"Map113_1", 53, 2992, 3015, 3, "Map113_1", 54}, {697, 2025}, 528},
        {{"Map113_1", 54, 652, 2025, 4, "Map113_1", 53}, {2947, 3015}, 527},
        {{"Map113_1", 55, 832, 2655, 4, "Map113_1", 56}, {1192, 945}, 529},
        {{"Map113_1", 56, 1192, 990, 1, "Map113_1", 55}, {877, 2655}, 528},
        {{"Map113_1", 57, 472, 1890, 1, "Map113_1", 58}, {1057, 855}, 530},
        {{"Map113_1", 58, 1057, 810, 2, "Map113_1", 57}, {472, 1845}, 529},
        {{"Map113_1", 59, 1597, 3285, 1, "Map113_1", 60}, {1147, 1170}, 531},
        {{"Map113_1", 60, 1147, 1125, 2, "Map113_1", 59, {{"map113flg", 2}}}, {1597, 3240}, 530},
        {{"Map113_1", 61, 1147, 3150, 1, "Map113_1", 63, {{"map113flg", 2}}}, {1507, 1755}, 532},
        {{"Map113_1", 63, 1507, 1800, 1, "Map113_1", 61}, {1147, 3105}, 531},
    };
    for (const Stairs& c : cases) {
        // One row at a time, because the next lines read the scene this exit has just opened.
        check_exits({c.exit});
        place::PlaceLayer* to = layer();
        ASSERT_NE(to, nullptr) << c.exit.entry;
        EXPECT_EQ(to->record().pc_sprite1->position(), c.arrival) << c.exit.entry;
        EXPECT_EQ(get_int("lastmap"), c.lastmap) << c.exit.entry;
    }
}

}  // namespace
}  // namespace ril::test
