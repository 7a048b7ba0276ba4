// The combat tutorial: its lines, the presses each step accepts, its three turns and its end.
#include "Battle2Fixture.hpp"

#include "game/core/registry/SceneOpener.hpp"

namespace ril::test {
namespace {

using harness::Game;

// Story value 0 gives the tutorial: one enemy in the middle slot, one member panel, and four
// carried items whose count key has to agree with the item keys.
TEST_F(Battle2Test, TutorialSetUp) {
    party(0);
    open();
    EXPECT_EQ(g.store().get_int("pc1_opitem1"), 102);
    EXPECT_EQ(g.store().get_int("pc1_opitem2"), 202);
    EXPECT_EQ(g.store().get_int("pc1_opitem3"), 1);
    EXPECT_EQ(g.store().get_int("pc1_opitem4"), 1);
    EXPECT_EQ(g.store().get_int("pc1_opitem_cnt"), 4);
    EXPECT_EQ(g.music(), "bgm_d2.mp3");
    EXPECT_TRUE(g.find_picture("area8.jpg"));
    EXPECT_FALSE(g.find_picture("area19.png"));
    EXPECT_EQ(message(), "モンスターがあらわれた！");
    ASSERT_TRUE(bc2.enemy_btn[5]);
    EXPECT_EQ(bc2.enemy_btn[5]->picture(), "enemy1.png");
    EXPECT_FLOAT_EQ(Game::centre(bc2.enemy_btn[5]).x, 310);
    // The slots beside the enemy are not built at all, so their pointers are null and must not be
    // used in this fight.
    EXPECT_EQ(bc2.enemy_btn[6], nullptr);
    EXPECT_EQ(b().name[5], "パルピー");
    EXPECT_EQ(bc2.hp_label[1]->text(), "HP 30/200");
    // 30 of 200 HP is 15 percent.
    EXPECT_FLOAT_EQ(bc2.hp_bar[1]->percentage(), 15.0f);
    EXPECT_EQ(bc2.waku_menu[2], nullptr);
}

// One long sequence in which each block starts from the step and phase the block before left
// behind. script_step says which line of the lesson is on and which press it accepts; phase says
// what the battle waits for: 0 the menu, 10 a member or command, 20 an enemy, 40 the item list, 42
// a member to heal, 100 the turn itself.
TEST_F(Battle2Test, TutorialWalkThrough) {
    // The castle opens as the labelled placeholder here: the hand-over is what is checked.
    SceneFactory castle = scene_factory("Map2_1");
    register_scene("Map2_1", nullptr);
    // The registry outlives this test, and a failed ASSERT returns early; the destructor puts the
    // castle's factory back on that path too.
    struct Restore {
        SceneFactory f;
        ~Restore() { register_scene("Map2_1", f); }
    } restore{castle};
    // Attack 5 against defence 9: exactly 1 damage, whatever the spread.
    party(0, /*at=*/5, /*sp=*/20);
    open();
    touches(2);
    EXPECT_EQ(b().script_step, 2);
    EXPECT_EQ(message(), "今はもちろん【たたかう】を選びなさい。");
    touch();
    EXPECT_TRUE(Game::shown(bc2.com_menu));
    EXPECT_FALSE(Game::shown(bc2.mes_window));

    // Run and repeat are scolded; the menu comes back with the next touch.
    ASSERT_TRUE(tap("com_nige.png"));
    EXPECT_EQ(message(), "こらこら。  \n訓練中に逃げてどうする？");
    EXPECT_FALSE(Game::shown(bc2.com_menu));
    // One line break puts the message at 644, one place above a single line.
    EXPECT_FLOAT_EQ(bc2.mes_label->position().y, 644);
    touch();
    EXPECT_TRUE(Game::shown(bc2.com_menu));
    // Running is tried twice, since the scolding must repeat and not use up a step.
    ASSERT_TRUE(tap("com_nige.png"));
    EXPECT_EQ(message(), "こらこら。  \n訓練中に逃げてどうする？");
    touch();
    ASSERT_TRUE(tap("com_auto.png"));
    EXPECT_EQ(message(), "こらこら。  \n訓練中にリピートは良くないぞ？");
    EXPECT_EQ(b().phase, 0);
    // Neither refused choice has moved the lesson, so Fight is still the expected answer.
    EXPECT_EQ(b().script_step, 2);
    touch();

    g.clear_audio();
    ASSERT_TRUE(tap("com_tt.png"));
    EXPECT_TRUE(g.played("play_effect", "se_btn2.mp3"));
    EXPECT_EQ(message(), "よし、そうだ。");
    EXPECT_EQ(b().phase, 10);
    EXPECT_EQ(b().script_step, 3);

    // Step 3: the panel does nothing before the lines have run to step 9.
    press(bc2.waku_btn[1]);
    EXPECT_FALSE(Game::shown(bc2.at_btn[1]));
    // Each touch moves on by one line, from step 3 to step 9.
    touches(6);
    EXPECT_EQ(b().script_step, 9);
    EXPECT_EQ(message(), "やってみなさい。");
    // This touch swaps the teacher's line for the prompt; the move to step 10 comes with the
    // attack press below.
    touch();
    EXPECT_EQ(message(), "キャラクターを選択！");
    press(bc2.waku_btn[1]);
    EXPECT_EQ(message(), "行動を選択！");
    EXPECT_TRUE(Game::shown(bc2.waku_select[1]));
    for (auto* btn : {bc2.at_btn[1], bc2.magic_btn[1], bc2.item_btn[1], bc2.df_btn[1]})
        EXPECT_TRUE(Game::shown(btn));

    // Only the attack button acts at step 9.
    g.clear_audio();
    press(bc2.magic_btn[1]);
    press(bc2.df_btn[1]);
    press(bc2.item_btn[1]);
    // A press that was accepted would have played a sound, so silence shows that all three were
    // ignored.
    EXPECT_TRUE(g.audio().empty());
    EXPECT_EQ(b().phase, 10);
    EXPECT_EQ(message(), "行動を選択！");
    press(bc2.at_btn[1]);
    EXPECT_TRUE(g.played("play_effect", "command1.mp3"));
    EXPECT_EQ(message(), "よし、そうだ。");
    EXPECT_EQ(b().phase, 20);
    EXPECT_EQ(b().script_step, 10);
    // The marker over the enemy shows that a target is wanted, and of the four commands just the
    // chosen one stays on screen.
    EXPECT_TRUE(Game::shown(bc2.sankaku[5]));
    EXPECT_TRUE(Game::shown(bc2.at_btn[1]));
    EXPECT_FALSE(Game::shown(bc2.magic_btn[1]));

    // The enemy is refused until the lines reach step 12; the panel stays refused there.
    press(bc2.enemy_btn[5]);
    EXPECT_EQ(b().phase, 20);
    touches(2);
    EXPECT_EQ(message(), "やってみなさい。");
    EXPECT_EQ(b().script_step, 12);
    press(bc2.waku_btn[1]);
    EXPECT_EQ(b().phase, 20);
    touch();
    EXPECT_EQ(message(), "攻撃対象を選択！");

    // First turn: attack, then the enemy's attack for 0.
    press(bc2.enemy_btn[5]);
    EXPECT_EQ(b().phase, 100);
    EXPECT_EQ(bc2.koudou_label[1]->text(), "攻撃→パルピー");
    std::vector<std::string> seen = run_turn();
    EXPECT_TRUE(contains(seen, "シドの攻撃\nパルピーに1ダメージを与えた")) << ::testing::PrintToString(seen);
    EXPECT_TRUE(contains(seen, "パルピーの攻撃\nシドは0ダメージを受けた")) << ::testing::PrintToString(seen);
    EXPECT_TRUE(g.played("play_effect", "efse91.mp3"));
    // The enemy starts with 18 HP and loses the 1 point of damage.
    EXPECT_EQ(b().e_hp[5], 17);
    EXPECT_EQ(b().now_hp[1], 30);
    // The end of the turn moves the lesson from step 12 to 13. The command is cleared and the
    // teacher speaks before the menu returns.
    EXPECT_EQ(b().script_step, 13);
    EXPECT_EQ(message(), "よし、いいだろう。");
    EXPECT_FALSE(Game::shown(bc2.com_menu));
    EXPECT_TRUE(Game::shown(bc2.mes_window));
    EXPECT_TRUE(Game::shown(bc2.enemy_btn[5]));
    EXPECT_EQ(b().ktype[1], 0);

    // Second turn: defend. Fight no longer says "Good".
    touches(4);
    EXPECT_EQ(b().script_step, 17);
    touch();
    ASSERT_TRUE(tap("com_tt.png"));
    EXPECT_EQ(message(), "キャラクターを選択！");
    // A touch while a member has to be chosen changes nothing; it neither skips the choice nor
    // brings another line.
    touch();
    EXPECT_EQ(message(), "キャラクターを選択！");
    press(bc2.waku_btn[1]);
    // Step 17 accepts Defend and refuses the attack that step 9 asked for, so the phase stays at
    // 10.
    press(bc2.at_btn[1]);
    EXPECT_EQ(b().phase, 10);
    press(bc2.df_btn[1]);
    // Defending needs no target, so the phase goes from 10 straight to 100.
    EXPECT_EQ(b().phase, 100);
    seen = run_turn();
    EXPECT_TRUE(contains(seen, "シドは身を守っている！"));
    EXPECT_TRUE(contains(seen, "パルピーの攻撃"));
    EXPECT_EQ(b().script_step, 18);
    EXPECT_EQ(message(), "よし、いいぞ。  \nその調子だ。");

    // Third turn: the healing item.
    touches(6);
    EXPECT_EQ(b().script_step, 24);
    touch();
    ASSERT_TRUE(tap("com_tt.png"));
    press(bc2.waku_btn[1]);
    press(bc2.item_btn[1]);
    EXPECT_EQ(b().phase, 40);
    EXPECT_TRUE(Game::shown(bc2.dougu_back));
    // The rows follow the item keys 102, 202, 1 and 1, so the two equal items take two rows and
    // are not merged into one with a count.
    const char* names[] = {"ひのきのぼう", "ぬののふく", "きずぐすり", "きずぐすり"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_TRUE(Game::shown(bc2.list_btn[r])) << r;
        EXPECT_EQ(bc2.list_text[r]->text(), names[r]) << r;
    }
    // Four items leave the fifth row hidden, and there is no further page to offer.
    EXPECT_FALSE(Game::shown(bc2.list_btn[4]));
    EXPECT_FALSE(Game::shown(bc2.next_btn));

    // The first press on a row selects it and shows its description; a second press on the same
    // row uses it.
    press(bc2.list_btn[0]);
    EXPECT_EQ(bc2.dougu_mes->text(), "木の棒");
    EXPECT_EQ(bc2.list_btn[0]->picture(), "item_btn_pushed.png");
    // The second press on a weapon gives a refusal and leaves the list open for another choice.
    press(bc2.list_btn[0]);
    EXPECT_EQ(bc2.dougu_mes->text(), "使えません");
    EXPECT_EQ(b().phase, 40);
    EXPECT_TRUE(Game::shown(bc2.dougu_back));

    press(bc2.list_btn[2]);
    EXPECT_EQ(bc2.dougu_mes->text(), "HPを回復する");
    // Choosing another row releases the one chosen before, so one row at a time looks pressed.
    EXPECT_EQ(bc2.list_btn[0]->picture(), "item_btn.png");
    press(bc2.list_btn[2]);
    EXPECT_EQ(message(), "対象のキャラクターを選択！");
    EXPECT_EQ(b().phase, 42);
    EXPECT_FALSE(Game::shown(bc2.dougu_back));
    EXPECT_FALSE(Game::shown(bc2.list_btn[2]));
    EXPECT_TRUE(Game::shown(bc2.sankaku[1]));

    // The opener has to be in place before this turn runs, because the end of the turn asks for
    // the castle and the transition is checked below.
    install_scene_opener();
    press(bc2.waku_btn[1]);
    EXPECT_EQ(b().phase, 100);
    EXPECT_EQ(bc2.koudou_label[1]->text(), "きずぐすり→シド");
    seen = run_turn();
    EXPECT_TRUE(contains(seen, "シドはきずぐすりを使った"));
    EXPECT_TRUE(contains(seen, "パルピーの攻撃"));
    // The heal is 45 with its spread of 3 either way, and the enemy's hit takes 0, so the 30 HP
    // end between 72 and 78.
    EXPECT_GE(b().now_hp[1], 30 + 42);
    EXPECT_LE(b().now_hp[1], 30 + 48);
    EXPECT_EQ(bc2.hp_label[1]->text(), "HP " + std::to_string(b().now_hp[1]) + "/200");

    // The end: keys handed over, the castle opened through a 3-second fade, touches ignored.
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map2_1", 9, 3.0f}));
    EXPECT_EQ(g.store().get_int("start_pos"), 9);
    EXPECT_EQ(g.store().get_int("eventstop"), 0);
    EXPECT_TRUE(b().anime_flg);
    EXPECT_TRUE(g.in_transition());
    g.finish_transition();
    EXPECT_TRUE(g.find_text_containing("Map2_1"));
    EXPECT_EQ(bc2.layer, nullptr);
    // Nothing of the fight is written back.
    EXPECT_EQ(g.store().get_int("now_hp1"), 30);
}

// Even the smallest heal, 42, would lift 70 HP to 112, so the cap of 80 is reached whatever is
// drawn.
TEST_F(Battle2Test, HealIsHeldAtTheMaximum) {
    party(0, 20, 20, /*now_hp=*/70, /*max_hp=*/80);
    open();
    Battle2& s = b();
    // Straight to the item step with the item command chosen.
    s.script_step = 24;
    s.phase = 10;
    press(bc2.waku_btn[1]);
    press(bc2.item_btn[1]);
    press(bc2.list_btn[3]);
    press(bc2.list_btn[3]);
    press(bc2.waku_btn[1]);
    ASSERT_EQ(s.phase, 100);
    run_turn();
    EXPECT_EQ(s.now_hp[1], 80);
    EXPECT_EQ(bc2.hp_label[1]->text(), "HP 80/80");
    EXPECT_FLOAT_EQ(bc2.hp_bar[1]->percentage(), 100.0f);
}

TEST_F(Battle2Test, EnemyAtZeroStillActsLaterInTheTurn) {
    // Attack 27 against defence 9 is 18, which the spread leaves as it is: the enemy's 18 HP
    // are gone. Equal speeds: the member acts first.
    party(0, /*at=*/27, /*sp=*/9);
    open();
    Battle2& s = b();
    s.script_step = 9;
    s.phase = 10;
    press(bc2.waku_btn[1]);
    press(bc2.at_btn[1]);
    // The enemy refuses presses before step 12, and the attack command has just moved the step to
    // 10.
    s.script_step = 12;
    press(bc2.enemy_btn[5]);
    ASSERT_EQ(s.phase, 100);
    EXPECT_EQ(s.junban[0], 1);
    EXPECT_EQ(s.junban[1], 5);
    std::vector<std::string> seen = run_turn();
    EXPECT_TRUE(contains(seen, "パルピーに18ダメージを与えた"));
    EXPECT_TRUE(contains(seen, "パルピーの攻撃")) << ::testing::PrintToString(seen);
    // The HP stop at 0, but reaching 0 does not end this fight; the lesson's steps decide when it
    // is over.
    EXPECT_EQ(s.e_hp[5], 0);
    // Not removed: the picture stays.
    EXPECT_TRUE(Game::shown(bc2.enemy_btn[5]));
}

TEST_F(Battle2Test, MagicAndBackButtonsNeverAct) {
    party(0);
    open();
    Battle2& s = b();
    // These are the steps at which the three turns wait for a command: attack, defend and item.
    for (int step : {9, 17, 24}) {
        s.script_step = step;
        s.phase = 10;
        press(bc2.waku_btn[1]);
        g.clear_audio();
        // The handlers are called directly, so the refusal is tested in the handler itself and
        // does not depend on whether a button can be reached.
        s.PushComa2(bc2.magic_btn[1]);
        s.PushReturn(bc2.modoru_btn);
        EXPECT_EQ(s.phase, 10) << step;
        EXPECT_TRUE(g.audio().empty()) << step;
        EXPECT_EQ(message(), "行動を選択！") << step;
    }
}

// Names and texts test the language differently: any value here but 0 gives English texts, while
// English names need exactly 1. The value 2 is in the table to keep the two apart.
TEST_F(Battle2Test, EnemyNamesByLanguage) {
    struct Case {
        int english;
        int story;
        const char* first;
        const char* line;  // a tutorial or fight text in that language
    } cases[] = {
        {0, 0, "パルピー", "モンスターがあらわれた！"},
        {1, 0, "Palpy", "Monsters are appeared!!"},
        {2, 0, "パルピー", "Monsters are appeared!!"},  // texts in English, the name only at exactly 1
        {1, 8, "DranaxellaA", "Monsters are appeared!!"},
        {2, 8, "ブルネイズA", "Monsters are appeared!!"},
    };
    for (const Case& c : cases) {
        party(c.story);
        g.store().set_int("english", c.english);
        open();
        EXPECT_EQ(b().name[5], c.first) << c.english << " " << c.story;
        EXPECT_EQ(message(), c.line) << c.english << " " << c.story;
    }
}

TEST_F(Battle2Test, PanelsOfAPartyOfThree) {
    party(0);
    // The count and the member keys have to agree: three members need member2 and member3 filled
    // as well.
    g.store().set_int("member", 3);
    g.store().set_int("member2", 2);
    g.store().set_int("member3", 3);
    open();
    ASSERT_TRUE(bc2.waku_menu[3]);
    EXPECT_EQ(bc2.waku_menu[2]->position(), engine::Vec2(480, 450));
    EXPECT_EQ(bc2.waku_menu[3]->position(), engine::Vec2(160, 230));
    EXPECT_EQ(bc2.name_label[2]->position(), engine::Vec2(470, 480));
    EXPECT_EQ(bc2.pc_img[3]->picture(), "bc_img3.png");
    EXPECT_EQ(bc2.waku_menu[4], nullptr);
}

TEST_F(Battle2Test, OpeningAgainResetsTheRecord) {
    party(0);
    open();
    // The old label's address is kept just to be compared; it must not be used after the second
    // open().
    engine::Label* first = bc2.mes_label;
    b().script_step = 12;
    open();
    g.advance(2);
    EXPECT_NE(bc2.mes_label, first);
    EXPECT_EQ(b().script_step, 0);
    EXPECT_TRUE(Game::shown(bc2.mes_label));
}

}  // namespace
}  // namespace ril::test

namespace ril::test {
namespace {

// The scene has to be registered and the opener installed before open_scene can reach it. An empty
// scene runs first so that there is something to fade from, and the layer is read after the
// transition has finished.
TEST_F(Battle2Test, OpensThroughTheRegistry) {
    party(0);
    register_battle2_scene();
    install_scene_opener();
    g.run(engine::Scene::create(), true);
    ASSERT_TRUE(open_scene("Battle2", 0, 3.0f));
    g.finish_transition();
    ASSERT_TRUE(bc2.layer);
    EXPECT_EQ(g.scene(), bc2.scene);
    EXPECT_EQ(message(), "モンスターがあらわれた！");
}

}  // namespace
}  // namespace ril::test
