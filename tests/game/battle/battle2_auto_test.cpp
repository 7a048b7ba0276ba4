// The auto-played fight: its timeline, the spell, the defeats, the way out, and no input.
#include "Battle2Fixture.hpp"

namespace ril::test {
namespace {

using harness::Game;

// Steps the scene one frame at a time and checks it at set times after the opening, while presses
// keep landing on the screen. A test stores the director's time in opened_at before it calls
// open(); until() then moves on and now() measures from that moment. The checks stand in pairs
// just before and just after a change, such as 2.8 and 3.3 seconds, so a step that comes early or
// late fails.
class Battle2AutoTest : public Battle2Test {
protected:
    // Lets time pass to `t` seconds after the opening, pressing everything a player could reach
    // every quarter of a second on the way.
    void until(double t) {
        // The small margin absorbs rounding in the summed frame times; without it a clock a hair
        // short of `t` would cost one frame more.
        while (now() < t - 1e-6) {
            // frame_ keeps counting from one until() to the next, so the rhythm of presses does
            // not restart at each checkpoint.
            if (++frame_ % 15 == 0) {
                g.tap(620, 20);
                for (const char* p : {"com_tt.png", "com_nige.png", "com_auto.png", "c_at.png", "c_magic.png",
                                      "c_item.png", "c_df.png", "enemy55.png", "bc_waku.png"})
                    g.tap_picture(p);
            }
            g.advance(1);
        }
    }
    double now() const { return engine::director().time() - opened_at; }
    int frame_ = 0;
    double opened_at = 0;
};

TEST_F(Battle2AutoTest, TimelineHoldsWhateverIsTouched) {
    party(8);
    g.store().set_int("english", 0);
    opened_at = engine::director().time();
    open();
    Battle2& s = b();
    EXPECT_TRUE(g.find_picture("area2.jpg"));
    EXPECT_TRUE(g.find_picture("area19.png"));
    for (int e = 5; e <= 7; ++e) EXPECT_EQ(bc2.enemy_btn[e]->picture(), "enemy55.png");
    // Slot order is not screen order: slot 5 stands in the middle, 6 on the left and 7 on the
    // right.
    EXPECT_FLOAT_EQ(Game::centre(bc2.enemy_btn[5]).x, 310);
    EXPECT_FLOAT_EQ(Game::centre(bc2.enemy_btn[6]).x, 110);
    EXPECT_FLOAT_EQ(Game::centre(bc2.enemy_btn[7]).x, 510);
    EXPECT_EQ(s.name[6], "ブルネイズB");

    until(2.8);
    EXPECT_EQ(s.script_step, 0);
    EXPECT_FALSE(Game::shown(bc2.com_menu));
    until(3.3);
    EXPECT_EQ(s.script_step, 1);
    EXPECT_TRUE(Game::shown(bc2.com_menu));
    EXPECT_FALSE(Game::shown(bc2.mes_window));

    until(5.8);
    EXPECT_FALSE(Game::shown(bc2.at_btn[1]));
    until(6.3);
    for (auto* btn : {bc2.at_btn[1], bc2.magic_btn[1], bc2.item_btn[1], bc2.df_btn[1]})
        EXPECT_TRUE(Game::shown(btn));
    EXPECT_FALSE(Game::shown(bc2.com_menu));
    EXPECT_TRUE(Game::shown(bc2.mes_window));

    until(9.3);
    EXPECT_TRUE(Game::shown(bc2.magic_btn[1]));
    for (auto* btn : {bc2.at_btn[1], bc2.item_btn[1], bc2.df_btn[1]}) EXPECT_FALSE(Game::shown(btn));

    until(11.8);
    EXPECT_EQ(message(), "");
    until(12.3);
    EXPECT_EQ(message(), "シドはグランドノヴァを唱えた");
    // The bounds are those of the spread of 275, a tenth less one either way: 275 - 26 and 275 +
    // 26. One result serves all three enemies.
    const int d = s.damage[5];
    EXPECT_GE(d, 249);
    EXPECT_LE(d, 301);
    EXPECT_EQ(s.damage[6], d);
    EXPECT_EQ(s.damage[7], d);
    EXPECT_EQ(bc2.damage_label[7]->text(), std::to_string(d));
    // The number is already written into its label here but stays hidden until the effect has
    // ended.
    EXPECT_FALSE(Game::shown(bc2.damage_label[7]));

    g.clear_audio();
    until(15.2);
    EXPECT_EQ(s.ef_no, 45);
    EXPECT_TRUE(g.played("play_effect", "efse45.mp3"));
    EXPECT_TRUE(Game::shown(bc2.critical_img));
    EXPECT_EQ(bc2.critical_img->picture().rfind("ef45_", 0), 0u);
    until(15.9);
    EXPECT_EQ(s.ef_no, 0);
    EXPECT_FALSE(Game::shown(bc2.critical_img));
    for (int e = 5; e <= 7; ++e) EXPECT_TRUE(Game::shown(bc2.damage_label[e])) << e;
    until(17.5);
    for (int e = 5; e <= 7; ++e) {
        EXPECT_FALSE(Game::shown(bc2.damage_label[e])) << e;
        EXPECT_FLOAT_EQ(bc2.damage_label[e]->position().y, 980) << e;
        EXPECT_TRUE(Game::shown(bc2.enemy_btn[e])) << e;
    }
    // The damage shown was at least 249, yet the 145 HP are untouched: they drop together with the
    // defeat message, and to 0 instead of below it.
    EXPECT_EQ(s.e_hp[5], 145);

    until(18.3);
    EXPECT_EQ(message(), "ブルネイズAを倒した！\nブルネイズBを倒した！\nブルネイズCを倒した！");
    EXPECT_FLOAT_EQ(bc2.mes_label->position().y, 606);
    for (int e = 5; e <= 7; ++e) EXPECT_EQ(s.e_hp[e], 0);
    until(19.5);
    for (int e = 5; e <= 7; ++e) EXPECT_EQ(bc2.enemy_btn[e]->opacity(), 0) << e;

    until(20.8);
    EXPECT_TRUE(scene_requests().empty());
    EXPECT_EQ(s.phase, 0);
    // A command left by one of the presses would show here as a value other than 0.
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(s.ktype[k], 0);
    until(21.3);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map9_1", 6, 3.0f}));
    EXPECT_EQ(g.store().get_int("start_pos"), 6);
    EXPECT_EQ(g.store().get_int("map9flg2"), 3);
    // Almost five more seconds of presses must not ask for the scene a second time.
    until(26);
    EXPECT_EQ(scene_requests().size(), 1u);
    // The party's values stay as read.
    EXPECT_EQ(s.now_hp[1], 30);
    EXPECT_EQ(bc2.hp_label[1]->text(), "HP 30/200");
}

TEST_F(Battle2AutoTest, EnglishDefeatLines) {
    party(8);
    g.store().set_int("english", 1);
    opened_at = engine::director().time();
    open();
    until(18.3);
    EXPECT_EQ(message(), "defeated DranaxellaA!\ndefeated DranaxellaB!\ndefeated DranaxellaC!");
}

}  // namespace
}  // namespace ril::test
