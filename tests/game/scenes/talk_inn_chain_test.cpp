// The inn's conversation and stay, and the chain runner.
#include "game/scenes/place/talk/Chain.hpp"
#include "game/scenes/place/talk/Inn.hpp"
#include "talk_fixture.hpp"

namespace ril::test {
namespace {

// The price of 10 is the boundary the tests work around: a purse of 9 is short, and one of 10 can
// pay and ends at 0.
InnDef test_inn() {
    InnDef d;
    d.price = 10;
    d.music = "bgm_f3.mp3";
    d.greeting = {"いらっしゃいませ。", "Welcome."};
    d.price_question = {"ひと晩１０リルになりますが、  \nお泊りになりますか？", "10 Rils for one night.\nWould you stay tonight?"};
    d.come_again = {"またお越しください。", "Please come again."};
    d.short_of_money = {"リルが足りません。", "You don't have enough money."};
    d.good_rest = {"ごゆっくりお休みください。", "Please have a good rest."};
    return d;
}

class TalkInn : public TalkTest {
protected:
    void SetUp() override {
        TalkTest::SetUp();
        // Talk 7 here is the number that open and host.answers have to use as well.
        host.talks[7] = inn.conversation();
        set_int("member", 1);
        set_int("member1", 1);
        set_int("max_hp1", 30);
        // Starts well below max_hp1, so that a rest shows as a rise from 5 to 30.
        set_int("now_hp1", 5);
        set_int("max_mp1", 8);
    }
    void ask_and_answer(const char* button) {
        open(7, Inn::kLines);
        next();
        next();
        ASSERT_TRUE(nodes.yes_no_menu->visible());
        ASSERT_TRUE(g.tap_picture(button));
        g.advance();
    }
    // Shared with the inn: a test follows the stay by reading it (1 while the cover comes in, 2
    // while it holds, 3 while it goes) or sets it to enter a step directly.
    int yado_cnt = 0;
    Inn inn{talk, yado_cnt, test_inn()};
};

TEST_F(TalkInn, TheAnswerChecksThePurseAgainstThePrice) {
    set_int("gold", 9);
    // Tag 1 is yes and tag 2 is no. The purse matters for yes, where a price of 10 is refused at 9
    // and accepted at 10.
    ASSERT_EQ(inn.answer(1), Inn::kShort);
    set_int("gold", 10);
    ASSERT_EQ(inn.answer(1), Inn::kRest);
    ASSERT_EQ(inn.answer(2), Inn::kComeAgain);
    EXPECT_TRUE(g.played("play_effect", "se_btn.mp3"));
    // The second party pays from "gold2", so its stay is decided by "gold2".
    set_int("story_flg", 84);
    // The two purses are set to disagree, so reading the wrong one would turn the result round: 0
    // and 10 must rest, 500 and 9 must be short.
    set_int("gold", 0);
    set_int("gold2", 10);
    EXPECT_EQ(inn.answer(1), Inn::kRest);
    set_int("gold", 500);
    set_int("gold2", 9);
    EXPECT_EQ(inn.answer(1), Inn::kShort);
    EXPECT_TRUE(g.played("play_effect", "battle_return.mp3"));
}

TEST_F(TalkInn, AnswersLeadToTheirLinesAndClose) {
    struct Case {
        int gold;
        const char* button;
        const char* line;
    } cases[] = {{9, "yes.png", "リルが足りません。"}, {50, "no.png", "またお越しください。"}};
    for (const Case& c : cases) {
        set_int("gold", c.gold);
        // The fake host hands back stored lines, so the yes answer is worked out here, after the
        // gold is set and before the talk opens. With 9 it is kShort.
        host.answers[7] = {{1, inn.answer(1)}, {2, Inn::kComeAgain}};
        ask_and_answer(c.button);
        EXPECT_EQ(talk.text(), c.line);
        EXPECT_TRUE(host.overlay(Overlay::Gold));
        EXPECT_EQ(get_int("eventstop"), 1);
        next();
        EXPECT_EQ(kaiwa_cnt, 0) << c.line;
        EXPECT_FALSE(host.overlay(Overlay::Gold));
        EXPECT_EQ(get_int("eventstop"), 0);
        // Neither way pays: the 9 that was too little and the 50 of the guest who declined are
        // both still there.
        EXPECT_EQ(get_int("gold"), c.gold);
    }
}

TEST_F(TalkInn, TheInnTestsAndTakesThePriceFromThePurseInForce) {
    // In the second party's chapter the purse is "gold2": the answer and the payment both use it.
    struct Case {
        // For example, story 90 with gold 0 and gold2 50 rests and leaves 0 and 40, while story 10
        // with gold 50 and gold2 0 leaves 40 and 0.
        int story, gold, gold2;
        int answer, gold_after, gold2_after;
    } cases[] = {
        {90, 0, 50, Inn::kRest, 0, 40},
        {90, 50, 9, Inn::kShort, 50, 9},
        {10, 50, 0, Inn::kRest, 40, 0},
    };
    for (const Case& c : cases) {
        set_int("story_flg", c.story);
        set_int("gold", c.gold);
        set_int("gold2", c.gold2);
        ASSERT_EQ(inn.answer(1), c.answer) << c.story;
        if (c.answer == Inn::kRest) {
            // Count 1 is the state in which the stay takes the money, so yado_set can be called at
            // once without waiting for the fade.
            yado_cnt = 1;
            inn.yado_set();
        }
        EXPECT_EQ(get_int("gold"), c.gold_after) << c.story;
        EXPECT_EQ(get_int("gold2"), c.gold2_after) << c.story;
    }
}

TEST_F(TalkInn, TheStayCoversTheViewRestsGathersAndBringsTheMusicBack) {
    set_int("gold", 10);
    host.answers[7] = {{1, inn.answer(1)}};
    ask_and_answer("yes.png");
    EXPECT_EQ(talk.text(), "ごゆっくりお休みください。");
    // Two bare taps instead of next(), whose advance calls would run frames of the stay before the
    // times below are measured.
    g.tap(100, 100);
    g.tap(100, 100);
    // Forgets the sounds of the talk and the button, so that yado.mp3 below must come from the
    // stay.
    g.clear_audio();
    ASSERT_EQ(yado_cnt, 1);
    EXPECT_FALSE(window_shown());
    EXPECT_EQ(nodes.overlay->position(), (engine::Vec2{320, 600}));
    EXPECT_EQ(get_int("animestop"), 1);
    g.tap(100, 100);  // ignored through the stay
    // Half of a fade of about two seconds: 255 / 2 is near 128, inside the bounds of 100 and 160.
    g.advance_seconds(1.0);
    EXPECT_GT(nodes.overlay->opacity(), 100);
    EXPECT_LT(nodes.overlay->opacity(), 160);
    g.advance_seconds(1.05);
    EXPECT_EQ(nodes.overlay->opacity(), 255);
    EXPECT_EQ(yado_cnt, 2);
    EXPECT_EQ(get_int("gold"), 0);
    EXPECT_EQ(get_int("now_hp1"), 30);
    EXPECT_EQ(host.gathers, 1);
    EXPECT_TRUE(g.played("play_effect", "yado.mp3"));
    EXPECT_EQ(g.music(), "");
    // The dark holds for about four seconds: after 3.9 the count is still 2, and 0.2 later it is
    // 3.
    g.advance_seconds(3.9);
    EXPECT_EQ(nodes.overlay->opacity(), 255);
    EXPECT_EQ(yado_cnt, 2);
    g.advance_seconds(0.2);
    EXPECT_EQ(yado_cnt, 3);
    // The way back also takes about two seconds, so some cover is left at 1.7 and none at 2.1.
    g.advance_seconds(1.7);
    EXPECT_GT(nodes.overlay->opacity(), 0);
    g.advance_seconds(0.4);
    EXPECT_EQ(nodes.overlay->opacity(), 0);
    EXPECT_EQ(yado_cnt, 0);
    EXPECT_EQ(g.music(), "bgm_f3.mp3");
    EXPECT_EQ(kaiwa_cnt, 0);
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_TRUE(host.overlay(Overlay::Pad));
}

TEST(TalkChain, StepsRunInOrderAndLateCallsAreIgnored) {
    std::vector<int> seen;
    Chain chain({[&] { seen.push_back(0); }, [&] { seen.push_back(1); }});
    chain();
    chain();
    chain();
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_TRUE(chain.finished());

    // Two branches joined: the chain goes on once, when the later one arrives.
    int joined = 0;
    auto arrive = join(2, [&] { ++joined; });
    arrive();
    EXPECT_EQ(joined, 0);
    arrive();
    // One arrival more than the two joined must not run the step again.
    arrive();
    EXPECT_EQ(joined, 1);
}

TEST_F(TalkTest, ChainStepsWaitForTheirActionsEvenOnHiddenNodes) {
    std::vector<int> at;
    nodes.mes_label->set_visible(false);
    // The steps are written before the chain exists, so they capture this pointer by reference and
    // read it when they run, after it has been set.
    Chain* chain = nullptr;
    Chain c({[&] { wait(nodes.mes_label, 1.0, [&] { chain->next(); }); },
             [&] { after(nodes.overlay, engine::fade_in(0.5), [&] { chain->next(); }); },
             [&] { at.push_back(1); }});
    chain = &c;
    c.next();
    // Stops just short of the one-second wait, so the second step must not have begun; 0.2 more
    // passes it, and 0.6 then outlasts the half-second fade.
    g.advance_seconds(0.9);
    EXPECT_EQ(c.count(), 1);
    g.advance_seconds(0.2);
    EXPECT_EQ(c.count(), 2);
    g.advance_seconds(0.6);
    EXPECT_EQ(at, std::vector<int>{1});
}

}  // namespace
}  // namespace ril::test
