// The besieged castle: its three looks by story stage, its inn and treasure, the audience with
// the princess at 57 and the castle's fall at 60.
#include "besieged_castle_fixture.hpp"

namespace ril::test {
namespace {

// Each test builds the castle at a story stage and entry, moves the leader to chosen squares, and
// taps through whatever talk answers. It then reads the result back from the stored integers, the
// figures on the map and the music playing. Stage and entry decide which map is shown, while
// stored flags such as item39_1_1 decide what is still there to find. Much of the behaviour is
// timed, so the order of the taps and of the seconds advanced is part of what is checked.
class BesiegedCastle : public BesiegedCastleTest {
protected:
    static std::size_t people(place::PlaceLayer* p) {
        std::size_t n = 0;
        // A slot adds 1 only when it holds a person whose figure exists and is visible; the checks
        // run left to right, so empty slots are never dereferenced.
        for (Human* h : p->record().hum) n += h && h->figure() && h->figure()->visible();
        return n;
    }
    // The leader on (x, y) facing `dir`, and the mark check of that square.
    void face(place::PlaceLayer* p, int x, int y, int dir) {
        look(p, x, y, dir);
        // Gives the check time to run, so that kaiwa_no can be read straight after this call.
        g.advance_seconds(0.3);
    }
    // Fifteen items is a full bag: with all four at 15 a chest cannot give its item, and with one
    // at 14 it can.
    void full_bags() { fill_bags({1, 2, 3, 4}, 15); }
};

TEST_F(BesiegedCastle, ItsLookMusicAndPeopleFollowTheStory) {
    // Stage and entry choose the map together: at 59, entry 0 shows map39_1.tmx and entry 3
    // map39_2.tmx, while entry 0 alone moves on to map39_4.tmx at 60 and map39_5.tmx at 63.
    struct Case {
        int stage, entry;
        const char* tmx;
        const char* music;
        std::size_t people;
    } cases[] = {
        {59, 0, "map39_1.tmx", "bgm_f7.mp3", 42}, {59, 3, "map39_2.tmx", "bgm_f7.mp3", 8},
        {60, 0, "map39_4.tmx", "bgm_e13.mp3", 0}, {62, 0, "map39_4.tmx", "bgm_e13.mp3", 0},
        {63, 0, "map39_5.tmx", "bgm_e13.mp3", 0}, {61, 4, "map39_3.tmx", "bgm_e13.mp3", 0},
        {59, 7, "map39_1.tmx", "bgm_f7.mp3", 42},  // no opener passes 7: entry 0 whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " entry " + std::to_string(c.entry));
        set_int("death_return", 3);
        place::ContentPlace* p = build("Map39_1", c.stage, c.entry);
        // Written again after build, so that 3 is the value standing just before open_place; still
        // reading 3 afterwards shows that opening the castle leaves it alone.
        set_int("death_return", 3);
        flush();
        p = open_place("Map39_1", c.entry, c.entry);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(g.music(), c.music);
        EXPECT_EQ(people(p), c.people);
        EXPECT_EQ(get_int("lastmap"), 97);
        EXPECT_EQ(get_int("ruura_check19"), 1);
        EXPECT_EQ(get_int("death_return"), 3) << "no revival town";
        if (c.entry == 7) { EXPECT_EQ(member(p, 1)->position(), at(1327, 855)); }
    }
}

TEST_F(BesiegedCastle, TheInnTakesAHundredAndPlaysTheCastlesMusicAfter) {
    struct Case {
        int gold, line, gold_after, hp_after;
    } cases[] = {{100, 8, 0, 300}, {99, 6, 99, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        place::ContentPlace* p = build("Map39_1", 58, 0);
        set_int("gold", c.gold);
        set_int("now_hp1", 3);
        flush();
        face(p, 787, 1215, 9);
        ASSERT_EQ(p->kaiwa_no, 7);
        ok();
        // The talk has to be tapped on twice to reach its question before answer can reply to it.
        next();
        next();
        answer(p, true);
        EXPECT_EQ(p->kaiwa_cnt, c.line);
        next();
        g.advance_seconds(8.5);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("gold"), c.gold_after);
        EXPECT_EQ(get_int("now_hp1"), c.hp_after);
        EXPECT_EQ(g.music(), "bgm_f7.mp3");
    }
}

TEST_F(BesiegedCastle, TheFourShopsSellTheCastlesStockAndTheChurchOpens) {
    // Asked across the counter from two steps below; talk 21 is the church.
    check_services({{"Map39_1", 58, 3, 1192, 1260, 3, 97},
                    {"Map39_1", 58, 4, 1102, 1260, 4, 97},
                    {"Map39_1", 58, 5, 1012, 1260, 2, 97},
                    {"Map39_1", 58, 6, 922, 1260, 1, 97},
                    {"Map39_1", 58, 21, 787, 1935, 0, 0}},
                   [this](const ServiceCase& c) { return build(c.cls, c.stage, 0); });
    // Ruined, the counters are empty.
    place::ContentPlace* p = build("Map39_1", 61, 0);
    // The same column as the first shop above, x 1192, so the 0 below comes from the stage and not
    // from a place without a counter.
    face(p, 1192, 1170, 9);
    EXPECT_EQ(p->kaiwa_no, 0);
}

TEST_F(BesiegedCastle, TheHolyStoneIsAKeyAndItsJingleHoldsTapsSevenSeconds) {
    place::ContentPlace* p = build("Map39_1", 58, 4);
    ASSERT_NE(p->figure("chest1"), nullptr);
    EXPECT_EQ(p->figure("chest1")->picture(), "takara1.png");
    face(p, 562, 1035, 1);
    ASSERT_EQ(p->kaiwa_no, 1);
    EXPECT_EQ(p->record().bikuri->picture(), "bikuri.png");
    ok();
    EXPECT_EQ(get_int("map39flg"), 1);
    EXPECT_EQ(get_int("item39_1_1"), 1);
    EXPECT_EQ(get_int("pc1_item_cnt"), 0) << "the stone is no bag item";
    EXPECT_EQ(p->figure("chest1")->picture(), "takara2.png");
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    g.advance_seconds(6.0);
    next();
    EXPECT_EQ(p->kaiwa_cnt, 1) << "taps wait for the jingle";
    g.advance_seconds(1.5);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("animestop"), 0);

