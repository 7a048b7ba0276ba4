// The party menu's items, spell and warp pages on screen.
#include "ScreenFixture.hpp"
#include "game/services/MenuLayer.hpp"

namespace ril::test {
namespace {

// The spell and warp tests derive from this class too, because the warp gem is reached through the
// items page.
class MenuPages : public ScreenTest {
protected:
    // Each call runs a new scene, so bags, stats and flags have to be stored before it. Command 1
    // is the items page and 2 the spell page.
    MenuLayer* open_page(int command) {
        g.run(MenuLayer::scene());
        g.advance(1);
        tap(ml.menu_btn);
        tap(ml.com_btn[static_cast<size_t>(command)]);
        return ml.layer;
    }
    // Points at a row and presses it again.
    void choose_row(int k) {
        tap(ml.row_btn[static_cast<size_t>(k)]);
        tap(ml.row_btn[static_cast<size_t>(k)]);
    }
    // Reads only as far as the stored count, so an entry left behind past the end of a shortened
    // bag is not taken for an item.
    std::vector<int> bag_of(int c) {
        std::vector<int> out;
        for (int p = 1; p <= get_int(keys::pc_item_cnt(c)); ++p) out.push_back(get_int(keys::pc_item(c, p)));
        return out;
    }
};

TEST_F(MenuPages, BagPagesFollowTheCount) {
    struct Case {
        // A page holds five rows. No items still make one page, without rows; six make two pages
        // with one row on the last.
        int items, pages, last_rows;
    } cases[] = {{0, 1, 0}, {5, 1, 5}, {6, 2, 1}, {10, 2, 5}, {15, 3, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        party({1});
        bag(1, std::vector<int>(static_cast<size_t>(c.items), 1));
        MenuLayer* m = open_page(1);
        int pages = 1;
        EXPECT_FALSE(shown(ml.prev_menu));
        // Pages are counted by pressing Next until it disappears. The limit of 10 ends the loop if
        // the button never goes away.
        while (shown(ml.next_menu) && pages < 10) {
            tap(ml.next_btn);
            ++pages;
        }
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(m->page, c.pages - 1);
        int rows = 0;
        for (int k = 0; k < 5; ++k) rows += shown(ml.row_menu[static_cast<size_t>(k)]) ? 1 : 0;
        EXPECT_EQ(rows, c.last_rows);
        if (c.pages > 1) {
            EXPECT_TRUE(shown(ml.prev_menu));
        }
    }
}

TEST_F(MenuPages, ThrowingAwayPositionThreeMovesTheAccessoryUp) {
    party({1});
    bag(1, {1, 3, 8, 18, 501});
    set_int("pc_akuse1", 501);
    // The worn accessory is remembered by bag position. Throwing out position 3 moves 18 and 501
    // up one place, so 5 has to become 4; otherwise the key would point past the end of the bag.
    set_int("akuse_pos1", 5);
    MenuLayer* m = open_page(1);
    EXPECT_TRUE(shown(ml.row_emark[4]));
    // Rows count from 0 and bag positions from 1, so row 2 is position 3, item 8.
    choose_row(2);
    EXPECT_EQ(m->cno, 2);
    tap(ml.throw_btn);
    EXPECT_EQ(m->cno, 7);
    tap(ml.yes_btn);
    EXPECT_EQ(m->cno, 4);
    EXPECT_EQ(text(ml.info_label), "P1 threw out I8");
    EXPECT_EQ(bag_of(1), (std::vector<int>{1, 3, 18, 501}));
    EXPECT_EQ(get_int("akuse_pos1"), 4);
    // The result message waits for a press anywhere and then returns to the commands.
    tap_anywhere();
    EXPECT_EQ(m->cno, 0);
    EXPECT_TRUE(shown(ml.com_btn[1]));
}

TEST_F(MenuPages, ARefusedTargetKeepsTheItem) {
    struct Case {
        int item;
        int target_hp;
        const char* message;
    } cases[] = {
        {1, 0, "Unusable to knocked out\ncharacters."},
        {10, 50, "Usable only to knocked out\ncharacters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        party({1, 2});
        set_int("now_hp2", c.target_hp);
        bag(1, {c.item});
        MenuLayer* m = open_page(1);
        choose_row(0);
        tap(ml.use_btn);
        ASSERT_EQ(m->cno, 5);
        tap(ml.sc_btn[2]);
        // The menu stays in the target choice after a refusal, so another member can be pressed
        // straight away.
        EXPECT_EQ(m->cno, 5);
        EXPECT_EQ(text(ml.info_label), c.message);
        EXPECT_EQ(bag_of(1), (std::vector<int>{c.item}));
        EXPECT_EQ(get_int("now_hp2"), c.target_hp);
    }
}

TEST_F(MenuPages, UsingAPotionHealsRefreshesTheWindowAndUsesItUp) {
    party({1, 2});
    set_int("now_hp2", 20);
    bag(1, {1, 3});
    // Fixes the random part of the healing: 20 + 45 + 4 = 69, and the message names the 49 gained.
    rolls({4});
    MenuLayer* m = open_page(1);
    choose_row(0);
    tap(ml.use_btn);
    tap(ml.sc_btn[2]);
    EXPECT_EQ(m->cno, 4);
    EXPECT_EQ(get_int("now_hp2"), 20 + 45 + 4);
    EXPECT_EQ(text(ml.hp_label[2]), "HP 69");
    EXPECT_EQ(text(ml.info_label), "P2 HP has healed 49");
    EXPECT_EQ(bag_of(1), (std::vector<int>{3}));
    EXPECT_TRUE(g.played("play_effect", "efse99.mp3"));
}

TEST_F(MenuPages, WornGearCannotBeGivenOrThrownAway) {
    party({1, 2});
    bag(1, {101});
    set_int("pc_buki1", 101);
    set_int("buki_pos1", 1);
    // Takes the addresses of the fixture's button pointers, not the buttons. open_page builds a
    // new scene inside the loop, so each pointer is read only after that, when it is pressed.
    for (engine::MenuItemImage** button : {&ml.give_btn, &ml.throw_btn}) {
        MenuLayer* m = open_page(1);
        choose_row(0);
        tap(*button);
        // The menu remains at the item's buttons and the bag is untouched.
        EXPECT_EQ(m->cno, 2);
        EXPECT_EQ(text(ml.info_label), "This item is already equipped.");
        EXPECT_EQ(bag_of(1), (std::vector<int>{101}));
    }
}

TEST_F(MenuPages, GivingMovesTheItemToTheReceiver) {
    party({1, 2});
    bag(1, {1, 3});
    bag(2, {});
    MenuLayer* m = open_page(1);
    choose_row(1);
    tap(ml.give_btn);
    // The giver is pressed first and refused. The choice stays open, so the next press on member 2
    // completes the gift.
    tap(ml.sc_btn[1]);
    EXPECT_EQ(text(ml.info_label), "You can't give this to the same\nperson.");
    tap(ml.sc_btn[2]);
    EXPECT_EQ(m->cno, 4);
    EXPECT_EQ(bag_of(1), (std::vector<int>{1}));
    EXPECT_EQ(bag_of(2), (std::vector<int>{3}));
}

TEST_F(MenuPages, SeedsRaiseTheBaseByThreeToFiveAndTheDerivedValueFollows) {
    struct Case {
        int seed;
        std::uint32_t roll;
        const char* base;
        const char* derived;
    } cases[] = {
        {16, 0, "pw1", "at1"},
        {14, 1, "mi1", "df1"},
        {12, 2, "old_sp1", "sp1"},
        {15, 5, "old_hp1", "max_hp1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        party({1});
        set_int("pw1", 20);
        set_int("mi1", 20);
        set_int("old_sp1", 20);
        set_int("old_hp1", 100);
        set_int("now_hp1", 80);
        bag(1, {c.seed});
        rolls({c.roll});
        const int before = get_int(c.base);
        open_page(1);
        choose_row(0);
        tap(ml.use_btn);
        tap(ml.sc_btn[1]);
        const int x = 3 + static_cast<int>(c.roll % 3);
        EXPECT_EQ(get_int(c.base), before + x);
        // Nothing is worn that would change the derived value, so it equals the raised base: 100
        // HP with a roll of 5 becomes 105 in both keys.
        EXPECT_EQ(get_int(c.derived), before + x);
        EXPECT_EQ(get_int("now_hp1"), 80);  // the HP seed raises the maximum only
    }
}

// ---- spells and warps ---------------------------------------------------------------------------

class MenuSpells : public MenuPages {
protected:
    // Character 1 knows the warp (list position 4) and the escape (position 5).
    void caster() {
        party({1});
        // Three other spells come before the two stored ones, so the warp is row 3 and the escape
        // row 4.
        set_int("pc1_mahoucnt", 2);
        set_int("pc1_mahou1", 6);
        set_int("pc1_mahou2", 7);
        set_string("mahou6", "Rapido");
        set_string("mahou7", "Exide");
        set_int("mahou_mp6", 8);
        set_int("mahou_mp7", 7);
        // Enough for either spell: the warp leaves 30 - 8 = 22 and the escape 30 - 7 = 23.
        set_int("now_mp1", 30);
        // 1 and 2 are destinations of the first party; 101 belongs to the second party's chapter.
        for (int d : {1, 2, 101}) {
            set_int(keys::ruura_check(d), 1);
            set_string(keys::ruura_name(d), "W" + std::to_string(d));
        }
    }
    // Character 1 on a field, using the warp gem: the menu in the gem's warp list.
    MenuLayer* open_warp_gem() {
        set_int("lastmap", 400);
        // The gem is item 6 in the second place, which is why row 1 is chosen.
        bag(1, {3, 6});
        MenuLayer* m = open_page(1);
        choose_row(1);
        tap(ml.use_btn);
        return m;
    }
};

TEST_F(MenuSpells, TheWarpSpellGoesOnlyWhereAndWhenItMay) {
    struct Case {
        int lastmap, story;
        const char* refusal;  // null: the warp goes ahead
    } cases[] = {
        {9, 0, "But you cannot use it here."},  // a dungeon place
        {1, 31, "But you cannot use it now."},
        {400, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastmap);
        caster();
        set_int("lastmap", c.lastmap);
        set_int("story_flg", c.story);
        set_int("ruura", 0);
        MenuLayer* m = open_page(2);
        choose_row(3);
        // The list of destinations opens even where the warp will be refused. Place and story are
        // judged only after the chant message has been pressed away.
        ASSERT_EQ(m->cno, 23);
        EXPECT_EQ(text(ml.warp_label[0]), "W1");
        // Row 1 holds destination 2, the number expected in "ruura" when the warp goes ahead.
        tap(ml.warp_btn[1]);
        tap(ml.warp_btn[1]);
        EXPECT_EQ(m->cno, 22);
        EXPECT_EQ(text(ml.info_label), "P1 chanted Rapido");
        tap_anywhere();
        if (c.refusal) {
            EXPECT_EQ(text(ml.info_label), c.refusal);
            EXPECT_EQ(get_int("ruura"), 0);
            // A refusal costs nothing: MP is taken only when the warp goes ahead.
            EXPECT_EQ(get_int("now_mp1"), 30);
            tap_anywhere();
            EXPECT_EQ(m->cno, 0);
        } else {
            // cno reaches 99 once the warp is under way, instead of returning to the commands.
            EXPECT_EQ(m->cno, 99);
            EXPECT_EQ(get_int("ruura"), 2);
            EXPECT_EQ(get_int("now_mp1"), 22);
            EXPECT_EQ(text(ml.mp_label[1]), "MP 22");
        }
    }
}

TEST_F(MenuSpells, TheSecondPartysChapterOffersOnlyItsOwnDestinations) {
    caster();
    set_int("lastmap", 400);
    set_int("story_flg", 90);
    MenuLayer* m = open_page(2);
    choose_row(3);
    // All three destinations are open, but at story 90 destinations 1 and 2 are left out of the
    // list.
    EXPECT_EQ(m->warp_list, std::vector<int>{101});
    EXPECT_EQ(text(ml.warp_label[0]), "W101");
    EXPECT_FALSE(shown(ml.warp_menu[1]));
}

TEST_F(MenuSpells, TheEscapeWorksFromTheBonusCaveFloorsAfterItsFirstId) {
    // 500 is the first id of the bonus cave and not a dungeon place for the escape; 501 is.
    for (int lastmap : {500, 501}) {
        SCOPED_TRACE(lastmap);
        caster();
        set_int("lastmap", lastmap);
        set_int("riremito", 0);
        MenuLayer* m = open_page(2);
        choose_row(4);
        EXPECT_EQ(text(ml.info_label), "P1 chanted Exide");
        tap_anywhere();
        // Both floors show the chant first; only the next press tells them apart. The failed
        // escape keeps all 30 MP.
        if (lastmap == 500) {
            EXPECT_EQ(text(ml.info_label), "But there was no effect.");
            EXPECT_EQ(get_int("now_mp1"), 30);
        } else {
            EXPECT_EQ(m->cno, 99);
            EXPECT_EQ(get_int("riremito"), 1);
            EXPECT_EQ(get_int("now_mp1"), 23);
        }
    }
}

TEST_F(MenuSpells, TheWarpGemLeavesTheBagOnlyWhenTheWarpGoes) {
    caster();
    MenuLayer* m = open_warp_gem();
    ASSERT_EQ(m->cno, 8);
    tap(ml.warp_btn[0]);
    tap(ml.warp_btn[0]);
    EXPECT_EQ(m->cno, 9);
    EXPECT_EQ(text(ml.info_label), "P1 used the Gemstone of Rapido");
    tap_anywhere();
    EXPECT_EQ(m->cno, 99);
    EXPECT_EQ(get_int("ruura"), 1);
    // The gem goes out of the bag together with the warp, and item 3 is left alone.
    EXPECT_EQ(bag_of(1), std::vector<int>{3});
}

// A chosen destination goes on the next press of its row, so coming back to its page shows it
// chosen; leaving a long list for the item buttons leaves no page buttons behind.
TEST_F(MenuSpells, AChosenDestinationStaysMarkedAcrossPagesAndBackLeavesNoPageButtons) {
    caster();
    for (int d = 3; d <= 7; ++d) set_int(keys::ruura_check(d), 1);  // six destinations: two pages
    MenuLayer* m = open_warp_gem();
    ASSERT_EQ(m->cno, 8);
    // Pressed only once: the row is marked, and a second press would use the gem.
    tap(ml.warp_btn[2]);
    EXPECT_EQ(ml.warp_btn[2]->picture(), "item_btn_pushed.png");
    tap(ml.next_btn);
    // The same five buttons serve every page, so the mark must follow the destination and not the
    // button: on the second page this button stands for another place.
    EXPECT_EQ(ml.warp_btn[2]->picture(), "item_btn.png");
    tap(ml.prev_btn);
    EXPECT_EQ(ml.warp_btn[2]->picture(), "item_btn_pushed.png");
    // Back is pressed from the second page, where Previous is visible, so that there is a page
    // button to leave behind.
    tap(ml.next_btn);
    ASSERT_TRUE(shown(ml.prev_menu));
    tap(ml.back_btn);
    EXPECT_EQ(m->cno, 2);
    EXPECT_FALSE(shown(ml.prev_menu));
    EXPECT_FALSE(shown(ml.next_menu));
    EXPECT_TRUE(shown(ml.use_menu));
}

TEST_F(MenuSpells, AbilitiesLowerTheShownCost) {
    struct Case {
        std::vector<int> abilities;
        const char* cost;
    } cases[] = {{{}, "7"}, {{18}, "3"}, {{23}, "1"}, {{23, 18}, "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        caster();
        for (int s = 1; s <= 6; ++s)
            set_int(key("pc1_abi%i", s), s <= static_cast<int>(c.abilities.size()) ? c.abilities[static_cast<size_t>(s - 1)] : 0);
        set_string("mahou_data7", "Leave");
        open_page(2);
        // One press only points at the spell, which is enough to show its description and cost.
        tap(ml.row_btn[4]);
        EXPECT_EQ(text(ml.info_label), std::string("Leave\nConsumed MP") + c.cost);
    }
}

TEST_F(MenuSpells, NotEnoughMpIsToldBeforeAnyTarget) {
    caster();
    // Less than the 8 MP the warp needs.
    set_int("now_mp1", 5);
    MenuLayer* m = open_page(2);
    choose_row(3);
    // The menu goes straight to the message, state 22, and not to the destination list, state 23.
    EXPECT_EQ(m->cno, 22);
    EXPECT_EQ(text(ml.info_label), "Not enough MP.");
    tap_anywhere();
    EXPECT_EQ(m->cno, 0);
    EXPECT_EQ(get_int("now_mp1"), 5);
}

}  // namespace
}  // namespace ril::test
