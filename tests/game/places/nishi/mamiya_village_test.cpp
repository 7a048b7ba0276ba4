// Mamiya Village: its chests, the villagers by phase, the inn, the shops and church, revival,
// Bikuni's letter and the card (stages 80-82) and the smith's forging.
#include <string>

#include "nishi_fixture.hpp"

namespace ril::test {
namespace {

using MamiyaVillage = NishiTest;

// The point given to face_up_to to start Vuno's talk in the build at entry 4. The letter test and
// the forging tests share it, so it has to match his place on that map at stages 80 and 81.
constexpr int kVunoX = 877, kVunoY = 1215;

TEST_F(MamiyaVillage, ChestsOpenOnceItemChestsWaitForRoom) {
    // One of the last two numbers in each row is 0: a row gives either money or an item. Spot 15
    // has 1500 and no item, spot 7 has item 16 and no money.
    check_chests({
        {"Map58_1", 79, 0, 1462, 1890, 14, "item58_1_2", 0, 18},
        {"Map58_1", 79, 0, 1012, 1530, 15, "item58_1_3", 1500, 0},
        {"Map58_1", 79, 4, 472, 1260, 7, "item58_1_4", 0, 16},
    });
}

TEST_F(MamiyaVillage, VillagersSayMoreOnceBikuniHasSentTheParty) {
    // `before` and `after` are the line counts expected at stages 79 and 80. Equal numbers matter
    // too: spot 7 must keep its 2 lines, while spot 3 grows from 1 to 3.
    struct Case { int entry, spot, x, y, before, after; } cases[] = {
        {0, 1, 1597, 900, 1, 1}, {0, 2, 1372, 1035, 1, 2}, {0, 3, 1282, 1170, 1, 3}, {0, 5, 652, 1080, 1, 2},
        {0, 7, 1057, 1620, 2, 2}, {0, 12, 1642, 1980, 1, 1}, {0, 13, 1687, 2025, 1, 1},
        {3, 1, 427, 1035, 2, 2},  {4, 2, 652, 900, 2, 2},   {4, 3, 697, 1260, 1, 1},
    };
    for (const Case& c : cases) {
        for (int stage : {79, 80}) {
            SCOPED_TRACE("entry " + std::to_string(c.entry) + " spot " + std::to_string(c.spot) + " stage " +
                         std::to_string(stage));
            place::PlaceLayer* p = build("Map58_1", stage, c.entry);
            face_up_to(p, c.x, c.y);
            // The spot is settled first, since kaiwa_max says nothing about this villager if
            // another spot answered. A mismatch ends the whole test, not just this case.
            ASSERT_EQ(p->kaiwa_no, c.spot);
            EXPECT_EQ(p->kaiwa_max, stage == 79 ? c.before : c.after);
        }
    }
}

// Both inns of the region: the castle's and the village's.
TEST_F(MamiyaVillage, TheInnsTakeAHundredAndFiftyAndGiveTheTownsMusicBack) {
    struct Inn { const char* cls; int entry, x, y, spot; const char* music; } inns[] = {
        {"Map58_1", 0, 1552, 2025, 11, "bgm_f5.mp3"},
        {"Map55_1", 1, 832, 2475, 2, "bgm_f2.mp3"},
    };
    // The three purses sit around the price of 150: exactly 150 is enough and leaves 0, 149 is
    // refused and stays whole, 1000 leaves 850. `line` is where the talk stands after the yes, 8
    // when the night is paid and 6 when it is refused.
    struct Night { int gold; int line, gold_after; bool rested; } nights[] = {
        {150, 8, 0, true}, {149, 6, 149, false}, {1000, 8, 850, true},
    };
    for (const Inn& inn : inns) {
        for (const Night& n : nights) {
            SCOPED_TRACE(std::string(inn.cls) + " " + std::to_string(n.gold));
            set_int("gold", n.gold);
            // Starting nearly spent makes the rest visible: 300 after a paid night, still 3 after
            // a refusal.
            set_int("now_hp1", 3);
            place::PlaceLayer* p = build(inn.cls, 80, inn.entry);
            face_up_to(p, inn.x, inn.y);
            ASSERT_EQ(p->kaiwa_no, inn.spot);
            ok();
            next();
            next();
            answer(p, true);
            EXPECT_EQ(p->kaiwa_cnt, n.line);
            g.clear_audio();
            tap_out(p);
            // The wait lets the night run out before gold, health and the two stop flags are read.
            // A refusal waits just as long, which shows that nothing happens late.
            g.advance_seconds(8.5);
            EXPECT_EQ(get_int("gold"), n.gold_after);
            EXPECT_EQ(get_int("now_hp1"), n.rested ? 300 : 3);
            if (n.rested) { EXPECT_EQ(g.music(), inn.music); }
            EXPECT_EQ(get_int("eventstop"), 0);
            EXPECT_EQ(get_int("animestop"), 0);
        }
    }
}

// The services are all reached from a build at entry 0, whatever their spot. Entry 99 then stands
// for the party's revival and must leave the return point and the last map recorded.
TEST_F(MamiyaVillage, ShopsChurchAndRevival) {
    // Faced from the square below; spot 4 is the church.
    check_services({{"Map58_1", 80, 6, 922, 1575, 2, 145, 45},
                    {"Map58_1", 80, 8, 652, 1890, 1, 145, 45},
                    {"Map58_1", 80, 9, 877, 1980, 4, 145, 45},
                    {"Map58_1", 80, 10, 967, 1980, 3, 145, 45},
                    {"Map58_1", 80, 4, 697, 1170, 0, 0, 45}},
                   [this](const ServiceCase& c) { return build(c.cls, c.stage, 0); });
    place::PlaceLayer* p = build("Map58_1", 80, 99);
    EXPECT_EQ(p->pc_x, 697);
    EXPECT_EQ(p->pc_y, 1080);
    EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc1_9.png");
    // The layer's offset holds the leader at (320, 568) on the screen: 697 - 377 = 320 and 1080 -
    // 512 = 568.
    EXPECT_EQ(p->position(), (engine::Vec2{-377, -512}));
    EXPECT_EQ(get_int("death_return"), 16);
    EXPECT_EQ(get_int("ruura_check25"), 1);
    EXPECT_EQ(get_int("lastmap"), 145);
}

TEST_F(MamiyaVillage, TheLetterBringsTheCard) {
    // An empty purse at the start makes the check after the chest exact: any money given there
    // would show.
    set_int("gold", 0);
    place::PlaceLayer* p = build("Map58_1", 80, 4);
    // The cellar stairs stay closed until Vuno opens them.
    stand(p, 787, 1215, 9);
    // The step towards the stairs must neither move the leader nor ask for another scene.
    walk(p, 1, 1);
    EXPECT_EQ(p->pc_y, 1215);
    EXPECT_TRUE(scene_requests().empty());
    face_up_to(p, kVunoX, kVunoY);
    ASSERT_EQ(p->kaiwa_no, 1);
    ok();
    EXPECT_EQ(get_int("voice_event"), 112);
    ASSERT_TRUE(step_to(p, "vuno_opens_cellar"));
    next();
    EXPECT_EQ(row_id(p), "vuno_opens_cellar") << "taps wait through his walk";
    ASSERT_TRUE(until_request(4.5));
    // The last field is the transition time, so the rebuild at entry 7 comes at once, with no
    // fade.
    EXPECT_EQ(last_request(), (SceneRequest{"Map58_1", 7, 0.0f}));

    // The rebuild: his house with the stairs open, the party before him, his first line behind
    // a hidden window that taps cannot pass.
    auto* q = open_class("Map58_1", 7, 7);
    EXPECT_EQ(q->tmx, "map58_4.tmx");
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    EXPECT_EQ(q->pc_x, 877);
    EXPECT_EQ(q->pc_y, 1125);
    EXPECT_EQ(q->record().pc_sprite(0)->picture(), "pc1_9.png");
    g.advance(8);
    // Talk 6 opens by itself; the party faces nobody and taps nothing to start it.
    EXPECT_EQ(q->kaiwa_no, 6);
    EXPECT_EQ(q->kaiwa_cnt, 1);
    for (int i = 0; i < 4; ++i) next();
    EXPECT_EQ(q->kaiwa_cnt, 1) << "no tap counts before the line shows";
    EXPECT_EQ(get_int("voice_event"), 113);
    g.advance_seconds(0.8);
    EXPECT_TRUE(q->record().mes_window->visible());
    // Stopping on the last line shows when the stage is written: it is still 80 there, and only
    // the tap that closes the talk makes it 81.
    ASSERT_TRUE(step_to_last(q));
    EXPECT_EQ(get_int("story_flg"), 80);
    tap_out(q);
    EXPECT_EQ(get_int("story_flg"), 81);
    EXPECT_EQ(get_int("eventstop"), 0);

    // The cellar: the card's chest writes the stage and its key at once.
    place::PlaceLayer* cellar = build("Map58_1", 81, 6);
    face_up_to(cellar, 832, 1620);
    ASSERT_EQ(cellar->kaiwa_no, 21);
    ok();
    EXPECT_EQ(get_int("story_flg"), 82);
    EXPECT_EQ(get_int("item58_1_1"), 1);
    EXPECT_EQ(get_int("eventstop"), 1);
    g.advance_seconds(7.5);
    tap_out(cellar);
    EXPECT_EQ(g.music(), "bgm_f6.mp3");
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(get_int("gold"), 0) << "a story find, no money";
    // The party has not moved, yet the spot must stop answering once the stage is 82, so the card
    // can't be taken twice.
    g.advance_seconds(0.3);
    EXPECT_EQ(cellar->kaiwa_no, 0);
}

// A test sets map58flg, the number of stones left, and fills the member's bag before it calls
// forge(), which changes neither by itself.
class Forging : public NishiTest {
protected:
    // Talks to Vuno at stage 81 and answers: yes to the stone, member `chara`, kind `kind`
    // (1 weapon, 2 armour), then `confirm`. Returns the house's layer.
    place::PlaceLayer* forge(int chara, int kind, bool confirm = true) {
        place::PlaceLayer* p = build("Map58_1", 81, 4);
        face_up_to(p, kVunoX, kVunoY);
        ok();
        next();
        answer(p, true);
        EXPECT_TRUE(step_to(p, "whose_gear"));
        EXPECT_TRUE(g.tap_picture("sc_btn" + std::to_string(chara) + ".png"));
        g.advance();
        // A full bag is noticed as soon as the member is picked, so the choice of kind never comes
        // and the caller gets the layer standing on the refusal.
        if (row_id(p) == "full") return p;
        EXPECT_TRUE(step_to(p, "choose_kind"));
        // The buttons are found by their text, so the word looked for has to follow the language
        // setting.
        const bool en = get_int("english") == 1;
        const char* word = kind == 1 ? (en ? "Weapon" : "武器") : (en ? "Armor" : "防具");
        engine::Node* button = g.find_text(word);
        EXPECT_TRUE(g.shown(button));
        // This function returns a value, so it can't use ASSERT; the missing button is recorded as
        // a failure above and the check keeps a null node from being used.
        if (button) g.tap(harness::Game::centre(button));
        g.advance();
        next();
        answer(p, confirm);
        if (!confirm) return p;
        next();
        g.advance_seconds(4.5);  // behind the cover
        return p;
    }
};

TEST_F(Forging, EachMemberAndKindGetsItsPieceForOneStone) {
    struct Case { int chara, kind, item; } cases[] = {
        {1, 1, 139}, {1, 2, 234}, {2, 1, 130}, {2, 2, 233}, {3, 1, 129}, {3, 2, 232}, {4, 1, 143}, {4, 2, 239},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chara " + std::to_string(c.chara) + " kind " + std::to_string(c.kind));
        // Each round uses up its stone, so the next needs a new one. Emptying the bag also keeps a
        // piece from an earlier round out of the counts.
        set_int("map58flg", 1);
        bag(c.chara, 0, 0);
        place::PlaceLayer* p = forge(c.chara, c.kind);
        ASSERT_TRUE(step_to(p, "handed_over"));
        // The piece and the stone change hands together, as the piece is shown.
        EXPECT_EQ(carried(c.chara, c.item), 1);
        EXPECT_EQ(get_int("map58flg"), 0);
        g.advance_seconds(7.5);
        // The last stone gone, his spot would open another talk: this one still runs to its end.
        next();
        EXPECT_EQ(row_id(p), "worn_out");
        EXPECT_EQ(p->record().mes_label->text(), "ふう…。  \nさすがに疲れたな。");
        tap_out(p);
        // Counted again after the talk has closed, to show that its end neither hands over a
        // second piece nor brings the stone back.
        EXPECT_EQ(carried(c.chara, c.item), 1);
        EXPECT_EQ(get_int("map58flg"), 0);
        EXPECT_EQ(g.music(), "bgm_f5.mp3");
        EXPECT_EQ(get_int("eventstop"), 0);
    }
}

// Member 2's armour is the same item 233 as in the Japanese run: the language changes the button,
// not the result.
TEST_F(Forging, InEnglishTheButtonsAreEnglishWords) {
    set_int("english", 1);
    set_int("map58flg", 1);
    bag(2, 0, 0);
    place::PlaceLayer* p = forge(2, 2);
    ASSERT_TRUE(step_to(p, "handed_over"));
    EXPECT_EQ(carried(2, 233), 1);
    EXPECT_EQ(g.find_text("防具"), nullptr);
}

TEST_F(Forging, RefusalsAFullBagOrNoStoneTakeNothing) {
    set_int("map58flg", 1);
    // Fifteen pieces fill the bag, so the count must still be 15 after the refusal, with the stone
    // kept.
    bag(2, 15, 1);
    place::PlaceLayer* p = forge(2, 1);
    EXPECT_EQ(row_id(p), "full") << "the full-bag line";
    tap_out(p);
    EXPECT_EQ(get_int("map58flg"), 1);
    EXPECT_EQ(get_int("pc2_item_cnt"), 15);

    bag(1, 0, 0);
    // Here the party goes as far as the final question and says no, with room in the bag and a
    // stone in hand.
    p = forge(1, 2, false);
    tap_out(p);
    EXPECT_EQ(get_int("map58flg"), 1);
    EXPECT_EQ(get_int("pc1_item_cnt"), 0);

    p = build("Map58_1", 81, 4);
    face_up_to(p, kVunoX, kVunoY);
    ok();
    next();
    // The earliest refusal, at the offer itself, before a member is chosen.
    answer(p, false);
    tap_out(p);
    EXPECT_EQ(get_int("map58flg"), 1);

    set_int("map58flg", 0);
    p = build("Map58_1", 81, 4);
    face_up_to(p, kVunoX, kVunoY);
    EXPECT_EQ(p->kaiwa_max, 2) << "no stone: his two lines";
}

TEST_F(Forging, TwoStonesForgeTwice) {
    set_int("map58flg", 2);
    bag(1, 0, 0);
    bag(4, 0, 0);
    // The stones are set once, outside the loop, so the count has to fall from 2 to 1 to 0. The
    // second round works only if the first took exactly one.
    for (int chara : {1, 4}) {
        place::PlaceLayer* p = forge(chara, 1);
        ASSERT_TRUE(step_to(p, "handed_over"));
        g.advance_seconds(7.5);
        tap_out(p);
    }
    EXPECT_EQ(carried(1, 139), 1);
    EXPECT_EQ(carried(4, 143), 1);
    EXPECT_EQ(get_int("map58flg"), 0);
}

}  // namespace
}  // namespace ril::test
