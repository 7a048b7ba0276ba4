// The first world map: the opening walk, the snow map and the two road conversations.
#include "game/places/homeland/Map2_1.hpp"
#include "talk_scene_fixture.hpp"

namespace ril::test {
namespace {

// Opens Field1 through the fixture with chosen story keys, runs the engine by frames or seconds,
// and checks what a player would see against the stored keys. The keys must be set before
// open_place, because the build decides from them whether the opening, the snow map or a road
// conversation applies. Taps, holds and walks then act on the live place, and a scene that ends
// elsewhere is recognised by the entry it leaves in scene_requests.
class Field1Test : public TalkSceneTest {};

TEST_F(Field1Test, TheOpeningWalksToTheCastleWithoutInput) {
    set_int("opning", 0);
    // 300 is only a marker: finding it unchanged after the open proves that the opening build did
    // not write "lastmap".
    set_int("lastmap", 300);
    place::ContentPlace* field = open_place("Field1", 0, 0);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(get_int("lastmap"), 300);  // the opening is no visit of the map
    place::PlaceRecord& r = field->rec();
    EXPECT_EQ(r.pc_sprite1->picture(), "pc2_5.png");
    EXPECT_EQ(r.pc_sprite1->position(), (engine::Vec2{1057, 540}));
    EXPECT_FALSE(r.pc_sprite2->visible());
    g.advance_seconds(0.2);
    EXPECT_TRUE(field->scripted_walk);  // the first tick has started the walk
    EXPECT_FALSE(r.key_layer->visible());

    bool vanished = false, passed_town_door = false;
    // Runs for at most 720 frames, 12 seconds, and stops at the first scene request. The position
    // is read after every frame because the town door's point is only passed through; a check
    // after the loop would see just the end of the walk.
    for (int f = 0; f < 60 * 12 && scene_requests().empty(); ++f) {
        if (f % 40 == 0) g.tap(320, 760);  // taps do nothing
        g.advance();
        engine::Vec2 p = r.pc_sprite1->position();
        if (p == engine::Vec2{1912, 1440}) passed_town_door = true;
        if (!r.pc_sprite1->visible()) vanished = true;
    }
    EXPECT_TRUE(passed_town_door);  // the town's door does not open during the opening
    EXPECT_TRUE(vanished);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map2_1", 0, 2.0f}));
    EXPECT_EQ(r.pc_sprite1->position(), (engine::Vec2{2362, 1890}));
    EXPECT_EQ(r.overlay->opacity(), 255);
    EXPECT_EQ(get_int("eventstop"), 0);
    g.finish_transition();
    EXPECT_NE(Map2_1::live_record(), nullptr);  // the castle
}

TEST_F(Field1Test, LateInTheStoryTheSnowMapIsBuilt) {
    struct Case {
        int story;
        const char* tmx;
    } cases[] = {{127, "field1_1.tmx"}, {128, "field1_snow.tmx"}};
    // Both sides of the switch are built: stage 127 still gives the plain map with map_no 1, and
    // 128 gives the snow map with map_no 2.
    for (const Case& c : cases) {
        set_int("story_flg", c.story);
        place::ContentPlace* field = open_place("Field1", 1, 1);
        EXPECT_EQ(field->tmx, c.tmx);
        EXPECT_EQ(field->map_no, c.story > 127 ? 2 : 1) << c.tmx;
    }
}

TEST_F(Field1Test, TheFirstRoadConversationPlaysOnceAfterTheFirstBattle) {
    set_int("member", 2);
    set_int("f1event", 1);
    set_int("voice_cancel", 1);
    g.clear_audio();
    place::ContentPlace* field = open_place("Field1", 6, 6);
    EXPECT_EQ(g.music(), "");  // the conversation brings its own
    g.advance(10);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(field->kaiwa_cnt, 1);
    EXPECT_FALSE(field->rec().key_layer->visible());
    EXPECT_FALSE(field->rec().mes_window->visible());
    tap();  // before the window has opened
    tap();
    EXPECT_EQ(field->kaiwa_cnt, 1);
    g.advance_seconds(1.0);
    EXPECT_TRUE(field->rec().mes_window->visible());
    EXPECT_EQ(field->talk.text(), "ふう。");
    EXPECT_EQ(field->rec().pc_face->picture(), "face2_10.png");
    EXPECT_EQ(get_int("voice_event"), 8);
    EXPECT_EQ(g.music(), "bgm_e3.mp3");
    hold(3, 0.4);  // no walking away
    EXPECT_EQ(field->kaiwa_cnt, 1);

    // Each pass moves the talk on, and kaiwa_cnt falls back to 0 when it closes. The limit of 60
    // keeps a talk that never closes from hanging the test.
    for (int i = 0; i < 60 && field->kaiwa_cnt != 0; ++i) next();
    EXPECT_EQ(field->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("f1event"), 2);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(g.music(), "bgm_f1.mp3");
    EXPECT_TRUE(field->rec().key_layer->visible());

    // "f1event" is now 2, so the same entry builds with the map's music at once and no talk
    // starts.
    field = open_place("Field1", 6, 6);
    EXPECT_EQ(g.music(), "bgm_f1.mp3");
    g.advance_seconds(1.5);
    EXPECT_EQ(field->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
}

TEST_F(Field1Test, TheRoadByThePharmacyEndsInsideIt) {
    set_int("member", 2);
    set_int("encount_cancel", 1);
    place::ContentPlace* field = open_place("Field1", 4, 4);
    walk(field, 2, 3);
    EXPECT_EQ(field->pc_y, 3510);
    EXPECT_EQ(field->kaiwa_no, 2);
    EXPECT_EQ(field->talk.text(), "あら？");
    EXPECT_EQ(get_int("voice_event"), 10);
    for (int i = 0; i < 20 && scene_requests().empty(); ++i) next();
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map4", 1, 3.0f}));
    EXPECT_EQ(get_int("map4flg2"), 1);
}

}  // namespace
}  // namespace ril::test
