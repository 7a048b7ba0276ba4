/*
 * Exercises the church's rules without a screen: revival paid by level, blessing paid with an orb,
 * and the lines and music that go with them. Revive_Check, Bless_Start_Check and Bless_Check only
 * report whether and why something is refused. Church_Revive and Church_Bless test the conditions
 * again themselves, so they may be called without a check before; when refused they return false
 * and leave purse, orbs and member as they were. All state is in the store, which each test gets
 * fresh.
 */
#include "game/services/rules/Church.hpp"
#include "RulesFixture.hpp"
#include "game/core/recording_store.hpp"

using namespace ril;
using namespace ril::church_rules;

class ChurchTest : public RulesTest {
protected:
    // HP 0 is what makes a member revivable; MP 3 is neither empty nor full, so the refill to 40
    // can be seen.
    void knocked_out(int c, int lv) {
        S(keys::lv(c), lv);
        S(keys::now_hp(c), 0);
        S(keys::now_mp(c), 3);
        S(keys::max_hp(c), 180);
        S(keys::max_mp(c), 40);
    }
};

TEST_F(ChurchTest, RevivalCostsTenRilALevel) {
    knocked_out(2, 23);
    S("gold", 229);
    EXPECT_EQ(Revival_Price(2), 230);
    EXPECT_EQ(Revive_Check(2).refusal, ReviveRefusal::NotEnough);
    EXPECT_EQ(Revive_Check(2).price, 230);
    EXPECT_FALSE(Church_Revive(2));
    EXPECT_EQ(I("gold"), 229);
    EXPECT_EQ(I("now_hp2"), 0);

    S("gold", 230);
    EXPECT_EQ(Revive_Check(2).refusal, ReviveRefusal::None);
    EXPECT_TRUE(Church_Revive(2));
    EXPECT_EQ(I("gold"), 0);
    EXPECT_EQ(I("now_hp2"), 180);
    EXPECT_EQ(I("now_mp2"), 40);
    // Now alive: a second revival is refused and costs nothing.
    S("gold", 500);
    // Gold is ample here, which leaves being alive as the only ground for the refusal.
    EXPECT_EQ(Revive_Check(2).refusal, ReviveRefusal::Alive);
    EXPECT_FALSE(Church_Revive(2));
    EXPECT_EQ(I("gold"), 500);
}

TEST_F(ChurchTest, RevivalAndItsPriceAreSavedTogether) {
    // Comes before the values below so that they land in this store and not in the one from SetUp.
    auto& store = ril_test::use_recording_store();
    knocked_out(2, 23);
    S("gold", 500);
    store.clear_log();
    ASSERT_TRUE(Church_Revive(2));
    // Stopped after any write, the save holds both the payment and the revival, or neither.
    for (const auto& st : ril_test::states_if_stopped(store)) {
        // 500 - 230 = 270 marks the payment and HP 180 the revival; a state with just one of them
        // would mean lost gold or a free revival.
        const bool paid = ril_test::saved_int(st, "gold", 500) == 270;
        const bool up = ril_test::saved_int(st, "now_hp2", 0) == 180;
        EXPECT_EQ(paid, up);
    }
}

TEST_F(ChurchTest, ADamagedLevelNeverPaysThePlayer) {
    // At level -100 a plain ten per level would be -1000 and raise the gold from 1050 to 2050. The
    // price stops at 0 instead, and the revival still goes through, free of charge.
    for (int lv : {-100, -1, 0}) {
        knocked_out(2, lv);
        S("gold", 1050);
        EXPECT_EQ(Revival_Price(2), 0) << lv;
        EXPECT_TRUE(Church_Revive(2));
        EXPECT_EQ(I("gold"), 1050) << lv;
    }
    knocked_out(2, 2000000000);  // no overflow into a negative price either
    S("gold", 1050);
    // Ten times that level does not fit a 32-bit int; the price stops at 990, that of level 99.
    EXPECT_EQ(Revival_Price(2), 990);
}

TEST_F(ChurchTest, RevivalPaysFromTheSecondPartysPurseInItsChapter) {
    knocked_out(6, 5);
    // At this stage gold2 pays: 70 - 5 * 10 = 20. With gold at 0, a charge to the wrong purse
    // would be refused.
    S("story_flg", 90);
    S("gold", 0);
    S("gold2", 70);
    EXPECT_TRUE(Church_Revive(6));
    EXPECT_EQ(I("gold2"), 20);
    EXPECT_EQ(I("gold"), 0);
}

