// The long bridge: the toll, paid once from the purse in force with its mark in the same flush,
// the bar past the keeper and the open gate afterwards.
#include "game/core/recording_store.hpp"
#include "harness/places.hpp"
#include "kita_fixture.hpp"

namespace ril::test {
namespace {

class LongBridge : public KitaTest {};

TEST_F(LongBridge, TheTollIsTakenAndRememberedTogether) {
    struct Case {
        int stage, gold, gold2;
        const char* answer;
        int line;  // where the answer leads
        int gold_after, gold2_after, paid;
    } cases[] = {
        {30, 2000, 0, "yes.png", 4, 0, 0, 1},
        {30, 1999, 0, "yes.png", 8, 1999, 0, 0},
        {30, 5000, 0, "no.png", 6, 5000, 0, 0},
        // From stage 84 the second purse pays and judges.
        {90, 0, 2000, "yes.png", 4, 0, 0, 1},
        {90, 2500, 1999, "yes.png", 8, 2500, 1999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " " + std::to_string(c.gold) + " " + c.answer);
        auto& store = ril_test::use_recording_store();
        SetUp();
        set_int("story_flg", c.stage);
        set_int("gold", c.gold);
        set_int("gold2", c.gold2);
        flush();
        place::ContentPlace* bridge = open_place("Map21_1", 0, 0);
        EXPECT_EQ(bridge->tmx, "map21_1.tmx");
        // The keeper stands in the way before the gate, and the leader stops facing him.
        walk(bridge, kRight, 16);
        EXPECT_EQ(bridge->pc_x, 1147);
        ASSERT_EQ(bridge->kaiwa_no, 1);
        ok();
        EXPECT_EQ(get_int("eventstop"), 1);
        next();
        next();
        ASSERT_TRUE(bridge->rec().yes_no_menu->visible());
        store.clear_log();
        ASSERT_TRUE(g.tap_picture(c.answer));
        g.advance();
        EXPECT_EQ(bridge->kaiwa_cnt, c.line);
        EXPECT_EQ(get_int("gold"), c.gold_after);
        EXPECT_EQ(get_int("gold2"), c.gold2_after);
        EXPECT_EQ(get_int("map21flg"), c.paid);
        // Stopped after any write, the save holds the payment and the open gate, or neither.
        const char* purse = c.stage >= 84 ? "gold2" : "gold";
        int before = c.stage >= 84 ? c.gold2 : c.gold;
        for (const auto& st : ril_test::states_if_stopped(store))
            EXPECT_EQ(ril_test::saved_int(st, purse, before) != before, ril_test::saved_int(st, "map21flg", 0) == 1);
        EXPECT_EQ(g.played("play_effect", c.line == 6 ? "battle_return.mp3" : "se_btn.mp3"), true);

        clear_scene_requests();
        next();
        if (c.paid) {
            // Line 5 only reopens the bridge, at the gate, after a 1 s fade.
            EXPECT_EQ(only_request(), (SceneRequest{"Map21_1", 2, 1.0f}));
            g.finish_transition();
            place::ContentPlace* open_gate = live_place();
            ASSERT_NE(open_gate, bridge);
            EXPECT_EQ(open_gate->tmx, "map21_2.tmx");
            EXPECT_EQ(open_gate->rec().pc_sprite1->position(), (engine::Vec2{1192, 945}));
            EXPECT_EQ(open_gate->rec().pc_sprite1->picture(), "pc1_9.png");
            EXPECT_EQ(open_gate->rec().hum[1]->figure()->position(), (engine::Vec2{1192, 990}));
        } else {
            EXPECT_EQ(bridge->kaiwa_cnt, 0);
            EXPECT_TRUE(scene_requests().empty());
            EXPECT_EQ(get_int("eventstop"), 0);
        }
    }
}

TEST_F(LongBridge, OncePaidNeitherEndAsksAgain) {
    set_int("map21flg", 1);
    set_int("gold", 5000);
    struct Case {
        int entry;
        std::initializer_list<std::pair<int, int>> to_keeper;
    } cases[] = {{0, {{kUp, 1}, {kRight, 14}}}, {1, {{kUp, 1}, {kLeft, 15}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        place::ContentPlace* bridge = open_place("Map21_1", c.entry, c.entry);
        EXPECT_EQ(bridge->tmx, "map21_2.tmx");
        EXPECT_EQ(bridge->rec().hum[1]->figure()->position(), (engine::Vec2{1192, 990}));
        route(bridge, c.to_keeper);
        ASSERT_EQ(bridge->kaiwa_no, 2);
        EXPECT_EQ(bridge->kaiwa_max, 1);
        ok();
        next();
        EXPECT_EQ(bridge->kaiwa_cnt, 0);
        EXPECT_FALSE(bridge->rec().yes_no_menu->visible());
        EXPECT_EQ(get_int("gold"), 5000);
        // The toll's spot says nothing now.
        walk(bridge, kDown, 1);
        route(bridge, {{c.entry ? kRight : kLeft, 1}, {c.entry ? kLeft : kRight, 1}});
        EXPECT_NE(bridge->kaiwa_no, 1);
    }
    // From the east end the party walks across.
    place::ContentPlace* bridge = open_place("Map21_1", 1, 1);
    EXPECT_EQ(bridge->rec().pc_sprite1->position(), (engine::Vec2{1912, 945}));
    EXPECT_EQ(bridge->rec().pc_sprite1->picture(), "pc1_5.png");
    walk(bridge, kLeft, 20);
    EXPECT_LT(bridge->pc_x, 1192);
}

}  // namespace
}  // namespace ril::test