    // Taken for good: the next build shows it open and offers nothing.
    p = open_place("Map39_1", 4, 4);
    // open_place keeps item39_1_1 at 1, and the picture follows that flag from the start, before
    // anyone faces the chest.
    EXPECT_EQ(p->figure("chest1")->picture(), "takara2.png");
    face(p, 562, 1035, 1);
    EXPECT_EQ(p->kaiwa_no, 0);
}

TEST_F(BesiegedCastle, AChestWhoseItemDoesNotFitStaysClosed) {
    place::ContentPlace* p = build("Map39_1", 58, 4);
    full_bags();
    face(p, 607, 1035, 1);
    ASSERT_EQ(p->kaiwa_no, 2);
    ok();
    EXPECT_EQ(get_int("item39_1_2"), 0);
    // Searches by picture rather than by name, so no chest in the room may have changed to the
    // open one.
    EXPECT_EQ(g.find_all_pictures("takara2.png").size(), 0u);
    next();
    // Character 2 drops to 14 items while the other three stay full, so the only free slot is the
    // fifteenth of that bag.
    bag(2, 14, 1);
    face(p, 607, 1035, 1);
    ok();
    EXPECT_EQ(get_int("item39_1_2"), 1);
    // The two fifteens are different things: the key names slot 15, and the value is the number of
    // the item put there.
    EXPECT_EQ(get_int("pc2_item15"), 15);
}

// The end of a rare find's jingle plays the ruin's music, in the whole castle too.
TEST_F(BesiegedCastle, ARareFindEndsInTheRuinsMusicAtEveryStage) {
    struct Case {
        int stage, x;
        const char* music;
    } cases[] = {{58, 562, "bgm_e13.mp3"}, {58, 652, "bgm_e13.mp3"}, {61, 562, "bgm_e13.mp3"}, {63, 652, "bgm_e13.mp3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " x " + std::to_string(c.x));
        // The chest at x 562 is opened at stage 58 and again at 61, so the loop relies on build
        // making it untaken each time.
        place::ContentPlace* p = build("Map39_1", c.stage, 4);
        face(p, c.x, 1035, 1);
        ok();
        EXPECT_EQ(g.music(), "") << "the jingle stops the music";
        g.advance_seconds(7.5);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(g.music(), c.music);
    }
}

// Mended: in the ruin the hall's two hidden objects still show their mark while not taken.
// After the fall (stage 60 on) the hall's two hidden objects show no mark, yet both still open.
TEST_F(BesiegedCastle, TheHallsHiddenObjectsLoseTheirMarkAfterTheFallButStillOpen) {
    struct Case {
        int stage, x, y, talk, item;
        const char* key;
        bool marked;
    } cases[] = {
        {58, 1867, 1215, 100, 14, "item39_1_4", true}, {61, 1867, 1215, 100, 14, "item39_1_4", false},
        {63, 2047, 1035, 101, 16, "item39_1_5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " talk " + std::to_string(c.talk));
        place::ContentPlace* p = build("Map39_1", c.stage, 0);
        g.advance_seconds(0.2);
        // Closes a talk that is already open after the build, so that the kaiwa_no read below
        // belongs to the faced square.
        if (p->kaiwa_cnt) tap_out(p);
        face(p, c.x, c.y, 9);
        ASSERT_EQ(p->kaiwa_no, c.talk);
        // The mark and the talk are checked apart: at 61 kaiwa_no is 100 although bikuri is
        // hidden.
        EXPECT_EQ(p->record().bikuri->visible(), c.marked);
        if (c.marked) {
            EXPECT_EQ(p->record().bikuri->picture(), "bikuri.png");
        }
        ok();
        EXPECT_EQ(get_int(c.key), 1);
        EXPECT_EQ(get_int("pc1_item1"), c.item);
        next();
        face(p, c.x, c.y, 9);
        EXPECT_EQ(p->kaiwa_no, 0);
        EXPECT_FALSE(p->record().bikuri->visible());
    }
}

TEST_F(BesiegedCastle, TheAudienceStartsOnlyUpTheCentralCorridor) {
    place::ContentPlace* p = build("Map39_1", 57, 0);
    stand(p, 1687, 1665, 9);
    walk(p, kUp, 1);
    // Up raises y, and one step is 45: 1665 becomes 1710. The second try differs only in x, by one
    // square.
    EXPECT_EQ(p->pc_y, 1710);
    g.advance_seconds(0.5);
    EXPECT_EQ(get_int("eventstop"), 0) << "x 1687 is off the corridor";

    stand(p, 1732, 1665, 9);
    walk(p, kUp, 1);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(get_int("animestop"), 1);
    EXPECT_EQ(p->kaiwa_cnt, 0) << "the talk waits for the black-out";
    g.advance_seconds(2.2);
    EXPECT_EQ(p->kaiwa_no, 43);
    EXPECT_EQ(p->kaiwa_cnt, 1);
    EXPECT_EQ(get_int("voice_event"), 89);
    EXPECT_EQ(g.music(), "bgm_e3.mp3");
    // Slots 1 to 3 stand in a row 45 apart, and slot 4 two squares above the middle one.
    const engine::Vec2 formation[] = {at(1687, 1800), at(1732, 1800), at(1777, 1800), at(1732, 1890)};
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(member(p, s)->position(), formation[s - 1]) << "slot " << s;
    // The talk is already open but animestop still holds it; this wait must pass before tapping on
    // can work.
    g.advance_seconds(2.2);
    EXPECT_EQ(get_int("animestop"), 0);
    ASSERT_TRUE(step_to_last(p));
    // The last line still shows 57: the tap that closes the talk is what writes 58.
    EXPECT_EQ(get_int("story_flg"), 57);
    EXPECT_EQ(g.music(), "bgm_f7.mp3");
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("story_flg"), 58);
    EXPECT_EQ(get_int("start_pos"), 5);
    EXPECT_EQ(get_int("eventstop"), 0);
    g.advance_seconds(0.5);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(member(p, s)->position(), at(1732, 1845)) << "slot " << s;
    EXPECT_EQ(p->pc_x, 1732);
    EXPECT_EQ(p->pc_y, 1845);
    // The party was moved inside the same build; no scene change was asked for.
    EXPECT_TRUE(scene_requests().empty());
}

TEST_F(BesiegedCastle, TheFallPlaysTheArrivalAtEveryBuildAndTheKnightFurtherIn) {
    place::ContentPlace* p = build("Map39_1", 60, 0);
    EXPECT_FALSE(member(p, 4)->visible()) << "Dyze walks ahead";
    ASSERT_NE(p->figure("ev_pc4"), nullptr);
    EXPECT_TRUE(p->figure("ev_pc4")->visible());
    EXPECT_FALSE(p->figure("ev_pc1")->visible());
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 44);
    EXPECT_EQ(get_int("voice_event"), 92);
    tap_out(p);
    g.advance_seconds(2.0);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(p->figure("ev_pc4")->position(), at(1687, 1935));
    EXPECT_EQ(get_int("eventstop"), 0);

    // Out before the knight and back: the arrival again.
    walk(p, kDown, 4);
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(request(), (SceneRequest{"Field6", 12, 2.0f}));
    // Without this the Field6 request would still be there when the later wait looks for the
    // castle's own.
    clear_scene_requests();
    p = open_place("Map39_1", 0, 0);
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 44);
    tap_out(p);
    g.advance_seconds(2.0);

