// The church overlay on screen: revival for Ril with its price check and refreshes, the blessing
// with its orb, refusals and taught spells, and leaving.
#include "ScreenFixture.hpp"
#include "game/services/ChurchLayer.hpp"
#include "game/services/MenuLayer.hpp"
#include "game/services/ShopLayer.hpp"

namespace ril::test {
namespace {

// Each test seeds the store, opens the church and taps its way through the dialogue, following it
// by ch.state. The store outlives a call of open, so tests that open the church more than once
// must put back the keys they depend on.
class ChurchScreen : public ScreenTest {
protected:
    void SetUp() override {
        party({1, 2, 3});
        set_int("lastmap", 1);
        flush();
    }
    // A town with its menu, shop and church, as a town's factory builds them.
    ChurchLayer* open() {
        engine::Scene* town = engine::Scene::create();
        town->add_child(MenuLayer::scene());
        town->add_child(ShopLayer::scene());
        town->add_child(ChurchLayer::scene());
        g.run(town);
        g.advance(1);
        // bare is never added to a scene; the overlay that opens is the one in the town above,
        // reached through the shared ch.
        bare.church_select("Welcome, child.");
        g.advance(1);
        return ch.layer;
    }
    // Reads as many slots as the count says, in order, so comparing the result checks the count
    // and the order of the spells together.
    std::vector<int> spells_of(int c) {
        std::vector<int> out;
        for (int i = 1; i <= get_int(keys::pc_mahoucnt(c)); ++i) out.push_back(get_int(keys::pc_mahou(c, i)));
        return out;
    }
    ChurchLayer bare;
};

TEST_F(ChurchScreen, RevivalCostsTenRilALevelAndRefreshesTheMenuAndShop) {
    // One Ril short, then the exact price: member 2 is at level 23, and 23 * 10 = 230.
    for (int gold : {229, 230}) {
        SCOPED_TRACE(gold);
        hero(2, 23, 0, 0);
        // Must follow hero, which writes 30 here; ending at 40 shows that MP is refilled to the
        // stored maximum.
        set_int("max_mp2", 40);
        set_int("gold", gold);
        set_int("now_hp1", 100);
        ChurchLayer* c = open();
        tap(ch.heal_btn);
        EXPECT_EQ(ch.state, 1);
        tap(ch.sc_btn[1]);
        EXPECT_EQ(text(ch.mes_label), "It looks like it's alive?");
        tap(ch.sc_btn[2]);
        // Too little gold is refused at the first tap on the member, before any question, and the
        // row does not stay selected.
        if (gold == 229) {
            EXPECT_EQ(text(ch.mes_label),
                      "The recovery ceremony requires\n230 Rils, looks like you don't have\nenough.");
            EXPECT_EQ(c->row_sel, -1);
            continue;
        }
        // With enough gold the first tap only marks the row; the second one leads to the price
        // question.
        EXPECT_EQ(ch.sc_btn[2]->picture(), "sc_btn_pu2.png");
        tap(ch.sc_btn[2]);
        EXPECT_EQ(ch.state, 2);
        EXPECT_EQ(text(ch.mes_label), "The recovery ceremony requires\n230 Rils, is that okay?");
        tap(ch.yes_btn);
        tap_anywhere();
        EXPECT_EQ(ch.state, 4);
        EXPECT_EQ(get_int("gold"), 230);  // paid only after the ceremony
        g.advance_seconds(3.1);
        EXPECT_EQ(ch.state, 5);
        EXPECT_EQ(get_int("gold"), 0);
        EXPECT_EQ(get_int("now_hp2"), 100);
        EXPECT_EQ(get_int("now_mp2"), 40);
        // Menu and shop were built while member 2 had 0 HP, so their labels read 100 only if the
        // revival refreshes them.
        EXPECT_EQ(text(ml.hp_label[2]), "HP 100");
        EXPECT_EQ(text(sh.hp_label[2]), "HP 100");
        EXPECT_EQ(g.music(), "bgm_f6.mp3");
        EXPECT_TRUE(shown(ch.yes_menu));
    }
}

TEST_F(ChurchScreen, TheBlessingTeachesTheNewClassesSpellsUpToTheLevel) {
    struct Case {
        int character, level;
        std::vector<int> taught;
    } cases[] = {
        {3, 30, {1, 2, 9}},
        {3, 41, {1, 2, 9, 3, 4, 10}},
        {2, 39, {61, 10}},
        {2, 43, {61, 10, 13, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character * 100 + c.level);
        // The cases share one store and a character comes up twice, so the orb, the class flag and
        // the spell count are reset each time. A count of 1 also hides the spells that the case
        // before appended.
        set_int("orb", 1);
        set_int("story_flg", 0);
        hero(c.character, c.level);
        set_bool(keys::jobchange(c.character), false);
        set_int(keys::pc_mahoucnt(c.character), 1);
        // A spell known beforehand: the taught ones must come after it, not replace it.
        set_int(key("pc%i_mahou1", c.character), 50);
        const int slot = c.character;  // party {1, 2, 3}
        open();
        tap(ch.bless_btn);
        EXPECT_EQ(ch.state, 23);
        tap_anywhere();
        EXPECT_EQ(ch.state, 24);
        tap(ch.sc_btn[static_cast<size_t>(slot)]);
        tap(ch.sc_btn[static_cast<size_t>(slot)]);
        EXPECT_EQ(ch.state, 25);
        for (int i = 0; i < 4; ++i) tap_anywhere();
        EXPECT_TRUE(shown(ch.circle));
        g.advance_seconds(12.1);
        EXPECT_EQ(ch.state, 26);
        std::vector<int> expected{50};
        expected.insert(expected.end(), c.taught.begin(), c.taught.end());
        EXPECT_EQ(spells_of(c.character), expected);
        EXPECT_TRUE(get_bool(keys::jobchange(c.character)));
        EXPECT_EQ(get_int("orb"), 0);
        tap_anywhere();
        tap_anywhere();
        EXPECT_EQ(ch.state, 27);
    }
}

TEST_F(ChurchScreen, BlessedMembersAndAnEmptyOrbPurseAreRefused) {
    // Takes the place of the party from SetUp: slot 1 now holds character 5 and slot 2 character
    // 7, which the picture names follow.
    party({5, 7});
    set_bool("jobchange5", true);
    set_bool("jobchange7", true);
    set_int("orb", 1);
    open();
    tap(ch.bless_btn);
    tap_anywhere();
    for (int slot : {1, 2}) {
        EXPECT_EQ(ch.sc_btn[static_cast<size_t>(slot)]->picture(), "sc_btn_ng" + std::to_string(slot == 1 ? 5 : 7) + ".png");
        tap(ch.sc_btn[static_cast<size_t>(slot)]);
        EXPECT_EQ(text(ch.mes_label), "Look's like they've already\nreceived a blessing");
        // The state stays at 24, so the next member can be tapped without starting the dialogue
        // again.
        EXPECT_EQ(ch.state, 24);
    }
    EXPECT_EQ(get_int("orb"), 1);

    // Without an orb the refusal comes at the button itself, before a member can be chosen, and
    // one tap leads back to the first menu.
    set_int("orb", 0);
    open();
    tap(ch.bless_btn);
    EXPECT_EQ(ch.state, 21);
    EXPECT_EQ(text(ch.mes_label), "You will need \"Blessed Orb\" to get\nblessing of Holy Spirit.");
    tap_anywhere();
    EXPECT_EQ(ch.state, 0);
    EXPECT_TRUE(shown(ch.heal_menu));
    EXPECT_EQ(get_int("orb"), 0);
}

TEST_F(ChurchScreen, AnOrbGainedAfterTheChurchWasBuiltIsTheOneSpent) {
    set_int("orb", 0);
    hero(3, 5);
    open();
    // Written after open on purpose: a count remembered from the opening would be 0 and refuse the
    // blessing. Spending one of the 2 leaves 1.
    set_int("orb", 2);
    tap(ch.bless_btn);
    EXPECT_EQ(ch.state, 23);
    tap_anywhere();
    tap(ch.sc_btn[3]);
    tap(ch.sc_btn[3]);
    for (int i = 0; i < 4; ++i) tap_anywhere();
    g.advance_seconds(12.1);
    EXPECT_EQ(get_int("orb"), 1);
}

TEST_F(ChurchScreen, LeavingTakesOneTapInEnglishAndTwoInJapanese) {
    for (int english : {1, 0}) {
        SCOPED_TRACE(english);
        set_int("english", english);
        // Leaving sets this to 1, so without the reset the first pass would already satisfy the
        // check of the second.
        set_int("shop", 0);
        open();
        tap(ch.quit_btn);
        EXPECT_EQ(ch.state, 90);
        tap_anywhere();
        // Japanese has one more line of farewell, and shop stays 0 until that line is tapped away.
        if (english == 0) {
            EXPECT_EQ(get_int("shop"), 0);
            EXPECT_EQ(text(ch.mes_label), "気をつけて行きなさい。\n聖霊のご加護があらんことを。");
            tap_anywhere();
        }
        EXPECT_EQ(get_int("shop"), 1);
        EXPECT_EQ(ch.state, 0);
    }
}

}  // namespace
}  // namespace ril::test
