// The party menu's frame on screen: slots built for the party, the closed-menu button, opening
// and closing, the HP/MP refresh other screens call, and the pause of the place under it.
#include "ScreenFixture.hpp"
#include "game/core/Common.hpp"
#include "game/core/Hooks.hpp"
#include "game/scenes/place/WorldMap.hpp"
#include "game/services/MenuLayer.hpp"
#include "game/scenes/place_fake_view.hpp"

namespace ril::test {
namespace {

class MenuFrame : public ScreenTest {
protected:
    // With press false the scene is up but the menu stays closed, for tests that look at that
    // state or change something before opening it.
    MenuLayer* open(bool press = true) {
        g.run(MenuLayer::scene());
        g.advance(1);
        if (press) tap(ml.menu_btn);
        return ml.layer;
    }
};

TEST_F(MenuFrame, SlotsAreBuiltForTheShownPartyOnly) {
    struct Case {
        std::vector<int> members;
        // Both values are needed to narrow the party: 37 with map24flg 1 shows one window, while
        // 37 with 0 shows all three.
        int story, map24;
        int shown;
    } cases[] = {
        {{1}, 0, 0, 1},
        {{1, 2, 3}, 37, 1, 1},  // the arena's tournament shows only slot 1
        {{1, 2, 3}, 37, 0, 3},
        {{1, 12, 13, 2}, 0, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members.size());
        party(c.members);
        set_int("story_flg", c.story);
        set_int("map24flg", c.map24);
        MenuLayer* m = open();
        ASSERT_NE(m, nullptr);
        // pc_end is one past the last built slot, as slots count from 1: four members give 5.
        EXPECT_EQ(m->pc_end, c.shown + 1);
        for (int s = 1; s <= 4; ++s) {
            // A slot that was not built is a null pointer, so its window may be looked at only
            // after this comparison.
            EXPECT_EQ(ml.win_back[static_cast<size_t>(s)] != nullptr, s <= c.shown) << s;
            if (s <= c.shown) {
                EXPECT_TRUE(shown(ml.win_menu[static_cast<size_t>(s)]));
            }
        }
        // Every page opens and returns for every built slot.
        for (int com = 1; com <= 4; ++com) {
            tap(ml.com_btn[static_cast<size_t>(com)]);
            for (int s = 1; s <= c.shown; ++s) tap(ml.win_btn[static_cast<size_t>(s)]);
            tap(ml.back_btn);
            EXPECT_EQ(m->cno, 0);
        }
    }
}

// The full-screen backgrounds wait undecoded while the menu is closed and are drawn once it opens.
TEST_F(MenuFrame, TheBackgroundsAreDecodedWhenTheMenuFirstShowsThem) {
    party({1});
    open(false);
    auto& cache = engine::TextureCache::instance();
    // Drawn once with the menu closed, because decoding waits for the drawing; without a frame the
    // cache would be empty anyway.
    g.draw();
    for (const char* back : {"shop_back2.png", "shop_back1.png", "mc_back1.png"}) EXPECT_FALSE(cache.is_cached(back)) << back;
    EXPECT_EQ(ml.back_img->texture(), nullptr);
    tap(ml.menu_btn);
    ASSERT_TRUE(shown(ml.back_img));
    g.draw();
    ASSERT_NE(ml.back_img->texture(), nullptr);
    EXPECT_EQ(ml.back_img->texture()->name(), "shop_back2.png");
    // The image is created before its texture is loaded, so it has to take over the size when the
    // texture arrives.
    EXPECT_EQ(ml.back_img->content_size().width, static_cast<float>(ml.back_img->texture()->width()));
    EXPECT_FALSE(cache.is_cached("shop_back1.png"));  // the coupon's question not asked yet
}

TEST_F(MenuFrame, GuestsListTheirSpellsAndKeepTheirGear) {
    party({12, 13});
    // The one stored spell comes after four others, so the list counts 5 and the name is in row 4.
    set_int("pc12_mahoucnt", 1);
    set_int("pc12_mahou1", 9);
    set_string("mahou9", "Recover");
    MenuLayer* m = open();
    tap(ml.com_btn[2]);
    EXPECT_EQ(m->spell_cnt, 5);
    EXPECT_EQ(text(ml.row_label[4]), "Recover");
    tap(ml.win_btn[2]);
    EXPECT_EQ(m->spell_cnt, 2);
    tap(ml.back_btn);
    tap(ml.com_btn[4]);
    tap(ml.soubi_btn[0]);
    EXPECT_EQ(m->cno, 60);  // guests keep their gear
}

TEST_F(MenuFrame, BackAtTheTopClosesTheMenuAndFreesTheScene) {
    party({1});
    // Both flags are already set before the menu opens, so closing has something to clear.
    set_int("eventstop", 1);
    set_int("animestop", 1);
    MenuLayer* m = open();
    EXPECT_EQ(get_int("menu"), 1);
    EXPECT_FALSE(shown(ml.menu_btn));
    EXPECT_TRUE(shown(ml.com_btn[1]));
    tap(ml.back_btn);
    // cno is 0 at the top level and also after closing; the key "menu" tells the two apart.
    EXPECT_EQ(m->cno, 0);
    EXPECT_EQ(get_int("menu"), 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_TRUE(shown(ml.menu_btn));
    EXPECT_FALSE(shown(ml.com_btn[1]));
}

TEST_F(MenuFrame, TheButtonShowsOnlyWhileThePadIsReleasedAndTheMenuClosed) {
    party({1});
    open(false);
    EXPECT_TRUE(shown(ml.menu_btn));
    set_int("move", 2);
    // The button follows the stored pad direction as time passes, not at the moment the key is
    // written.
    g.advance_seconds(0.15);
    EXPECT_FALSE(shown(ml.menu_btn));
    set_int("move", 0);
    g.advance_seconds(0.15);
    EXPECT_TRUE(shown(ml.menu_btn));
    tap(ml.menu_btn);
    // The pad is released here, so only the open menu can be keeping the button hidden.
    g.advance_seconds(0.15);
    EXPECT_FALSE(shown(ml.menu_btn));
    EXPECT_EQ(text(ml.title_label), Common().area_name());
}

TEST_F(MenuFrame, OpeningMarksKnockedOutMembersAgain) {
    party({1, 2});
    set_int("now_hp2", 0);
    open(false);
    // Refreshes the window while the menu is still closed; the fallen mark must be there once it
    // opens, and only for the member without HP.
    MenuLayer::Set_HPMP(2);
    tap(ml.menu_btn);
    EXPECT_TRUE(shown(ml.dead_img[2]));
    EXPECT_FALSE(shown(ml.dead_img[1]));
}

TEST_F(MenuFrame, HpMpRefreshActsOnlyOnTheLiveMenuAndItsBuiltSlots) {
    party({1});
    MenuLayer::Set_HPMP(1);  // no menu yet: nothing to touch
    open();
    set_int("now_hp1", 42);
    set_int("now_mp1", 7);
    // -1, 0 and 99 are no windows at all, while 2 and 4 are windows that a party of one does not
    // build. The label keeps its old 100 although 42 is stored.
    for (int slot : {-1, 0, 2, 4, 99}) MenuLayer::Set_HPMP(slot);
    EXPECT_EQ(text(ml.hp_label[1]), "HP 100");
    // Other screens refresh the menu through this hook, so it must be set before it is called.
    ASSERT_TRUE(Hooks::menu_set_hpmp);
    Hooks::menu_set_hpmp(1);
    EXPECT_EQ(text(ml.hp_label[1]), "HP 42");
    EXPECT_EQ(text(ml.mp_label[1]), "MP 7");

    // The menu's scene goes: the inn's refresh finds no menu and changes nothing.
    g.run(engine::Scene::create());
    g.advance(2);
    EXPECT_EQ(ml.layer, nullptr);
    Common().yado(0);
    MenuLayer::Set_HPMP(1);
}

// A damaged save's HP and MP show held within 0 and their maximum, as the battle holds them.
TEST_F(MenuFrame, DamagedHpAndMpShowWithinTheirBounds) {
    party({1, 2});
    set_int("now_hp1", -50);
    set_int("max_hp1", 99999);
    set_int("now_mp1", -3);
    // Member 2 has more than the maximum: 80 of 40 shows as 40 and 500 of 30 as 30. Member 1 is
    // below zero and shows 0.
    set_int("now_hp2", 80);
    set_int("max_hp2", 40);
    set_int("now_mp2", 500);
    set_int("max_mp2", 30);
    flush();
    open();
    EXPECT_EQ(text(ml.hp_label[1]), "HP 0");
    EXPECT_EQ(text(ml.mp_label[1]), "MP 0");
    EXPECT_TRUE(shown(ml.dead_img[1])) << "no HP: fallen";
    EXPECT_EQ(text(ml.hp_label[2]), "HP 40");
    EXPECT_EQ(text(ml.mp_label[2]), "MP 30");
    EXPECT_FALSE(shown(ml.dead_img[2]));
    EXPECT_EQ(get_int("now_hp1"), -50) << "shown, not written";
}

TEST_F(MenuFrame, TheMenuPausesThePlaceAndItsTimersRestartWithTheNewSpeed) {
    party({1});
    set_int("move_speed", 1);
    set_float("pcmove", 0.135f);
    place::PlaceDef def = place::world_map("TinyField", 499, "bgm_f1.mp3");
    def.choose_part = place::one_part("tiny.tmx");
    def.spawn_default = {-1, {112, 180}};
    // Declared before the core, so it is destroyed after it and the attached pointer stays valid.
    FakeView view;
    place::PlaceCore core(def);
    core.attach(&view);
    // The loader returns no grid, so the place is built without map data.
    core.build([](const std::string&) { return std::optional<place::PlaceGrid>(); });

    MenuLayer* m = open();
    // The place is stepped by hand. This step finds the menu open, pauses the people and takes the
    // pad away.
    core.moveupdate();
    EXPECT_TRUE(view.people_paused);
    EXPECT_FALSE(view.overlay(place::Overlay::Pad));
    tap(ml.com_btn[5]);
    tap(ml.set_btn[0]);  // walking speed: slow
    EXPECT_FLOAT_EQ(get_float("pcmove"), 0.2f);
    // The first Back leaves the settings page, the second closes the menu.
    tap(ml.back_btn);
    tap(ml.back_btn);
    EXPECT_EQ(m->cno, 0);
    // Finding the menu closed, the place restarts its timers exactly once. The speed was changed
    // before this step, so pcmove already holds 0.2 when they restart.
    core.moveupdate();
    EXPECT_EQ(view.restarts, 1);
    EXPECT_FALSE(view.people_paused);
    EXPECT_EQ(get_int("stopAnime"), 0);
}

}  // namespace
}  // namespace ril::test
