// The party menu's equipment, ability, status and settings pages on screen.
#include "ScreenFixture.hpp"
#include "game/services/MenuLayer.hpp"

namespace ril::test {
namespace {

// Tests write the party, bag and stats to the store first and open a page afterwards, so the page
// is built from those values. Results are then read from the labels on screen, the menu's state
// number cno and the stored keys.
class MenuEquip : public ScreenTest {
protected:
    // Runs a new menu scene, so a case in a loop does not inherit the previous case's page. The
    // single frame lets the scene come up before the first press. Here command 3 opens status, 4
    // equipment and 5 settings.
    MenuLayer* open_page(int command) {
        g.run(MenuLayer::scene());
        g.advance(1);
        tap(ml.menu_btn);
        tap(ml.com_btn[static_cast<size_t>(command)]);
        return ml.layer;
    }
    // The first press only points at the row and shows its preview; the second one carries it out.
    // In the gear and ability lists row 0 is the removal, so candidates start at row 1.
    void choose_row(int k) {
        tap(ml.row_btn[static_cast<size_t>(k)]);
        tap(ml.row_btn[static_cast<size_t>(k)]);
    }
    // Fills all six slots, writing 0 past the end of the given list, so nothing from an earlier
    // case survives. Ability n is item 600 + n: ability 24 is item 624 and is named "A24" here.
    void abilities(int c, std::vector<int> slots) {
        for (int s = 1; s <= 6; ++s)
            set_int(keys::pc_abi(c, s), s <= static_cast<int>(slots.size()) ? slots[static_cast<size_t>(s - 1)] : 0);
        for (int n = 1; n <= 26; ++n) set_string(keys::item(600 + n), "A" + std::to_string(n));
        flush();
    }
    // Slot s lands at index s - 1, and empty slots are kept as 0, so the result has six entries to
    // compare with.
    std::vector<int> slots_of(int c) {
        std::vector<int> out;
        for (int s = 1; s <= 6; ++s) out.push_back(get_int(keys::pc_abi(c, s)));
        return out;
    }
};

TEST_F(MenuEquip, PuttingOnTheAccessoryGivesTheDerivedAttack) {
    // Strength 30, weapon 20, abilities 2 and 16, accessory 501: trunc(trunc(50 x 1.1) x 1.3) + 5.
    party({7});
    set_int("pw7", 30);
    set_int("buki_at110", 20);
    bag(7, {110, 501});
    // Worn gear takes two keys: the item number, and its place in the bag counted from 1.
    set_int("pc_buki7", 110);
    set_int("buki_pos7", 1);
    abilities(7, {2, 16});
    MenuLayer* m = open_page(4);
    EXPECT_EQ(text(ml.soubi_label[0]), "I110");
    tap(ml.soubi_btn[4]);
    ASSERT_EQ(m->cno, 61);
    EXPECT_EQ(text(ml.row_label[0]), "Remove equipment");
    EXPECT_EQ(text(ml.row_label[1]), "I501");
    tap(ml.row_btn[1]);
    // The left number is the stored at7, still 0 at this point. The right one is worked out as if
    // 501 were on: 30 + 20 = 50, then 55, 71 and 76. Nothing is stored until the second press.
    EXPECT_EQ(text(ml.info_label), "Attack : 0 → 76");
    tap(ml.row_btn[1]);
    EXPECT_EQ(m->cno, 60);
    EXPECT_EQ(get_int("at7"), 76);
    // Accessory 501 is the second entry of the bag.
    EXPECT_EQ(get_int("akuse_pos7"), 2);
    EXPECT_EQ(text(ml.soubi_label[4]), "I501");
    EXPECT_TRUE(g.played("play_effect", "se_soubi.mp3"));
}

TEST_F(MenuEquip, TheHpMaximumStopsAt999AndLowersTheCurrentValue) {
    party({7});
    hero(7, 50, 1000, 30);
    // The base maximum is kept apart from the derived max_hp7. From 950, accessory 518 and ability
    // 5 would carry the result past 999, so it is cut there and the current HP is brought down
    // with it.
    set_int("old_hp7", 950);
    bag(7, {518});
    abilities(7, {5});
    MenuLayer* m = open_page(4);
    tap(ml.soubi_btn[4]);
    choose_row(1);
    EXPECT_EQ(m->cno, 60);
    EXPECT_EQ(get_int("max_hp7"), 999);
    EXPECT_EQ(get_int("now_hp7"), 999);
    // The label is indexed by party window, not by character: character 7 is alone and sits in
    // window 1.
    EXPECT_EQ(text(ml.hp_label[1]), "HP 999");
}

TEST_F(MenuEquip, TheSpeedAccessoryDoublesAndItsRemovalPreviewsTheBase) {
    party({7});
    // old_sp7 is the base and sp7 the derived speed. Taking the accessory off must return to the
    // base 40, which works only because wearing it never overwrites old_sp7.
    set_int("old_sp7", 40);
    bag(7, {519});
    open_page(4);
    tap(ml.soubi_btn[4]);
    choose_row(1);
    EXPECT_EQ(get_int("sp7"), 80);
    tap(ml.soubi_btn[4]);
    // A single press, so that the preview can be read before the removal happens.
    tap(ml.row_btn[0]);
    EXPECT_EQ(text(ml.info_label), "Speed : 80 → 40");
    tap(ml.row_btn[0]);
    EXPECT_EQ(get_int("sp7"), 40);
    EXPECT_EQ(get_int("pc_akuse7"), 0);
    EXPECT_EQ(text(ml.soubi_label[4]), get_string("item0"));
}

TEST_F(MenuEquip, AbilitySlotChanges) {
    struct Case {
        const char* name;
        std::vector<int> before;
        int slot;        // 0-5, the row pressed
        int candidate;   // the row of the candidate list pressed; 0 removes
        std::vector<int> after;
        // Three rows show without abilities 4 and 11, five with 4 alone, and six with both. Losing
        // 4 therefore also clears what sat in the slots it had opened: {1, 4, 3, 5, 6} becomes {1,
        // 0, 3, 0, 0, 0}, where 5 and 6 go but 3 stays in its own slot.
        int rows_before;
    } cases[] = {
        {"removing 11 with 4 in slot 1 empties slot 6 only", {4, 1, 3, 5, 6, 11}, 5, 0, {4, 1, 3, 5, 6, 0}, 6},
        {"removing the only 4 empties slots 4 to 6", {1, 4, 3, 5, 6}, 1, 0, {1, 0, 3, 0, 0, 0}, 5},
        {"a member without 4 or 11 sees three rows", {1, 3}, 2, 0, {1, 3, 0, 0, 0, 0}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        party({1});
        abilities(1, c.before);
        for (int n = 1; n <= 26; ++n) set_bool(keys::abi_get(n), true);
        MenuLayer* m = open_page(4);
        tap(ml.soubi_btn[5]);
        ASSERT_EQ(m->cno, 62);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(shown(ml.abi_menu[static_cast<size_t>(k)]), k < c.rows_before) << k;
        tap(ml.abi_btn[static_cast<size_t>(c.slot)]);
        ASSERT_EQ(m->cno, 63);
        EXPECT_EQ(text(ml.row_label[0]), "Remove Ability");
        choose_row(c.candidate);
        EXPECT_EQ(m->cno, 60);
        EXPECT_EQ(slots_of(1), c.after);
    }
}

TEST_F(MenuEquip, TheAbilitySlotsLieClearOfTheMessageWindow) {
    party({1});
    // Abilities 4 and 11 are both worn so that all six rows are on screen to be measured.
    abilities(1, {4, 1, 3, 5, 6, 11});
    MenuLayer* m = open_page(4);
    tap(ml.soubi_btn[5]);
    ASSERT_EQ(m->cno, 62);
    ASSERT_TRUE(shown(ml.info_window));
    const engine::Rect w = ml.info_window->world_bounding_box();
    for (int k = 0; k < 6; ++k) {
        const engine::Rect r = ml.abi_btn[static_cast<size_t>(k)]->world_bounding_box();
        EXPECT_TRUE(shown(ml.abi_menu[static_cast<size_t>(k)])) << k;
        // Two rectangles are clear of each other when they are separated on at least one axis.
        // Touching edges pass: a row from y 100 with height 30 is clear of a window starting at y
        // 130.
        EXPECT_TRUE(r.y + r.h <= w.y || r.y >= w.y + w.h || r.x + r.w <= w.x || r.x >= w.x + w.w) << "row " << k << " " << r.x << "," << r.y << " " << r.w << "x" << r.h << " window " << w.x << "," << w.y << " " << w.w << "x" << w.h;
        // A row must not escape the window by being pushed below y 0.
        EXPECT_GE(r.y, 0.0f) << "row " << k;
    }
}

TEST_F(MenuEquip, NoEncountersFollowsWhoeverWearsIt) {
    party({1, 2});
    abilities(1, {});
    abilities(2, {});
    set_bool("abi_get24", true);
    MenuLayer* m = open_page(4);
    tap(ml.soubi_btn[5]);
    tap(ml.abi_btn[0]);
    // The candidates are item numbers: 0 is the removal and 624 is ability 24, the one marked as
    // obtained.
    EXPECT_EQ(m->cand_list, (std::vector<int>{0, 624}));
    choose_row(1);
    EXPECT_EQ(get_int("encount_cancel"), 1);
    tap(ml.win_btn[2]);  // another member may wear the same ability
    tap(ml.soubi_btn[5]);
    tap(ml.abi_btn[0]);
    EXPECT_EQ(m->cand_list, (std::vector<int>{0, 624}));
    // One press leaves the candidate list and the next leaves the slot list, back to the page with
    // the gear buttons.
    tap(ml.back_btn);
    tap(ml.back_btn);
    tap(ml.win_btn[1]);
    tap(ml.soubi_btn[5]);
    tap(ml.abi_btn[0]);
    // Member 1 already wears ability 24, so it is not offered again and only the removal is left.
    EXPECT_EQ(m->cand_list, std::vector<int>{0});
    choose_row(0);
    EXPECT_EQ(get_int("encount_cancel"), 0);
}

TEST_F(MenuEquip, RemovingTheHolySwordAbilityTakesWeapon113OffExceptFromItsBornWielders) {
    struct Case {
        int character;
        bool blessed;
        bool keeps;
    } cases[] = {{2, false, false}, {1, false, false}, {1, true, true}, {7, false, true}};
    for (const Case& c : cases) {
        // Gives 20, 10, 11 and 70, which tells the two cases of character 1 apart.
        SCOPED_TRACE(c.character * 10 + c.blessed);
        party({c.character});
        set_bool(keys::jobchange(c.character), c.blessed);
        set_int(keys::pw(c.character), 10);
        set_int("buki_at113", 50);
        bag(c.character, {113});
        set_int(keys::worn(keys::Equip::Buki, c.character), 113);
        set_int(keys::worn_pos(keys::Equip::Buki, c.character), 1);
        // Matches strength 10 plus weapon 50. When the weapon comes off, attack must be derived
        // again and fall to 10; when it stays, 60 must stand.
        set_int(keys::at(c.character), 60);
        abilities(c.character, {26});
        open_page(4);
        tap(ml.soubi_btn[5]);
        tap(ml.abi_btn[0]);
        choose_row(0);
        EXPECT_EQ(get_int(keys::worn(keys::Equip::Buki, c.character)), c.keeps ? 113 : 0);
        EXPECT_EQ(get_int(keys::at(c.character)), c.keeps ? 60 : 10);
        EXPECT_EQ(text(ml.soubi_label[0]), c.keeps ? "I113" : get_string("item0"));
    }
}

// ---- status and settings ------------------------------------------------------------------------

TEST_F(MenuEquip, StatusShowsADashAtLevel99AndItsSubPagesWrap) {
    party({1, 2});
    hero(1, 99);
    set_string("job1", "Knight");
    MenuLayer* m = open_page(3);
    EXPECT_EQ(text(ml.job_label), "Knight");
    EXPECT_TRUE(shown(ml.st_values));
    // The values are one multi-line text; what follows the last line break is the experience still
    // needed for the next level.
    const std::string values = text(ml.st_values);
    EXPECT_EQ(values.substr(values.rfind('\n') + 1), "： -");
    // The sub-pages run from 0 to 2, so Previous on page 0 lands on 2 and Next on 2 returns to 0.
    tap(ml.prev_btn);
    EXPECT_EQ(m->page, 2);
    EXPECT_TRUE(shown(ml.spell_text1));
    EXPECT_FALSE(shown(ml.st_values));
    tap(ml.next_btn);
    EXPECT_EQ(m->page, 0);
    tap(ml.next_btn);
    EXPECT_TRUE(shown(ml.eq_values));
    tap(ml.win_btn[2]);  // another member keeps the sub-page
    EXPECT_EQ(m->page, 1);
    EXPECT_EQ(m->pc_sel, 2);
    EXPECT_TRUE(shown(ml.abi_text));
}

TEST_F(MenuEquip, EachSettingTogglesAndRewritesItsTimerKeys) {
    struct Case {
        int row;
        const char* option;
        const char* timer;  // null: no timer key
        float when_on, when_off;
    } cases[] = {
        {0, "move_speed", "pcmove", 0.135f, 0.2f},
        {1, "kaiwa_speed", "kaiwa", 0.01f, 0.05f},
        {2, "battle_speed", "at_wait", 0.3f, 0.8f},
        {3, "battle_end_se", nullptr, 0, 0},
        {4, "voice_cancel", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        party({1});
        set_int(c.option, 7);  // an odd stored value counts as on
        MenuLayer* m = open_page(5);
        ASSERT_EQ(m->cno, 70);
        engine::MenuItemImage* b = ml.set_btn[static_cast<size_t>(c.row)];
        // Taken while the stored value is still 7. The comparison at the end of the case thus also
        // shows that 7 and 1 draw the same picture. The presses go from 7 to 0 and then from 0 to
        // 1.
        const std::string on_picture = b->picture();
        tap(b);
        EXPECT_EQ(get_int(c.option), 0);
        if (c.timer) {
            EXPECT_FLOAT_EQ(get_float(c.timer), c.when_off);
        }
        EXPECT_NE(b->picture(), on_picture);
        tap(b);
        EXPECT_EQ(get_int(c.option), 1);
        if (c.timer) {
            EXPECT_FLOAT_EQ(get_float(c.timer), c.when_on);
        }
        EXPECT_EQ(b->picture(), on_picture);
    }
}

TEST_F(MenuEquip, TheMenuButtonSitsByThePadLayout) {
    struct Case {
        int key_pos;  // 0: never written
        float x;
    } cases[] = {{0, 205}, {1, 335}, {2, 205}, {3, 305}};
    for (const Case& c : cases) {
        party({1});
        if (c.key_pos) set_int("key_pos", c.key_pos);
        g.run(MenuLayer::scene());
        g.advance(1);
        // The position is read from the menu node that holds the button. Only x depends on the
        // layout; y stays 410.
        EXPECT_FLOAT_EQ(ml.menu_btn_menu->position().x, c.x) << c.key_pos;
        EXPECT_FLOAT_EQ(ml.menu_btn_menu->position().y, 410);
    }
}

}  // namespace
}  // namespace ril::test
