/*
 * Checks the rules for spells cast from the menu: which are listed, what they cost, whom they heal
 * or revive, and when warp and escape work. Casting first looks at the caster's HP and MP, then
 * either finishes at once, asks for a target, or hands over to the warp or escape step. MP is
 * taken when the spell takes effect, so a refused or unfinished cast costs nothing. Healing
 * amounts contain a random part, which the tests fix in advance with scripted rolls.
 */
#include "game/services/rules/MenuSpells.hpp"
#include "RulesFixture.hpp"

using namespace ril;
using namespace ril::menu_rules;

class SpellsTest : public RulesTest {
protected:
    // Every member starts at 50 of 301 HP, an odd maximum that shows how halves are rounded.
    // Character 2 is the caster with 30 MP, and spells 1 to 11 cost 7 each, so the MP left tells
    // how many casts were paid for.
    void SetUp() override {
        RulesTest::SetUp();
        S("english", 1);
        S("member", 3);
        for (int s = 1; s <= 3; ++s) {
            S(keys::member(s), s);
            S(keys::now_hp(s), 50);
            S(keys::max_hp(s), 301);
            S(keys::max_mp(s), 99);
        }
        set_string("pcname1", "Sid");
        set_string("pcname2", "Lucie");
        set_string("pcname3", "Crack");
        S("now_mp2", 30);
        for (int spell = 1; spell <= 11; ++spell) S(keys::mahou_mp(spell), 7);
    }
    // Known spells are stored as a count and positions from 1. Entries past the count from an
    // earlier, longer list are not cleared.
    void learn(int c, std::vector<int> spells) {
        S(keys::pc_mahoucnt(c), static_cast<int>(spells.size()));
        for (size_t i = 0; i < spells.size(); ++i) S(keys::pc_mahou(c, static_cast<int>(i + 1)), spells[i]);
    }
};

TEST_F(SpellsTest, ListFollowsTheLayoutAndShowsOnlyLearnedSpells) {
    learn(1, {45, 1, 7});  // 45 is an attack spell and never listed here
    SpellList l = Mahou_Set(1);
    EXPECT_EQ(l.spell_cnt, 7);
    // The list has one row for each spell in the character's layout, with 0 where the spell is not
    // learned. Learning 1 and 7 fills rows 0 and 4, and the other five stay 0.
    EXPECT_EQ(std::vector<int>(l.spell_list.begin(), l.spell_list.begin() + 7),
              (std::vector<int>{1, 0, 0, 0, 7, 0, 0}));
    EXPECT_EQ(Spell_Row_Label(0), "？？？");
    EXPECT_EQ(Mahou_Set(4).spell_cnt, 0);
    EXPECT_EQ(Mahou_Set(13).spell_cnt, 2);
    EXPECT_EQ(Mahou_Set(2).spell_cnt, 8);
    EXPECT_EQ(Mahou_Set(12).spell_cnt, 5);
}

TEST_F(SpellsTest, MpCostWithAbilities) {
    struct Case {
        std::vector<int> abilities;
        int cost;
    };
    // Ability 18 halves the cost and rounds down, so 7 becomes 3. Ability 23 brings it to 1. With
    // both worn the result is 3, so 18 goes before 23 even though 23 stands in the earlier slot.
    const Case cases[] = {{{}, 7}, {{18}, 3}, {{23}, 1}, {{23, 18}, 3}};
    for (const Case& c : cases) {
        // All six slots are emptied first, otherwise an ability from the row before would still
        // change the cost.
        for (int s = 1; s <= 6; ++s) S(key("pc2_abi%i", s), 0);
        for (size_t i = 0; i < c.abilities.size(); ++i) S(key("pc2_abi%i", static_cast<int>(i + 2)), c.abilities[i]);
        EXPECT_EQ(Spell_Cost(2, 5), c.cost);
    }
    set_string("mahou_data2", "Heals.");
    // The last row of the table left abilities in slots 2 and 3. Emptying them brings back the
    // full cost of 7 for the message.
    S("pc2_abi2", 0);
    S("pc2_abi3", 0);
    EXPECT_EQ(Spell_Point(2, 2).message, "Heals.\nConsumed MP7");
    EXPECT_EQ(Spell_Point(2, 0).message, "Not yet learned");
    // A guest's MP mode needs no table slot of its own.
    S("pc13_abi6", 23);
    EXPECT_EQ(Spell_Cost(13, 1), 1);
}

