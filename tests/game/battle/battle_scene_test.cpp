// The battle screen: panels, message placement, the speed button, the critical hold and a
// battle fought by taps from the opening message back to the map.
#include <gtest/gtest.h>

#include <limits>

#include "engine/random.hpp"
#include "game/battle/Battle.hpp"
#include "game/core/Common_data.hpp"
#include "game/core/Keys.hpp"
#include "game/core/registry/SceneOpener.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "harness/harness.hpp"

namespace ril {
namespace {

// Serves as the map scene the battle hands over to. Its int argument is ignored, and the label
// text is what a test looks up to tell that this scene is on screen.
engine::Scene* field1_stub(int) {
    engine::Scene* s = engine::Scene::create();
    s->add_child(engine::Label::create("field1 stub", "Verdana-Bold", 20));
    return s;
}

// gtest builds a new fixture for each test, so g starts afresh, while the key store, the scene
// request list, the scene opener and bc live outside the fixture. SetUp and TearDown therefore put
// the store, the requests and the opener into a known state.
class BattleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The new-game data goes in first, so the keys written after it, here or in a test, are
        // the ones the battle reads.
        Common_data::newgame_dataset();
        set_int("lastmap", 400);
        set_int("battle_flg", 1);
        flush();
        // Two tests wait until the list holds two requests, so it has to start empty.
        clear_scene_requests();
    }
    // Takes off an opener that a test installed, so the next test does not inherit it.
    void TearDown() override { set_scene_opener(nullptr); }
    // Slots count from 1: {1, 2} writes 1 to slot 1, 2 to slot 2, and 2 to "member". Slots past
    // the count keep their old ids.
    void party(std::initializer_list<int> ids) {
        int s = 0;
        for (int id : ids) set_int(keys::member(++s), id);
        set_int("member", s);
    }
    // Runs the scene directly, with no need of an installed opener. Party, hit points and speed
    // must be in the store before this call.
    void open() {
        g.run(Battle::createScene());
        g.advance();
    }
    // A spot that only the battle layer itself covers.
    void tap_background() { g.tap(600, 1120); }

    harness::Game g;
};

TEST_F(BattleSceneTest, PartyOfTwoGetsTwoPanelsWithKnockedOutMarkAndEmptyBars) {
    party({1, 2});
    set_int("now_hp2", 0);
    // With both values at 0 a plain ratio would be 0/0; the bar is expected to read 0 percent.
    set_int("max_mp2", 0), set_int("now_mp2", 0);
    open();
    EXPECT_EQ(g.find_all_pictures("bc_waku.png").size(), 2u);
    // The panel arrays are indexed by slot, so index 3 is the first one beyond a party of two.
    EXPECT_EQ(bc.waku_menu[3], nullptr);
    EXPECT_TRUE(harness::Game::shown(bc.ef_img[2]));
    EXPECT_EQ(bc.ef_img[2]->picture(), "ef303_1.png");
    EXPECT_FALSE(harness::Game::shown(bc.ef_img[1]));
    EXPECT_EQ(bc.hp_label[2]->text(), "HP 0/" + std::to_string(get_int("max_hp2")));
    EXPECT_EQ(bc.hp_bar[2]->percentage(), 0.0f);
    EXPECT_EQ(bc.mp_bar[2]->percentage(), 0.0f);
    EXPECT_EQ(bc.hp_bar[1]->percentage(), 100.0f);
    EXPECT_EQ(bc.name_label[1]->text(), get_string("pcname1"));
    EXPECT_FALSE(harness::Game::shown(bc.list_menu[0]));
    EXPECT_FALSE(harness::Game::shown(bc.modoru_menu));
    EXPECT_TRUE(harness::Game::shown(bc.speed_menu));
}

TEST_F(BattleSceneTest, BarWithAMaximumOfZeroStaysEmpty) {
    // The current value is above 0 on purpose: the bar has to be empty because of the maximum
    // alone.
    set_int("max_hp1", 0), set_int("now_hp1", 5);
    open();
    EXPECT_EQ(bc.hp_bar[1]->percentage(), 0.0f);
}

TEST_F(BattleSceneTest, MessageIsPlacedByItsLineCount) {
    // Each line beyond the first lowers the message by 38, from 682 to 682 - 3 * 38 = 568 at four
    // lines; a fifth line lowers it no further.
    const std::pair<const char*, int> cases[] = {
        {"one", 682}, {"one\ntwo", 644}, {"a\nb\nc", 606}, {"a\nb\nc\nd", 568}, {"a\nb\nc\nd\ne", 568}};
    for (auto [text, y] : cases) EXPECT_EQ(battle::mes_pos_y(text), y) << text;
    open();
    EXPECT_EQ(bc.mes_label->text(), "敵があらわれた！");
    EXPECT_EQ(bc.mes_label->position(), (engine::Vec2{40, 682}));
    // Three lines give 682 - 2 * 38 = 606 once Set_Mes_Pos has run.
    bc.layer->engine().b.mes = "a\nb\nc";
    bc.layer->Set_Mes_Pos();
    EXPECT_EQ(bc.mes_label->position().y, 606.0f);
}