    // The knight's zone: from x 1597 and y 1800.
    stand(p, 1552, 1800, 9);
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    stand(p, 1597, 1755, 9);
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    stand(p, 1597, 1800, 9);
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 45);
    EXPECT_EQ(get_int("voice_event"), 93);
    ASSERT_TRUE(step_to(p, "to_the_knight"));
    // An action line: window, plate and portrait put away while Dyze runs to the knight.
    EXPECT_FALSE(p->rec().name_window->visible());
    EXPECT_FALSE(p->rec().pc_event->visible());
    g.advance_seconds(5.5);  // Dyze to the knight, the black-out, the party's four stand in
    EXPECT_TRUE(p->rec().name_window->visible()) << "the line typed again as Dyze's";
    for (int s = 1; s <= 4; ++s) EXPECT_FALSE(member(p, s)->visible()) << "slot " << s;
    for (const char* f : {"ev_pc1", "ev_pc2", "ev_pc3"}) EXPECT_TRUE(p->figure(f)->visible()) << f;
    EXPECT_EQ(p->position(), (engine::Vec2{-1322, -1637}));
    // A maximum of 320 with only 5 left makes the healing visible: now_hp1 has to read 320 once
    // the scene ends.
    set_int("max_hp1", 320);
    set_int("now_hp1", 5);
    flush();
    // The last step, a line without words, clears the plate and rebuilds the castle.
    ASSERT_TRUE(step_to_last(p, 400, 0.1));
    EXPECT_FALSE(p->figure("ev_pc4")->visible()) << "Dyze has run off";
    EXPECT_FALSE(p->rec().name_window->visible());
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(request(), (SceneRequest{"Map39_1", 5, 3.0f}));
    EXPECT_EQ(get_int("story_flg"), 61);
    EXPECT_EQ(get_int("member"), 3);
    EXPECT_EQ(get_int("now_hp1"), 320);
    EXPECT_EQ(get_int("now_mp1"), get_int("max_mp1"));
    // The rebuilt castle can be examined only once the transition is over, so the layer is fetched
    // anew instead of using p.
    g.finish_transition();
    place::PlaceLayer* after = layer();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(member(after, 1)->position(), at(1732, 1845));
    int shown = 0;
    for (int s = 1; s <= 4; ++s) shown += member(after, s)->visible();
    EXPECT_EQ(shown, 3);
    // The leader now stands at (1732, 1845), inside the knight's zone, so it is the stage and not
    // the position that keeps the talk shut.
    g.advance_seconds(1.0);
    EXPECT_EQ(after->kaiwa_cnt, 0) << "neither trigger fires at 61";
}

}  // namespace
}  // namespace ril::test