TEST_F(SpellsTest, CastingChecksCasterThenMp) {
    const MenuParty party = Menu_Party();
    // The party was read before this change, and the cast must still notice it, so HP and MP have
    // to be read from the store at the moment of casting.
    S("now_hp2", 0);
    EXPECT_EQ(Spell_Cast(party, 2, 1).outcome, CastOutcome::CasterDown);
    S("now_hp2", 50);
    S("now_mp2", 6);
    EXPECT_EQ(Spell_Cast(party, 2, 1).outcome, CastOutcome::NotEnoughMp);
    EXPECT_EQ(Spell_Cast(party, 2, 1).message, "Not enough MP.");
    // MP equal to the cost is enough: 6 is refused and 7 is accepted.
    S("now_mp2", 7);
    EXPECT_EQ(Spell_Cast(party, 2, 1).outcome, CastOutcome::ChooseTarget);
    EXPECT_EQ(Spell_Cast(party, 2, 6).outcome, CastOutcome::Warp);
    const CastResult escape = Spell_Cast(party, 2, 7);
    EXPECT_EQ(escape.outcome, CastOutcome::Escape);
    EXPECT_EQ(escape.message, "Lucie chanted Exide");
    EXPECT_EQ(I("now_mp2"), 7);  // nothing spent yet
}

TEST_F(SpellsTest, PartySpellsRollPerMemberAndSkipTheFallen) {
    const MenuParty party = Menu_Party();
    S("now_hp3", 0);
    // The amount is 110 plus the member's own roll: 110 + 3 = 113 and 110 + 19 = 129. The fallen
    // third member takes no roll, so two numbers are enough.
    script({3, 19});
    CastResult r = Spell_Cast(party, 2, 4);
    EXPECT_EQ(r.outcome, CastOutcome::Done);
    EXPECT_EQ(r.message, "HP Recovery All");
    EXPECT_EQ(I("now_hp1"), 50 + 113);
    EXPECT_EQ(I("now_hp2"), 50 + 129);
    EXPECT_EQ(I("now_hp3"), 0);
    EXPECT_EQ(I("now_mp2"), 23);
    // Slot 2 appears twice, being both healed and the one who paid. Duplicates are not removed, so
    // whoever redraws the slots must accept them.
    EXPECT_EQ(r.changed_slots, (std::vector<int>{1, 2, 2}));

    r = Spell_Cast(party, 2, 11);
    EXPECT_EQ(r.message, "revived All");
    EXPECT_EQ(I("now_hp3"), 150);  // half of 301
    EXPECT_EQ(I("now_hp1"), 163);  // the living are untouched
    EXPECT_EQ(I("now_mp2"), 16);
}

TEST_F(SpellsTest, TargetSpells) {
    const MenuParty party = Menu_Party();
    S("now_hp3", 0);
    EXPECT_EQ(Spell_Target(party, 2, 1, 3).message, "Unusable to knocked out\ncharacters.");
    EXPECT_EQ(Spell_Target(party, 2, 10, 1).message, "Usable only to knocked out\ncharacters.");
    // Both refusals, healing a fallen member and reviving a living one, come before payment, so
    // the MP is still 30.
    EXPECT_EQ(I("now_mp2"), 30);
    script({24});
    TargetResult r = Spell_Target(party, 2, 2, 1);
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.amount, 149);
    EXPECT_EQ(r.message, "Sid HP has healed 149");
    EXPECT_EQ(I("now_hp1"), 199);
    EXPECT_EQ(I("now_mp2"), 23);
    r = Spell_Target(party, 2, 9, 3);
    EXPECT_EQ(r.message, "Crack is revived");
    // Reviving gives half of the maximum, 301 / 2 rounded down to 150.
    EXPECT_EQ(I("now_hp3"), 150);
    r = Spell_Target(party, 2, 3, 3);
    EXPECT_EQ(r.message, "Crack HP has healed All");
    EXPECT_EQ(I("now_hp3"), 301);
    // Three spells took effect at 7 MP each: 30 - 21 = 9.
    EXPECT_EQ(I("now_mp2"), 9);
}

