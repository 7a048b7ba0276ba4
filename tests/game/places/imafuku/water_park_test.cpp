// Water Park: the arrival from the world map, the writes of every build, the inn's price, the
// revival before the priest, the menu that holds everyone but the man by the west gate, and the
// scholar's account that draws the town anew.
#include <string>

#include "../nishi/nishi_fixture.hpp"

namespace ril::test {
namespace {

// Builds Water Park at stage 127 and checks what a build writes, where each entry puts the party,
// and how the town changes once map105flg is set. The flag is 0 until the scholar's account has
// been heard to its end; that last tap stores 1 and asks for the town again at entry 2. With the
// flag at 1 the town has another map, the man by the west gate stands elsewhere and the scholar
// has a shorter talk. Tests therefore choose the flag together with the entry.
class WaterPark : public NishiTest {
protected:
    place::ContentPlace* park(int entry, int flg = 0) {
        // The flag is stored before build because the map is chosen from it: 0 gives map105_2.tmx
        // and 1 gives map105_1.tmx, whatever the entry.
        set_int("map105flg", flg);
        return static_cast<place::ContentPlace*>(build("Map105_1", 127, entry));
    }
};

TEST_F(WaterPark, EveryBuildRecordsTheTownAndTheEntriesStandThePartyOnTheirSquares) {
    struct Case { int entry, flg, x, y, dir; const char* tmx; } cases[] = {
        {0, 0, 3757, 1260, 5, "map105_2.tmx"},  {3, 1, 3757, 1260, 5, "map105_1.tmx"},
        {2, 1, 1507, 1215, 1, "map105_1.tmx"},  {99, 0, 3262, 1485, 9, "map105_2.tmx"},
        {1, 0, 652, 1305, 13, "map105_2.tmx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Both records are cleared in each round, so the 30 and the 1 read below must come from
        // this build and not from the one before.
        set_int("death_return", 0);
        set_int("ruura_check33", 0);
        auto* p = park(c.entry, c.flg);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), leader_picture(c.dir));
        EXPECT_EQ(get_int("death_return"), 30);
        EXPECT_EQ(get_int("ruura_check33"), 1);
        EXPECT_EQ(get_int("lastmap"), 245);
        EXPECT_EQ(g.music(), "bgm_f4.mp3");
    }
}

TEST_F(WaterPark, EitherTownTileOfTheWorldMapArrivesAtTheEastGate) {
    // The two columns are neighbours, 2677 - 2632 = 45, one step apart.
    for (int x : {2632, 2677}) {
        SCOPED_TRACE(x);
        auto* w = static_cast<place::ContentPlace*>(build("Field13_4", 127, 1));
        look(w, x, 1710, 1);
        walk(w, 2, 1);
        ASSERT_TRUE(until_request(2.5));
        EXPECT_EQ(last_request(), (SceneRequest{"Map105_1", 0, 2.0f}));
    }
}

TEST_F(WaterPark, TheRevivedPartyFacesThePriestAndCanTalkToHimAtOnce) {
    auto* p = park(99);
    ASSERT_EQ(p->pc_x, 3262);
    ASSERT_EQ(p->pc_y, 1485);
    look(p, 3262, 1485, 9);  // where it stands, as it faces
    EXPECT_EQ(p->kaiwa_no, 6);
    ok();
    EXPECT_TRUE(p->record().church_layer->visible());
}

TEST_F(WaterPark, TheInnTakesOneHundredAndFiftyAndRefusesOneLess) {
    // The first purse is exactly the price and ends at 150 - 150 = 0; the second is one short and
    // stays at 149.
    struct Night { int gold; bool stays; int after; } nights[] = {{150, true, 0}, {149, false, 149}};
    for (const Night& n : nights) {
        SCOPED_TRACE(n.gold);
        set_int("gold", n.gold);
        // Starting from 3 hit points lets a night's rest show as any value above 3, while a
        // refusal must leave no gain.
        set_int("now_hp1", 3);
        auto* p = park(0, 1);
        look(p, 3532, 990, 13);  // the innkeeper 90 to the right
        ASSERT_EQ(p->kaiwa_no, 9);
        EXPECT_EQ(say_yes_to_the_inn(p), n.stays ? 8 : 6);
        EXPECT_EQ(get_int("gold"), n.after);
        EXPECT_EQ(get_int("now_hp1") > 3, n.stays);
        EXPECT_EQ(get_int("animestop"), 0);
    }
}

TEST_F(WaterPark, TheMenuHoldsEveryoneButTheManByTheWestGate) {
    auto* p = park(0);
    const auto& hum = p->rec().hum;
    set_int("menu", 1);
    flush();
    g.advance_seconds(0.3);
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(hum[n]->anime(), "") << n;
    EXPECT_EQ(hum[16]->anime(), "LEFT16");
    set_int("menu", 0);
    flush();
    g.advance_seconds(0.3);
    // Three of the fifteen held people stand for the rest: after the menu closes, each has to take
    // up its own animation again, whose name ends in its index.
    EXPECT_EQ(hum[7]->anime(), "RIGHT7");
    EXPECT_EQ(hum[12]->anime(), "LEFT12");
    EXPECT_EQ(hum[2]->anime(), "BACK2");
}

TEST_F(WaterPark, TheAccountIsHeardOnceAndDrawsTheTownAnew) {
    auto* p = park(0);
    look(p, 1552, 1215, 13);
    ASSERT_EQ(p->kaiwa_no, 7);
    ok();
    EXPECT_EQ(get_int("voice_event"), 196);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    ASSERT_TRUE(step_to(p, "tell_us"));
    EXPECT_EQ(g.music(), "bgm_e14.mp3");
    ASSERT_TRUE(step_to(p, "lets_go"));  // the last line: the row after it ends the talk
    // The flag is still 0 on the last line, so an account that is broken off before this tap does
    // not count as heard.
    EXPECT_EQ(get_int("map105flg"), 0);
    next();
    EXPECT_EQ(get_int("map105flg"), 1);
    ASSERT_TRUE(until_request(3.5));
    EXPECT_EQ(last_request(), (SceneRequest{"Map105_1", 2, 3.0f}));

    // Rebuilt: the second map, the man by the west gate moved, the scholar's four lines.
    p = park(2, 1);
    EXPECT_EQ(p->tmx, "map105_1.tmx");
    EXPECT_EQ(p->rec().hum[16]->figure()->position(), (engine::Vec2{877, 1395}));
    face_up_to(p, 877, 1395);
    EXPECT_EQ(p->kaiwa_no, 16);
    look(p, 1552, 1215, 13);
    ASSERT_EQ(p->kaiwa_no, 7);
    ok();
    // The later talk has four lines and must end without a scene request, otherwise each hearing
    // would draw the town again.
    EXPECT_EQ(p->kaiwa_max, 4);
    tap_out(p);
    EXPECT_EQ(get_int("map105flg"), 1);
    EXPECT_TRUE(scene_requests().empty());
}

TEST_F(WaterPark, TheManByTheWestGateIsTalkedToWhereHeStands) {
    // The talk has to move with the figure: from flag 0 to flag 1 he shifts by 45 across and 90
    // up.
    struct Case { int flg, x, y; } cases[] = {{0, 832, 1305}, {1, 877, 1395}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flg);
        auto* p = park(0, c.flg);
        face_up_to(p, c.x, c.y);
        EXPECT_EQ(p->kaiwa_no, 16);
    }
}

TEST_F(WaterPark, TheTreasureOnTheGround) {
    // The chest numbers here are 20 above the flag endings, 22 for item105_1_2 and 21 for
    // item105_1_1, so one cannot be read from the other.
    check_chests({{"Map105_1", 127, 0, 1507, 1485, 22, "item105_1_2", 2400, 0},
                  {"Map105_1", 127, 0, 3037, 1080, 21, "item105_1_1", 0, 13}});
}

}  // namespace
}  // namespace ril::test
