// Treasure chests: items to the first member with room, money to the purse in force.
#include <climits>

#include "common_test_util.hpp"
#include "engine/audio.hpp"
#include "game/core/Hooks.hpp"

namespace ril::test {

// Sets up a store with caps, names and one item, then calls takarabako for items and takarabako2
// for money. Each test reads the outcome in three places: the returned line, the keys in the store
// and the recorded sound events. Language is English unless a test changes it.
class ChestTest : public CommonTest {
protected:
    void SetUp() override {
        CommonTest::SetUp();
        engine::set_audio_backend(nullptr);
        // Events from an earlier test would be counted by chest_sounds, so the record starts
        // empty.
        engine::clear_audio_events();
        Hooks::reset();
        set_int("max_item", 15);
        set_int("max_gold", 9999999);
        set_string("pcname1", "Sid");
        set_string("pcname2", "Loussier");
        set_string("item5", "Honey Cake");
        set_int("english", 1);
    }
    void TearDown() override {
        // The hooks outlive a test, and the money test installs a lambda that refers to one of its
        // local variables. Without this reset a later call would reach a variable that is gone.
        Hooks::reset();
        CommonTest::TearDown();
    }
    // Counts without clearing, so the number is the total since SetUp: two money chests in one
    // test give 2.
    int chest_sounds() {
        int n = 0;
        for (const auto& e : engine::audio_events())
            if (e.kind == "play_effect" && e.name == "se_takara.mp3") ++n;
        return n;
    }
};

TEST_F(ChestTest, ItemGoesToTheFirstMemberWithRoom) {
    party({1, 2});
    // Room is judged by the count against max_item, so a count of 15 is enough to make the bag
    // full without any items in it. Member 2 holds three, and the new item lands in slot 4.
    set_int("pc1_item_cnt", 15);
    bag(2, {1, 2, 3});
    EXPECT_EQ(c.takarabako(5), "Loussier got the “Honey Cake“!");
    EXPECT_EQ(get_int("pc2_item4"), 5);
    EXPECT_EQ(get_int("pc2_item_cnt"), 4);
    EXPECT_EQ(get_int("pc1_item_cnt"), 15);
    EXPECT_TRUE(get_bool("takara_check"));
    EXPECT_EQ(chest_sounds(), 1);
    set_int("english", 0);
    set_string("pcname2", "ルーシェ");
    set_string("item5", "はちみつ菓子");
    EXPECT_EQ(c.takarabako(5), "ルーシェははちみつ菓子を手に入れた！");
}

TEST_F(ChestTest, FullBagsRefuseAndKeepTheChestClosed) {
    party({1});
    set_int("pc1_item_cnt", 15);
    set_bool("nose", true);
    // Raised beforehand so the refusal has to lower it. The later read uses true as default, so a
    // missing key would fail too.
    set_bool("takara_check", true);
    EXPECT_EQ(c.takarabako(5), "You can not have items more.");
    set_int("english", 0);
    EXPECT_EQ(c.takarabako(5), "持ち物がいっぱいで  \nアイテムを入手できなかった。");
    EXPECT_FALSE(get_bool("takara_check", true));
    EXPECT_TRUE(get_bool("nose"));
    EXPECT_EQ(get_int("pc1_item_cnt"), 15);
    EXPECT_FALSE(st().has("pc1_item16"));
    EXPECT_EQ(chest_sounds(), 0);
}

TEST_F(ChestTest, NoPartySizeOpensASixteenthSlot) {
    // Party sizes outside 1-4 look at the slots that exist, never past a full bag.
    for (int size : {5, 0, -2}) {
        set_int("member", size);
        // All four slots are filled with full bags, whatever the party size says, so a refusal is
        // the right answer for any range of slots the code falls back to.
        for (int s = 1; s <= 4; ++s) {
            set_int(keys::member(s), s);
            set_int(keys::pc_item_cnt(s), 15);
        }
        c.takarabako(5);
        EXPECT_FALSE(get_bool("takara_check", true)) << size;
        for (int s = 1; s <= 4; ++s) EXPECT_FALSE(st().has(key("pc%d_item16", s))) << size;
    }
}

TEST_F(ChestTest, SilentPickUp) {
    party({1});
    // The flag silences one pick-up and is used up by it. A refused chest leaves it standing, as
    // the test of full bags shows.
    set_bool("nose", true);
    c.takarabako(5);
    EXPECT_FALSE(get_bool("nose", true));
    EXPECT_EQ(chest_sounds(), 0);
    EXPECT_EQ(get_int("pc1_item1"), 5);
}

TEST_F(ChestTest, MoneyGoesToThePurseInForce) {
    int refresh = 0;
    Hooks::gold_set_gold = [&] { ++refresh; };
    // Stage 100 lies in the span 84 to 124, where gold2 is in force; 125 is just past it and pays
    // into gold. The amount is added from the number, while the line repeats the text argument as
    // given, full-width digits included.
    set_int("story_flg", 100);
    EXPECT_EQ(c.takarabako2(60, "60"), "Gained 60 Rils!");
    EXPECT_EQ(get_int("gold2"), 60);
    EXPECT_EQ(get_int("gold"), 0);
    set_int("story_flg", 125);
    set_int("english", 0);
    EXPECT_EQ(c.takarabako2(60, "６０"), "６０リルを手に入れた！");
    EXPECT_EQ(get_int("gold"), 60);
    EXPECT_TRUE(get_bool("takara_check"));
    EXPECT_EQ(refresh, 2);
    EXPECT_EQ(chest_sounds(), 2);
}

TEST_F(ChestTest, AnyLanguageValueButZeroGivesTheEnglishLines) {
    party({1});
    set_int("english", 2);
    EXPECT_EQ(c.takarabako2(60, "60"), "Gained 60 Rils!");
    EXPECT_EQ(c.takarabako(5), "Sid got the “Honey Cake“!");
}

TEST_F(ChestTest, MoneyPastTheCapStopsAtItButTellsWhatTheChestHeld) {
    // 9999000 + 5000 would be 10004000, so the purse stops at 9999999 while the line still says
    // 5000.
    set_int("gold", 9999000);
    EXPECT_EQ(c.takarabako2(5000, "5000"), "Gained 5000 Rils!");
    EXPECT_EQ(get_int("gold"), 9999999);
    set_int("english", 0);
    EXPECT_EQ(c.takarabako2(1200, "１２００"), "１２００リルを手に入れた！");
    EXPECT_EQ(get_int("gold"), 9999999);
}

// A damaged purse or cap: the sum is made in 64 bits and a cap below 0 reads as the default one.
TEST_F(ChestTest, DamagedPursesAndCapsNeitherWrapNorWipeThePurse) {
    set_int("gold", INT_MIN);
    EXPECT_EQ(c.takarabako2(60, "60"), "Gained 60 Rils!");  // from 0: the purse is never below it
    EXPECT_EQ(get_int("gold"), 60);
    set_int("gold", 1000);
    // Taken literally, a cap of -1 would cut the purse below 0. With the default cap the sum is
    // simply 1000 + 60 = 1060.
    set_int("max_gold", -1);
    EXPECT_EQ(c.takarabako2(60, "60"), "Gained 60 Rils!");
    EXPECT_EQ(get_int("gold"), 1060);
}

}  // namespace ril::test