TEST_F(SpellsTest, WarpListByChapter) {
    for (int d : {1, 5, 37, 38, 101, 110}) S(keys::ruura_check(d), 1);
    EXPECT_EQ(Ruura_Set(), (std::vector<int>{1, 5, 37}));
    // The ends 84 and 124 belong to the chapter. Inside it only the places from 101 up are
    // offered, and from 125 the first list is back. Place 38 is flagged but appears in neither
    // list.
    for (int stage : {84, 100, 124}) {
        S("story_flg", stage);
        EXPECT_EQ(Ruura_Set(), (std::vector<int>{101, 110})) << stage;
    }
    S("story_flg", 125);
    EXPECT_EQ(Ruura_Set().front(), 1);
}

TEST_F(SpellsTest, DungeonCheck) {
    // The result is 2 inside a dungeon, 1 where the story forbids warping for now, and 0
    // otherwise. The two spells read it differently: 2 stops the warp (6) but is what the escape
    // (7) needs.
    struct Case {
        int lastmap, story, map24, map72, selected, result;
    };
    const Case cases[] = {
        {9, 10, 0, 0, 6, 2},     {9, 10, 0, 0, 7, 2},      {533, 10, 0, 0, 7, 2},
        {500, 10, 0, 0, 7, 0},   {501, 10, 0, 0, 7, 2},    {1, 31, 0, 0, 6, 1},
        {1, 31, 0, 0, 7, 0},     {1, 37, 1, 0, 6, 1},      {1, 37, 0, 0, 6, 0},
        {1, 43, 0, 0, 6, 1},     {1, 101, 0, 2, 6, 1},     {1, 101, 0, 1, 6, 0},
        {1, 118, 0, 0, 6, 1},    {400, 10, 0, 0, 6, 0},    {270, 10, 0, 0, 6, 2},
    };
    for (const Case& c : cases) {
        // All four stored values are written for each row, so a flag from one row cannot decide
        // the next.
        S("lastmap", c.lastmap);
        S("story_flg", c.story);
        S("map24flg", c.map24);
        S("map72flg", c.map72);
        EXPECT_EQ(dungeon_check(c.selected), c.result) << c.lastmap << " " << c.story << " " << c.selected;
    }
}

TEST_F(SpellsTest, WarpAndEscapeHandOver) {
    // In a dungeon the warp is refused and nothing is spent.
    S("lastmap", 9);
    // The braces tell who pays and how: true with character 2 means the spell was cast, so MP is
    // due. False, used further down, means a gem was used, followed by the owner and its bag
    // position.
    MoveResult r = Move_Finish(6, 5, {true, 2, 0});
    EXPECT_FALSE(r.moved);
    EXPECT_EQ(r.message, "But you cannot use it here.");
    EXPECT_EQ(I("now_mp2"), 30);
    // At stage 31 on a field: not now.
    S("lastmap", 400);
    S("story_flg", 31);
    EXPECT_EQ(Move_Finish(6, 5, {true, 2, 0}).message, "But you cannot use it now.");
    // Escape outside a dungeon has no effect.
    EXPECT_EQ(Move_Finish(7, 0, {true, 2, 0}).message, "But there was no effect.");
    // The key must be missing altogether, since a stored value is how a successful escape is
    // passed on.
    EXPECT_FALSE(engine::store().has("riremito"));
    // Outside a dungeon the warp goes ahead and the caster pays.
    S("story_flg", 10);
    r = Move_Finish(6, 5, {true, 2, 0});
    EXPECT_TRUE(r.moved);
    // The chosen place is handed over through the store, and the caster pays at this point: 30 - 7
    // = 23.
    EXPECT_EQ(I("ruura"), 5);
    EXPECT_EQ(I("now_mp2"), 23);
    // The escape gem leaves the bag once the escape goes ahead.
    S("lastmap", 10);
    S("pc1_item_cnt", 2);
    S("pc1_item1", 7);
    S("pc1_item2", 1);
    r = Move_Finish(7, 0, {false, 1, 1});
    EXPECT_TRUE(r.moved);
    EXPECT_EQ(I("riremito"), 1);
    // The gem was item 7 at position 1. Removing it moves item 1 forward and lowers the count from
    // 2 to 1.
    EXPECT_EQ(I("pc1_item_cnt"), 1);
    EXPECT_EQ(I("pc1_item1"), 1);
}

TEST_F(SpellsTest, ChosenLines) {
    EXPECT_EQ(Warp_Chosen_Text(true, 2), "Lucie chanted Rapido");
    EXPECT_EQ(Warp_Chosen_Text(false, 1), "Sid used the Gemstone of Rapido");
    EXPECT_EQ(Escape_Gem_Text(3), "Crack used the Gemstone of Exide");
}
