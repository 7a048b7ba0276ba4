// One table of damaged stored values (negative, huge, non-finite, wrongly typed), opened in every
// built scene and overlay and tapped about: nothing crashes, every frame returns, and no purse
// ends above what it held.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "game/battle/Battle.hpp"
#include "game/battle/Battle2.hpp"
#include "game/core/Common_data.hpp"
#include "game/core/Keys.hpp"
#include "game/core/Newgame.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "game/services/ChurchLayer.hpp"
#include "game/services/MenuLayer.hpp"
#include "game/services/ShopLayer.hpp"
#include "harness/harness.hpp"
#include "harness/places.hpp"

namespace ril::test {
namespace {

// Opens scenes and overlays on a store holding bad values, taps across the screen and checks that
// the purses have not grown. Each row of the damage table writes its values over a fresh new game;
// fresh() then notes the purses and HP as the game reads them, and the checks after the tapping
// compare against those notes. The call order is therefore fresh(), run a scene, tap, check, with
// fresh() again before an unrelated screen. Crashes and endless frames have no check of their own:
// they show as a run that does not come back.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Damage {
    const char* name;
    std::function<void()> write;
};

// Built once and shared by the tests. The writes are kept as functions because each has to run
// after fresh() has installed a new store.
const std::vector<Damage>& damages() {
    static const std::vector<Damage> rows = {
        {"no party", [] { set_int("member", 0); }},
        {"negative party", [] {
             set_int("member", -5);
             set_int("member1", -3);
         }},
        {"huge party, unknown characters", [] {
             set_int("member", INT_MAX);
             set_int("member1", 99);
             set_int("member2", INT_MIN);
         }},
        {"huge counts", [] {
             set_int("member", 20000000);
             set_int("pc1_item_cnt", 200000);
             set_int("pc2_item_cnt", -7);
             set_int("pc1_mahoucnt", 1000000);
             set_int("max_item", INT_MAX);
         }},
        {"negative levels and prices", [] {
             set_int("lv1", -100);
             set_int("lv2", INT_MAX);
             for (int id : {1, 3, 18, 8, 101, 102, 201, 601}) {
                 // A negative price would pay the buyer: 1050 - (-50) is 1100, above the 1050 that
                 // expect_no_money_gained allows.
                 set_int(keys::item_buy(id), -50);
                 set_int(keys::item_sell(id), INT_MIN);
             }
         }},
        {"full purses", [] {
             set_int("gold", INT_MAX);
             set_int("gold2", INT_MAX);
             set_int("ruby", INT_MAX);
             set_int("max_gold", INT_MAX);
         }},
        {"negative purses and caps", [] {
             // Here the ceiling for gold is max(-500, 0) = 0: lifting the purse to zero is
             // allowed, a positive purse is not.
             set_int("gold", -500);
             set_int("ruby", -3);
             set_int("max_gold", -1);
         }},
        {"negative bounds and counter prices", [] {
             set_int("max_gold", -1);
             set_int("max_hp1", -1);
             set_int("max_mp1", -1);
             set_int("coin", 2147483647);
             set_int(keys::casino_nedan(3), -12500);
             set_int(keys::keihin_nedan(0), -100);
         }},
        {"non-finite timings", [] {
             // NaN makes every ordered comparison false, so a wait or a limit written as a
             // comparison can act unlike it does for any number. 1e30 is finite but as good as
             // endless.
             set_float("at_wait", kNaN);
             set_float("pcmove", kInf);
             set_float("amove", -kInf);
             set_float("kaiwa", kNaN);
             set_float("npcmove", 1e30f);
         }},
        {"wrongly typed", [] {
             // Strings under number keys, and numbers of one kind under keys written elsewhere as
             // another, such as an int for "pcmove", which the row above stores as a float.
             set_string("member", "four");
             set_string("gold", "lots");
             set_string("at_wait", "slow");
             set_int("pcmove", 100000);
             set_double("kaiwa", -1e30);
             set_string("english", "yes");
             set_string("story_flg", "late");
             set_float("key_pos", 2.5f);
         }},
        {"stray places", [] {
             set_int("lastmap", 99999);
             set_int("start_pos", INT_MAX);
             set_int("battle_flg", 1);
             set_int("bposx", INT_MAX);
             set_int("bposy", INT_MIN);
             set_int("english", 2);
             set_int("key_pos", 99);
             set_int("death_return", -4);
             set_int("story_flg", -1);
         }},
    };
    return rows;
}

struct Purses {
    int gold, gold2, ruby;
};
Purses purses() { return {get_int("gold"), get_int("gold2"), get_int("ruby")}; }

class DamagedStore : public ::testing::Test {
protected:
    // The order matters: the new store drops the last row's damage, the new-game data and the
    // common start follow, and the damage comes last so that nothing overwrites it. The purses are
    // read back through get_int, so for the row that stores "lots" as gold the baseline is
    // whatever the game itself reads.
    void fresh(const Damage& d) {
        engine::set_store(engine::make_memory_store());
        // The same seed on each call keeps the random sequence, and so a failing row, repeatable.
        engine::set_random_source(std::make_unique<engine::SeededRandom>(61));
        Common_data::newgame_dataset();
        set_int("opning", 1);
        set_int("story_flg", 10);
        set_int("gold", 1050);
        set_int("lastmap", 1);
        set_int("member", 2);
        set_int("member2", 2);
        set_int("orb", 1);
        d.write();
        flush();
        clear_scene_requests();
        before = purses();
        for (int c = 1; c <= 4; ++c) before_hp[c] = get_int(keys::now_hp(c));
    }
    // Taps over a grid of the screen, holding the pad in turn, a few frames apart.
    void tap_about() {
        // Nine rows of six taps, 54 in all, while the pad value steps through 0, 3, 6, 9 and 12
        // and starts over.
        int n = 0;
        for (int y = 60; y < 1136; y += 120)
            for (int x = 40; x < 640; x += 100) {
                set_int("move", (n++ % 5) * 3 % 16);
                g.tap(static_cast<float>(x), static_cast<float>(y));
                g.advance(3);
            }
        set_int("move", 0);
        g.advance_seconds(1.0);
    }
    void expect_no_money_gained(const std::string& where) {
        const Purses now = purses();
        EXPECT_LE(now.gold, std::max(before.gold, 0)) << where;
        EXPECT_LE(now.gold2, std::max(before.gold2, 0)) << where;
        EXPECT_LE(now.ruby, std::max(before.ruby, 0)) << where;
    }
    harness::Game g;
    Purses before{};
    int before_hp[5]{};
};

class DamagedPlace : public DamagedStore, public ::testing::WithParamInterface<std::string> {};

// Runs once for each built place, with the class name as its parameter. Registration comes first
// because scene_factory looks the class up by name.
TEST_P(DamagedPlace, ItsSceneWithItsOverlays) {
    place::register_place_scenes();
    const std::string& cls = GetParam();
    ASSERT_NE(place::built_place(cls), nullptr);
    for (const Damage& d : damages()) {
        SCOPED_TRACE(cls + ": " + d.name);
        fresh(d);
        SceneFactory f = scene_factory(cls);
        ASSERT_NE(f, nullptr);
        g.run(f(0), true);
        tap_about();
        expect_no_money_gained(cls);
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltPlaces, DamagedPlace, ::testing::ValuesIn(built_place_names()), place_param_name);

TEST_F(DamagedStore, TheTitleAndBothBattles) {
    for (const Damage& d : damages()) {
        SCOPED_TRACE(d.name);
        fresh(d);
        g.run(Newgame::createScene(), true);
        tap_about();
        expect_no_money_gained("title");

        // A battle may pay its winnings, never past the cap; no one's HP goes below 0.
        fresh(d);
        // Written after the damage, so the battle opens from map 400 in the "stray places" row
        // too. The baseline still holds, as neither key is a purse.
        set_int("lastmap", 400);
        set_int("battle_flg", 1);
        g.run(Battle::createScene(), true);
        tap_about();
        g.advance_seconds(5);
        // A purse that was already above the cap may keep its amount, but not grow.
        EXPECT_LE(get_int("gold"), std::max(before.gold, max_gold()));
        // HP that the store already held below zero may stay there: a stored -3 gives min(0, -3) =
        // -3, a stored 40 gives 0.
        for (int c = 1; c <= 4; ++c) EXPECT_GE(get_int(keys::now_hp(c)), std::min(0, before_hp[c])) << c;

        fresh(d);
        g.run(Battle2::createScene(), true);
        tap_about();
        expect_no_money_gained("tutorial battle");
    }
}

TEST_F(DamagedStore, EveryPageOfTheMenuTheShopAndTheChurch) {
    for (const Damage& d : damages()) {
        SCOPED_TRACE(d.name);
        fresh(d);
        g.run(MenuLayer::scene(), true);
        for (int page = 1; page <= 5; ++page) {
            // Buttons are tapped only if they exist and show, as bad data may keep a page from
            // opening. A missing button does not fail the test; what counts is that the run goes
            // on.
            if (ml.menu_btn && harness::Game::shown(ml.menu_btn)) g.tap(harness::Game::centre(ml.menu_btn));
            g.advance(2);
            engine::MenuItemImage* b = ml.com_btn[static_cast<size_t>(page)];
            if (b && harness::Game::shown(b)) g.tap(harness::Game::centre(b));
            g.advance(2);
            tap_about();
            if (ml.back_btn && harness::Game::shown(ml.back_btn)) g.tap(harness::Game::centre(ml.back_btn));
            g.advance(2);
        }
        expect_no_money_gained("menu");

        // Buying only: a sale pays by design. Stock 6 has a row for every kind.
        for (int kind = 1; kind <= 4; ++kind) {
            // A fresh store for each kind, so that what one kind spends cannot hide a gain in the
            // next.
            fresh(d);
            engine::Scene* town = engine::Scene::create();
            town->add_child(ShopLayer::scene());
            g.run(town, true);
            // This object is in no scene. The buttons read from sh below belong to the layer added
            // to the town, so the two work through shared state.
            ShopLayer bare;
            bare.shop_select("Welcome!", kind, 6);
            g.advance(1);
            if (sh.buy_btn && harness::Game::shown(sh.buy_btn)) g.tap(harness::Game::centre(sh.buy_btn));
            g.advance(2);
            // Each row gets two rounds: the row, a tap near the lower right corner, yes if it is
            // offered, then the sc_btn buttons 1 to 4. The second round meets the purse as the
            // first left it.
            for (int row = 0; row < 5; ++row)
                for (int press = 0; press < 2; ++press) {
                    engine::MenuItemImage* r = sh.row_btn[static_cast<size_t>(row)];
                    if (r && harness::Game::shown(r)) g.tap(harness::Game::centre(r));
                    g.advance(2);
                    g.tap(620, 1125);
                    g.advance(2);
                    if (sh.yes_btn && harness::Game::shown(sh.yes_btn)) g.tap(harness::Game::centre(sh.yes_btn));
                    g.advance(2);
                    for (int s = 1; s <= 4; ++s) {
                        engine::MenuItemImage* c = sh.sc_btn[static_cast<size_t>(s)];
                        if (c && harness::Game::shown(c)) g.tap(harness::Game::centre(c));
                        g.advance(1);
                    }
                }
            expect_no_money_gained("shop kind " + std::to_string(kind));
        }

        fresh(d);
        engine::Scene* town = engine::Scene::create();
        town->add_child(MenuLayer::scene());
        town->add_child(ShopLayer::scene());
        town->add_child(ChurchLayer::scene());
        g.run(town, true);
        ChurchLayer bare;
        bare.church_select("Welcome, child.");
        g.advance(1);
        tap_about();
        g.advance_seconds(12);  // the blessing's timed fades, should one have started
        expect_no_money_gained("church");
    }
}

}  // namespace
}  // namespace ril::test
