// The shrine's story stages: the opening of a new game, the ambush in room 8 with its two
// battles, the reunion and the gathering in room 20, and the prince's crossing.
#include "game/core/Common_data.hpp"
#include "shrine_fixture.hpp"

namespace ril::test {
namespace {

TEST_F(ShrineTest, ANewGameWalksOutOntoTheFirstWorldMap) {
    Common_data::newgame_dataset();
    set_int("area", 1);  // whatever it holds
    flush();
    // With no opener installed a request is just recorded, so the test can read it and the old
    // scene stays in place.
    set_scene_opener(nullptr);
    g.run(Map10_1::createScene(0), true);
    Map10_1* s = shrine();
    EXPECT_EQ(s->tmx, "map10_1_1_1.tmx");
    EXPECT_EQ(get_int("lastmap"), 300);
    g.advance(10);
    EXPECT_FALSE(m10_1->pc_sprite1->visible());
    ASSERT_NE(m10_1->figure1, nullptr);
    EXPECT_FALSE(m10_1->figure1->visible());
    EXPECT_FALSE(window_shown());
    EXPECT_EQ(get_int("eventstop"), 1);
    g.tap(100, 1000);  // nothing to tap through
    // The times add up from the 10 frames above. The figure is out after about 2.2 s, still on the
    // circle after about 5 s, walking down between y 1080 and 720 at about 6.4 s, and the world
    // map is requested by about 7.8 s.
    g.advance_seconds(2.0);
    EXPECT_TRUE(m10_1->figure1->visible());
    EXPECT_TRUE(g.played("play_effect", "se_hokora.mp3"));
    g.advance_seconds(2.8);
    EXPECT_EQ(m10_1->figure1->position(), (engine::Vec2{697, 1080})) << "three seconds on the circle";
    g.advance_seconds(1.4);
    EXPECT_GT(m10_1->figure1->position().y, 720.0f);
    EXPECT_LT(m10_1->figure1->position().y, 1080.0f);
    EXPECT_TRUE(scene_requests().empty());
    g.advance_seconds(1.4);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field1", 0, 2.0f}));
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(get_int("start_pos"), 0);
}

// One run through three entries of the room. Talks 2 and 3 each end in a battle request and raise
// "map10flg" by one, and the entry after each battle passes that same number as start_pos. Talk 4
// follows the second battle and moves the story to stage 39. No battle is played: the test clears
// "event_battle" and enters the room again in its place.
TEST_F(ShrineTest, TheAmbushInRoomEight) {
    set_scene_opener(nullptr);
    for (int c = 1; c <= 2; ++c) {
        // Both characters start nearly spent, so that the healing in talk 3 shows in the keys: HP
        // from 3 to 50, MP from 0 to 20.
        set_int(keys::max_hp(c), 50);
        set_int(keys::now_hp(c), 3);
        set_int(keys::max_mp(c), 20);
        set_int(keys::now_mp(c), 0);
    }
    // Two members leave slot 3 free for the one who joins later.
    set_int("member", 2);
    set_int("map10flg", 0);
    enter(8, 38);
    steps(1, 2);
    Map10_1* s = shrine();
    EXPECT_EQ(s->kaiwa_cnt, 0) << "nothing on the first two steps";
    ASSERT_NE(m10_1->hum, nullptr);
    EXPECT_FALSE(m10_1->hum->figure()->visible());
    step(1);
    g.advance(10);
    EXPECT_EQ(s->kaiwa_no, 2);
    EXPECT_TRUE(m10_1->hum->figure()->visible());
    EXPECT_EQ(text(), "待て。");
    EXPECT_TRUE(g.played("play_effect", "se_syutugen.mp3"));
    ASSERT_TRUE(talk_to_last());
    g.tap(100, 1000);
    g.advance();
    EXPECT_EQ(last_request(), (SceneRequest{"Battle", 0, 3.0f}));
    EXPECT_EQ(get_int("map10flg"), 1);
    EXPECT_EQ(get_int("event_battle"), 1);

    // The battle's return after its third turn: silent, on the warp side.
    set_int("event_battle", 0);
    // The recorded audio is cleared before the entry, so the sound checks below can't be met by
    // the first talk.
    g.clear_audio();
    enter(8, 38, 1, 1);
    // enter() has built a new scene, so the layer pointer from the entry before must not be used
    // any more.
    s = shrine();
    EXPECT_EQ(g.music(), "");
    EXPECT_TRUE(g.played("stop_music", ""));
    EXPECT_EQ(leader(), (engine::Vec2{697, 945}));
    g.advance(10);
    EXPECT_EQ(s->kaiwa_no, 3);
    // An ordinary arrival with "area" 1 shows pc1_1.png; in this talk the leader shows pc1_9.png
    // instead.
    EXPECT_EQ(m10_1->pc_sprite1->picture(), "pc1_9.png");
    EXPECT_FALSE(window_shown()) << "a blank first step";
    g.tap(100, 1000);
    g.advance();
    EXPECT_EQ(row_id(s), "stop_there");
    g.advance(20);
    EXPECT_EQ(text(), "待ちなさい。");
    EXPECT_FALSE(m10_1->name_label->visible());
    EXPECT_TRUE(played_containing("event64_2.mp3"));
    g.tap(100, 1000);
    g.advance();
    EXPECT_EQ(row_id(s), "crowley_walks_round");
    EXPECT_FALSE(window_shown());
    g.tap(100, 1000);  // ignored while Crowley walks round
    // The walk takes between 1.6 s and about 1.9 s. Until it ends the window stays hidden and the
    // tap above leaves the row as it was; after it the figure stands 45 to the right of the
    // leader, at x 742 against 697.
    g.advance_seconds(1.6);
    EXPECT_EQ(row_id(s), "crowley_walks_round");
    EXPECT_FALSE(window_shown());
    g.advance(20);
    EXPECT_EQ(m10_1->figure1->position(), (engine::Vec2{742, 945}));
    EXPECT_TRUE(window_shown());
    EXPECT_EQ(m10_1->name_label->text(), "シ ド");
    ASSERT_TRUE(talk_to("picking_on_the_weak"));
    EXPECT_EQ(m10_1->name_label->text(), "？？？");
    EXPECT_TRUE(m10_1->pc_event->visible()) << "his portrait in the Japanese copy";
    ASSERT_TRUE(talk_to("healed"));
    EXPECT_EQ(get_int("now_hp1"), 50);
    EXPECT_EQ(get_int("now_mp2"), 20);
    EXPECT_TRUE(g.played("play_effect", "efse99.mp3"));
    ASSERT_TRUE(talk_to_last());
    g.tap(100, 1000);
    g.advance();
    EXPECT_EQ(last_request(), (SceneRequest{"Battle", 0, 3.0f}));
    EXPECT_EQ(get_int("map10flg"), 2);
    EXPECT_EQ(get_int("member2"), 2);
    // Slot 3 is filled before the second battle is requested, while "member" is checked at 3 after
    // the win.
    EXPECT_EQ(get_int("member3"), 5);
    EXPECT_EQ(get_int("lv5"), 45) << "Crowley joins at his own level";

    // Won: Crowley joins.
    set_int("event_battle", 0);
    g.clear_audio();
    enter(8, 38, 1, 2);
    s = shrine();
    EXPECT_EQ(g.music(), "bgm_f6.mp3");
    g.advance(10);
    EXPECT_EQ(s->kaiwa_no, 4);
    EXPECT_EQ(m10_1->figure1->position(), (engine::Vec2{742, 945}));
    EXPECT_TRUE(m10_1->figure1->visible());
    EXPECT_EQ(m10_1->hum, nullptr) << "the monster is gone";
    ASSERT_TRUE(talk_to("in_your_care"));
    g.tap(100, 1000);
    g.advance(30);
    EXPECT_EQ(text(), "クロウリーが仲間に加わった！");
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    g.tap(100, 1000);
    // With the 30 frames above, about 6.7 s have passed since the row opened, and a tap still does
    // not move it on. talk_to_last then waits out the rest of the pause before it taps.
    g.advance_seconds(6.2);
    g.tap(100, 1000);
    g.advance();
    EXPECT_EQ(row_id(s), "crowley_joins") << "the join pause holds taps";
    ASSERT_TRUE(talk_to_last());
    g.tap(100, 1000);
    g.advance();
    // The room asks for itself again, now with stage 39 and "area" 1 stored, which is how the test
    // enters it next.
    EXPECT_EQ(last_request(), (SceneRequest{"Map10_1", 8, 3.0f}));
    EXPECT_EQ(get_int("story_flg"), 39);
    EXPECT_EQ(get_int("member"), 3);
    EXPECT_EQ(get_int("area"), 1);

    // Stage 39: a plain room whose circle now works.
    enter(8, 39, 1);
    steps(1, 3);
    g.advance(30);
    // Talk 1 is the circle's question, so the ambush no longer starts on the way up to it.
    EXPECT_EQ(shrine()->kaiwa_no, 1);
    EXPECT_EQ(text(), "ベルワートへ移動しますか？");
}

TEST_F(ShrineTest, InEnglishTheStrangerHasNoPortraitOrVoice) {
    set_scene_opener(nullptr);
    set_int("english", 1);
    // Setting the flag by hand starts at the return from the first battle without playing the
    // first talk.
    set_int("map10flg", 1);
    enter(8, 38, 1, 1);
    g.advance(10);
    ASSERT_TRUE(talk_to("picking_on_the_weak"));
    EXPECT_EQ(m10_1->name_label->text(), "???");
    EXPECT_FALSE(m10_1->pc_event->visible());
    EXPECT_FALSE(played_containing("event64_5.mp3"));
    ASSERT_TRUE(talk_to("and_you_are"));
    // A party speaker later in the same talk still gets a face picture, so it is this stranger's
    // lines that differ and not the English copy as a whole.
    EXPECT_EQ(m10_1->pc_face->picture(), "face2_1.png");
}

TEST_F(ShrineTest, TheReunionInRoomTwenty) {
    set_scene_opener(nullptr);
    set_int("member", 3);
    enter(20, 51);
    g.advance(10);
    ASSERT_NE(m10_1->figure1, nullptr);
    EXPECT_EQ(m10_1->figure1->position(), (engine::Vec2{697, 990}));
    // A single step from the door starts the reunion; nothing has to be spoken to.
    step(1);
    g.advance(10);
    Map10_1* s = shrine();
    EXPECT_EQ(s->kaiwa_no, 5);
    EXPECT_EQ(text(), "ディゼ！");
    EXPECT_EQ(g.music(), "bgm_e3.mp3");
    EXPECT_TRUE(played_containing("event81_1.mp3"));
    ASSERT_TRUE(talk_to("thats_how_it_is"));
    EXPECT_EQ(m10_1->name_label->text(), "ディゼ");
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    ASSERT_TRUE(talk_to("counting_on_you"));
    g.tap(100, 1000);
    g.advance(30);
    EXPECT_EQ(text(), "ディゼが仲間に加わった！");
    g.advance_seconds(6.7);
    // No tap comes between the joining line and the request. When the pause runs out, about 7.2 s
    // after the row opened, the room is requested by itself, unlike Crowley's joining, which goes
    // on to further lines.
    EXPECT_EQ(last_request(), (SceneRequest{"Map10_1", 20, 3.0f}));
    EXPECT_EQ(row_id(s), "dyze_joins") << "the talk ends on the joining";
    EXPECT_EQ(get_int("story_flg"), 52);
    EXPECT_EQ(get_int("member"), 4);
    EXPECT_EQ(get_int("area"), 0);

    enter(20, 52);
    g.advance(30);
    // Stage 52 builds the room without the waiting figure, so the reunion can't start twice.
    EXPECT_EQ(m10_1->figure1, nullptr);
}

TEST_F(ShrineTest, TheGatheringInRoomTwenty) {
    set_scene_opener(nullptr);
    set_int("member", 3);
    set_int("map39flg", 0);
    enter(20, 63);
    // Stage 63 alone is not enough: with "map39flg" at 0 the same room has neither figures nor a
    // talk.
    g.advance(30);
    EXPECT_EQ(m10_1->figure1, nullptr);
    EXPECT_EQ(shrine()->kaiwa_cnt, 0);

    set_int("map39flg", 1);
    enter(20, 63);
    g.advance(10);
    Map10_1* s = shrine();
    ASSERT_NE(m10_1->figure4, nullptr);
    // The leader's sprite is hidden during the scene, while figure4 is placed at the meeting
    // point.
    EXPECT_FALSE(m10_1->pc_sprite1->visible());
    EXPECT_EQ(s->kaiwa_cnt, 1);
    EXPECT_FALSE(window_shown()) << "a second's pause first";
    g.advance_seconds(2.5);
    EXPECT_EQ(m10_1->figure4->position(), (engine::Vec2{697, 990}));
    EXPECT_EQ(text(), "こらこら。  \n遅かったじゃないか。");
    EXPECT_EQ(m10_1->name_label->text(), "ディゼ");
    ASSERT_TRUE(talk_to("crack_yeah"));
    EXPECT_FALSE(m10_1->figure1->visible() || m10_1->figure2->visible());
    ASSERT_TRUE(talk_to_last());
    g.tap(100, 1000);
    // The closing tap starts a last stretch that needs time, so the request is read up to 3 s
    // later and not at once.
    g.advance_seconds(3);
    EXPECT_EQ(last_request(), (SceneRequest{"Map10_1", 23, 3.0f}));
    EXPECT_EQ(get_int("story_flg"), 64);
    EXPECT_EQ(get_int("area_map"), 23);
    EXPECT_EQ(get_int("area"), 1);
}

TEST_F(ShrineTest, ThePrinceCrossesFromTheSecondChapterRoom) {
    set_scene_opener(nullptr);
    enter(28, 122, 1);
    ASSERT_NE(m10_1->hum, nullptr);
    EXPECT_EQ(m10_1->hum->figure()->position(), (engine::Vec2{787, 900}));

    // The lumberjack's one line.
    step(2);
    // The warp arrival is (697, 945). One step down and one right put the leader at (742, 900),
    // the square beside the lumberjack at x 787, which brings up the mark.
    step(3);
    g.advance(20);
    EXPECT_TRUE(m10_1->bikuri->visible());
    EXPECT_EQ(m10_1->bikuri->picture(), "bikuri.png");
    // The value 5 is none of the four step directions; it opens the talk that the mark announces.
    set_int("move", 5);
    g.advance(10);
    Map10_1* s = shrine();
    EXPECT_EQ(s->kaiwa_no, 8);
    g.advance(30);
    EXPECT_EQ(text(), "その魔法陣から、  \nギフトフィールド王国へ行けるだよ。");
    g.tap(100, 1000);
    g.advance();
    // The one-line talk has to be closed before the walk to the circle, where talk 7 must be able
    // to start.
    EXPECT_EQ(s->kaiwa_cnt, 0);
    EXPECT_TRUE(m10_1->hum->figure()->visible());

    step(4);
    // With the step left, this retraces the way to the circle: from y 900 four steps up give 900 +
    // 4 * 45 = 1080.
    steps(1, 4);
    ASSERT_EQ(leader(), (engine::Vec2{697, 1080}));
    g.advance(10);
    EXPECT_EQ(s->kaiwa_no, 7);
    EXPECT_FALSE(m10_1->pc_sprite1->visible());
    ASSERT_TRUE(talk_to_last());
    g.tap(100, 1000);
    g.advance_seconds(2.6);
    EXPECT_TRUE(scene_requests().empty());
    // The request falls between 2.6 s and 2.8 s after the closing tap. Its number 11 matches the
    // "start_pos" stored for the world map.
    g.advance_seconds(0.2);
    EXPECT_EQ(last_request(), (SceneRequest{"Field12", 11, 0.0f}));
    EXPECT_EQ(get_int("story_flg"), 123);
    EXPECT_EQ(get_int("start_pos"), 11);
}

}  // namespace
}  // namespace ril::test
