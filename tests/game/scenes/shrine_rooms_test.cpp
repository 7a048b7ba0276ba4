// The shrine's rooms: map and arrival by the stored keys, the warp circle's question and the warp
// itself.
#include "shrine_fixture.hpp"

namespace ril::test {
namespace {

// Each row writes the keys itself and runs createScene directly instead of calling enter(), so the
// scene's room argument and "area_map" can differ. The last two rows depend on that: argument 6
// with "area_map" 9 must load the map of room 9. The two rows for room 3 show the story stage
// choosing the map as well, with stage 16 and stage 128 giving different ones.
TEST_F(ShrineTest, RoomByAreaMapArrivalByArea) {
    struct Case {
        int room, area_map, story, area;
        const char* tmx;
        engine::Vec2 at;
        const char* leader;
    } cases[] = {
        {2, 2, 16, 0, "map10_1_2_1.tmx", {697, 810}, "pc1_9.png"},
        {3, 3, 16, 1, "map10_1_2_1.tmx", {697, 945}, "pc1_1.png"},
        {3, 3, 128, 1, "map10_1_2_2.tmx", {697, 945}, "pc1_1.png"},
        {28, 28, 100, 0, "map10_2.tmx", {697, 810}, "pc1_9.png"},
        {29, 29, 126, 0, "map10_1_8_4.tmx", {697, 810}, "pc1_9.png"},
        {29, 29, 130, 0, "map10_1_8_4.tmx", {697, 810}, "pc1_9.png"},
        {5, 40, 20, 0, "map10_1_1_1.tmx", {697, 810}, "pc1_9.png"},  // no such room: the first room's map
        {6, 9, 20, 0, "map10_1_3_3.tmx", {697, 810}, "pc1_9.png"},   // the map follows "area_map"
    };
    for (const Case& c : cases) {
        set_int("area_map", c.area_map);
        set_int("story_flg", c.story);
        set_int("area", c.area);
        flush();
        g.run(Map10_1::createScene(c.room), true);
        Map10_1* s = shrine();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->tmx, c.tmx) << c.room;
        // "area" decides the arrival: 0 puts the leader at y 810 showing pc1_9.png, 1 puts them at
        // y 945 showing pc1_1.png.
        EXPECT_EQ(leader(), c.at) << c.room;
        EXPECT_EQ(m10_1->pc_sprite1->picture(), c.leader) << c.room;
        // "lastmap" is taken from the stored key even where no such room exists: the row with
        // "area_map" 40 expects 340 although the first room's map was loaded.
        EXPECT_EQ(get_int("lastmap"), 300 + c.area_map) << c.room;
        EXPECT_EQ(s->position(), (engine::Vec2{-377, -242})) << "one view for every entry";
        EXPECT_EQ(g.music(), "bgm_f6.mp3");
    }
}

// The slot keys carry over between the entries, so just the story stage changes here. Character 7
// in slot 3 shows as pc7_9.png at stage 40, pc10_9.png at 41 and pc7_9.png again at 49. A "member"
// of 3 shows the third sprite and hides the fourth.
TEST_F(ShrineTest, PartyPicturesFromTheSlotKeys) {
    set_int("member", 3);
    set_int("member3", 7);
    enter(20, 40);
    EXPECT_TRUE(m10_1->pc_sprite3->visible());
    EXPECT_FALSE(m10_1->pc_sprite4->visible());
    EXPECT_EQ(m10_1->pc_sprite3->picture(), "pc7_9.png");
    enter(20, 41);
    EXPECT_EQ(m10_1->pc_sprite3->picture(), "pc10_9.png");
    set_int("dlc", 1);  // not read here
    enter(20, 49);
    EXPECT_EQ(m10_1->pc_sprite3->picture(), "pc7_9.png");
    EXPECT_TRUE(m10_1->pc_sprite2->visible());
}

TEST_F(ShrineTest, TheCircleAsksOnlyOnceItIsOpen) {
    struct Case {
        int room, story, english;
        const char* question;  // nullptr: the circle stays silent
    } cases[] = {
        {0, 15, 0, nullptr},
        {0, 16, 0, "ラージシュラインへ移動しますか？"},
        {0, 16, 1, "Move to Omiya Kingdom?"},
        {17, 50, 0, nullptr},
        {17, 51, 1, "Move to Iwatsuki Kingdom?"},
        {31, 123, 0, "ギフトフィールドへ移動しますか？"},
        {30, 123, 1, "Move to Yono?"},
        {30, 124, 1, "Move to Chuo Kingdom?"},
        {28, 122, 1, nullptr},  // the prince's talk takes the circle at this stage
    };
    for (const Case& c : cases) {
        set_int("english", c.english);
        enter(c.room, c.story, 1);
        steps(1, 3);
        // The warp arrival is at y 945 and a step is 45, so three steps up end on the circle: 945
        // + 3 * 45 = 1080. Asserting it first keeps a silent row from passing merely because the
        // leader stopped short.
        ASSERT_EQ(leader(), (engine::Vec2{697, 1080})) << c.room;
        g.advance(30);
        Map10_1* s = shrine();
        if (!c.question) {
            EXPECT_NE(s->kaiwa_no == 1 && s->kaiwa_cnt == 1, true) << c.room << " " << c.story;
            EXPECT_EQ(s->warp_asked, 0);
            continue;
        }
        EXPECT_EQ(s->kaiwa_cnt, 1) << c.room;
        EXPECT_EQ(text(), c.question) << c.room;
        EXPECT_EQ(get_int("eventstop"), 1);
    }
}

TEST_F(ShrineTest, YesWarpsToThePartnerRoom) {
    enter(0, 16, 1);
    steps(1, 3);
    g.advance(30);
    g.tap(100, 1000);
    g.advance();
    ASSERT_TRUE(m10_1->yes_no_menu->visible());
    EXPECT_EQ(m10_1->yes_no_menu->position(), (engine::Vec2{697, 760}));
    g.tap(100, 1000);  // taps wait for the answer
    g.advance();
    EXPECT_TRUE(m10_1->yes_no_menu->visible());
    ASSERT_TRUE(g.tap_picture("yes.png"));
    g.advance();
    EXPECT_TRUE(g.played("play_effect", "se_hokora.mp3"));
    EXPECT_FALSE(m10_1->pc_sprite1->visible() || window_shown() || m10_1->yes_no_menu->visible());
    EXPECT_TRUE(scene_requests().empty()) << "the warp waits 0.1 s";
    g.advance_seconds(0.1);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map10_1", 3, 3.0f}));
    EXPECT_EQ(get_int("area"), 1);
    EXPECT_EQ(get_int("area_map"), 3);
    g.finish_transition();
    // The transition has replaced the scene, so the layer has to be fetched again through
    // shrine().
    Map10_1* s = shrine();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(m10_1->shrine_no, 3);
    EXPECT_EQ(s->tmx, "map10_1_2_1.tmx");
    EXPECT_EQ(leader(), (engine::Vec2{697, 945}));
    EXPECT_EQ(m10_1->pc_sprite1->picture(), "pc1_1.png");
    EXPECT_EQ(get_int("lastmap"), 303);
}

TEST_F(ShrineTest, NoClosesAndTheCircleStaysSilentUntilTheRoomIsEnteredAgain) {
    enter(0, 16, 1);
    steps(1, 3);
    g.advance(30);
    g.tap(100, 1000);
    g.advance();
    g.clear_audio();
    ASSERT_TRUE(g.tap_picture("no.png"));
    g.advance();
    EXPECT_TRUE(g.played("play_effect", "battle_return.mp3"));
    Map10_1* s = shrine();
    EXPECT_EQ(s->kaiwa_cnt, 0);
    EXPECT_FALSE(window_shown() || m10_1->yes_no_menu->visible());
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(get_int("animestop"), 0);
    // One step down and one up brings the leader back onto the circle in the same build of the
    // room, where the refusal still holds.
    step(2);
    step(1);
    ASSERT_EQ(leader(), (engine::Vec2{697, 1080}));
    g.advance(30);
    EXPECT_EQ(s->kaiwa_cnt, 0);
    EXPECT_TRUE(scene_requests().empty());

    enter(0, 16, 1);
    steps(1, 3);
    g.advance(30);
    EXPECT_EQ(shrine()->kaiwa_cnt, 1) << "a new build asks again";
}

}  // namespace
}  // namespace ril::test
