// The third chapter's research-office town: its builds by the two story keys (map, the scholar's
// and the gate man's places), the scholar's talk by stage and the lecture that ends in the later
// town, the inn (the purse shown from its greeting), revival before the priest, the shops and
// church on the town's stock, and the money spot taken once.
#include <string>

#include "../komaba/komaba_fixture.hpp"
#include "game/services/ShopLayer.hpp"

namespace ril::test {
namespace {

class ResearchTown : public KomabaTest {
protected:
    // Writes both keys on every call, since values left by an earlier build would otherwise choose
    // the map. They must be set before at_stage, which builds the town from them.
    place::ContentPlace* town(int sent, int heard, int entry) {
        set_int("map99flg", sent);
        set_int("map101flg", heard);
        return at_stage("Map101_1", 127, entry);
    }
    // The scholar's desk, faced from the square right of it.
    void face_scholar(place::PlaceLayer* p) { look(p, 472, 2205, 5); }
};

// The later map and the gate man's move need both keys: 1/1 gives map101_1.tmx and x 1372, while
// 1/0 and 0/1 keep map101_2.tmx and x 1282. The scholar's picture follows `sent` alone, so 1/0
// already shows npc48.png.
TEST_F(ResearchTown, BuildsFollowTheTwoKeysAndAlwaysWriteRevivalAndWarp) {
    struct Case {
        int sent, heard, entry;
        const char* tmx;
        int x, y, dir;
        const char* scholar;
        int gate_man_x;
    } cases[] = {
        {0, 0, 0, "map101_2.tmx", 652, 720, 9, "npc36.png", 1282},
        {1, 0, 1, "map101_2.tmx", 1282, 3060, 1, "npc48.png", 1282},
        {1, 1, 2, "map101_1.tmx", 517, 2205, 1, "npc48.png", 1372},
        {1, 1, 99, "map101_1.tmx", 652, 2835, 9, "npc48.png", 1372},
        {0, 1, 7, "map101_2.tmx", 652, 720, 9, "npc36.png", 1282},  // no caller: entry 0's row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sent) + "/" + std::to_string(c.heard) + " entry " + std::to_string(c.entry));
        // Both keys are cleared in each round, so the 28 and the 1 read below can only come from
        // this build, not from the one before.
        set_int("death_return", 0);
        set_int("ruura_check31", 0);
        place::ContentPlace* p = town(c.sent, c.heard, c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(get_int("death_return"), 28);
        EXPECT_EQ(get_int("ruura_check31"), 1);
        EXPECT_EQ(get_int("lastmap"), 238);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(g.music(), "bgm_f4.mp3");
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc1_" + std::to_string(c.dir) + ".png");
        const auto& hum = p->rec().hum;
        // Stops the test before hum[23] and hum[24] are read from a list too short to hold them.
        ASSERT_GT(hum.size(), 24u);
        EXPECT_EQ(hum[23]->figure()->picture(), c.scholar);
        EXPECT_EQ(hum[24]->figure()->position().x, c.gate_man_x);
    }
}

TEST_F(ResearchTown, TheScholarSpeaksByStage) {
    // The pair 1/0 is left out because it starts the lecture, which has its own test. The two
    // short talks must leave the story key as it was and open no scene.
    struct Case { int sent, heard, lines; } cases[] = {{0, 0, 2}, {1, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        place::ContentPlace* p = town(c.sent, c.heard, 0);
        face_scholar(p);
        ASSERT_EQ(p->kaiwa_no, 23);
        ok();
        EXPECT_EQ(p->kaiwa_max, c.lines);
        tap_out(p);
        EXPECT_EQ(get_int("map101flg"), c.heard);
        EXPECT_TRUE(scene_requests().empty());
    }
}

// Follows one run from the first line to the rebuilt town. The order matters: the talk only moves
// forward, and the last tap both writes map101flg and leads to the request that the arrival is
// built from.
TEST_F(ResearchTown, TheLectureEndsInTheLaterTownBesideTheScholar) {
    place::ContentPlace* p = town(1, 0, 0);
    face_scholar(p);
    ASSERT_EQ(p->kaiwa_no, 23);
    ok();
    EXPECT_EQ(p->kaiwa_max, 63);
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(get_int("voice_event"), 188);
    // The music on the line before a row and on the row itself.
    struct Beat { const char* row; int before; const char* music; } beats[] = {
        {"music_stops", 1, "bgm_e2.mp3"}, {"music_stops", 0, ""}, {"another_tale", 1, ""}, {"another_tale", 0, "bgm_e14.mp3"}};
    for (const Beat& b : beats) {
        // A beat with `before` 1 stops one line ahead of its row, and 0 stops on the row. Checking
        // both pins the change to that exact line: bgm_e2.mp3 just before music_stops, silence on
        // it.
        const int line = line_of(p, b.row) - b.before;
        tap_to(p, line);
        ASSERT_EQ(p->kaiwa_cnt, line) << b.row;
        EXPECT_EQ(g.music(), b.music) << b.row << " " << b.before;
    }
    ASSERT_TRUE(tap_to(p, "lou_follows"));
    // Still 0 on the last line, so a lecture broken off before its final tap leaves the key
    // unwritten.
    EXPECT_EQ(get_int("map101flg"), 0);
    EXPECT_TRUE(scene_requests().empty());
    next();
    EXPECT_EQ(get_int("map101flg"), 1);
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(only_request(), (SceneRequest{"Map101_1", 2, 3.0f}));
    // The arrival is built from the request and reads the key just written; the later map and the
    // gate man at 1372 show that it was already 1.
    auto* later = dynamic_cast<place::ContentPlace*>(arrived());
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->tmx, "map101_1.tmx");
    EXPECT_EQ(later->pc_x, 517);
    EXPECT_EQ(later->pc_y, 2205);
    EXPECT_EQ(later->record().pc_sprite(0)->picture(), "pc1_1.png");
    EXPECT_EQ(later->rec().hum[24]->figure()->position().x, 1372);
    // The talk set eventstop to 1 when it opened, and it has to be back at 0 here for the party to
    // walk again.
    EXPECT_EQ(get_int("eventstop"), 0);
    // Where the lecture leaves the party, two steps to his right, the scholar answers again.
    look(later, 517, 2205, 5);
    EXPECT_EQ(later->kaiwa_no, 23);
}

// The two purses sit on either side of the price: 150 pays and leaves 0, while 149 is one short
// and stays 149.
TEST_F(ResearchTown, TheInnShowsThePurseAndTakesExactlyItsPrice) {
    struct Case { int gold; bool stays; } cases[] = {{150, true}, {149, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        set_int("gold", c.gold);
        // A low value makes the rest visible: a paid night brings it to 300, a refused one leaves
        // it at 3.
        set_int("now_hp1", 3);
        place::ContentPlace* p = town(1, 1, 0);
        look(p, 1282, 1125, 9);
        ASSERT_EQ(p->kaiwa_no, 11);
        ok();
        EXPECT_TRUE(p->record().gold_layer->visible()) << "the purse from the greeting on";
        EXPECT_EQ(get_int("eventstop"), 1);
        take_the_room(p);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_FALSE(p->record().gold_layer->visible());
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_EQ(get_int("now_hp1"), c.stays ? 300 : 3);
        EXPECT_EQ(get_int("gold"), c.stays ? 0 : c.gold);
        // Holds for both outcomes, so the town's tune has to be playing again even after the
        // night's own sound.
        EXPECT_EQ(g.music(), "bgm_f4.mp3");
        if (c.stays) { EXPECT_TRUE(g.played("play_effect", "yado.mp3")); }
    }
}

TEST_F(ResearchTown, RevivalFacesThePriestWhoAnswersAfterOnePressOfUp) {
    place::ContentPlace* p = town(1, 1, 99);
    ASSERT_EQ(p->pc_x, 652);
    ASSERT_EQ(p->pc_y, 2835);
    // The leader already faces up on arrival, and one short press is enough to bring up the
    // priest's spot. The wait lets the press play out before kaiwa_no is read.
    hold(1, 0.15);
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 22);
    ok();
    EXPECT_TRUE(p->record().church_layer->visible());
}

TEST_F(ResearchTown, TheShopsOpenOnTheTownsStock) {
    // `below`: how far below the seller the leader stands (across a counter: 90); `dir` the facing.
    struct Shop { int spot, x, y, kind, below, dir; } shops[] = {
        {18, 1057, 2160, 2, -135, 1}, {19, 1057, 2385, 1, 90, 9}, {20, 787, 2160, 3, -135, 1}, {21, 787, 2385, 4, 90, 9},
    };
    for (const Shop& c : shops) {
        SCOPED_TRACE(c.spot);
        place::ContentPlace* p = town(1, 1, 0);
        // Negative `below` puts the leader above the seller, facing down. All four rows come out
        // at y 2295: 2160 + 135 for spots 18 and 20, 2385 - 90 for spots 19 and 21.
        look(p, c.x, c.y - c.below, c.dir);
        ASSERT_EQ(p->kaiwa_no, c.spot);
        ok();
        EXPECT_TRUE(p->record().shop_layer->visible());
        EXPECT_EQ(sh.kind, c.kind);
        // The stock goes by the same number the town writes to lastmap, 238, and is shared by all
        // four shops; only `kind` differs.
        EXPECT_EQ(sh.stock_id, 238);
        EXPECT_FALSE(p->record().mes_window->visible()) << "the overlay greets, not the window";
    }
}

TEST_F(ResearchTown, TheMoneySpotPaysOnce) {
    set_int("gold", 10);
    place::ContentPlace* p = town(1, 1, 0);
    look(p, 382, 2295, 9);
    ASSERT_EQ(p->kaiwa_no, 31);
    EXPECT_TRUE(g.shown(g.find_picture("bikuri.png")));
    ok();
    tap_out(p);
    // 10 + 2800 = 2810. Starting from a purse that isn't empty shows that the find is added to the
    // gold, not written over it.
    EXPECT_EQ(get_int("gold"), 2810);
    EXPECT_EQ(get_int("item101_1_1"), 1);
    // Same build, same square: the spot has to fall silent at once, without waiting for the town
    // to be built again.
    look(p, 382, 2295, 9);
    EXPECT_EQ(p->kaiwa_no, 0);
}

}  // namespace
}  // namespace ril::test
