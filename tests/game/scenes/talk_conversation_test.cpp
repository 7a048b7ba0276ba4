// Conversations on screen: the typewriter on its timer, taps, speakers, questions and overlays.
#include "talk_fixture.hpp"

namespace ril::test {
namespace {

// Talk 5 is shared by several tests. Its first line has 10 Japanese characters and 20 English
// letters, so that the typed text can be counted against the timer in both languages.
class TalkWindow : public TalkTest {
protected:
    // The base set-up runs first, then the talk is put into the host it uses.
    void SetUp() override {
        TalkTest::SetUp();
        Conversation c;
        c.lines = {say("あいうえおかきくけこ", "abcdefghijklmnopqrst"), say("二行目", "second"),
                   say("最後", "last")};
        host.talks[5] = c;
    }
};

TEST_F(TalkWindow, TheTypewriterRunsOnItsTimerInBothLanguages) {
    open(5, 3);
    EXPECT_TRUE(window_shown());
    EXPECT_FALSE(host.overlay(Overlay::Pad));
    EXPECT_FALSE(host.overlay(Overlay::Menu));
    // Every 0.01 s: 100 characters a second, five every three frames.
    g.advance(5);
    EXPECT_EQ(label(), "あいうえおかきく");
    g.advance(1);
    EXPECT_EQ(label(), "あいうえおかきくけこ");
    // The whole text being visible does not yet end the typing: the count has to run a little past
    // it. With 20 English letters, 21 ticks after 13 frames are still too few, and 23 after 14
    // frames are enough.
    EXPECT_LT(mes_cnt, mes_len);
    g.advance(1);
    EXPECT_GE(mes_cnt, mes_len);

    talk.kaiwa_end();
    set_int("english", 1);
    open(5, 3);
    g.advance(12);
    EXPECT_EQ(label(), "abcdefghijklmnopqrst");
    g.advance(1);
    EXPECT_LT(mes_cnt, mes_len);
    g.advance(1);
    EXPECT_GE(mes_cnt, mes_len);
}

TEST_F(TalkWindow, TapsFinishThenAdvanceThenClose) {
    // The key is set before the talk opens, so the 0 at the end shows that closing the talk
    // releases it.
    set_int("eventstop", 1);
    open(5, 3);
    g.advance(2);
    g.tap(100, 100);
    EXPECT_EQ(label(), "あいうえおかきくけこ");
    EXPECT_EQ(kaiwa_cnt, 1);
    g.tap(100, 100);
    EXPECT_EQ(kaiwa_cnt, 2);
    g.advance(5);
    EXPECT_EQ(label(), "二行目");
    next();
    EXPECT_EQ(kaiwa_cnt, 3);
    next();
    EXPECT_EQ(kaiwa_cnt, 0);
    EXPECT_EQ(kaiwa_max, 0);
    EXPECT_EQ(kaiwa_no, 5);  // the next mark check sets it again
    EXPECT_FALSE(window_shown());
    EXPECT_EQ(label(), "");
    EXPECT_TRUE(host.overlay(Overlay::Pad));
    EXPECT_TRUE(host.overlay(Overlay::Menu));
    EXPECT_EQ(get_int("eventstop"), 0);
}

TEST_F(TalkWindow, TapsThatAreNotOursChangeNothing) {
    // Nothing open: another owner's "eventstop" stays, the pad is left as it is.
    set_int("eventstop", 1);
    host.show(Overlay::Pad, false);
    g.tap(100, 100);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_FALSE(host.overlay(Overlay::Pad));

    // A trigger has prepared line 1, but its lead-in has not opened the window yet.
    kaiwa_no = 5;
    // A line number is set while the window is still closed. The three taps must leave it at 1, or
    // the talk would open past its first line. mes_posset then opens the window.
    kaiwa_cnt = 1;
    kaiwa_max = 3;
    for (int i = 0; i < 3; ++i) g.tap(100, 100);
    EXPECT_EQ(kaiwa_cnt, 1);
    EXPECT_EQ(get_int("eventstop"), 1);
    talk.mes_posset();
    EXPECT_TRUE(talk.window_open());

    // The menu or a script that holds the screen.
    for (const char* lock : {"menu", "animestop"}) {
        set_int(lock, 1);
        g.tap(100, 100);
        // A tap that got through would finish the typing, so a count still below mes_len shows
        // that it was dropped. Each lock is lifted again so that the next one is tried alone.
        EXPECT_LT(mes_cnt, mes_len) << lock;
        set_int(lock, 0);
    }
}

TEST_F(TalkWindow, ALineWithNoTextShowsAnEmptyWindow) {
    open(5, 9);
    next();
    next();
    next();
    EXPECT_EQ(kaiwa_cnt, 4);
    EXPECT_EQ(talk.text(), "");
    EXPECT_EQ(mes_len, 3);
    EXPECT_TRUE(window_shown());
}

TEST_F(TalkWindow, WindowPartsArePlacedFromTheAnchor) {
    // This value moves the text of a two-line message: with the anchor at y 450 the label stands
    // at 450 - 20 = 430, while a single line stands at 450 + 30 = 480 whatever this key holds.
    set_int("common_mes_pos2", 20);
    g.put_data_file("event0_1.mp3");
    host.talks[6].lines = {say(party_speaker(2, 10), "ふう。", "phew."), say("一行  \n二行", "x")};
    open(6, 2);
    EXPECT_EQ(mes_x, 320);
    EXPECT_EQ(mes_y, 450);
    EXPECT_EQ(nodes.mes_window->position(), (engine::Vec2{320, 450}));
    // The window picture depends on the speaker: this one goes with the portrait line,
    // mes_window3.png with the line that has no speaker.
    EXPECT_EQ(nodes.mes_window->picture(), "mes_window2.png");
    EXPECT_EQ(nodes.pc_event->picture(), "pc2_event.png");
    EXPECT_EQ(nodes.pc_face->picture(), "face2_10.png");
    EXPECT_TRUE(nodes.pc_event->visible() && nodes.pc_face->visible());
    EXPECT_EQ(nodes.name_label->text(), "ルーシェ");
    EXPECT_EQ(nodes.name_window->position(), (engine::Vec2{110, 580}));
    EXPECT_EQ(nodes.name_label->position(), (engine::Vec2{10, 565}));
    EXPECT_TRUE(nodes.voice_menu->visible());
    EXPECT_EQ(nodes.voice_menu->position(), (engine::Vec2{250, 580}));
    g.advance(3);
    EXPECT_EQ(nodes.mes_label->position(), (engine::Vec2{50, 480}));  // one line: 30 above
    next();
    EXPECT_EQ(nodes.mes_label->position(), (engine::Vec2{50, 430}));  // two lines: pos2 below
    EXPECT_EQ(nodes.mes_window->picture(), "mes_window3.png");
    EXPECT_FALSE(nodes.pc_event->visible());
    EXPECT_FALSE(nodes.name_label->visible());
}

TEST_F(TalkWindow, VoicesPlayForPortraitLinesUnlessCancelled) {
    set_int("voice_event", 8);
    g.put_data_file("event8_1.mp3");
    host.talks[6].lines = {say(party_speaker(1, 3), "あ", "a"), say(named("村長", "mayor"), "い", "b")};
    open(6, 2);
    EXPECT_TRUE(nodes.voice_menu->visible());
    EXPECT_TRUE(g.played("play_effect", g.data_folder() + "event8_1.mp3"));
    // Clearing here makes the empty list below speak for the second line alone. That line has a
    // name but no portrait.
    g.clear_audio();
    next();
    EXPECT_FALSE(nodes.voice_menu->visible());  // no portrait, no voice
    EXPECT_EQ(nodes.name_label->text(), "村長");
    EXPECT_TRUE(g.audio().empty());

    talk.kaiwa_end();
    // Cancelling takes away the voice button and leaves the portrait in place.
    set_int("voice_cancel", 1);
    open(6, 2);
    EXPECT_FALSE(nodes.voice_menu->visible());
    EXPECT_TRUE(nodes.pc_event->visible());
}

// A table row with its own English speaker becomes an English row; the same speaker in both copies does not.
TEST(TalkScript, RowsWithAnEnglishSpeakerOfTheirOwnBecomeEnglishRows) {
    Conversation c = lines_of({say(sid(1), "一", "one"), say2(named("？？？", "???"), sid(3), "二", "two"),
                               say2(sid(2), sid(2), "三", "three")});
    ASSERT_EQ(c.lines.size(), 3u);
    EXPECT_EQ(c.line(2, false)->who.pc, 0);
    ASSERT_EQ(c.english_rows.size(), 1u);
    EXPECT_EQ(c.line(2, true)->who.pc, 1);
    EXPECT_EQ(c.line(2, true)->who.face, 3);
    EXPECT_EQ(c.line(2, true)->en, "two");
    EXPECT_EQ(c.line(3, true), c.line(3, false));
}

TEST_F(TalkWindow, EnglishRowsOverrideTheirLinesOnly) {
    Conversation c;
    c.lines = {say("一", "one"), say("二", "two"), say("三", "three")};
    c.english_rows[2] = say(party_speaker(1, 2), "", "two, said Sid");
    c.english_count = 2;
    host.talks[7] = c;
    set_int("english", 1);
    open(7, c.count(true));
    EXPECT_EQ(kaiwa_max, 2);
    next();
    EXPECT_EQ(talk.text(), "two, said Sid");
    EXPECT_EQ(nodes.name_label->text(), "Sid");
    EXPECT_EQ(c.line(3, true), nullptr);
    EXPECT_EQ(c.line(3, false)->ja, "三");
}

TEST_F(TalkWindow, AQuestionHoldsTapsUntilAnswered) {
    host.talks[8].lines = {say("泊まる？", "Stay?"), act([](LineRun& r) { r.talk.ask(); }), say("はい", "yes"),
                           say("いいえ", "no")};
    host.answers[8] = {{1, 3}, {2, 4}};
    open(8, 4);
    next();
    EXPECT_EQ(kaiwa_cnt, 2);
    EXPECT_EQ(talk.text(), "泊まる？");  // the question stays
    ASSERT_TRUE(nodes.yes_no_menu->visible());
    EXPECT_EQ(nodes.yes_no_menu->position(), (engine::Vec2{320, 280}));
    g.tap(100, 100);
    EXPECT_EQ(kaiwa_cnt, 2);
    ASSERT_TRUE(g.tap_picture("no.png"));
    g.advance();
    EXPECT_EQ(kaiwa_cnt, 4);
    EXPECT_EQ(talk.text(), "いいえ");
    EXPECT_FALSE(nodes.yes_no_menu->visible());
    // The answer must leave this at 0, since taps are ignored while it is 1.
    EXPECT_EQ(get_int("animestop"), 0);
}

TEST_F(TalkWindow, AQuestionOfThreeButtonsAnswersByItsTag) {
    host.talks[9].lines = {say("どれ？", "Which?"),
                           act([](LineRun& r) { r.talk.ask({"coin.png", "prize.png", "yameru.png"}); }),
                           say("コイン", "coins"), say("景品", "prizes"), say("またね", "bye")};
    host.answers[9] = {{1, 3}, {2, 4}, {3, 5}};
    open(9, 5);
    next();
    ASSERT_NE(nodes.choice_menu, nullptr);
    EXPECT_TRUE(nodes.choice_menu->visible());
    g.tap(100, 100);
    EXPECT_EQ(kaiwa_cnt, 2);
    ASSERT_TRUE(g.tap_picture("yameru.png"));
    g.advance();
    EXPECT_EQ(talk.text(), "またね");
    EXPECT_FALSE(nodes.choice_menu->visible());
    EXPECT_EQ(get_int("animestop"), 0);
}

// The buttons stand "smargin" apart, as the yes/no buttons do, unless the question gives its own
// spacing (the fort's split menu 50, the smith's member buttons 30).
TEST_F(TalkWindow, AQuestionsButtonsStandTheirSpacingApart) {
    struct Case {
        const char* name;
        int smargin;  // 0: never written (80)
        int spacing;
        float gap;
    } cases[] = {{"smargin unset", 0, -1, 80}, {"smargin 100", 100, -1, 100}, {"own 50", 100, 50, 50},
                 {"own 30", 100, 30, 30}, {"own 0", 100, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case with the key unset has to stay first in the table. Once a later case has
        // written 100 the key keeps it, and the cases with a spacing of their own show that theirs
        // wins over it. A spacing of -1 means none was given, while 0 is a real one that puts the
        // buttons edge to edge.
        if (c.smargin) set_int("smargin", c.smargin);
        const int spacing = c.spacing;
        host.talks[9].lines = {say("どれ？", "Which?"), act([spacing](LineRun& r) {
                                   r.talk.ask({"sc_btn2.png", "sc_btn3.png", "sc_btn4.png"}, spacing);
                               }),
                               say("二", "two")};
        host.answers[9] = {{1, 3}, {2, 3}, {3, 3}};
        open(9, 3);
        next();
        ASSERT_NE(nodes.choice_menu, nullptr);
        const auto& buttons = nodes.choice_menu->children();
        ASSERT_EQ(buttons.size(), 3u);
        for (std::size_t i = 1; i < buttons.size(); ++i) {
            // Positions are measured between centres, so half of each width is taken off to get
            // the free gap. Two buttons 200 wide with their centres 250 apart stand 50 apart.
            const float half = (buttons[i - 1]->content_size().width + buttons[i]->content_size().width) / 2;
            EXPECT_FLOAT_EQ(buttons[i]->position().x - buttons[i - 1]->position().x - half, c.gap);
        }
        ASSERT_TRUE(g.tap_picture("sc_btn3.png"));
        g.advance();
        talk.kaiwa_end();
    }
}

TEST_F(TalkWindow, TheTapClosingAShopAlsoClosesItsGreeting) {
    host.talks[4].lines = {act([](LineRun& r) {
        r.talk.host().shop_select("いらっしゃい！", 2, 1);
        r.talk.shop_set(1);
    })};
    open(4, 1);
    EXPECT_EQ(host.shops, (std::vector<std::string>{"いらっしゃい！/2/1"}));
    EXPECT_TRUE(host.overlay(Overlay::Shop));
    EXPECT_TRUE(host.overlay(Overlay::Gold));
    EXPECT_FALSE(host.overlay(Overlay::Pad));
    EXPECT_FALSE(nodes.mes_window->visible());
    EXPECT_EQ(get_int("eventstop"), 1);
    g.tap(100, 100);  // taps on the shop reach the scene, which waits
    EXPECT_EQ(kaiwa_cnt, 1);
    // The shop's closing tap writes its keys, then reaches the scene.
    set_int("eventstop", 0);
    set_int("animestop", 0);
    set_int("shop", 1);
    // The keys have to be written before this tap. The same tap that closes the shop then finds
    // the screen released and ends the one-line talk, which brings the pad back without a further
    // tap.
    g.tap(100, 100);
    EXPECT_EQ(kaiwa_cnt, 0);
    EXPECT_TRUE(host.overlay(Overlay::Pad));
}

}  // namespace
}  // namespace ril::test
