// The railway town: its two parts by entry, Kaya's arrival at stage 116 (two seconds into the
// town, before any step) and her gemstone to the neighbouring castle, the inn paid from the second
// purse, and the people restarted as they were made once the menu closes.
#include <string>

#include "game/services/ShopLayer.hpp"
#include "shrine_country_fixture.hpp"

namespace ril::test {
namespace {

// Each test builds its own town through town(), which passes stage and entry to the fixture's
// at(). That helper casts the built place to ContentPlace with no run-time check, so Map81_1 has
// to be built as that type.
class RailwayTown : public ShrineCountryTest {
protected:
    place::ContentPlace* town(int stage, int entry) { return at("Map81_1", stage, entry); }
    // Nothing runs: no talk open and the map not held.
    static bool no_talk(place::PlaceLayer* p) { return p->kaiwa_cnt == 0 && get_int("eventstop") == 0; }
};

TEST_F(RailwayTown, EntriesChooseThePartTheStartAndTheView) {
    check_entries("Map81_1", "bgm_f6.mp3", {
        {117, 0, 1, "map81_1.tmx", 922, 810, 9, 200},    {117, 1, 1, "map81_1.tmx", 922, 2385, 1, 200},
        {117, 2, 2, "map81_2.tmx", 2317, 1035, 9, 200},  {117, 3, 2, "map81_2.tmx", 472, 1935, 13, 200},
        {117, 7, 1, "map81_1.tmx", 922, 810, 9, 200},  // no caller passes it: entry 0 whole
    });
    // Each view is the start square subtracted from (320, 568): entry 0 starts at (922, 810),
    // giving 320 - 922 = -602 and 568 - 810 = -242. If a start square above changes, its view here
    // changes with it.
    struct View { int entry, x, y; } views[] = {{0, -602, -242}, {1, -602, -1817}, {2, -1997, -467}, {3, -152, -1367}, {7, -602, -242}};
    for (const View& v : views) {
        SCOPED_TRACE(v.entry);
        place::ContentPlace* p = town(117, v.entry);
        EXPECT_EQ(p->position(), (engine::Vec2{float(v.x), float(v.y)}));
        // Long enough to outlast the two-second wait before the stage 116 talk, so a talk wrongly
        // opening at 117 would be caught.
        g.advance_seconds(2.5);
        EXPECT_TRUE(no_talk(p)) << "stage 117 is a plain town";
    }
}

TEST_F(RailwayTown, KayaArrivingByRailSpeaksOnlyOnceSheIsInTheTown) {
    party({7}, 300, 300);
    place::ContentPlace* p = town(116, 3);
    g.advance_seconds(2.5);
    EXPECT_TRUE(no_talk(p)) << "the station quarter holds nothing at 116";
    // Up the station quarter to its door into the town.
    stand(p, 2317, 945, 1);
    g.advance(2);
    walk(p, 1, 1);
    ASSERT_TRUE(until_request(0.5));
    expect_opened("Map81_1", 1, 2.0f);
    EXPECT_EQ(g.music(), "bgm_f6.mp3") << "the music plays on between the parts";

    // The door's request is dropped and the town is then opened with the class and entry that
    // request named, so the checks below start from a fresh arrival.
    clear_scene_requests();
    p = open_place("Map81_1", 1, 1);
    EXPECT_EQ(p->pc_x, 922);
    EXPECT_EQ(p->pc_y, 2385);
    EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc7_1.png");
    // Tries to walk during the wait; an unchanged pc_y shows that the hold is in force before the
    // talk opens.
    hold(2, 0.3);
    EXPECT_EQ(p->pc_y, 2385) << "held from the first tick";
    EXPECT_EQ(get_int("eventstop"), 1);
    // With the 0.3 seconds already held this comes to about 1.7, so the tap below falls inside the
    // wait; the next 0.5 seconds carry it past two.
    g.advance_seconds(1.4);
    next();
    EXPECT_FALSE(p->record().mes_window->visible()) << "two seconds pass first, taps or none";
    g.advance_seconds(0.5);
    EXPECT_EQ(p->kaiwa_no, 9);
    EXPECT_TRUE(p->record().mes_window->visible());
    EXPECT_EQ(get_int("voice_event"), 169);
    EXPECT_TRUE(g.shown(p->record().pc_event)) << "portrait";
    EXPECT_TRUE(g.shown(p->record().pc_face)) << "and face";
    EXPECT_EQ(p->pc_y, 2385);
}

TEST_F(RailwayTown, TheGemstoneTakesKayaToTheCastleAtStage117) {
    party({7}, 300, 300);
    // Entry 0 opens the same talk as entry 1 does, so the arrival depends on the stage and not on
    // the station door.
    place::ContentPlace* p = town(116, 0);
    g.advance_seconds(2.5);
    ASSERT_EQ(p->kaiwa_no, 9);
    EXPECT_EQ(p->pc_y, 810);
    ASSERT_TRUE(tap_to_last(p));
    EXPECT_FALSE(g.shown(p->record().pc_event)) << "the narration has no speaker";
    EXPECT_TRUE(scene_requests().empty());
    // Emptying the audio log here means the sound found below can only come from the tap that
    // closes the last line.
    g.clear_audio();
    next();
    EXPECT_TRUE(g.played("play_effect", "se_hokora.mp3"));
    // The stage is already 117 when the talk closes, before the wait for the castle's request.
    EXPECT_EQ(get_int("story_flg"), 117);
    EXPECT_EQ(get_int("start_pos"), 0);
    ASSERT_TRUE(until_request(3.5));
    expect_opened("Map88_1", 0, 3.0f);
}

TEST_F(RailwayTown, TheInnRestsTheLivingForOneHundredFiftyFromTheSecondPurse) {
    // The price is pinned from both sides: 150 pays and leaves 0, while 149 is refused and stays
    // 149. The third row has money enough but answers no, and line tells the three replies apart.
    struct Case { int gold2; bool yes; int line, gold2_after; bool rests; } cases[] = {
        {150, true, 8, 0, true}, {149, true, 6, 149, false}, {500, false, 4, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold2) + (c.yes ? " yes" : " no"));
        party({6, 7}, 300, 100);
        // Set after party(), which gives both members 100 of 300 points. Member 6 should wake with
        // 300 and member 7 stay at 0.
        set_int("now_hp7", 0);
        // The first purse could pay easily, so charging the wrong one would show as a changed 1000
        // or as a rest granted in the 149 case.
        set_int("gold", 1000);
        set_int("gold2", c.gold2);
        place::ContentPlace* p = town(117, 0);
        // The innkeeper faces left across his counter; he is reached from a square further on.
        look(p, 1192, 990, 5);
        ASSERT_EQ(p->kaiwa_no, 7);
        // One square of 45 nearer than the look above; both squares must find spot 7, and the talk
        // is opened from this one.
        look(p, 1147, 990, 5);
        ASSERT_EQ(p->kaiwa_no, 7);
        ok();
        EXPECT_EQ(get_int("eventstop"), 1);
        EXPECT_TRUE(p->record().gold_layer->visible());
        next();
        next();
        answer(p, c.yes);
        EXPECT_EQ(p->kaiwa_cnt, c.line);
        if (c.rests) {
            next();
            // The rest is sampled twice: at 2.5 seconds the town's music must be off, and 6
            // seconds later it must be back.
            g.advance_seconds(2.5);
            EXPECT_NE(g.music(), "bgm_f6.mp3") << "asleep";
            g.advance_seconds(6.0);
            EXPECT_EQ(g.music(), "bgm_f6.mp3");
        }
        tap_out(p);
        EXPECT_FALSE(p->record().gold_layer->visible());
        EXPECT_EQ(get_int("gold2"), c.gold2_after);
        EXPECT_EQ(get_int("gold"), 1000);
        EXPECT_EQ(get_int("now_hp6"), c.rests ? 300 : 100);
        EXPECT_EQ(get_int("now_hp7"), 0) << "the fallen stay down";
        expect_walks_again(p);
    }
}

TEST_F(RailwayTown, ShopsSellStock200AndTheStallKeepersAreReachedFromFurtherAlong) {
    // Two rows share the square (607, 990) and differ only in facing: 13 finds spot 5 and 5 finds
    // spot 6. Spot 0 means nobody is found there, so that row ends before a shop is opened.
    struct Shop { int x, y, dir, spot, kind; } shops[] = {
        {607, 1395, 9, 3, 1}, {1237, 1395, 9, 4, 2},  // across the counter
        {607, 990, 13, 5, 3}, {607, 990, 5, 6, 4},   // from a square further along the stalls
        {787, 990, 5, 0, 0},                         // the accessory seller only from his left
    };
    for (const Shop& c : shops) {
        SCOPED_TRACE(c.spot);
        place::ContentPlace* p = town(117, 0);
        look(p, c.x, c.y, c.dir);
        ASSERT_EQ(p->kaiwa_no, c.spot);
        if (!c.spot) continue;
        ok();
        EXPECT_TRUE(p->record().shop_layer->visible());
        EXPECT_EQ(sh.kind, c.kind);
        EXPECT_EQ(sh.stock_id, 200);
    }
}

TEST_F(RailwayTown, TownsfolkAndTravellersSpeakTheirLinesAndLetThePartyWalkOn) {
    // Spot numbers start again in each part of the town, so a spot identifies a person only
    // together with its entry.
    struct Case { int entry, x, y, spot, lines; } cases[] = {
        {0, 967, 1620, 1, 2},    {0, 787, 1260, 2, 3},    {0, 1147, 855, 8, 1},
        {3, 2407, 1755, 1, 1},   {3, 2452, 1710, 2, 1},   {3, 2407, 1665, 3, 1}, {3, 2272, 1215, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + " " + std::to_string(c.spot));
        place::ContentPlace* p = town(117, c.entry);
        face_up_to(p, c.x, c.y);
        ASSERT_EQ(p->kaiwa_no, c.spot);
        // Read before ok(), so the line count must be set as soon as the party faces the person,
        // not when the talk opens.
        EXPECT_EQ(p->kaiwa_max, c.lines);
        ok();
        tap_to(p, c.lines);
        // The count rests on the last line until one more tap closes the talk; expect_walks_again
        // then finds it at 0.
        EXPECT_EQ(p->kaiwa_cnt, c.lines);
        next();
        expect_walks_again(p);
    }
}

TEST_F(RailwayTown, ClosingTheMenuRestartsEachPersonAsMade) {
    // The lists hold the animations expected for hum[1] onwards, so hum[n] is compared with
    // anime[n - 1]: hum[5] at entry 0 must run LEFT5.
    struct Part { int entry; std::vector<const char*> anime; } parts[] = {
        {0, {"FRONT1", "FRONT2", "FRONT3", "FRONT4", "LEFT5", "RIGHT6", "LEFT7", "RIGHT8"}},
        {3, {"FRONT1", "RIGHT2", "BACK3", "FRONT4"}},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.entry);
        place::ContentPlace* p = town(117, part.entry);
        const auto& hum = p->rec().hum;
        set_int("menu", 1);
        flush();
        g.advance_seconds(0.3);
        // An empty name means no animation is running. Without this check, people who never
        // stopped for the menu would pass the comparison after it closes.
        for (std::size_t n = 1; n <= part.anime.size(); ++n) EXPECT_EQ(hum[n]->anime(), "") << n;
        set_int("menu", 0);
        flush();
        g.advance_seconds(0.3);
        for (std::size_t n = 1; n <= part.anime.size(); ++n) EXPECT_EQ(hum[n]->anime(), part.anime[n - 1]) << n;
    }
}

}  // namespace
}  // namespace ril::test
