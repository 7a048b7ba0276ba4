// The Colosseum's four scenes on the harness: the reception, the gate stops and the walls that
// make them the only ways, the hall, the lobby by the tournament's value, the floor's matches and
// ceremony, the farewell and the reunion.
#include <set>

#include "harness/places.hpp"
#include "support/reach.hpp"
#include "talk_scene_fixture.hpp"

namespace ril::test {
namespace {

using place::Pos;

// Plays Map24_1 to Map24_4 by setting keys, opening a place, walking or stepping its talk, then
// reading back the place's record, the keys and the scene requests. The key map24flg joins the
// scenes: registration sets 1, the hall raises 1 to 2, the announced matches raise 2 to 7 one by
// one, and 7 or 8 picks the ceremony and the farewell. The farewell adds 2, and the resulting 9 or
// 10 lets the hall play the reunion, which moves story_flg from 37 to 38. Each test sets the value
// it starts from, so none needs another to run first.
class ColosseumTest : public TalkSceneTest {
protected:
    // HP and MP start well below their maximum (12 of 90, 2 of 30), so a rest shows up as a
    // change. The 500 gold is the base of the later sums.
    void SetUp() override {
        TalkSceneTest::SetUp();
        set_int("story_flg", 37);
        set_int("member", 2);
        set_int("max_hp1", 90);
        set_int("now_hp1", 12);
        set_int("max_mp1", 30);
        set_int("now_mp1", 2);
        set_int("gold", 500);
        flush();
    }
    // Sid in front of the desk, facing the receptionist (from the world map's side).
    place::ContentPlace* at_desk() {
        // Sets the value back to 0, so a test that wants another value must set it after this
        // call. Fourteen steps of 45 lead from y 765 to 1395, and the hold then keeps Sid facing
        // the desk.
        set_int("map24flg", 0);
        place::ContentPlace* e = open_place("Map24_1", 0, 0);
        walk(e, 1, 14);
        hold(1, 0.3);
        return e;
    }
    // Class, entry and fade must match together, wherever the request stands in the list. Earlier
    // requests count too, so loops that expect the same one again clear the list first.
    bool requested(const char* cls, int entry, float fade) const {
        for (const SceneRequest& r : scene_requests())
            if (r == SceneRequest{cls, entry, fade}) return true;
        return false;
    }
};

TEST_F(ColosseumTest, TheReceptionRegistersOnlyWhileTheValueIsNotOne) {
    place::ContentPlace* e = at_desk();
    ASSERT_EQ(e->pc_x, 967);
    ASSERT_EQ(e->pc_y, 1395);
    for (int v : {0, 1, 2}) {
        set_int("map24flg", v);
        // Turning away and back makes the place look up the talk again under the new value. Only 1
        // shortens it to a single row.
        hold(2, 0.1);
        hold(1, 0.3);
        EXPECT_EQ(e->kaiwa_no, 12) << v;
        EXPECT_EQ(e->kaiwa_max, v == 1 ? 1 : 12) << v;
    }
}

// The refusal runs in its own block and must leave the value at 0 and the HP at 12. The second
// at_desk() then opens a new place, so the acceptance starts from the same state.
TEST_F(ColosseumTest, YesRegistersAndRebuildsAtTheHallDoorNoOnlyHints) {
    {
        place::ContentPlace* e = at_desk();
        ok();
        EXPECT_EQ(get_int("eventstop"), 1);
        next();
        ASSERT_TRUE(e->rec().yes_no_menu->visible()) << e->kaiwa_no << " " << e->kaiwa_cnt;
        ASSERT_TRUE(g.tap_picture("no.png"));
        g.advance();
        EXPECT_EQ(row_id(e), "declined");
        next();
        EXPECT_EQ(e->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_EQ(get_int("voice_event"), 57);
        EXPECT_EQ(get_int("map24flg"), 0);
        EXPECT_EQ(get_int("now_hp1"), 12);
    }
    place::ContentPlace* e = at_desk();
    ok();
    next();
    ASSERT_TRUE(g.tap_picture("yes.png"));
    g.advance();
    EXPECT_EQ(row_id(e), "agreed");
    // Loussier's plate reads her Japanese name in English too.
    set_int("english", 1);
    while (e->kaiwa_cnt != 0 && e->kaiwa_cnt < 10) next();
    ASSERT_EQ(e->kaiwa_cnt, 10);
    EXPECT_TRUE(e->rec().name_label->visible());
    EXPECT_EQ(e->rec().name_label->text(), "ルーシェ");
    ASSERT_TRUE(step_to(e, "lou_leaves"));
    EXPECT_FALSE(e->rec().pc_sprite2->visible());
    next();
    // The request and the restored points are read before the transition is finished. The rebuilt
    // scene is then fetched with live_place(), since e stands for the scene that was left.
    ASSERT_TRUE(requested("Map24_1", 2, 3.0f));
    EXPECT_EQ(get_int("map24flg"), 1);
    EXPECT_EQ(get_int("now_hp1"), 90);
    EXPECT_EQ(get_int("now_mp1"), 30);
    EXPECT_EQ(get_int("member"), 2);
    g.finish_transition();
    place::ContentPlace* again = live_place();
    ASSERT_NE(again, nullptr);
    // One step of 45 short of the hall door at y 1800. The partner is hidden although member still
    // says 2.
    EXPECT_EQ(again->rec().pc_sprite1->position(), (engine::Vec2{967, 1755}));
    EXPECT_EQ(again->rec().pc_sprite1->picture(), "pc1_1.png");
    EXPECT_FALSE(again->rec().pc_sprite2->visible());
}

// The stop fires on entry, without a step. A value of 3 falls back to 1 as the talk opens, while
// the HP return only when it closes. The HP are lowered in each pass because the pass before has
// filled them.
TEST_F(ColosseumTest, TheExitStopSendsARegisteredSidBackRested) {
    for (int v : {1, 3}) {
        clear_scene_requests();
        set_int("map24flg", v);
        set_int("now_hp1", 12);
        place::ContentPlace* e = open_place("Map24_1", 0, 0);
        g.advance(10);
        EXPECT_EQ(e->kaiwa_no, 13) << v;
        EXPECT_EQ(get_int("map24flg"), 1) << v;
        next();
        EXPECT_TRUE(requested("Map24_1", 2, 3.0f)) << v;
        EXPECT_EQ(get_int("now_hp1"), 90) << v;
        g.finish_transition();
    }
}

TEST_F(ColosseumTest, TheReceptionStopPutsTheUnregisteredBackAndFiresAgainAfterASteps) {
    place::ContentPlace* e = at_desk();
    // The square straight ahead of the desk is passed by: one step right, three up, one left, one
    // up. The last step lands on the stop at (967, 1575).
    auto round_the_desk = [&] {
        walk(e, 3, 1);  // (1012, 1395)
        walk(e, 1, 3);  // (1012, 1530)
        walk(e, 4, 1);  // (967, 1530)
        walk(e, 1, 1);  // (967, 1575)
    };
    round_the_desk();
    ASSERT_EQ(e->pc_y, 1575);
    EXPECT_EQ(e->kaiwa_no, 14);
    next();
    EXPECT_EQ(get_int("animestop"), 1);
    // The return falls between 2.9 and 3.2 seconds after the talk's last tap. Checking both sides
    // of that moment shows that Sid does not jump while the screen is still darkening.
    g.advance_seconds(2.9);
    EXPECT_EQ(e->rec().pc_sprite1->position(), (engine::Vec2{967, 1575}));
    EXPECT_EQ(e->kaiwa_cnt, 2);
    // Put back under the cover: the talk is over and the walk free as the cover starts to lift.
    g.advance_seconds(0.3);
    EXPECT_EQ(e->pc_x, 967);
    EXPECT_EQ(e->pc_y, 1395);
    EXPECT_EQ(e->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_GT(e->rec().overlay->opacity(), 128);
    g.advance_seconds(3.2);
    EXPECT_EQ(e->rec().overlay->opacity(), 0);
    // The same round again must open the talk at row 1, so the stop is not used up by its first
    // firing.
    round_the_desk();
    EXPECT_EQ(e->kaiwa_no, 14);
    EXPECT_EQ(e->kaiwa_cnt, 1);
}

// Squares reachable from `from` on the entrance's generated map with `blocked` walled too.
std::set<std::pair<int, int>> reach(const place::PlaceGrid& g, Pos from, Pos blocked) {
    // The blocked square counts as closed on top of what the map closes. Passing (0, 0) is how the
    // test below asks for no extra wall.
    return testsupport::reach({from.x, from.y}, [&](testsupport::Square s) {
        return s != testsupport::Square{blocked.x, blocked.y} && testsupport::open_square(g, s);
    });
}

// Each stop is turned into a wall in turn. If the far side can then no longer be reached, no path
// leads round that stop.
TEST_F(ColosseumTest, TheStopsStandOnTheOnlyWaysBetweenTheFrontTheDeskAndTheHallDoor) {
    set_int("map24flg", 0);
    place::ContentPlace* e = open_place("Map24_1", 0, 0);
    const place::PlaceGrid& grid = e->grid;
    ASSERT_TRUE(grid.placeholder);
    const Pos front{967, 765}, desk{967, 1395}, door{967, 1800}, stairs{652, 1080};
    // The control run: with neither stop walled, the door and the stairs must be reachable from
    // the front. Without it, the two negative checks below would also pass on a map that is closed
    // everywhere.
    auto all = reach(grid, front, {0, 0});
    EXPECT_TRUE(all.count({door.x, door.y}) && all.count({stairs.x, stairs.y}));
    auto no_exit_stop = reach(grid, desk, {967, 1305});
    EXPECT_FALSE(no_exit_stop.count({stairs.x, stairs.y}) || no_exit_stop.count({front.x, front.y}));
    auto no_reception_stop = reach(grid, desk, {967, 1575});
    EXPECT_FALSE(no_reception_stop.count({door.x, door.y}));
}

// The second visit finds 2 and leaves it, so coming back to the hall does not skip a match. The
// reunion is tried for both outcomes, which differ here in voice_event: 62 for 9 and 61 for 10.
TEST_F(ColosseumTest, TheHallMovesOnToMatchOneOnceAndPlaysTheReunionByTheFinal) {
    set_int("map24flg", 1);
    open_place("Map24_2", 0, 0);
    EXPECT_EQ(get_int("map24flg"), 2);
    open_place("Map24_2", 0, 0);
    EXPECT_EQ(get_int("map24flg"), 2);

    for (int v : {9, 10}) {
        clear_scene_requests();
        // Must be set again in each pass, because the reunion raises it to 38.
        set_int("story_flg", 37);
        set_int("map24flg", v);
        set_int("member", 4);
        place::ContentPlace* h = open_place("Map24_2", 1, 1);
        g.advance_seconds(2.2);
        EXPECT_EQ(h->kaiwa_no, 2) << v;
        EXPECT_EQ(get_int("voice_event"), v == 9 ? 62 : 61);
        ASSERT_TRUE(step_to_last(h));
        next();
        EXPECT_EQ(get_int("story_flg"), 38);
        ASSERT_TRUE(requested("Map24_2", 1, 1.0f)) << v;
        g.finish_transition();
        place::ContentPlace* after = live_place();
        ASSERT_NE(after, nullptr);
        place::PlaceRecord& r = after->rec();
        EXPECT_EQ(r.pc_sprite1->position(), (engine::Vec2{652, 855}));
        EXPECT_TRUE(r.pc_sprite1->visible() && r.pc_sprite2->visible());
        EXPECT_FALSE(r.pc_sprite3->visible() || r.pc_sprite4->visible());
        EXPECT_EQ(g.music(), "bgm_f4.mp3");
        EXPECT_EQ(after->figure("lou"), nullptr);
    }
}

TEST_F(ColosseumTest, TheLobbyFollowsTheValue) {
    struct Case {
        int value, entry;
        const char* tmx;
        std::vector<int> shown;  // contestants 5-12 shown
    } cases[] = {
        {0, 0, "map24_7.tmx", {5, 6, 7, 8, 9, 10, 11, 12}},
        {1, 0, "map24_7.tmx", {5, 6, 7, 8, 9, 10, 11, 12}},
        {2, 1, "map24_3.tmx", {5, 6, 7, 8, 9, 10, 11, 12}},
        {3, 1, "map24_4.tmx", {6, 8, 10, 12}},
        {4, 1, "map24_5.tmx", {8, 12}},
        {5, 1, "map24_6.tmx", {8}},
        {6, 1, "map24_7.tmx", {}},
        {9, 0, "map24_7.tmx", {}},
        {3, 2, "map24_10.tmx", {6, 8, 10, 12}},
    };
    for (const Case& c : cases) {
        set_int("map24flg", c.value);
        place::ContentPlace* l = open_place("Map24_3", c.entry, c.entry);
        EXPECT_EQ(l->tmx, c.tmx) << c.value;
        EXPECT_EQ(get_int("lastmap"), 43);
        for (int n = 5; n <= 12; ++n) {
            bool want = std::find(c.shown.begin(), c.shown.end(), n) != c.shown.end();
            // A contestant who is out keeps his place in hum and only his figure is hidden, so the
            // index works for 5 to 12 in each case.
            EXPECT_EQ(l->rec().hum[static_cast<std::size_t>(n)]->figure()->visible(), want) << c.value << " " << n;
        }
    }
    // A contestant outside his bound cannot be talked to; persons 7 and 10 answer from two steps left.
    set_int("map24flg", 2);
    place::ContentPlace* l = open_place("Map24_3", 0, 0);
    l->pc_x = 562;
    l->pc_y = 990;
    l->pc_dir = 13;
    g.advance(12);
    EXPECT_EQ(l->kaiwa_no, 7);
    // The value changes while the lobby stays open. Person 7 is not among the four left at 3, so
    // his talk goes without a rebuild, while person 10 still answers.
    set_int("map24flg", 3);
    g.advance(12);
    EXPECT_EQ(l->kaiwa_no, 0);
    l->pc_y = 810;
    g.advance(12);
    EXPECT_EQ(l->kaiwa_no, 10);
}

TEST_F(ColosseumTest, TheGatekeeperTheHiddenMoneyAndTheFreeInn) {
    set_int("map24flg", 2);
    place::ContentPlace* l = open_place("Map24_3", 1, 1);  // (832, 1170), the gatekeeper three steps down
    // One step down to y 1125 leaves two steps to the gatekeeper at 1035, and he answers from
    // there. Agreeing puts Sid at y 900, three steps beyond him.
    walk(l, 2, 1);
    ASSERT_EQ(l->kaiwa_no, 13);
    ok();
    next();
    ASSERT_TRUE(g.tap_picture("no.png"));
    g.advance();
    EXPECT_EQ(l->kaiwa_cnt, 0);
    g.advance(12);
    ASSERT_EQ(l->kaiwa_no, 13);
    ok();
    next();
    ASSERT_TRUE(g.tap_picture("yes.png"));
    g.advance();
    EXPECT_EQ(row_id(l), "agreed");
    next();
    EXPECT_TRUE(requested("Map24_3", 2, 2.0f));
    g.finish_transition();
    l = live_place();
    EXPECT_EQ(l->rec().pc_sprite1->position(), (engine::Vec2{832, 900}));
    EXPECT_EQ(l->rec().pc_sprite1->picture(), "pc1_9.png");

    // 1500 Ril once.
    l = open_place("Map24_3", 1, 1);
    l->pc_x = 472;
    l->pc_y = 1080;
    l->pc_dir = 5;
    g.advance(12);
    ASSERT_EQ(l->kaiwa_no, 20);
    ok();
    // The money comes with the tap that opens the talk: 500 + 1500 = 2000. The item key is set at
    // the same moment, and the same spot then stays silent.
    EXPECT_EQ(get_int("gold"), 2000);
    EXPECT_EQ(get_int("item24_3_1"), 1);
    next();
    g.advance(12);
    EXPECT_EQ(l->kaiwa_no, 0);

    // The inn: free, the leader alone under the solo rule, followers where they stand.
    set_int("now_hp2", 3);
    // Member 2 is hurt on purpose: after the night Sid is back at 90 while the other stays at 3.
    // The gold stays at 2000, which shows that nothing was charged.
    set_int("max_hp2", 50);
    l = open_place("Map24_3", 1, 1);
    l->pc_x = 1057;
    l->pc_y = 945;
    l->pc_dir = 9;
    g.advance(12);
    ASSERT_EQ(l->kaiwa_no, 15);
    ok();
    EXPECT_FALSE(l->rec().gold_layer->visible()) << "the keeper never shows the purse";
    next();
    ASSERT_TRUE(g.tap_picture("yes.png"));
    g.advance();
    next();
    g.advance_seconds(9);
    EXPECT_EQ(get_int("now_hp1"), 90);
    EXPECT_EQ(get_int("now_hp2"), 3);
    EXPECT_EQ(get_int("gold"), 2000);
    EXPECT_EQ(g.music(), "bgm_f7.mp3");
    EXPECT_EQ(l->kaiwa_cnt, 0);
}

// Values 2 to 5 pick the opponent by v - 2, so value 3 meets npc10.png. The value is raised when
// the announcement closes, before the fight, so value 2 has become 3 by the time Battle is
// requested.
TEST_F(ColosseumTest, EachMatchIsAnnouncedThenFoughtWithTheValueRaised) {
    const char* opponents[] = {"npc5.png", "npc10.png", "npc5.png", "npc4.png"};
    for (int v = 2; v <= 5; ++v) {
        clear_scene_requests();
        set_int("map24flg", v);
        set_int("battle_flg", 0);
        place::ContentPlace* a = open_place("Map24_4", 1, 1);
        ASSERT_GT(a->rec().hum.size(), 37u);
        EXPECT_EQ(a->rec().hum[37]->figure()->position(), (engine::Vec2{742, 1080}));
        EXPECT_TRUE(g.find_picture(opponents[v - 2]) != nullptr);
        g.advance(10);
        EXPECT_EQ(a->kaiwa_no, 4) << v;
        next();
        EXPECT_EQ(get_int("map24flg"), v + 1);
        EXPECT_EQ(get_int("event_battle"), 1);
        EXPECT_EQ(get_int("battle_flg"), 0);
        EXPECT_TRUE(requested("Battle", 0, 3.0f)) << v;
        // No battle runs here to clear the mark, so it is put back by hand before the next pass.
        set_int("event_battle", 0);
    }
    // Dyze before the final.
    clear_scene_requests();
    set_int("map24flg", 6);
    place::ContentPlace* a = open_place("Map24_4", 1, 1);
    g.advance(10);
    // Ten frames in, the talk has not begun and the key layer is already hidden. The talk opens a
    // good two seconds later.
    EXPECT_EQ(a->kaiwa_cnt, 0);
    EXPECT_FALSE(a->rec().key_layer->visible());
    g.advance_seconds(2.1);
    EXPECT_EQ(a->kaiwa_no, 5);
    EXPECT_EQ(a->kaiwa_max, 20);
    EXPECT_EQ(get_int("voice_event"), 58);
    ASSERT_TRUE(step_to_last(a));
    next();
    EXPECT_EQ(get_int("map24flg"), 7);
    EXPECT_TRUE(requested("Battle", 0, 3.0f));
}

// With 7 Sid lies at x 922 and his standing sprite is hidden; with 8 Dyze lies at x 742. The purse
// is set back to 500 in each pass, so a win gives 500 + 10000 = 10500 and a loss leaves 500.
TEST_F(ColosseumTest, TheCeremonyNamesTheWinnerAndPaysSidOnce) {
    for (int v : {7, 8}) {
        clear_scene_requests();
        set_int("map24flg", v);
        set_int("gold", 500);
        place::ContentPlace* a = open_place("Map24_4", 1, 1);
        g.advance(10);
        EXPECT_EQ(a->rec().pc_sprite1->visible(), v == 8);
        engine::Sprite* down = a->figure(v == 7 ? "sid_down" : "dyze_down");
        ASSERT_NE(down, nullptr);
        EXPECT_EQ(down->picture(), v == 7 ? "pc1_17.png" : "pc4_17.png");
        EXPECT_EQ(down->position(), (engine::Vec2{v == 7 ? 922.0f : 742.0f, 1060}));
        EXPECT_EQ(a->kaiwa_no, 6);
        EXPECT_TRUE(g.played("play_effect", "se_kansei.mp3"));
        // A tap during the cheer must not move the talk on. Stepping starts only after the 3.1
        // seconds have passed.
        tap();
        EXPECT_EQ(row_id(a), "cheer") << "the crowd cheers first";
        g.advance_seconds(3.1);
        ASSERT_TRUE(step_to_last(a));
        next();
        EXPECT_EQ(get_int("gold"), v == 8 ? 10500 : 500);
        EXPECT_TRUE(requested("Map24_3", 1, 3.0f));
        g.finish_transition();
    }
    // The prize is given whole, past the purse's cap too.
    set_int("map24flg", 8);
    set_int("gold", 95000);
    place::ContentPlace* a = open_place("Map24_4", 1, 1);
    g.advance(10);
    tap();
    g.advance_seconds(3.1);
    ASSERT_TRUE(step_to_last(a));
    next();
    EXPECT_EQ(get_int("gold"), 105000);

    // After the stage and after the farewell the arena is quiet.
    for (auto [stage, v] : {std::pair{38, 10}, std::pair{37, 9}, std::pair{37, 10}}) {
        set_int("story_flg", stage);
        set_int("map24flg", v);
        a = open_place("Map24_4", 0, 0);
        g.advance(10);
        EXPECT_EQ(a->tmx, "map24_9.tmx");
        EXPECT_EQ(a->kaiwa_cnt, 0);
        // An empty person slot and a list too short to have one both count as nobody there, and
        // the size test keeps the index in range.
        EXPECT_EQ(a->rec().hum.size() > 1 ? a->rec().hum[1] : nullptr, nullptr);
    }
}

// The two endings differ in talk and length: 16 with 48 rows for value 7, 17 with 56 rows for
// value 8. The message window stays hidden on the first row.
TEST_F(ColosseumTest, TheFarewellPlaysOnceByTheFinal) {
    for (int v : {7, 8}) {
        g.clear_audio();
        set_int("map24flg", v);
        place::ContentPlace* l = open_place("Map24_3", 1, 1);
        g.advance(12);
        EXPECT_EQ(l->kaiwa_no, v == 7 ? 16 : 17);
        EXPECT_EQ(l->kaiwa_max, v == 7 ? 48 : 56);
        EXPECT_FALSE(l->rec().mes_window->visible());
        EXPECT_EQ(get_int("voice_event"), v == 7 ? 60 : 59);
        next();
        EXPECT_TRUE(l->rec().mes_window->visible());
        if (v == 7) {
            // Cleared again so that the jingle found below can only come from the steps up to this
            // row.
            g.clear_audio();
            ASSERT_TRUE(step_to(l, "holy_stone"));
            EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
            EXPECT_EQ(g.music(), "");
            // The taps at 6.5 seconds are still ignored. The further 0.7 seconds let the jingle
            // run out, so that stepping works again.
            g.advance_seconds(6.5);
            tap();
            tap();
            EXPECT_EQ(row_id(l), "holy_stone") << "taps wait for the jingle";
            g.advance_seconds(0.7);
        } else {
            ASSERT_TRUE(step_to(l, "stone_owned"));
            EXPECT_EQ(g.music(), "");
            EXPECT_FALSE(g.played("play_effect", "se_rare.mp3"));
        }
        ASSERT_TRUE(step_to_last(l));
        g.advance_seconds(1.6);
        EXPECT_EQ(l->figure("dyze")->position(), (engine::Vec2{832, 1485}));
        EXPECT_FALSE(l->figure("dyze")->visible());
        EXPECT_EQ(g.music(), "bgm_f7.mp3");
        // 7 becomes 9 and 8 becomes 10, so the outcome of the final stays readable. Neither new
        // value starts the farewell again, as the rebuild below shows.
        EXPECT_EQ(get_int("map24flg"), v + 2);
        EXPECT_EQ(l->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("eventstop"), 0);
        // Built again, nothing plays.
        l = open_place("Map24_3", 1, 1);
        g.advance(10);
        EXPECT_EQ(l->kaiwa_cnt, 0);
        EXPECT_EQ(l->figure("dyze"), nullptr);
    }
}

}  // namespace
}  // namespace ril::test
