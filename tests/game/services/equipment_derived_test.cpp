/*
 * Checks Soubi_St_Set3, which reads a character's base values, worn gear and abilities from the
 * store and writes attack, defence, speed and the HP and MP maxima back to it. The character
 * number is the suffix or part of each key. Every test starts on a new memory store, but repeated
 * calls inside one test build on the values left there.
 */
#include <gtest/gtest.h>

#include "engine/store.hpp"
#include "game/core/Keys.hpp"
#include "game/services/rules/Equipment.hpp"

namespace ril {
namespace {

class DerivedValues : public ::testing::Test {
protected:
    void SetUp() override { engine::set_store(engine::make_memory_store()); }
};

TEST_F(DerivedValues, AttackFactorsTruncateInOrderThenAccessory) {
    set_int("pw1", 30);
    set_int("pc_buki1", 101);
    set_int("buki_at101", 20);
    set_int("pc1_abi1", 2);
    set_int("pc1_abi6", 16);  // the sixth slot counts like the others
    set_int("pc1_abi3", 2);   // twice still counts once
    set_int("pc_akuse1", 501);
    Soubi_St_Set3(1);
    // Power 30 plus weapon 20 gives 50, then 55, then 71.5 cut to 71, and the accessory's 5 makes
    // 76. Adding the 5 before the factors would end at 78.
    EXPECT_EQ(get_int("at1"), 76);  // trunc(trunc(50 x 1.1) x 1.3) + 5
}

TEST_F(DerivedValues, DefenceAndSpeed) {
    set_int("mi2", 10);
    set_int("pc_yoroi2", 201);
    set_int("yoroi_df201", 7);
    set_int("pc_tate2", 301);
    set_int("tate_df301", 5);
    set_int("pc_kabuto2", 401);
    set_int("kabuto_df401", 3);
    set_int("pc2_abi1", 2);  // no factor on defence
    set_int("pc_akuse2", 507);
    set_int("old_sp2", 21);
    Soubi_St_Set3(2);
    // Base 10 plus 7, 5 and 3 from the three pieces is 25, and accessory 507 brings the other 10.
    // The 10 is gone again once 519 replaces it.
    EXPECT_EQ(get_int("df2"), 35);
    EXPECT_EQ(get_int("sp2"), 21);

    set_int("pc_akuse2", 519);
    Soubi_St_Set3(2);
    // Speed is worked out from old_sp2 on each call, not from the last sp2, so swapping
    // accessories never piles up their effects.
    EXPECT_EQ(get_int("sp2"), 42);
    EXPECT_EQ(get_int("df2"), 25);
    set_int("pc_akuse2", 513);
    Soubi_St_Set3(2);
    EXPECT_EQ(get_int("sp2"), 36);
}

TEST_F(DerivedValues, MaximaCapAt999AndLowerTheCurrentValues) {
    set_int("old_hp1", 950);
    set_int("pc1_abi2", 5);
    set_int("pc_akuse1", 518);
    set_int("now_hp1", 1000);
    set_int("old_mp1", 40);
    set_int("now_mp1", 30);
    Soubi_St_Set3(1);
    EXPECT_EQ(get_int("max_hp1"), 999);  // trunc(950 x 1.1) + 40 = 1085
    EXPECT_EQ(get_int("now_hp1"), 999);
    EXPECT_EQ(get_int("max_mp1"), 40);
    EXPECT_EQ(get_int("now_mp1"), 30) << "a raised maximum never raises the current value";

    set_int("pc_akuse1", 520);
    set_int("pc1_abi3", 14);
    Soubi_St_Set3(1);
    EXPECT_EQ(get_int("max_mp1"), 88);  // trunc(40 x 1.2) + 40
    set_int("old_mp1", 10);
    set_int("now_mp1", 88);
    set_int("pc_akuse1", 0);
    set_int("pc1_abi3", 0);
    Soubi_St_Set3(1);
    EXPECT_EQ(get_int("max_mp1"), 10);
    // The maximum fell from 88 to 10, and the current value of 88 has to come down with it.
    EXPECT_EQ(get_int("now_mp1"), 10);
}

TEST_F(DerivedValues, NoGearGivesBaseValues) {
    set_int("pw3", 12);
    set_int("mi3", 8);
    set_int("old_sp3", 5);
    set_int("old_hp3", 40);
    Soubi_St_Set3(3);
    EXPECT_EQ(get_int("at3"), 12);
    EXPECT_EQ(get_int("df3"), 8);
    EXPECT_EQ(get_int("sp3"), 5);
    EXPECT_EQ(get_int("max_hp3"), 40);
    EXPECT_EQ(get_int("max_mp3"), 0);
}

}  // namespace
}  // namespace ril