TEST_F(ChurchTest, BlessingTeachesTheNewClassSpells) {
    struct Case {
        int character, level;
        std::vector<int> spells;
    };
    const Case cases[] = {
        {3, 30, {1, 2, 9}},        {3, 41, {1, 2, 9, 3, 4, 10}}, {3, 99, {1, 2, 9, 3, 4, 10}},
        {2, 39, {61, 10}},         {2, 43, {61, 10, 13, 11}},    {1, 41, {}},
        {6, 42, {10}},             {4, 99, {}},                  {7, 99, {}},
    };
    // The order counts, since spells are appended as listed. A higher level extends the list, for
    // character 3 between 30 and 41, and an empty list is a valid answer.
    for (const Case& c : cases) EXPECT_EQ(Bless_Spells(c.character, c.level), c.spells) << c.character;
}

TEST_F(ChurchTest, BlessingSpendsAnOrbAndAppendsAfterKnownSpells) {
    S("orb", 2);
    S("lv3", 30);
    S("pc3_mahoucnt", 2);
    S("pc3_mahou1", 45);
    S("pc3_mahou2", 46);
    S("english", 1);
    ASSERT_EQ(Bless_Start_Check(), BlessRefusal::None);
    ASSERT_EQ(Bless_Check(3), BlessRefusal::None);
    EXPECT_TRUE(Church_Bless(3));
    EXPECT_EQ(I("orb"), 1);
    EXPECT_TRUE(get_bool("jobchange3"));
    EXPECT_EQ(get_string("job3"), "Grand Sorcerer");
    // Two known spells plus the three for level 30 make 5, with the new ones in slots 3 to 5.
    EXPECT_EQ(I("pc3_mahoucnt"), 5);
    EXPECT_EQ(I("pc3_mahou1"), 45);
    EXPECT_EQ(I("pc3_mahou3"), 1);
    EXPECT_EQ(I("pc3_mahou4"), 2);
    EXPECT_EQ(I("pc3_mahou5"), 9);
    // Blessed once is enough.
    EXPECT_EQ(Bless_Check(3), BlessRefusal::AlreadyBlessed);
    EXPECT_FALSE(Church_Bless(3));
    EXPECT_EQ(I("orb"), 1);
}

TEST_F(ChurchTest, BlessingRefusals) {
    // A new game has characters 5 and 7 blessed already.
    set_bool("jobchange5", true);
    set_bool("jobchange7", true);
    S("orb", 1);
    EXPECT_EQ(Bless_Check(5), BlessRefusal::AlreadyBlessed);
    EXPECT_EQ(Bless_Check(7), BlessRefusal::AlreadyBlessed);
    // Character 3 is held back while the story has him away; others are not.
    S("story_flg", 44);
    EXPECT_EQ(Bless_Check(3), BlessRefusal::NotNow);
    // Same stage and same orb as for character 3, so the stage holds back that character alone.
    EXPECT_EQ(Bless_Check(2), BlessRefusal::None);
    EXPECT_FALSE(Church_Bless(3));
    // No orb: refused, and "orb" never goes below 0.
    S("story_flg", 10);
    S("orb", 0);
    EXPECT_EQ(Bless_Start_Check(), BlessRefusal::NoOrb);
    // Character 2 passed Bless_Check above, so the missing orb is what stops the blessing here.
    EXPECT_FALSE(Church_Bless(2));
    EXPECT_EQ(I("orb"), 0);
    EXPECT_FALSE(get_bool("jobchange2"));
}

TEST_F(ChurchTest, OrbFoundAfterTheChurchOpenedIsKept) {
    S("orb", 1);
    ASSERT_EQ(Bless_Start_Check(), BlessRefusal::None);
    S("orb", 3);  // gained in the same scene before the ritual ends
    S("lv4", 10);
    set_string("job4", "Knight");
    EXPECT_TRUE(Church_Bless(4));
    // 3 - 1 = 2: the count is read again when the orb is spent; one kept from the check would have
    // left 0.
    EXPECT_EQ(I("orb"), 2);
    EXPECT_EQ(get_string("job4"), "覇剣の騎士");
    // A character without a title row keeps its title.
    set_string("job12", "Guest");
    EXPECT_TRUE(Church_Bless(12));
    EXPECT_EQ(get_string("job12"), "Guest");
}

TEST_F(ChurchTest, MusicAndLines) {
    EXPECT_STREQ(Church_BGM(1), "bgm_f6.mp3");
    EXPECT_STREQ(Church_BGM(222), "bgm_f5.mp3");
    EXPECT_STREQ(Church_BGM(89), "bgm_f8.mp3");
    EXPECT_STREQ(Church_BGM(999), "bgm_f3.mp3");
    // The language is looked up at each call: unset gives Japanese, and setting english below
    // switches the same function over.
    EXPECT_EQ(Priest_Line(10), "生きているようじゃが？");
    S("english", 1);
    EXPECT_EQ(Priest_Line(1), "Anything else?");
    EXPECT_EQ(Priest_Line(16), "");
    EXPECT_EQ(Revive_Too_Poor(230),
              "The recovery ceremony requires\n230 Rils, looks like you don't have\nenough.");
    EXPECT_EQ(Bless_Prayer("Lucie"), "This person, Lucie has a great power\nhidden deep within.");
}
