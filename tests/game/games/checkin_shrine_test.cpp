// The check-in shrine: its three entrances and ways out, the keeper opening the check-in
// overlay (and closing with it), the menu pause and the ruby step.
#include "game/core/Continue.hpp"
#include "game/games/GPSLayer.hpp"
#include "game/places/world/Map116_1.hpp"
#include "game/services/GoldLayer.hpp"
#include "game/scenes/talk_scene_fixture.hpp"

namespace ril::test {
namespace {

class CheckinShrine : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        set_int("now_hp1", 30);
        set_int("max_hp1", 30);
        set_int("english", 1);
        set_int("area_map", 0);
        flush();
    }
    // Entered through a world map's door: the door writes "area_map" first.
    Map116_1* enter(int entrance) {
        set_int("area_map", entrance);
        return open<Map116_1>(0, entrance);
    }
    // From the entrance to just below the keeper, facing up.
    Map116_1* before_keeper() {
        Map116_1* s = enter(0);
        // A step is 45 units and direction 1 raises y: 34 steps from the entrance at 855 give 855
        // + 1530 = 2385. The talk number checked below shows that the keeper is within reach
        // there.
        walk(s, 1, 34);
        EXPECT_EQ(s->pc_y, 2385);
        EXPECT_EQ(s->kaiwa_no, 1);
        return s;
    }
    // Taps where no button of the overlay lies (its lower edge).
    void tap_clear() {
        g.tap(320, 900);
        g.advance(1);
    }
    bool overlay_up(Map116_1* s) { return s->rec().gps_layer->visible(); }
};

TEST_F(CheckinShrine, EveryEntranceStartsAlikeAndLeavesForItsOwnWorldMap) {
    struct Case {
        bool by_continue;
        int entrance;
        const char* target;
        int target_entry;
        int door_start, door_stage, door_x, door_y;  // the world map's door, stepped onto from above
    } cases[] = {
        {false, 0, "Field2", 12, 0, 64, 2902, 1980},   {false, 1, "Field8", 7, 7, 128, 3217, 2430},
        {false, 2, "Field13_1", 7, 0, 125, 607, 1620}, {true, 0, "Field2", 12, 0, 0, 0, 0},
        {true, 1, "Field8", 7, 0, 0, 0, 0},             {true, 2, "Field13_1", 7, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.target) + (k.by_continue ? " continue" : " door"));
        clear_scene_requests();
        g.clear_audio();
        // No entrance has the number 9, so finding the right one later proves that the door or the
        // continue wrote it.
        set_int("area_map", 9);
        set_int("encount_cancel", 1);
        flush();
        if (k.by_continue) {
            // A continue has just this number to go by: 701 must bring back entrance 1 and with it
            // the way out to Field8.
            set_int("lastmap", 700 + k.entrance);
            flush();
            ASSERT_EQ(continue_game(), ContinueResult::Opened);
        } else {
            set_int("story_flg", k.door_stage);
            set_int("start_pos", k.door_start);
            flush();
            g.run(scene_factory(k.target)(k.door_start), true);
            auto* field = dynamic_cast<place::PlaceLayer*>(g.scene()->children().front());
            ASSERT_NE(field, nullptr);
            // The party is put one step of 45 above the door, so a single step down lands on it.
            // The sprites and pc_x, pc_y are separate records of the same place and have to be
            // moved together.
            for (int slot = 0; slot < 4; ++slot)
                field->record().pc_sprite(slot)->set_position(static_cast<float>(k.door_x), static_cast<float>(k.door_y + 45));
            field->pc_x = k.door_x;
            field->pc_y = k.door_y + 45;
            set_int("move", 2);
            // The walk is held until the door asks for a scene, for at most 60 frames, and then
            // released so that the party doesn't walk on inside the shrine.
            for (int f = 0; f < 60 && scene_requests().empty(); ++f) g.advance(1);
            set_int("move", 0);
            ASSERT_EQ(scene_requests().size(), 1u);
            EXPECT_EQ(scene_requests()[0].class_name, "Map116_1");
        }
        g.advance(1);
        Map116_1* s = live<Map116_1>();
        EXPECT_EQ(get_int("area_map"), k.entrance);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(get_int("lastmap"), 700 + k.entrance);
        EXPECT_EQ(s->rec().pc_sprite1->position(), (engine::Vec2{922, 855}));
        EXPECT_EQ(s->rec().pc_sprite1->picture(), "pc1_9.png");
        // The offset brings the party's start to 320, 568: 922 - 602 and 855 - 287.
        EXPECT_EQ(s->position(), (engine::Vec2{-602, -287}));
        EXPECT_EQ(g.music(), "bgm_f6.mp3");
        EXPECT_FALSE(overlay_up(s));
        g.finish_transition();

        clear_scene_requests();
        // Two steps down, 855 - 90 = 765, are still inside; the way out lies beyond them and is
        // reached by holding the direction.
        walk(s, 2, 2);
        EXPECT_EQ(s->pc_y, 765);
        EXPECT_TRUE(scene_requests().empty());
        hold(2, 1.0);
        ASSERT_EQ(scene_requests().size(), 1u);
        EXPECT_EQ(scene_requests()[0], (SceneRequest{k.target, k.target_entry, 2.0f}));
        EXPECT_TRUE(g.played("play_effect", "se_kaidan.mp3"));
        // "start_pos" was the target's entry when the world map was built (its build clears it).
        auto* target = dynamic_cast<place::PlaceLayer*>(g.scene()->children().front());
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->start_no, k.target_entry);
        g.finish_transition();
    }
}