TEST_F(BattleSceneTest, SpeedButtonTogglesTheStoredSpeed) {
    open();
    ASSERT_TRUE(g.tap_picture("battle_speed3.png"));
    g.advance();
    EXPECT_EQ(get_int("battle_speed"), 1);
    EXPECT_FLOAT_EQ(get_float("at_wait"), 0.3f);
    EXPECT_NE(g.find_picture("battle_speed3_pushed.png"), nullptr);
    // The button is found by its new picture, so this tap also depends on the first one having
    // swapped it.
    ASSERT_TRUE(g.tap_picture("battle_speed3_pushed.png"));
    g.advance();
    EXPECT_EQ(get_int("battle_speed"), 0);
    EXPECT_FLOAT_EQ(get_float("at_wait"), 0.8f);
}

// At the fast speed the tick runs every 0.01 s from the start: a critical picture stands for 19
// ticks before the attack's frames begin.
TEST_F(BattleSceneTest, CriticalPictureHoldsNineteenTicksAtTheFastSpeed) {
    // Stores the same pair of values that a tap on the speed button leaves behind.
    set_int("battle_speed", 1), set_float("at_wait", 0.3f);
    flush();
    // Fixed draws make the attack a critical one on every run. They are in place before the scene
    // opens, so draws made while opening come from the script too.
    engine::set_random_source(std::make_unique<engine::ScriptedRandom>(std::deque<std::uint32_t>{0, 1, 0, 0}));
    open();
    EXPECT_NE(g.find_picture("battle_speed3_pushed.png"), nullptr);
    tap_background();
    g.advance();
    ASSERT_TRUE(g.tap_picture("com_tt.png"));
    g.advance();
    ASSERT_TRUE(g.tap_picture("bc_waku.png"));
    g.advance();
    ASSERT_TRUE(g.tap_picture("c_at.png"));
    g.advance();
    ASSERT_TRUE(g.tap_picture(bc.enemy_btn[5]->picture()));
    g.advance();
    // The guard ends the wait after 200 frames. If the picture never shows, held stays 0 and the
    // count below fails instead of the test hanging.
    int held = 0, guard = 200;
    while (!harness::Game::shown(bc.critical_img) && guard-- > 0) g.advance();
    // The picture name is compared as well, so counting stops when the image changes, not just
    // when it is hidden.
    while (harness::Game::shown(bc.critical_img) && bc.critical_img->picture() == "critical1.png") {
        ++held;
        g.advance();
    }
    EXPECT_EQ(held, 11);  // 19 ticks of 0.01 s, five every three frames
    g.advance();  // two ticks: the attack's first picture, then its second
    EXPECT_TRUE(harness::Game::shown(bc.ef_img[5]));
    EXPECT_EQ(bc.ef_img[5]->picture(), "ef91_2.png");
}

TEST_F(BattleSceneTest, BattleFoughtByTapsReturnsToTheWorldMap) {
    install_scene_opener();
    register_battle_scene();
    register_scene("Field1", &field1_stub);
    // This is the first scene request; the return to the map is the second, which the loop below
    // waits for.
    open_scene("Battle", 0, 3.0f);
    g.finish_transition();
    ASSERT_NE(bc.layer, nullptr);
    EXPECT_EQ(g.music(), "bgm_d2.mp3");
    tap_background();
    g.advance();
    ASSERT_TRUE(g.tap_picture("com_auto.png"));
    // At most 120 steps of 0.5 s, one minute of game time, with a tap after each step to move past
    // messages that wait for one.
    for (int i = 0; i < 120 && scene_requests().size() < 2; ++i) {
        g.advance_seconds(0.5);
        tap_background();
    }
    EXPECT_TRUE(g.played("play_effect", "battle_end.mp3"));
    g.finish_transition();
    EXPECT_EQ(scene_requests().back(), (SceneRequest{"Field1", 0, 1.0f}));
    EXPECT_NE(g.find_text("field1 stub"), nullptr);
    // The shared bc must not keep pointing at the layer of a scene that has gone.
    EXPECT_EQ(bc.layer, nullptr);
    EXPECT_EQ(get_int("gold"), 15);
}

TEST_F(BattleSceneTest, DamagedTimingsStillFightTheBattleToItsEnd) {
    // The battle's waits read the timing settings; none of these may leave a window up for ever.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // NaN fails every ordered comparison, so a check such as "less than zero" does not catch it,
    // and 1e30 is finite yet would never run out as a wait.
    for (float wait : {nan, inf, -inf, -1.0f, 0.0f, 1e30f}) {
        // gtest calls SetUp once per test, so each further round resets the store by hand. This
        // comes before the timings are written, or the new-game data could replace them.
        SetUp();
        set_scene_opener(nullptr);
        clear_scene_requests();
        for (const char* k : {"at_wait", "pcmove", "amove", "kaiwa", "npcmove"}) set_float(k, wait);
        install_scene_opener();
        register_battle_scene();
        register_scene("Field1", &field1_stub);
        open_scene("Battle", 0, 3.0f);
        g.finish_transition();
        ASSERT_NE(bc.layer, nullptr) << wait;
        tap_background();
        g.advance();
        ASSERT_TRUE(g.tap_picture("com_auto.png")) << wait;
        for (int i = 0; i < 120 && scene_requests().size() < 2; ++i) {
            g.advance_seconds(0.5);
            tap_background();
        }
        // A battle that hangs leaves the loop with one request and stops the test here, naming the
        // wait that caused it.
        ASSERT_EQ(scene_requests().size(), 2u) << wait;
        EXPECT_EQ(scene_requests().back(), (SceneRequest{"Field1", 0, 1.0f})) << wait;
        g.finish_transition();
    }
}

}  // namespace
}  // namespace ril