TEST_F(CheckinShrine, TheKeeperOpensTheOverlayByLanguageAndDlc) {
    struct Case {
        // In English the overlay opens whatever "dlc" is. Otherwise 0 opens it, 1 ends the talk at
        // once, and 2 does neither: the talk stays on the "check_in" row with the map not held.
        int english, dlc;
        bool opens, closes;
    } cases[] = {{1, 0, true, false}, {1, 1, true, false}, {0, 0, true, false}, {0, 1, false, true}, {0, 2, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.english * 10 + k.dlc);
        set_int("english", k.english);
        set_int("dlc", k.dlc);
        set_int("member_dlc1", 1);
        set_int("member1_dlc1", 1);
        set_int("gps_point", 4);
        flush();
        Map116_1* s = before_keeper();
        ok();
        EXPECT_EQ(s->kaiwa_cnt, 1);
        next();
        EXPECT_EQ(overlay_up(s), k.opens);
        if (k.opens) {
            EXPECT_EQ(gp.gps_state, 0);
            EXPECT_TRUE(harness::Game::shown(gp.checkin_menu));
            EXPECT_EQ(gp.mes_label->text(), checkin_rules::Top_Text());
            // The overlay takes over the screen, so the map's keys, menu button, message window
            // and mark are hidden, and the two stop flags hold events and animation until the talk
            // closes.
            EXPECT_FALSE(s->rec().key_layer->visible());
            EXPECT_FALSE(s->rec().menu_layer->visible());
            EXPECT_FALSE(s->rec().mes_window->visible());
            EXPECT_FALSE(s->rec().bikuri->visible());
            EXPECT_EQ(get_int("eventstop"), 1);
            EXPECT_EQ(get_int("animestop"), 1);
        } else {
            if (k.closes) {
                EXPECT_EQ(s->kaiwa_cnt, 0);
            } else {
                EXPECT_EQ(row_id(s), "check_in");
            }
            EXPECT_EQ(get_int("eventstop"), 0);
        }
    }
}

TEST_F(CheckinShrine, TheTapThatDismissesTheGoodbyeAlsoClosesTheTalk) {
    Map116_1* s = before_keeper();
    ok();
    next();
    ASSERT_TRUE(overlay_up(s));
    // This tap only moves the overlay to its goodbye, state 90. The talk stays on its row until
    // the next tap, which has to serve both.
    g.tap(harness::Game::centre(gp.yameru_item));
    g.advance(1);
    EXPECT_EQ(gp.gps_state, 90);
    EXPECT_EQ(row_id(s), "check_in");
    g.advance_seconds(1);  // the map stays held
    EXPECT_TRUE(overlay_up(s));
    tap_clear();
    EXPECT_EQ(s->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(get_int("animestop"), 0);
    // The talk and the stop flags end with the tap itself, but the overlay is hidden and the keys
    // come back on the walk tick after it, so some time must pass before they are checked.
    g.advance_seconds(0.2);  // the next walk tick
    EXPECT_FALSE(overlay_up(s));
    EXPECT_EQ(get_int("shop"), 0);
    EXPECT_TRUE(s->rec().key_layer->visible());
    EXPECT_TRUE(s->rec().menu_layer->visible());
    // One step down from 2385 to 2340 shows that the party can be moved again.
    walk(s, 2, 1);
    EXPECT_EQ(s->pc_y, 2340);
}

TEST_F(CheckinShrine, TheMenuStopsOnlyTheKeeper) {
    Map116_1* s = enter(0);
    set_int("menu", 1);
    flush();
    g.advance_seconds(0.3);
    const auto& hum = s->rec().hum;
    // The entries up to index 4 are read below, so a shorter list must stop the test here.
    ASSERT_EQ(hum.size(), 5u);
    // An empty name means that no animation is running. Entry 1 is the keeper; the other three
    // keep theirs while the menu is open.
    EXPECT_EQ(hum[1]->anime(), "");
    EXPECT_EQ(hum[2]->anime(), "RIGHT2");
    EXPECT_EQ(hum[3]->anime(), "LEFT3");
    EXPECT_EQ(hum[4]->anime(), "RIGHT4");
    set_int("menu", 0);
    flush();
    g.advance_seconds(0.3);
    EXPECT_EQ(hum[1]->anime(), "FRONT1");
}

TEST_F(CheckinShrine, TheFirstTickWithTheRubyFlagOnlyClearsItAndShowsTheRubies) {
    Map116_1* s = enter(0);
    EXPECT_EQ(go.ruby_label->text(), "×0");
    // Writing "ruby" does not touch the label, which goes on showing ×0 until a tick finds
    // "gps_set_ruby" set.
    set_int("ruby", 7);
    set_int("gps_set_ruby", 1);
    // The direction is already held when the flag is seen, so an unchanged y proves that this tick
    // was spent on the rubies instead of a step.
    set_int("move", 1);
    flush();
    const int y = s->pc_y;
    // Walk ticks are several frames apart, so the loop stops on the very frame that clears the
    // flag. Running on could reach the next tick, and its step would spoil the comparison with y.
    for (int f = 0; f < 20 && get_int("gps_set_ruby") == 1; ++f) g.advance(1);
    EXPECT_EQ(get_int("gps_set_ruby"), 0);
    EXPECT_EQ(go.ruby_label->text(), "×7");
    EXPECT_EQ(s->pc_y, y);
    // Nine frames more reach the following tick, which walks as usual: from 855 to 900.
    g.advance(9);  // the next walk tick
    EXPECT_EQ(s->pc_y, y + 45);
}

}  // namespace
}  // namespace ril::test
